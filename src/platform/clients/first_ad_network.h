#pragma once

#include "platform/clients/stand_in_ads.h"

namespace dawdle {

/// The first network's consent flow. The stand-in learns nothing about the user, so its form is never required.
/// Each completion runs in a later frame, with an empty error on success.
class ConsentMessaging {
 public:
  using Completion = std::function<void(const std::string& error)>;

  static void UpdateInformation(bool underAgeOfConsent, Completion done);
  static void LoadAndShowFormIfRequired(Completion done);
  static bool CanRequestAds();
};

/// A loaded interstitial, rewarded or app-open ad. It can be shown once.
class FullScreenAd {
 public:
  FullScreenAd(AdFormat format, std::string unit) : _format(format), _unit(std::move(unit)) {}

  bool CanShow() const { return !_shown; }
  void Show(std::function<void()> onReward = {});
  const std::string& unit() const { return _unit; }

  AdEvents events;

 private:
  AdFormat _format;
  std::string _unit;
  bool _shown = false;
};

/// The network that hands out an object for each ad; letting go of the object destroys the ad. Its events always
/// arrive on the main thread.
class FirstAdNetwork {
 public:
  /// What each showing pays, in millionths of the currency.
  static constexpr int kPaidMicros = 0;
  static constexpr const char* kCurrency = "USD";

  /// Every load fails until this has succeeded.
  static void Start(std::function<void(bool started)> done);
  /// `done` gets the ad, or null and the error.
  static void Load(AdFormat format, const std::string& unit,
                   std::function<void(std::shared_ptr<FullScreenAd>, const std::string& error)> done);
  static std::shared_ptr<InlineAd> CreateBanner(const std::string& unit, AdLayout layout);
  static void LoadBanner(InlineAd& banner);
  static std::string TestUnit(AdFormat format);
  static std::string ResponseInfo(const std::string& unit);
};

}  // namespace dawdle
