#pragma once

#include <stdexcept>
#include <string>

#include "services/ad_settings.h"

namespace dawdle {

/// Where buttons lead: pass one to `Links::Open`. An empty link is not set, and its button is hidden.
struct LinkSettings {
  std::string storePage;  ///< The app's own page: every "rate" button.
  std::string moreGames;  ///< A store search for the publisher's apps.
  std::string privacyPolicy;
  std::string termsOfUse;
  std::string about;
  std::string facebook;
  std::string twitter;
  std::string iosStore;  ///< An app's identifier is appended.
};

/// Its message is one line that names the file and what is wrong with it.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The file given with `--config`. As constructed: no ads, no links, no remote configuration and a splash of 1 s.
struct Settings {
  std::string applicationId = "app.dawdle.Dawdle";
  LinkSettings links;
  AdSettings ads{
      .accountName = Account::GooglePlay, .splashSceneSwitch = SplashSceneSwitcher::Enable, .splashSceneSwitchTime = 1};
  /// The favourites menu offers an interstitial at every so many activity starts; 0 is never.
  int interstitialDivisor = 0;
  /// A path (in the file, relative to the file) or an http(s) address; empty for none.
  std::string remoteConfig;
  bool remoteConfigLogs = false;

  /// Keys that the file leaves out keep the values above. Throws `SettingsError`.
  static Settings Load(const std::string& path);
  /// Those of this run; the values above until `SetCurrent`.
  static const Settings& Current();
  /// Holds until the engine stops.
  static void SetCurrent(Settings settings);
};

}  // namespace dawdle
