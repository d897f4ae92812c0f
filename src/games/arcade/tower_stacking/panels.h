// The daily reward with its gift-box panel, and the share panel.
#pragma once

#include <chrono>

#include "shell/shell.h"

namespace dawdle::tower_stacking {

/// Keeps the time of the next reward. Outlives the scene; the first one stays.
class DailyRewardController : public Component {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  using Instant = std::chrono::sys_time<Ticks>;

  static inline Ref<DailyRewardController> Instance;

  int rewardIntervalHours = 6, rewardIntervalMinutes = 0, rewardIntervalSeconds = 0;
  int minRewardValue = 20, maxRewardValue = 50;

  /// Now, if none is stored or it cannot be read.
  static Instant NextRewardTime();
  static Ticks TimeUntilReward();
  static bool CanRewardNow() { return TimeUntilReward() <= Ticks(0); }
  int GetRandomReward() const { return Random::Int(minRewardValue, maxRewardValue + 1); }
  void ResetNextRewardTime() const;
  static void StoreNextRewardTime(Instant time);

 private:
  void OnWake() override;
};

/// A gift box that shakes, bursts and counts up its coins.
class RewardUIController : public Component {
 public:
  Ref<Object> animatedGiftBox, congratsText, sunburst;
  Ref<Object> reward;  ///< Has an animator with the trigger "Reward".
  Ref<Text> rewardText;
  bool isRewarding = false;

  /// The panel must be shown.
  Sequence Reward(int rewardValue);
  void Close();

 private:
  void OnDisable() override { Pay(); }
  void Pay();

  int _owed = 0;  ///< Paid also if the player leaves before the count is through.
};

/// Previews a picture of the tower. The app has no service to send it with.
class ShareUIController : public Component {
 public:
  enum class ScaleMode { AutoHeight, AutoWidth };
  enum class ImageFormat { GIF, PNG };

  TexturePtr ImgTex;
  Ref<Object> container, modal, noImageMsg, clipPlayer, noClipMsg, toolbar, statusbar;
  std::vector<Ref<Object>> logos;
  Ref<Image> staticImage;
  Ref<Button> gifButton, pngButton;
  ScaleMode scaleMode = ScaleMode::AutoHeight;
  Color buttonEnableColor = kWhite, buttonDisableColor{0.5f, 0.5f, 0.5f, 1};
  ImageFormat ImageType = ImageFormat::PNG;

  void SwitchFormat();
  void Share() const;
  void ShowToolbar() { toolbar->SetActive(true); }
  void LoadStaticImage();
  Sequence LoadAnimatedClip();

 private:
  void OnWake() override;
  void OnEnable() override { LoadView(); }
  void OnUpdate() override;
  void LoadView();
};

}  // namespace dawdle::tower_stacking
