#pragma once

#include "platform/clients/stand_in_ads.h"

namespace dawdle {

/// The network that keeps the ads itself and knows them by format and ad unit. Its events arrive on the main thread.
class SecondAdNetwork {
 public:
  // What it reports about each showing.
  static constexpr double kRevenue = 0;
  static constexpr const char* kCountryCode = "ZZ";
  static constexpr const char* kNetworkName = "house";
  static constexpr const char* kPlacement = "";

  /// Without a key, every load fails.
  static void SetKey(const std::string& key);
  static void Start(std::function<void()> started);
  /// Writes the ads it holds to the debug log.
  static void ShowMediationDebugger();
  /// The handlers of all ads of a format.
  static AdEvents& events(AdFormat format);

  // Interstitial, rewarded and app-open ads.
  static void Load(AdFormat format, const std::string& unit);
  static bool IsReady(AdFormat format, const std::string& unit);
  static void Show(AdFormat format, const std::string& unit);

  // Banners and medium rectangles. One loads when it is created and stays hidden until shown; creating it again
  // changes nothing, and the other calls do nothing for one that does not exist.
  static void CreateView(AdFormat format, const std::string& unit, AdPosition position);
  static void ShowView(AdFormat format, const std::string& unit);
  static void HideView(AdFormat format, const std::string& unit);
  static void DestroyView(AdFormat format, const std::string& unit);
  static void SetBannerBackground(const std::string& unit, Color color);
  /// Knows "adaptive_banner": "true" makes the banner as wide as the screen.
  static void SetBannerParameter(const std::string& unit, const std::string& name, const std::string& value);
};

}  // namespace dawdle
