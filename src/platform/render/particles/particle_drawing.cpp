/*
 * Turns the living particles into one mesh and one draw item. Collect() finds the view's rotation
 * in the particles' space, rebuilds `_mesh` through AddQuad() or AddMesh() when the view or the
 * particles differ from last time, and passes it on with ToWorld(). Size and colour are worked out
 * from each particle's age at that moment and are not stored in the particle.
 */
#include "platform/render/camera.h"
#include "platform/render/hasher.h"
#include "platform/render/particles/particle_system.h"

namespace dawdle {

using Facing = ParticleSettings::Facing;

float ParticleSystem::SizeOf(const Particle& particle) const {
  const Curve<float>& curve = settings.sizeOverLife;
  return curve.empty() ? particle.size : particle.size * curve(particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  Color color = particle.color * settings.colorOverLife(life);
  if (!settings.alphaOverLife.empty()) color.a *= Clamp01(settings.alphaOverLife(life));
  // Unlit scraps would look like flickering shapes without some shading as they turn.
  if (settings.facing == Facing::Tumbling && !settings.material.lit) {
    const float turn = std::sin(Radians(particle.rotation));
    // The sine runs over -1..1: a scrap at 90 degrees is lightened by 0.2, one at -90 darkened by
    // 0.1.
    color = turn > 0 ? color.Lighter(0.2f * turn) : color.Darker(-0.1f * turn);
  }
  return color;
}

std::array<Vec3, 4> ParticleSystem::CornersOf(const Particle& particle, Quat view) const {
  // Half the width and half the height: size 0.2 with aspect 2 gives 0.1 and 0.2.
  Vec2 half = Vec2(1, settings.aspect) * (SizeOf(particle) / 2);
  Quat turn = view * AngleAxis(particle.rotation, settings.facing == Facing::Tumbling ? particle.axis : kForward);
  if (settings.facing == Facing::Ground) turn = Euler(90, 0, particle.rotation);
  if (settings.facing == Facing::Velocity) {
    // Seen from the viewer, with the depth dropped, so a particle that flies straight at the
    // camera is not lengthened.
    const Vec2 seen(glm::conjugate(view) * particle.velocity);
    turn = view * AngleAxis(AngleOf(seen) - 90, kForward);
    // A seen speed of 5 with a stretch of 0.04 adds 0.1 to each half, 0.2 to the whole height.
    half.y += Length(seen) * settings.stretch / 2;
  }
  const Vec3 right = turn * kRight * half.x, up = turn * kUp * half.y;
  const Vec3 center = particle.position;
  return {center - right - up, center - right + up, center + right + up, center + right - up};
}

Bounds ParticleSystem::bounds() const {
  if (!drawn || particles.empty()) return {};
  // The margin takes the full size rather than half, which leaves room for a quad at every angle:
  // with size 1 and aspect 2 a corner lies about 1.12 from the centre and the margin is 2.
  const float reach = settings.mesh ? Length(settings.mesh->bounds().size()) : std::max(1.f, settings.aspect);
  Bounds box;
  for (const Particle& particle : particles) {
    const Vec3 margin(std::abs(SizeOf(particle)) * reach + Length(particle.velocity) * settings.stretch);
    box.Include(Bounds{particle.position - margin, particle.position + margin});
  }
  return box.Transformed(ToWorld());
}

void ParticleSystem::AddQuad(const Particle& particle, Quat view) {
  // Taken before the corners are added, since the indices count from the particle's first vertex.
  const uint32_t first = _mesh->positions.size();
  const auto corners = CornersOf(particle, view);
  const auto [low, high] = settings.sprite.region;
  _mesh->positions.insert(_mesh->positions.end(), corners.begin(), corners.end());
  _mesh->normals.insert(_mesh->normals.end(), 4,
                        Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0])));
  // In the order of CornersOf(): bottom left, top left, top right, bottom right.
  _mesh->uvs.insert(_mesh->uvs.end(), {low, {low.x, high.y}, high, {high.x, low.y}});
  _mesh->colors.insert(_mesh->colors.end(), 4, ColorOf(particle));
  for (uint32_t corner : {0, 1, 2, 0, 2, 3}) _mesh->indices.push_back(first + corner);
}

void ParticleSystem::AddMesh(const Particle& particle) {
  const Mesh& shape = *settings.mesh;
  const uint32_t first = _mesh->positions.size();
  const glm::mat3 turn = glm::mat3_cast(AngleAxis(particle.rotation, particle.axis));
  const float size = SizeOf(particle);
  const Color color = ColorOf(particle);
  for (Vec3 position : shape.positions) _mesh->positions.push_back(particle.position + turn * position * size);
  for (Vec3 normal : shape.normals) _mesh->normals.push_back(turn * normal);
  for (Color own : shape.colors) _mesh->colors.push_back(own * color);
  // Vertices for which the shape has no colour get the particle's own.
  _mesh->colors.resize(_mesh->positions.size(), color);
  _mesh->uvs.insert(_mesh->uvs.end(), shape.uvs.begin(), shape.uvs.end());
  for (uint32_t index : shape.indices) _mesh->indices.push_back(first + index);
}

void ParticleSystem::Collect(const Camera& camera, std::vector<DrawItem>& items) {
  if (!drawn || particles.empty()) return;
  Quat view = camera.object()->rotation();
  // ToWorld() will turn local quads with the object, so that turn is taken out of the view here to
  // keep them facing the camera.
  if (settings.local) view = glm::conjugate(object()->rotation()) * view;

  // An unchanged mesh lets the renderer skip the picture, as when time stands still.
  Hasher source;
  source.Add(view);
  // Compares raw bytes, so a field added to Particle takes part without further code, but one that
  // held a pointer would count by its address alone.
  source.AddBytes(particles.data(), particles.size() * sizeof(Particle));
  if (std::exchange(_meshFrom, source.value()) != source.value()) {
    *_mesh = {};
    for (const Particle& particle : particles) settings.mesh ? AddMesh(particle) : AddQuad(particle, view);
  }

  // The item keeps the address of this member, so the sprite's texture goes into a copy and the
  // settings stay as they were.
  _material = settings.material;
  if (settings.sprite) _material.texture = settings.sprite.texture;
  items.push_back({.mesh = _mesh, .material = &_material, .localToWorld = ToWorld(), .smoothEdges = !settings.sprite});
}

}  // namespace dawdle
