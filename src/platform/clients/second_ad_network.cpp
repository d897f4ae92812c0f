/*
 * Keeps track of ads by format and unit on top of StandInAds. A full-screen ad goes from `loading`
 * to `ready` when its load succeeds, and Show uses it up, so each showing needs a load of its own.
 * Banners and medium rectangles are InlineAd objects, held in `views` until they are destroyed or
 * fail to load.
 */
#include "platform/clients/second_ad_network.h"

#include "platform/clients/client_calls.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"

namespace dawdle {
namespace {

using Slot = std::pair<AdFormat, std::string>;

struct State {
  bool hasKey = false;
  std::map<AdFormat, AdEvents> events;
  std::set<Slot> loading, ready;
  std::map<Slot, std::shared_ptr<InlineAd>> views;
};
PerRun<State> state;

InlineAd* FindView(AdFormat format, const std::string& unit) {
  const auto found = state->views.find({format, unit});
  return found == state->views.end() ? nullptr : found->second.get();
}

// True when there is no key; the failure is then already on its way to the handler, so callers
// just return.
bool RefusedForKey(AdFormat format) {
  if (!state->hasKey) ClientCalls::Post([format] { Notify(state->events[format].loadFailed, "MissingKey"); });
  return !state->hasKey;
}

}  // namespace

void SecondAdNetwork::SetKey(const std::string& key) { state->hasKey = !key.empty(); }

void SecondAdNetwork::Start(std::function<void()> started) { ClientCalls::Post(std::move(started)); }

void SecondAdNetwork::ShowMediationDebugger() {
  Log::Debug("Second ad network: key {}", state->hasKey ? "set" : "missing");
  for (const auto& [format, unit] : state->loading) Log::Debug("  loading: {}", unit);
  for (const auto& [format, unit] : state->ready) Log::Debug("  ready: {}", unit);
  for (const auto& [slot, view] : state->views) Log::Debug("  view: {}", slot.second);
}

AdEvents& SecondAdNetwork::events(AdFormat format) { return state->events[format]; }

void SecondAdNetwork::Load(AdFormat format, const std::string& unit) {
  const Slot slot{format, unit};
  // The key is checked first, so a refused load leaves nothing in `loading`. A second load of a
  // slot still loading is dropped and gets no event of its own.
  if (RefusedForKey(format) || !state->loading.insert(slot).second) return;
  StandInAds::Load(format, unit, [slot](const std::string& error) {
    // Both sets are brought up to date before a handler runs, so it can load the slot again or
    // show it at once.
    state->loading.erase(slot);
    if (!error.empty()) return Notify(events(slot.first).loadFailed, error);
    state->ready.insert(slot);
    Notify(events(slot.first).loaded);
  });
}

bool SecondAdNetwork::IsReady(AdFormat format, const std::string& unit) {
  return state->ready.contains({format, unit});
}

void SecondAdNetwork::Show(AdFormat format, const std::string& unit) {
  if (state->ready.erase({format, unit})) return StandInAds::ShowFullScreen(format, events(format));
  ClientCalls::Post([format] { Notify(events(format).showFailed, "NotReady"); });
}

void SecondAdNetwork::CreateView(AdFormat format, const std::string& unit, AdPosition position) {
  if (FindView(format, unit) || RefusedForKey(format)) return;
  const auto view = state->views[{format, unit}] = std::make_shared<InlineAd>(format, unit);
  view->layout.position = position;
  // Copied now, so handlers set for the format later do not reach this view; only loadFailed below
  // looks them up when it is called.
  view->events = events(format);
  // A view that failed is forgotten, so that the next request for it loads again.
  view->events.loadFailed = [format, unit](const std::string& error) {
    // InlineAd::Load holds the view and Notify a copy of this handler, so both outlive the
    // erasing.
    DestroyView(format, unit);
    Notify(events(format).loadFailed, error);
  };
  // An InlineAd starts out not hidden, so without this its card would go up as soon as it loaded.
  view->Hide();
  view->Load();
}

void SecondAdNetwork::ShowView(AdFormat format, const std::string& unit) {
  if (auto* view = FindView(format, unit)) view->Show();
}

void SecondAdNetwork::HideView(AdFormat format, const std::string& unit) {
  if (auto* view = FindView(format, unit)) view->Hide();
}

void SecondAdNetwork::DestroyView(AdFormat format, const std::string& unit) { state->views.erase({format, unit}); }

void SecondAdNetwork::SetBannerBackground(const std::string& unit, Color color) {
  if (auto* view = FindView(AdFormat::Banner, unit)) view->layout.background = color;
}

void SecondAdNetwork::SetBannerParameter(const std::string& unit, const std::string& name, const std::string& value) {
  auto* view = FindView(AdFormat::Banner, unit);
  if (view && name == "adaptive_banner") view->layout.fullWidth = value == "true";
}

}  // namespace dawdle
