/*
 * Times what surrounds an activity: the play-time events, the next button, the ad countdown and
 * the ways to another scene. OnStart sets the timed calls going, and OnDisable ends the ad calls
 * and the play-time count and brings back a hidden banner. The slower ways out wait, offer an
 * interstitial and wait again before they load.
 */
#include "shell/overlay/ui_button_script.h"

#include <strings.h>

#include "platform/engine.h"
#include "shell/activity_icon.h"
#include "shell/loading/loading.h"
#include "shell/registry.h"
#include "shell/state/fb_logs.h"
#include "shell/state/game_manager.h"
#include "shell/state/interstitials.h"

namespace dawdle {
namespace {

constexpr float kNextButtonDelay = 10;
constexpr float kFirstAdDelay = 40;
constexpr float kAdPeriod = 90;
constexpr int kPlayTimePeriod = 15;

}  // namespace

void UIButtonScript::OnStart() {
  _gameTimer = StartGameTimer();
  // Runs at 40 s, 130 s, 220 s and so on.
  if (canShowAd) Every("ShowAd", kFirstAdDelay, kAdPeriod, [this] { ShowAd(); });
  After("ShowNextActivityButton", kNextButtonDelay, [this] { ShowNextActivityButton(); });
  // Sets _nextActivitySceneName, so it must come before the icon takes that name.
  FindNextActivity();
  nextActivityIcon->scene = _nextActivitySceneName;
}

void UIButtonScript::OnDisable() {
  CancelCalls("ShowAd");
  _gameTimer.Stop();
  RestoreBanner();  // The scene may be left during the countdown.
}

void UIButtonScript::FindNextActivity() {
  const std::string& own = activityName.empty() ? Scene::Active().name() : activityName;
  auto place = std::ranges::find_if(
      activitiesSprite, [&](const std::string& name) { return strcasecmp(name.c_str(), own.c_str()) == 0; });
  if (place == activitiesSprite.end()) return;
  // The chain is a ring: in A, B, C the last leads back to A. For a scene outside the chain the
  // name stays empty, which keeps the button hidden.
  _nextActivitySceneName = ++place == activitiesSprite.end() ? activitiesSprite.front() : *place;
  Log::Debug("My Log: {}", _nextActivitySceneName);
}

void UIButtonScript::ShowNextActivityButton() { nextActivity->SetActive(!_nextActivitySceneName.empty()); }

Sequence UIButtonScript::StartGameTimer() {
  while (true) {
    co_await Seconds(kPlayTimePeriod);
    _levelTimer += kPlayTimePeriod;
    // Each step is an event of its own: the scene's name followed by 15, 30, 45 and so on.
    FbLogs::CheckActivity(Scene::Active().name() + std::to_string(_levelTimer));
  }
}

void UIButtonScript::ShowAd() {
  // On the way out the loading overlay offers an interstitial of its own.
  const bool leaving = Loading && Loading->active();
  if (!leaving && InterstitialReady()) ShowAdWithTimer();
}

Sequence UIButtonScript::ShowAdWithTimer() {
  AdsManager::Instance->HideBanner();
  _bannerHidden = true;
  // Qualified because inside this class Loading means the member, the cover object.
  dawdle::Loading::IsLoadingOn = true;
  loadingAdGameObject->SetActive(true);
  for (int left = 3; left > 0; --left) {
    loadingAdTimerGameObject->Show(left);
    co_await Seconds(1);
  }
  OfferInterstitial();
  dawdle::Loading::IsLoadingOn = false;
  loadingAdGameObject->SetActive(false);
  RestoreBanner();
}

void UIButtonScript::RestoreBanner() {
  // Both the countdown's end and OnDisable come here. Clearing the flag as it is read makes the
  // later call do nothing.
  if (std::exchange(_bannerHidden, false) && AdsManager::Instance) AdsManager::Instance->ShowHideBanner();
}

Sequence UIButtonScript::LoadNextScene() {
  // Hidden at once, so that a second press cannot start another load during the three seconds.
  nextActivity->SetActive(false);
  if (Loading) Loading->SetActive(true);
  co_await Seconds(1);
  OfferInterstitial();
  co_await Seconds(2);
  Scenes::Load(_nextActivitySceneName);
}

void UIButtonScript::HomeButton() {
  Physics::SetGravity({0, -9.81f, 0});
  Store::SetInt("NailHit", 0);
  FbLogs::CheckActivity(Scene::Active().name() + "Home");
  Scenes::Load(kFavouritesScene);
  OfferInterstitial();
}

Sequence UIButtonScript::CallReply() {
  const bool withAd = Loading && GameManager::Instance->PlayAd;
  if (withAd) {
    Loading->SetActive(true);
    co_await Seconds(2);
    OfferInterstitial();
    co_await Seconds(1);
  }
  // Makes replays alternate: one with an interstitial sets this to false, and the next, without
  // one, sets it to true again.
  GameManager::Instance->PlayAd = !withAd;
  Scenes::Reload();
}

Sequence UIButtonScript::LoadScene() {
  co_await Seconds(1);
  OfferInterstitial();
  co_await Seconds(2);
  Scenes::Load(kFavouritesScene);
}

void UIButtonScript::Rotate1() {
  // Refuses a press during a flip, so that the resting position is not read from a board in
  // mid-air.
  if (std::exchange(ControlPostY, true)) return;
  Scene::Find("Woosh")->Get<AudioSource>()->Play();

  const Vec3 rest = Object->position();
  Tween::Jump(Object, rest + Vec3(0, 0.4f, 0), 0.3f, 0.3f);
  // Ends 0.2 + 0.2 = 0.4 s after the press, together with the turn, and DoneY then allows the next
  // flip.
  Tween::Y(Object, rest.y, 0.2f).Delay(0.2f).Ease(Ease::Linear).OnComplete([this] { DoneY(); });

  const bool secondSideUp = GameManager::Instance->check = !GameManager::Instance->check;
  Tween::LocalRotate(Object, {-90.256f, 0, secondSideUp ? 180 : 0}, 0.4f);
  // The side turned down loses its colliders: child 0 when the second side comes up. On the other
  // side only bubbles with a blend weight of 0 get theirs back.
  for (const auto bubble : Object->child(secondSideUp ? 0 : 1)->children()) bubble->Get<Collider>()->SetEnabled(false);
  for (const auto bubble : Object->child(secondSideUp ? 1 : 0)->children()) {
    if (bubble->Get<MeshRenderer>()->blendWeight(0) == 0) bubble->Get<Collider>()->SetEnabled(true);
  }
}

}  // namespace dawdle
