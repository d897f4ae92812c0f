/*
 * Ties a medium rectangle view to the component's enabled state, creating and showing it on enable
 * and destroying it on disable.
 */
#include "services/providers/mrec_banner.h"

#include "platform/clients/second_ad_network.h"
#include "platform/core/log.h"
#include "services/ads_manager.h"

namespace dawdle {

void MRecBanner::OnEnable() {
  // Kept so that OnDisable destroys the same view even if the manager's id has changed.
  _unit = AdsManager::Instance->mRecAdUnitId;
  SecondAdNetwork::events(AdFormat::MediumRectangle).loaded = [] { Log::Debug("MRec Banner Loaded..."); };
  SecondAdNetwork::CreateView(AdFormat::MediumRectangle, _unit, rectBannerPosition);
  SecondAdNetwork::ShowView(AdFormat::MediumRectangle, _unit);
}

void MRecBanner::OnDisable() {
  SecondAdNetwork::DestroyView(AdFormat::MediumRectangle, _unit);
  SecondAdNetwork::events(AdFormat::MediumRectangle).loaded = {};
}

}  // namespace dawdle
