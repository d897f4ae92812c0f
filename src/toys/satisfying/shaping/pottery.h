// Shaping clay on a wheel: sideways drags widen or narrow the pot through two blend shapes of its mesh, vertical ones
// raise or lower it, and a slider sets how fast the shape changes.
#pragma once

#include "shell/shell.h"

namespace dawdle::shaping {

class PotteryVerticleMovement;

/// Widens the pot while the finger drags right and narrows it while it drags left; a drag the other way first undoes
/// the shape there is.
class Pottery : public Component {
 public:
  Ref<Slider> potteryCloseSensitivity;  ///< Sets `reverseSpeed`.
  Ref<Text> sensitivityValue;           ///< Shows it.
  Ref<AudioSource> handSound;
  Ref<Object> pottery;
  int shapeInd = 0;  ///< The narrowing shape; the widening one is the next.
  Ref<MeshRenderer> skinMeshRenderer;
  float speed = 2;  ///< Only its sign matters.
  Ref<PotteryVerticleMovement> potteryVM;
  float XaxisRotation = 0;    ///< The last scaled horizontal axis.
  float XPositive = 0;        ///< The widening weight.
  float XNegative = 0;        ///< The narrowing weight.
  float reverseSpeed = 0.9f;  ///< Weight changed in a frame of dragging.
  float timer = 0;            ///< Since the last pulse.

  static constexpr float kMaxWidening = 100, kMaxNarrowing = 80;
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr float kUpwardStop = 0.2f;  ///< A vertical axis this far up stops the shaping.

  /// The slider's value changed.
  void OnDragValue();
  /// True grows the widening shape; false shrinks it.
  void ChangePositionShape(bool grow);
  /// True grows the narrowing shape; false shrinks it.
  void ChangeNegativeShape(bool grow);
  void VibrationController();

 private:
  void OnStart() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void Sound();
};

/// Moves the pot between two heights while the finger drags up or down.
class PotteryVerticleMovement : public Component {
 public:
  Ref<Object> pottery;
  float yMax = 0, yMin = 0;
  float YaxisRotation = 0;  ///< The last vertical axis.
  Vec3 pos;                 ///< The last position written.

  static constexpr float kDeadZone = 0.3f;  ///< Slower vertical drags leave the pot where it is.
  static constexpr float kUnitsPerAxis = 1 / 150.f;

  void VerticleMovement();

 private:
  void OnPointerDrag() override { VerticleMovement(); }
};

/// Three numbers of a pot, kept for the scene to read.
class PotteryVariable : public Component {
 public:
  float XaxisRotation = 0, XPositive = 0, XNegative = 0;
};

}  // namespace dawdle::shaping
