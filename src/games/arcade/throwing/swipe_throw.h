// What the balloon throw and the darts share: a swipe sends off the projectile that waits, and the next one comes in.
#pragma once

#include "shell/shell.h"

namespace dawdle::throwing {

/// Keeps a projectile waiting where its own object is, and shows a hint once in each run of the app.
class Spawner : public Component {
 public:
  Template ball;
  Ref<Object> indicator;
  bool check = false;  ///< The hint was dismissed.

  virtual void Spawn() = 0;
  /// After a throw.
  void SpawnSoon() {
    After("Spawn", 0.1f, [this] { Spawn(); });
  }

 protected:
  void ShowHintOnce(int& shown);
  void DismissHintOnPress();
  /// A new projectile that starts behind the spot and is `steps` behind it in turn.
  Ref<Object> BringIn(std::vector<float> steps);

 private:
  Sequence Slide(Ref<Object> projectile, std::vector<float> steps);
};

/// On each projectile.
class SwipeThrow : public Component {
 public:
  float throwForceInXandY = 1;  ///< For each pixel of the swipe.
  float throwForceInZ = 50;
  float time = 1;        ///< Divides the forward force.
  bool isSwiped = true;  ///< It can still be thrown.
  Vec2 startPos, endPos;
  Vec2 direction;  ///< From the end of the swipe to its start.
  std::vector<Color> Splashcolor;
  int i = 0;  ///< This projectile's entry of `Splashcolor`.
  std::vector<Template> sprites;
  Vec3 SplashPos;

 protected:
  void DrawColor() { i = Random::Int(0, static_cast<int>(Splashcolor.size())); }
  /// Follows the first finger, and gives its touch unless input is blocked.
  std::optional<Touch> FollowFinger();
  /// Throws along a swipe that ended at `end`. False for a tap, or if it was thrown before.
  bool Launch(Vec2 end);
  /// A random one of `sprites` at `SplashPos`, in this projectile's colour.
  Ref<SpriteRenderer> SpawnSplash() const;

 private:
  bool _sawStart = false;
};

/// The camera looks straight at the plane z = 0, of which it shows 6 units across.
kit::StageParts ThrowingStage(Scene& scene, kit::Backdrop backdrop);
/// Gives a projectile its body, and forces with which it lands about as far from its spot as the finger travelled.
void MakeThrowable(Ref<SwipeThrow> swipe);
inline constexpr float kSpotZ = -6;

}  // namespace dawdle::throwing
