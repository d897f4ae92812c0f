#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace dawdle {

class ActivityIcon;
class AudioSource;
class Image;

/// The catalogue's loading overlay: it offers one interstitial at the bar's half mark and loads a scene when full.
/// With neither flag set, that scene is the catalogue.
class LoadingScreen : public Component {
 public:
  float loadingTimer = 2;  ///< Of the bar, a second.
  Ref<Image> loadingBar;
  std::vector<std::string> loadingIcons;  ///< Scene names.
  Ref<ActivityIcon> loadingIcon;
  bool isSelectionScreen = false;    ///< Loads `UIButton::SceneToLoad`.
  bool isActivityRestarted = false;  ///< Loads the active scene again.

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void LoadScene();

  float _fillAmount = 0;
  bool _isLoadingEnabled = false;
  bool _isReadyToShowAD = true;
  std::vector<Ref<AudioSource>> audioSources;  ///< Those that this muted.
};

}  // namespace dawdle
