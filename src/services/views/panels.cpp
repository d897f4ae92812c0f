/*
 * Builds two panels whose removal is left to the caller: a dialog for a lost connection, whose
 * button asks `AdsManager` to try again, and a notice that no rewarded video is ready.
 */
#include "services/views/panels.h"

#include "kit/widgets/widgets.h"
#include "services/ads_manager.h"
#include "services/views/layers.h"

namespace dawdle {

void InternetConnectivity::OnTryAgainButtonPressed() { AdsManager::Instance->TryAgainInternetConnectivity(); }

Ref<Object> BuildNoInternetPanel(Parent parent) {
  const auto canvas = kit::Hud(parent, "NoInternetPanel", kServiceDialogOrder);
  const auto dialog = kit::Dialog(canvas, "Dialog",
                                  {.title = "No internet",
                                   .body = "Dawdle needs a connection to go on. Your toy will wait for you.",
                                   .icon = "wifi_off",
                                   .buttons = {{.text = "Try again", .icon = "refresh", .closes = false}},
                                   .shown = true});
  const auto retry = dialog->buttons.front();
  // The handler sits on the button's own object, so that it lives as long as the button.
  retry->onClick.Listen(retry->object()->Add<InternetConnectivity>(), &InternetConnectivity::OnTryAgainButtonPressed);
  // Handed over hidden; whoever holds the panel has to switch it on.
  canvas->SetActive(false);
  return canvas;
}

Ref<Object> BuildNoRewardNotice(Parent parent) {
  const auto canvas = kit::Hud(parent, "NoRewardNotice", kNoticeOrder);
  const auto card = kit::Card(canvas, "Card", Place::Center({}, {800, 340}), kit::kInk, 56);
  // The notice only informs, so a touch on it goes through to what is beneath.
  card->blocksTouches = false;
  card->object()->Add<kit::EaseIn>();
  kit::Symbol(card, "Icon", Place::Center({0, 70}), "videocam_off", 110, kit::kYellow);
  kit::Label(card, "Label", Place::Center({0, -70}, {720, 90}), "No video is ready just now", {.color = kWhite});
  return canvas;
}

}  // namespace dawdle
