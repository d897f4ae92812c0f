#pragma once

#include <string>

#include "platform/ui/text.h"
#include "shell/activity_icon.h"

namespace dawdle {

/// An activity's button in the catalogue.
class UIButton : public Component {
 public:
  /// What the catalogue's loading overlay loads.
  static inline PerRun<std::string> SceneToLoad;

  Ref<ActivityIcon> iconImage;
  std::string iconSprite;
  std::string sceneName;
  Color buttonColor;
  Ref<Text> titleName;

  void SetObjectData(std::string icon, Color background, std::string scene);
  void Refresh();
  /// On a page: counts a play.
  void OnButtonClicked();
  /// In the featured row: counts none.
  void OnFeatureGameButtonClicked();

 private:
  void OnWake() override { Refresh(); }
};

}  // namespace dawdle
