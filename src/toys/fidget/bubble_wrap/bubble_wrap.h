#pragma once

#include "shell/shell.h"

namespace dawdle::bubble_wrap {

inline constexpr int kBubbleCount = 66;
inline constexpr const char* kBubbleTag = "buble";

inline constexpr const char* kLeftFishTag = "leftfish";    ///< Came in from the left.
inline constexpr const char* kRightFishTag = "rightfish";  ///< Came in from the right.

/// Two toys in one. Bubble mode pops every bubble that the finger crosses, and starts the scene again after the last
/// one. Fish mode sends fish across a pond from both sides; a tapped fish splashes, turns and flees.
class BubleWrap : public Component {
 public:
  bool isBubblePopActivity = true;  ///< False: fish mode.

  Ref<Object> bubbleActivity;     ///< The sheet.
  Ref<Object> bubbleWrapText;     ///< A caption. Optional.
  Ref<Object> bubblePopHandIcon;  ///< Shown until the first pop ever. Optional in fish mode.
  Sprite wrappedBubble;           ///< A popped bubble.
  std::vector<AudioClip> bubbleWrapSounds;
  Ref<AudioSource> bubbleWrapSound;
  Ref<ParticleSystem> puff;

  Ref<Object> fishActivity;           ///< The pond, whose children the fish are.
  Template fishToSpawn;               ///< A fish: a sprite and a box collider.
  std::vector<Sprite> fishesToSpawn;  ///< Its looks, facing right.
  std::vector<AudioClip> fishSplashSound;
  Ref<AudioSource> fishesSplashSound;
  Ref<ParticleSystem> splash;  ///< Optional.

  static constexpr float kFishPeriod = 4, kFishCrossing = 10, kFishLife = 12, kFleeingLife = 3;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void PopAlong(Vec2 from, Vec2 to);
  void Pop(Ref<Object> bubble);
  void TapFish();
  void Flee(Ref<Object> fish);
  Sequence FishGenerates();
  Sequence FishGenerate1();
  void SpawnFish(bool fromLeft);

  int _activities = 0;  ///< 0 bubble mode, 1 fish mode.

  int _totalBubbles = 0;  ///< Popped so far.
  bool _bubbleDown = false;
  std::optional<Vec2> _lastPointer;  ///< Empty unless the finger was on the sheet in the previous frame.
};

/// Gives the sheet one of its looks, at random.
class BubbleWrapChanges : public Component {
 public:
  std::vector<Sprite> wraps;    ///< Intact bubbles.
  std::vector<Sprite> unWraps;  ///< The same, popped.
  std::vector<Ref<SpriteRenderer>> bubbleSprite;
  Ref<BubleWrap> bubbleWrapScript;

 private:
  void OnStart() override;
};

}  // namespace dawdle::bubble_wrap
