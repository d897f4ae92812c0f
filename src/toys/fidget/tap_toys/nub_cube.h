// Fields of soft nubs, pressed by a presser that jumps to each touch. The presser carries a trigger and one of the two
// triggers below; each nub carries a collider and a `WaveBendEffect`.
#pragma once

#include "platform/render/mesh_bend.h"
#include "shell/shell.h"

namespace dawdle::tap_toys {

/// The presser's depth in the world. The camera looks straight along +z without perspective, so the presser lands
/// right under the finger whatever the depth.
inline constexpr float kPresserZ = -0.5f;
/// Where the presser waits between touches, so that the next touch on the same nub enters it again.
inline constexpr Vec3 kPresserParked{0, -1000, kPresserZ};

/// Moves `cube` to each press, unless the input is blocked or the press is on a screen control.
class NubManager : public Component {
 public:
  Ref<Object> cube;

 private:
  void OnUpdate() override;
};

/// The same for the wave cube, which heeds screen controls but not the loading overlay.
class WaveManager : public Component {
 public:
  Ref<Object> cube;

 private:
  void OnUpdate() override;
};

/// Sways the nub's child "Bend": over to -15 degrees, a pause, then over to +15, where it stays.
class WaveBendEffect : public Component {
 public:
  static constexpr float kFirst = -15, kSecond = 15, kSwingSeconds = 0.3f, kSecondDelay = 0.5f;

  void PlayBendEffect();
};

/// Sways each nub that the presser enters, sinks it a little and lets it back, with a pulse.
class NubCubeTrigger : public Component {
 public:
  static constexpr float kPressedZ = 0.4f, kRestZ = 0.45f, kStepSeconds = 0.2f;

  void CheckVibration() {}

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// Only sways what it enters.
class WaveCubeTrigger : public Component {
 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace dawdle::tap_toys
