#pragma once

#include <string>
#include <vector>

namespace dawdle {

struct PromotedApp {
  std::string bundleID;
  std::string portraitImagePath;
  std::string landscapeImagePath;
};

/// The downloaded list. Every key of its JSON is optional.
struct CrossPromotionData {
  std::vector<PromotedApp> interstitialDataList;
  std::vector<PromotedApp> bannerDataList;
  int bannerRefreshTime = 10;

  /// Throws when the text is not such a list.
  static CrossPromotionData Parse(const std::string& text);
};

}  // namespace dawdle
