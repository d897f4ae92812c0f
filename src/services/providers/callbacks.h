#pragma once

#include "platform/core/ref.h"
#include "services/ads_manager.h"
#include "services/ads_provider.h"

namespace dawdle {

/// The manager whose formats the providers serve.
inline AdsManager& ads() { return *AdsManager::Instance; }
/// The banner is shown only once the app asks for it.
inline bool ManualBanner() { return ads().bannerInitState == BannerInitState::ManualInitialize; }

/// What a provider keeps of a show request.
struct AdCallbacks {
  AdCallback onComplete, onFailed;
};

/// A fault in the caller's callback must not keep the provider from loading its next ad.
inline void Answer(AdCallback callback, const std::string& text) {
  if (callback) Guarded({}, [&] { callback(text); });
}

}  // namespace dawdle
