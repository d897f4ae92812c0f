/*
 * Copies an activity's icon, colour and scene name into the button's visuals, and on a tap passes
 * the scene name to the loading overlay and, for a page button, the title to the activity data.
 */
#include "shell/menu/catalogue/ui_button.h"

#include "platform/core/log.h"
#include "shell/menu/catalogue/activity_selection.h"

namespace dawdle {

void UIButton::SetObjectData(std::string icon, Color background, std::string scene) {
  iconSprite = std::move(icon);
  buttonColor = background;
  sceneName = std::move(scene);
  Refresh();
}

void UIButton::Refresh() {
  iconImage->scene = iconSprite;
  Get<Image>()->color = buttonColor;
}

void UIButton::OnButtonClicked() {
  OnFeatureGameButtonClicked();
  Log::Debug("Scene Name : {}, Title name : {}", sceneName, titleName->text);
  ActivitySelection::Instance->UpdateActivityData(titleName->text);
}

void UIButton::OnFeatureGameButtonClicked() {
  // Set before the overlay appears, since the overlay loads what this names.
  SceneToLoad = sceneName;
  Log::Debug("Button Clicked!");
  ActivitySelection::Instance->ShowLoadingScreen();
}

}  // namespace dawdle
