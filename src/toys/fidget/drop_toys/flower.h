// A flower whose eighteen petals drop one tap at a time, and then grow back in a new colour.
#pragma once

#include "kit/sound/varied_source.h"
#include "shell/shell.h"

namespace dawdle::drop_toys {

inline constexpr int kPetalCount = 18;
inline constexpr const char* kPetalTag = "obj";
inline constexpr const char* kFallenTag = "None";
inline constexpr const char* kGrowState = "petal grow animation";

/// The petals' colour, and where each of them belongs.
class ColorChangePellam : public Component {
 public:
  std::vector<Ref<Object>> petalsList;  ///< Each has a sprite renderer and a rigid body.
  std::vector<Color> petalsColors;
  std::vector<Vec3> petalsPosition, petalsAngles;  ///< Local, recorded on the first frame, in `petalsList` order.

  /// Holds every petal still where it is.
  void ResetPetals();
  /// A new colour, and every petal back in its place at scale 0, to be grown.
  void ResetPatelColor();
  /// Makes every petal tappable again.
  void ResetTag();

 private:
  void OnStart() override;
  void Paint(Color color);
};

/// Gives a thing one of its colours, at random.
class ColorChangePellamMat : public Component {
 public:
  Ref<Object> Objects;  ///< Its mesh's material or its sprite takes the colour.
  std::vector<Color> Colrs;

 private:
  void OnStart() override;
};

/// Drops the tapped petal, and after the last one takes the flower away and back.
class FlowerPettels : public Component {
 public:
  Ref<Object> sound;        ///< Its audio source plays the fall.
  Ref<Object> stem;         ///< Its preset tween carries the flower away and back.
  Ref<Object> petalParent;  ///< Its animator has `kGrowState`.
  Ref<ColorChangePellam> petalColorController;
  int count = 0;  ///< Petals dropped.

  /// Starts the scene again.
  void SwitchScene();
  /// Grows the petals back, then lets them be tapped.
  void ReSpawnPetals();

 private:
  void OnUpdate() override;
  Sequence Regrow();
  Sequence AfterGrowing();
};

}  // namespace dawdle::drop_toys
