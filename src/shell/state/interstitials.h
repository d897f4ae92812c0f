#pragma once

#include "services/ads_manager.h"

namespace dawdle {

inline bool InterstitialReady() { return AdsManager::Instance && AdsManager::Instance->CheckInterstitialIsAvailable(); }

/// Shows an interstitial if one is ready, and says whether it did.
inline bool OfferInterstitial() {
  if (!InterstitialReady()) return false;
  AdsManager::Instance->ShowInterstitial();
  return true;
}

}  // namespace dawdle
