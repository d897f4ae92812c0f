#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace dawdle {

class ActivityIcon;
class Text;

/// The overlay of an activity: home, replay, next, the timed interstitial and the play-time events.
class UIButtonScript : public Component {
 public:
  Ref<dawdle::Object> Object;   ///< The two-sided pop-it board that `Rotate1` turns over.
  Ref<dawdle::Object> Loading;  ///< Shown before the next activity and before a replay's interstitial; optional.
  Ref<dawdle::Object> loadingAdGameObject;  ///< The countdown panel.
  Ref<Text> loadingAdTimerGameObject;
  bool canShowAd = true;
  Ref<dawdle::Object> nextActivity;
  Ref<ActivityIcon> nextActivityIcon;
  std::vector<std::string> activitiesSprite;  ///< The chain of activities, by scene name.
  std::string activityName;                   ///< This scene's place in the chain; empty for its own name.

  static void HomeButton();
  void ReplayButton() { CallReply(); }
  void OnNextActivityButtonPressed() { LoadNextScene(); }
  void Rotate1();
  /// The slow way home, past an interstitial.
  Sequence LoadScene();

 private:
  void OnStart() override;
  void OnDisable() override;
  void FindNextActivity();
  void ShowNextActivityButton();
  void ShowAd();
  Sequence ShowAdWithTimer();
  void RestoreBanner();
  Sequence StartGameTimer();
  Sequence LoadNextScene();
  Sequence CallReply();
  void DoneY() { ControlPostY = false; }

  bool ControlPostY = false;  ///< A flip is under way.
  int _levelTimer = 0;        ///< Seconds of play reported so far.
  std::string _nextActivitySceneName;
  Sequence _gameTimer;
  bool _bannerHidden = false;
};

}  // namespace dawdle
