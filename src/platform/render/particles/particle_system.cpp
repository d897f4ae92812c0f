/*
 * Gives birth to particles, moves them, bounces them and ends the system when it is done.
 * OnLateUpdate() runs each frame's work: Move() first, then EmitFor(), so newborn particles are
 * drawn where they were born and move from the next frame on. `_time` and `_owed` carry the
 * emission from frame to frame. Particles live in the world or, if `local`, in the object's space,
 * and ToWorld() leads from there to the world, where collisions are sought.
 */
#include "platform/render/particles/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/time.h"
#include "platform/physics/physics.h"

namespace dawdle {
namespace {

using Shape = ParticleSettings::Shape;

float Draw(Dice& dice, Range range) { return dice.Float(range.min, range.max); }

/// A unit vector across `settings.direction`.
Vec3 Sideways(const ParticleSettings& settings, Dice& dice) {
  const Vec3 axis = Normalized(settings.direction);
  if (!settings.flat) return FromToRotation(kForward, axis) * Vec3(Polar(dice.Float(0, 360)), 0);
  // The direction turned by a quarter within the xy plane, to one side or the other: up gives
  // right or left.
  return Vec3(axis.y, -axis.x, 0) * (dice.Int(0, 2) ? 1 : -1);
}

Vec3 BirthOffset(const ParticleSettings& settings, Vec3 sideways, Dice& dice) {
  // BirthDirection() gets the same `sideways`, so particles lean outwards from their own point of
  // the ring.
  if (settings.shape == Shape::Ring) return sideways * settings.extents.x;
  Vec3 offset = dice.InSphere();
  if (settings.shape == Shape::Box) offset = Vec3{dice.Float(-1, 1), dice.Float(-1, 1), dice.Float(-1, 1)};
  if (settings.flat) offset.z = 0;
  return offset * settings.extents;
}

Vec3 BirthDirection(const ParticleSettings& settings, Vec3 sideways, Dice& dice) {
  const float low = Radians(settings.spread.min), high = Radians(settings.spread.max);
  // Equal steps of the cosine cover a sphere evenly, as equal steps of the angle do a circle.
  const float angle =
      settings.flat ? dice.Float(low, high) : std::acos(Lerp(std::cos(low), std::cos(high), dice.Float()));
  // Both vectors are of length 1 and at right angles, so the sum has length 1 too. With a spread
  // of {0, 180} in space, a draw of 0.5 gives the cosine 0, which is straight sideways.
  return Normalized(settings.direction) * std::cos(angle) + sideways * std::sin(angle);
}

struct Strike {
  Vec3 point, normal;
  Ref<Object> object;
};

std::optional<Strike> FindStrike(const ParticleSettings& settings, Vec3 from, Vec3 to) {
  const Query query{.maxDistance = Distance(from, to), .layers = settings.collisionLayers, .triggers = false};
  // A particle that hardly moved has no direction to divide out.
  if (settings.collide && query.maxDistance > 1e-5f) {
    const Vec3 direction = (to - from) / query.maxDistance;
    if (settings.flat) {
      const auto hit = Physics2D::Raycast(Vec2(from), Vec2(direction), query);
      // A hit at distance 0 does not count, so a particle that already touches a collider can
      // leave it.
      if (hit && hit->distance > 0) return Strike{Vec3(hit->point, to.z), Vec3(hit->normal, 0), hit->object};
    } else if (const auto hit = Physics::Raycast({from, direction}, query)) {
      return Strike{hit->point, hit->normal, hit->object};
    }
  }
  // Reached when no collider was hit. A particle on its way up from below the floor is let
  // through, and the strike names no object, so nobody is notified.
  if (to.y < settings.floor && to.y < from.y) return Strike{{to.x, settings.floor, to.z}, kUp};
  return {};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial)
    : settings(std::move(initial)), _dice(Random::Int(0, INT32_MAX)) {
  sortingOrder = settings.sortingOrder;
}

void ParticleSystem::BeginEmitting() {
  // The clock restarts only from a standstill. Playing again while it emits does not repeat the
  // bursts.
  if (!std::exchange(_emitting, true)) _time = _owed = 0;
  _played = true;
}

void ParticleSystem::Play() {
  for (const auto& system : object()->GetAllInChildren<ParticleSystem>()) system->BeginEmitting();
}

void ParticleSystem::Stop() {
  for (const auto& system : object()->GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
  Stop();
  for (const auto& system : object()->GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::PlayAt(Vec3 position) {
  object()->SetPosition(position);
  Play();
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) BeginEmitting();
}

void ParticleSystem::OnDisable() {
  _emitting = false;
  particles.clear();
}

Mat4 ParticleSystem::ToWorld() const {
  if (!settings.local) return Mat4(1);
  // A point is scaled first, then turned, then moved. Emit() takes the same steps by hand for
  // particles that live in the world.
  return glm::scale(glm::translate(Mat4(1), object()->position()) * glm::mat4_cast(object()->rotation()),
                    Vec3(scale()));
}

void ParticleSystem::Emit(int count) {
  // With 495 of 500 alive, a call for 20 adds 5. If `particles` has been filled beyond the limit
  // the count is negative and the loop does not run.
  count = std::min(count, settings.maxParticles - static_cast<int>(particles.size()));
  for (int i = 0; i < count; ++i) {
    const Vec3 sideways = Sideways(settings, _dice);
    Particle particle{.position = BirthOffset(settings, sideways, _dice),
                      .velocity = BirthDirection(settings, sideways, _dice),
                      .color = settings.colors.empty() ? kWhite : settings.colors[_dice.Int(0, settings.colors.size())],
                      .size = Draw(_dice, settings.size),
                      .rotation = Draw(_dice, settings.rotation),
                      .spin = Draw(_dice, settings.spin),
                      .axis = _dice.OnSphere(),
                      .lifetime = Draw(_dice, settings.lifetime)};
    particle.velocity *= Draw(_dice, settings.speed);
    // World particles take the object's place, turn and scale once, at birth. Local ones get them
    // from ToWorld() whenever they are drawn.
    if (!settings.local) {
      particle.position = object()->position() + object()->rotation() * particle.position * scale();
      particle.velocity = object()->rotation() * particle.velocity * scale();
      particle.size *= scale();
    }
    particles.push_back(particle);
  }
}

float ParticleSystem::EmissionLength() const {
  float seconds = settings.duration;
  // A burst may come after `duration`, and the emission then lasts until that burst.
  for (const auto& burst : settings.bursts) seconds = std::max(seconds, burst.time);
  return seconds;
}

void ParticleSystem::EmitFor(float seconds) {
  const float from = _time;
  _time += seconds;
  for (const auto& burst : settings.bursts) {
    // The start counts and the end does not, so a burst on the border of two frames fires once,
    // and one at time 0 in the first frame.
    if (burst.time >= from && burst.time < _time) Emit(burst.count);
  }
  // Without a loop just the part of the step within `duration` counts: from 0.99 with a duration
  // of 1, a step of 0.02 yields 0.01 seconds.
  _owed += settings.rate * (settings.loop ? seconds : Clamp(settings.duration - from, 0, seconds));
  // The small extra lets a sum such as 0.9995 count as a whole particle. `_owed` then drops
  // slightly below 0, which evens out later. At a rate of 30 and 60 frames a second, one is due
  // every other frame.
  const int due = static_cast<int>(_owed + 1e-3f);
  _owed -= due;
  Emit(due);

  if (_time <= EmissionLength()) return;
  // With a duration of 0 the clock runs on, so the bursts do not come again.
  if (settings.loop && settings.duration > 0) _time = 0;
  _emitting = settings.loop;
}

Ref<Object> ParticleSystem::Collide(Particle& particle, Vec3 from) const {
  constexpr float kClearance = 1e-3f, kSlide = 0.8f;
  const Mat4 toWorld = ToWorld();
  const auto strike = FindStrike(settings, toWorld * Vec4(from, 1), toWorld * Vec4(particle.position, 1));
  if (!strike) return {};

  const Mat4 fromWorld = glm::inverse(toWorld);
  // The 0 keeps the translation out of a direction, and normalizing undoes the scale.
  const Vec3 normal = Normalized(Vec3(fromWorld * Vec4(strike->normal, 0)));
  const Vec3 inward = normal * glm::dot(particle.velocity, normal);
  // Lifted slightly off the surface, so the next ray does not start on it.
  particle.position = fromWorld * Vec4(strike->point + strike->normal * kClearance, 1);
  // The part along the surface keeps 0.8, the part into it is turned round: (1, -2, 0) on a floor
  // with a bounce of 0.3 becomes (0.8, 0.6, 0).
  particle.velocity = (particle.velocity - inward) * kSlide - inward * settings.bounce;
  particle.spin *= kSlide;
  particle.age += settings.lifeLostOnHit * particle.lifetime;
  return strike->object;
}

void ParticleSystem::Move(float seconds) {
  // Scaled like speed and size, so a larger effect keeps its form. For local particles ToWorld()
  // does the scaling.
  const Vec3 gravity = settings.local ? object()->DirectionToLocal(settings.gravity) : settings.gravity * scale();
  // The exponential makes two half steps slow a particle as much as one whole step.
  const float kept = std::exp(-settings.drag * seconds);
  const bool collides = settings.collide || settings.floor > -kInfinity;
  const Quat orbit =
      settings.local && settings.orbit ? AngleAxis(settings.orbit * seconds, settings.direction) : Quat();
  std::vector<Ref<Object>> struck;
  for (Particle& particle : particles) {
    const Vec3 from = particle.position;
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position = orbit * from + particle.velocity * seconds;
    if (settings.sway) {
      const Vec3 across(particle.axis.x, 0, settings.flat ? 0 : particle.axis.z);
      // Shifts the position but not the velocity, so drag does not damp it. `axis.y` sets the
      // phase, which keeps particles from swaying in step. It must precede Collide(), whose ray
      // ends at the final position.
      particle.position += across * (settings.sway * seconds * std::sin(5 * particle.age + 40 * particle.axis.y));
    }
    const Ref<Object> other = collides ? Collide(particle, from) : nullptr;
    // Many particles may hit one object in a frame, but it is listed, and notified, once.
    if (other && std::ranges::find(struck, other) == struck.end()) struck.push_back(other);
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // The handlers come after the loop because they may change `particles` or destroy objects, hence
  // also the tests before each call.
  const Ref<Object> self = object();
  for (const Ref<Object>& other : struck) {
    if (self) self->Notify([&](Component& component) { component.OnParticleCollision(other); });
    if (other) other->Notify([&](Component& component) { component.OnParticleCollision(self); });
  }
}

void ParticleSystem::OnLateUpdate() {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  if (!particles.empty()) Move(seconds);
  // A collision handler called by Move() may have destroyed this system.
  if (!alive()) return;
  if (_emitting) EmitFor(seconds);
  // `_played` spares a system that has not begun yet, since it too has no particles.
  if (_played && settings.destroyWhenDone && !playing()) Destroy(object());
}

}  // namespace dawdle
