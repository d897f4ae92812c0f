#pragma once

#include "platform/clients/stand_in_ads.h"

namespace dawdle {

using RectBannerPosition = AdPosition;

/// A medium rectangle of the second network, shown for as long as this is active.
class MRecBanner : public Component {
 public:
  RectBannerPosition rectBannerPosition = RectBannerPosition::TopCenter;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string _unit;
};

}  // namespace dawdle
