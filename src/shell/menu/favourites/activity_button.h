#pragma once

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "shell/activity_icon.h"

namespace dawdle {

/// A tile of the favourites menu. A tap opens its activity; a press of one second makes it a favourite or, in the
/// favourites section, takes it out. Its first child is its icon and its second its star.
class ActivityButton : public Control {
 public:
  int activityId = 0;
  Ref<ActivityIcon> activityIcon;  ///< Its `scene` is what the tile opens.
  Ref<Text> title;

  /// Turns a favourite slot into the tile of this activity, and shows it.
  void SetFavoriteActivityData(int id, const std::string& icon);
  void RefreshStar();

  void OnPress(const PointerEvent&) override;
  /// Also when the finger begins to drag the list.
  void OnRelease(const PointerEvent&) override;
  void OnClick(const PointerEvent&) override { LoadScene(); }

 private:
  void OnEnable() override { RefreshStar(); }
  void OnDisable() override { CancelCalls(); }
  void UpdateFavoriteStatus();
  void LoadScene();

  Ref<Object> star;
  bool _isFavoriteSelected = false;  ///< The present press has become a long one.
};

}  // namespace dawdle
