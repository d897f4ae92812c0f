#pragma once

#include <vector>

#include "kit/widgets/basics.h"

namespace dawdle::kit {

enum class HintGesture { Tap, Hold, Drag };

struct HintOptions {
  HintGesture gesture = HintGesture::Tap;  ///< Drag whenever there is a path.
  std::vector<Vec2> path;                  ///< Points after the start, as offsets from it in logical pixels.
  float seconds = 1.1f;                    ///< Of the drag or the hold.
  Ref<Object> target;                      ///< Starts on this world object or control; the place's offset is added.
  std::string caption;
  bool untilTouch = true;   ///< Hides its object at the first touch. Showing the object starts it again.
  float captionDrop = 310;  ///< From the lowest point of the gesture down to the middle of the caption.
};

/// A hand that acts out a gesture over and over. It lets touches through.
class Hint : public UiComponent {
 public:
  HintOptions options;
  Ref<Image> hand, ripple;
  Ref<Text> caption;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void Pose();
  Vec2 Start() const;
  float CaptionHeight() const;
  Vec2 Along(float fraction) const;

  float _time = 0;
  int64_t _shownInFrame = 0;
};

/// The place is where the fingertip goes down: `HintHand(hud, "Hand", Place::Center(), {.path = {{300, 0}}})`.
Ref<Hint> HintHand(Parent parent, std::string name, const Place& place, const HintOptions& options = {});
/// The hand alone, with its pivot on the fingertip.
Sprite HandSprite();

}  // namespace dawdle::kit
