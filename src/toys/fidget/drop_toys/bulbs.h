// Light bulbs that fall faster and faster, and break at a tap.
#pragma once

#include "kit/sound/varied_source.h"
#include "shell/shell.h"

namespace dawdle::drop_toys {

/// Drops a bulb at one of its spawn points after each delay; every fifty bulbs come quicker and fall faster.
class BulbManger : public Component {
 public:
  static inline Ref<BulbManger> Instance;  ///< The current manager, from its first frame.

  std::vector<Ref<Object>> Positions;  ///< Spawn points.
  Template instantiateObj;             ///< A bulb: a 2D body, a sprite, its whole and broken looks, a detector.
  int count = 0;                       ///< Bulbs spawned.
  Ref<AudioSource> bulbsound;          ///< The break.
  float gravityAmount = 0.4f;          ///< Gravity scale of new bulbs.
  float bulbSpawnerTimeDelay = 0.8f;   ///< Seconds before each spawn.

  static constexpr float kShortestDelay = 0.3f;
  static constexpr float kLifetime = 5;  ///< Seconds a bulb lives.
  static constexpr float kSpin = -30;    ///< Degrees a second.

  Sequence StarGame();

 private:
  void OnStart() override;
  void OnDisable() override { StopSequences(); }
};

/// Breaks its bulb at the first press.
class kr_CollionDetector : public Component {
 public:
  Sprite secondImage;  ///< Replaces the bulb's own sprite.

  static constexpr float kBrokenGravity = 0.9f;

 private:
  void OnPointerDown() override;
};

}  // namespace dawdle::drop_toys
