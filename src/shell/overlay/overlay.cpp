/*
 * Puts the shared buttons, the ad countdown and the loading covers over a scene and ties them to
 * one UIButtonScript. AddOverlay and its helpers fill in that component's fields, which its
 * OnStart relies on, so they must be set before it starts. The script then decides when the next
 * button and the countdown appear.
 */
#include "shell/overlay/overlay.h"

#include "kit/widgets/widgets.h"
#include "platform/engine.h"
#include "shell/activity_icon.h"
#include "shell/loading/loading_panels.h"
#include "shell/overlay/ui_button_script.h"
#include "shell/registry.h"
#include "shell/settings/settings_panel.h"
#include "shell/top_bar.h"
#include "shell/unlock/reward_ad_controller.h"

namespace dawdle {
namespace {

/// The back key closes an unlock panel, and otherwise leads home.
class BackKey : public Component {
 public:
  std::vector<Ref<Object>> waysOut;  ///< While one of these is shown the scene is being left already.

 private:
  void OnUpdate() override {
    if (!Input::KeyDown(Key::Back)) return;
    // Comes first, so that no second way out begins while a loading cover is up.
    if (std::ranges::any_of(waysOut, [](Ref<Object> way) { return way->active(); })) return;
    // Uses up this press, so it takes another one to go home.
    if (const auto panel = Scene::Find<RewardedVideoHandler>()) return panel->object()->SetActive(false);
    GoHome();
  }
};

void AddNextButton(Ref<Object> canvas, Ref<UIButtonScript> script) {
  const Vec2 size(346, 150);
  // The offsets are to the button's centre, hence the half sizes: its lower edge lies 12 above the
  // banner's height and its centre 75 higher.
  const Place place = Place::BottomRight({-kSideMargin - size.x / 2, kit::kBannerHeight + 12 + size.y / 2}, size);
  const Ref<Object> next = kit::Card(canvas, "Next", place, kWhite, kFullyRound)->object();
  // Stays hidden until ShowNextActivityButton, which shows it only if a next activity was found.
  next->SetActive(false);
  next->Add<kit::EaseIn>();
  kit::Clickable(next)->onClick.Listen(script, &UIButtonScript::OnNextActivityButtonPressed);
  kit::Label(next, "Next Label", Place::Left({210, 0}), "Next", {.size = 46});
  kit::Symbol(next, "Next Arrow", Place::Right({-48, 0}), "chevron_right", 56);
  script->nextActivity = next;
  script->nextActivityIcon = ActivityIcon::Create(next, Place::Left({76, 0}, {118, 118}), kFullyRound);
}

/// It lies under the buttons, which stay usable.
void AddCountdown(Ref<Object> canvas, Ref<UIButtonScript> script) {
  const Ref<Object> panel = kit::Dimmer(canvas, "Ad Countdown")->object();
  panel->SetActive(false);
  const Ref<Image> card = kit::Card(panel, "Countdown Card", Place::Center({}, {560, 500}), kWhite, 72);
  panel->Add<kit::EaseIn>()->grows = card->object();
  kit::Label(card, "Countdown Title", Place::Top({0, -90}), "A short break in", {.size = 52});
  const Ref<Image> disc =
      kit::Plate(card, "Countdown Disc", Place::Center({0, -55}, {250, 250}), kit::kAccent, kFullyRound);
  script->loadingAdGameObject = panel;
  script->loadingAdTimerGameObject =
      kit::Label(disc, "Countdown Digit", Place::Center(), "3", {.size = 160, .color = kWhite});
}

}  // namespace

void AddOverlay(Scene& scene, const OverlayOptions& options) {
  const Ref<Object> canvas = kit::Hud(scene, "Overlay", kit::kOverlayOrder);
  const auto script = canvas->Add<UIButtonScript>();
  script->canShowAd = options.timedAds;
  // The names come in menu order, so Next follows the order of the menu.
  script->activitiesSprite = ActivityScenes();
  script->activityName = options.activity;

  AddNextButton(canvas, script);
  // Has to precede the round buttons, since later children lie on top. Next was added before it
  // and is covered.
  AddCountdown(canvas, script);
  kit::RoundButton(canvas, "Home", TopBarLeft(0), "home", GoHome);
  const Ref<Button> catalogue = kit::RoundButton(canvas, "Catalogue", TopBarLeft(1), "apps");
  kit::RoundButton(canvas, "Replay", TopBarRight(1), "replay")->onClick.Listen(script, &UIButtonScript::ReplayButton);
  AddSettingsPanel(canvas, TopBarRight(0));

  const Ref<Object> covers = kit::Hud(scene, "Overlay Covers", kLoadingOrder);
  script->Loading = LoadingPanel(covers, "Activity Loading", 3)->object();
  const Ref<Object> toCatalogue = LoadingScreenPanel(covers, "Catalogue Loading")->object();
  catalogue->onClick.Listen([toCatalogue] {
    Loading::IsLoadingOn = true;
    toCatalogue->SetActive(true);
  });
  // An activity that handles the back key itself gets no BackKey, or one press would be answered
  // twice.
  if (!options.usesBackKey) canvas->Add<BackKey>()->waysOut = {script->Loading, toCatalogue};
}

Ref<Object> FlipButton(Parent parent, const Place& place, Ref<Object> board) {
  // The script is looked up at the press and not here, because an activity's scene is built before
  // its overlay is added. The scene must have an overlay by then.
  const auto flip = [board] {
    const auto script = Scene::Find<UIButtonScript>();
    script->Object = board;
    script->Rotate1();
  };
  return kit::RoundButton(parent, "Flip", place, "flip", flip)->object();
}

void GoHome() { UIButtonScript::HomeButton(); }

}  // namespace dawdle
