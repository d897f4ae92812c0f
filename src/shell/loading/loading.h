#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace dawdle {

class ActivityIcon;
class Image;

/// A loading overlay that blocks the activity's input while it is shown. Whoever shows it loads the scene.
class Loading : public Component {
 public:
  /// Activities ignore input while this is set. One flag without a count; each scene starts with it clear.
  static inline bool IsLoadingOn = false;

  Ref<Image> fillImage;
  float filing = 0;
  float barFillSpeed = 0.2f;              ///< Of the bar, a second.
  std::vector<std::string> loadingIcons;  ///< Scene names.
  Ref<ActivityIcon> loadingIcon;
  bool isBarFilled = false;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { IsLoadingOn = false; }
};

}  // namespace dawdle
