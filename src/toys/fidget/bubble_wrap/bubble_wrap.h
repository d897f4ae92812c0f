#pragma once

#include "shell/shell.h"

namespace dawdle::bubble_wrap {

inline constexpr int kBubbleCount = 66;
inline constexpr const char* kBubbleTag = "buble";

/// Pops every bubble that the finger crosses, and starts the scene again after the last one.
class BubleWrap : public Component {
 public:
  Ref<Object> bubbleActivity;     ///< The sheet.
  Ref<Object> bubbleWrapText;     ///< A caption. Optional.
  Ref<Object> bubblePopHandIcon;  ///< Shown until the first pop ever.
  Sprite wrappedBubble;           ///< A popped bubble.
  std::vector<AudioClip> bubbleWrapSounds;
  Ref<AudioSource> bubbleWrapSound;
  Ref<ParticleSystem> puff;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void PopAlong(Vec2 from, Vec2 to);
  void Pop(Ref<Object> bubble);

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
