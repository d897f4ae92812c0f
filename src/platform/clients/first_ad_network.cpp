/*
 * Imitates an ad network and its consent flow on top of StandInAds, whose fault switches decide
 * which steps fail. Start must have succeeded before ads or banners load. Answers given here go
 * through ClientCalls, so a caller's completion does not run inside the call that asked for it.
 */
#include "platform/clients/first_ad_network.h"

#include "platform/clients/client_calls.h"
#include "platform/core/per_run.h"

namespace dawdle {
namespace {

constexpr const char* kNotStarted = "NotStarted";

PerRun<bool> started;

}  // namespace

void ConsentMessaging::UpdateInformation(bool underAgeOfConsent, Completion done) {
  // The fault switch is read when the posted call runs, not when the update is requested.
  ClientCalls::Post([done] { done(StandInAds::faults().failConsentUpdate ? "no consent information" : ""); });
}

void ConsentMessaging::LoadAndShowFormIfRequired(Completion done) {
  ClientCalls::Post([done] { done(StandInAds::faults().failConsentForm ? "the form did not load" : ""); });
}

bool ConsentMessaging::CanRequestAds() { return !StandInAds::faults().refuseConsent; }

void FullScreenAd::Show(std::function<void()> onReward) {
  // The flag is set before the ad opens, so a second Show does nothing and leaves the first one's
  // reward handler in place.
  if (_shown) return;
  _shown = true;
  events.rewarded = std::move(onReward);
  StandInAds::ShowFullScreen(_format, events);
}

void FirstAdNetwork::Start(std::function<void(bool)> done) {
  // Stores the outcome and reports it in one step, so loads made inside the completion already see
  // it. A later Start can turn a failure into success.
  ClientCalls::Post([done] { done(started = !StandInAds::faults().failFirstNetworkStart); });
}

void FirstAdNetwork::Load(AdFormat format, const std::string& unit,
                          std::function<void(std::shared_ptr<FullScreenAd>, const std::string&)> done) {
  // Even this immediate failure is posted, so the caller can finish its own bookkeeping before the
  // answer comes.
  if (!*started) return ClientCalls::Post([done] { done(nullptr, kNotStarted); });
  StandInAds::Load(format, unit, [=](const std::string& error) {
    done(error.empty() ? std::make_shared<FullScreenAd>(format, unit) : nullptr, error);
  });
}

// Just builds the banner; LoadBanner has to be called for it to get an ad.
std::shared_ptr<InlineAd> FirstAdNetwork::CreateBanner(const std::string& unit, AdLayout layout) {
  auto banner = std::make_shared<InlineAd>(AdFormat::Banner, unit);
  banner->layout = layout;
  return banner;
}

void FirstAdNetwork::LoadBanner(InlineAd& banner) {
  if (*started) return banner.Load();
  // Takes a copy of the handler instead of the banner, which may be gone by the next frame. A
  // handler set after this call is not notified.
  ClientCalls::Post([failed = banner.events.loadFailed] { Notify(failed, kNotStarted); });
}

std::string FirstAdNetwork::TestUnit(AdFormat format) {
  // Indexed by the format's value, so the names must stay in the order of AdFormat.
  constexpr const char* kUnits[] = {"test-banner", "test-rectangle", "test-interstitial", "test-reward",
                                    "test-app-open"};
  return kUnits[int(format)];
}

std::string FirstAdNetwork::ResponseInfo(const std::string& unit) { return "house card for " + unit; }

}  // namespace dawdle
