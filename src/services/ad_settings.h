#pragma once

#include <string>
#include <vector>

namespace dawdle {

enum class Account { GooglePlay, AppStore, Amazon, None };
enum class SplashSceneSwitcher { Enable, Disable };
enum class BannerPlacement { Top, Bottom };
enum class BannerInitState { AutoInitialize, ManualInitialize, Disable };
enum class BannerType { Adaptive, Banner };
/// The numbers are those of the remote configuration: none, the first network, the second.
enum class NetworkType { None, Admob, Applovin };
enum class UserConsent { ShowConsent, None };
/// The formats that the first network loads by itself.
enum class AdmobAdPlacements { AppOpenPlacement, RewardedPlacement, AllPlacements, None };

/// What `AdsManager` starts from.
struct AdSettings {
  // The first network. A list holds ad units in the order they are tried.
  std::string admobBannerID;
  std::vector<std::string> admobInterstitialID, admobRewardedID, admobAppOpenID;
  AdmobAdPlacements admobAdPlacement = AdmobAdPlacements::None;
  bool enableAdmobTestAds = false;

  // The second network.
  std::string maxSdkKey;
  std::string bannerAdUnitId, interstitialAdUnitId, rewardedAdUnitId, appOpenAdUnitId, mRecAdUnitId;
  bool enableApplovinTestAds = false;

  Account accountName = Account::None;  ///< `None` refuses every request.
  BannerInitState bannerInitState = BannerInitState::AutoInitialize;
  BannerPlacement bannerPlacement = BannerPlacement::Bottom;
  BannerType bannerType = BannerType::Banner;

  // The remote configuration overwrites these five.
  NetworkType bannerNetworkType = NetworkType::None;
  NetworkType interstitialNetworkType = NetworkType::None;
  NetworkType rewardedNetworkType = NetworkType::None;
  NetworkType appOpenNetworkType = NetworkType::None;
  bool internetConnectivityState = false;  ///< The app insists on a connection.

  SplashSceneSwitcher splashSceneSwitch = SplashSceneSwitcher::Disable;
  int splashSceneSwitchTime = 9;  ///< Seconds of game time.
  UserConsent userConsent = UserConsent::None;
};

}  // namespace dawdle
