/*
 * Runs the daily reward and the preview of a picture to share. The reward's due time lives in the
 * store as text; it is read afresh for each question, and a time that cannot be read counts as
 * due. The reward panel plays one sequence at a time and holds the coins as a debt, which is paid
 * when the count is through or when the panel is disabled. The share panel reloads its view when
 * it is enabled or its format is switched, so a picture must be set before the panel is shown.
 */
#include "games/arcade/tower_stacking/panels.h"

#include <charconv>

#include "games/arcade/tower_stacking/game.h"
#include "games/arcade/tower_stacking/sound_manager.h"

namespace dawdle::tower_stacking {
namespace {

using Ticks = DailyRewardController::Ticks;
using Instant = DailyRewardController::Instant;

// A time is stored as a signed decimal: its top two bits are 10, and the rest count ticks of UTC from the year 1.
constexpr const char* kRewardTimeKey = "TRELM_NEXT_DAILY_REWARD_TIME";
constexpr int64_t kLocalKind = INT64_MIN, kTickMask = (int64_t{1} << 62) - 1;
constexpr Instant kYearOne = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
// The 62 bits of ticks reach past this year, so a damaged number can survive the mask and still
// has to be turned down here.
constexpr Instant kYearTenThousand = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1);

Instant Now() { return std::chrono::floor<Ticks>(std::chrono::system_clock::now()); }

}  // namespace

void DailyRewardController::OnWake() {
  if (Instance) return Destroy(object());
  Instance = this;
  object()->KeepAcrossScenes();
}

// The whole text must be one number: empty text fails in from_chars, and "12x" fails because
// parsing stops before the end. The mask drops the two kind bits, so the count is never negative
// and needs no lower bound.
Instant DailyRewardController::NextRewardTime() {
  const std::string text = Store::GetString(kRewardTimeKey);
  const char* const end = text.data() + text.size();
  int64_t stored = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, stored);
  const Instant time = kYearOne + Ticks(stored & kTickMask);
  return error == std::errc() && stop == end && time < kYearTenThousand ? time : Now();
}

Ticks DailyRewardController::TimeUntilReward() {
  const Instant next = NextRewardTime();  // First, so that a missing time is never later than now.
  return next - Now();
}

void DailyRewardController::ResetNextRewardTime() const {
  using namespace std::chrono;
  StoreNextRewardTime(Now() + hours(rewardIntervalHours) + minutes(rewardIntervalMinutes) +
                      seconds(rewardIntervalSeconds));
}

void DailyRewardController::StoreNextRewardTime(Instant time) {
  // The kind bit is the sign bit, so the stored text starts with a minus sign.
  Store::SetString(kRewardTimeKey, std::to_string(kLocalKind | ((time - kYearOne).count() & kTickMask)));
}

// A call during a running sequence ends at once and leaves the first amount owed. The debt is
// noted before the first wait, so disabling the panel at a later step still pays it.
Sequence RewardUIController::Reward(int rewardValue) {
  if (std::exchange(isRewarding, true)) co_return;
  _owed = rewardValue;
  for (const Ref<Object>& hidden : {congratsText, reward, sunburst}) hidden->SetActive(false);
  animatedGiftBox->SetActive(true);

  for (const double until = Time::Now() + 2; Time::Now() < until;) {
    animatedGiftBox->SetEuler({0, 0, Random::Float(-10, 10)});
    animatedGiftBox->SetLocalScale(
        Vec3{Random::Float(0.9f, 1.3f), Random::Float(0.9f, 1.3f), Random::Float(0.9f, 1.3f)});
    co_await Seconds(0.07f);
  }
  const Vec3 shaken = animatedGiftBox->localScale();
  // The growth is paced for 0.2 s but stops after 0.15 s, so the box vanishes while still
  // swelling, less than three quarters of the way to scale 20.
  for (float elapsed = 0; elapsed < 0.15f; elapsed += Time::Delta()) {
    animatedGiftBox->SetLocalScale(Lerp(shaken, Vec3(20), elapsed / 0.2f));
    co_await NextFrame();
  }
  animatedGiftBox->SetActive(false);
  reward->SetActive(true);

  for (int count = 1; count <= rewardValue; ++count) {
    rewardText->Show(count);
    Play(&SoundManager::tick);
    co_await Seconds(0.03f);
  }
  // Paid before the closing flourish. A disable after this point finds nothing owed.
  Pay();
  co_await Seconds(0.2f);

  Play(&SoundManager::rewarded);
  congratsText->SetActive(true);
  sunburst->SetActive(true);
  reward->Get<Animator>()->SetTrigger("Reward");
  co_await Seconds(3);
  isRewarding = false;
}

void RewardUIController::Pay() {
  // The debt is cleared as it is read, so the count's end and OnDisable cannot both pay it.
  if (_owed > 0) CoinManager::Deposit(std::exchange(_owed, 0));
}

void RewardUIController::Close() {
  if (!isRewarding) object()->SetActive(false);
}

void ShareUIController::OnWake() {
  // Picture and clip take the container's size here; LoadStaticImage later scales from that size.
  const Vec2 size = container->Get<UiRect>()->size();
  staticImage->rect()->SetSize(size);
  clipPlayer->Get<UiRect>()->SetSize(size);
  for (const Ref<Object>& hidden : {modal, noImageMsg, noClipMsg, statusbar}) hidden->SetActive(false);
  for (const Ref<Object>& logo : logos) logo->SetActive(false);
  ShowToolbar();
}

void ShareUIController::OnUpdate() {
  const bool png = ImageType == ImageFormat::PNG;
  pngButton->Get<Image>()->color = png ? buttonEnableColor : buttonDisableColor;
  gifButton->Get<Image>()->color = png ? buttonDisableColor : buttonEnableColor;
}

void ShareUIController::LoadView() {
  if (ImageType == ImageFormat::PNG) return LoadStaticImage();
  LoadAnimatedClip();
}

void ShareUIController::LoadStaticImage() {
  noImageMsg->SetActive(!ImgTex);
  if (ImgTex) {
    const Vec2 pixels(ImgTex->width(), ImgTex->height());
    const int fixedAxis = scaleMode == ScaleMode::AutoHeight ? 0 : 1;
    // One axis keeps its length and the other follows the picture's shape. With AutoHeight, a 405
    // by 720 picture in a frame 475 wide is scaled by 475 / 405 and becomes about 844 high.
    const Vec2 size = pixels * (staticImage->rect()->size()[fixedAxis] / pixels[fixedAxis]);
    staticImage->sprite = Sprite{ImgTex};
    staticImage->rect()->SetSize(size);
    container->Get<UiRect>()->SetSize(size);
  }
  clipPlayer->SetActive(false);
  staticImage->object()->SetActive(true);
}

Sequence ShareUIController::LoadAnimatedClip() {
  staticImage->object()->SetActive(false);
  clipPlayer->SetActive(true);
  // LoadView does not wait for this, so the format may change during the frame. The message sits
  // inside the clip's object and stays hidden with it.
  co_await NextFrame();
  noClipMsg->SetActive(true);
}

void ShareUIController::SwitchFormat() {
  ImageType = ImageType == ImageFormat::PNG ? ImageFormat::GIF : ImageFormat::PNG;
  LoadView();
}

void ShareUIController::Share() const {
  if (ImageType == ImageFormat::PNG && !ImgTex) return Log::Debug("SharePNG failed: no captured screenshot.");
  Log::Debug("Sharing needs a sharing add-on that this app does not include.");
}

}  // namespace dawdle::tower_stacking
