#pragma once

#include <array>

#include "platform/core/random.h"
#include "platform/render/drawable.h"
#include "platform/render/particles/particle_settings.h"

namespace dawdle {

struct Particle {
  Vec3 position;  ///< In the world, or in the system's space if that is `local`. So is `velocity`.
  Vec3 velocity;
  Color color;
  float size = 1;
  float rotation = 0;  ///< Degrees, anticlockwise.
  float spin = 0;
  Vec3 axis = kForward;  ///< Of its tumbling.
  float age = 0;
  float lifetime = 1;
};

/// Emits, moves and draws particles, in scaled time: `object->Add<ParticleSystem>(ParticleSettings{...})`.
/// Hiding it clears them. For ready-made settings see kit/effects.
class ParticleSystem : public Drawable {
 public:
  ParticleSettings settings;
  /// The living ones, oldest first. Read, change, add or remove them freely.
  std::vector<Particle> particles;
  bool drawn = true;  ///< False if something else paints them, as on a canvas.

  explicit ParticleSystem(ParticleSettings settings = {});

  // These three reach the systems on the object's descendants too.
  /// Begins emitting at the end of this frame, so it may still be moved or coloured. Does nothing while it emits.
  void Play();
  /// Stops emitting and lets the particles live out their time.
  void Stop();
  /// Stops, and removes the particles.
  void Clear();
  /// Moves the object there and plays.
  void PlayAt(Vec3 position);
  /// Adds particles at once, whether or not it is playing.
  void Emit(int count);

  bool emitting() const { return _emitting; }
  /// Emitting, or with particles still alive.
  bool playing() const { return _emitting || !particles.empty(); }
  /// Seconds from `Play` until the last particle is gone, if it does not loop.
  float length() const { return EmissionLength() + settings.lifetime.max; }

  /// With the curves over life applied.
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  /// The particle's rectangle for a viewer turned by `view`: bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> CornersOf(const Particle& particle, Quat view) const;

  Bounds bounds() const override;
  void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void BeginEmitting();
  void EmitFor(float seconds);
  void Move(float seconds);
  /// Bounces a particle that has just come from `from`, and returns what it struck.
  Ref<Object> Collide(Particle& particle, Vec3 from) const;
  float EmissionLength() const;
  float scale() const { return std::abs(object()->localScale().x); }
  /// From the space that the particles are in to the world.
  Mat4 ToWorld() const;
  void AddQuad(const Particle& particle, Quat view);
  void AddMesh(const Particle& particle);

  Dice _dice;
  float _time = 0;
  float _owed = 0;  ///< The fraction of a particle that `rate` has built up.
  bool _emitting = false;
  bool _played = false;

  std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
  uint64_t _meshFrom = 0;
  Material _material;
};

}  // namespace dawdle
