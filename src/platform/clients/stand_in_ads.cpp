/*
 * Grants or refuses ads on the spot, but answers through ClientCalls::Post. All full-screen ads
 * share one card slot, while each InlineAd owns a card that Refresh puts up or takes away. Cards
 * come from the builder in `state`, which must be set before anything can load.
 */
#include "platform/clients/stand_in_ads.h"

#include "platform/clients/client_calls.h"
#include "platform/core/per_run.h"

namespace dawdle {
namespace {

struct State {
  std::function<Ref<Object>(const CardRequest&)> buildCard;
  AdFaults faults;
  Ref<Object> fullScreenCard;
};
PerRun<State> state;

void TakeAway(Ref<Object>& card) {
  if (card) card->SetActive(false);
  Destroy(std::exchange(card, {}));
}

}  // namespace

void StandInAds::SetCardBuilder(std::function<Ref<Object>(const CardRequest&)> builder) {
  state->buildCard = std::move(builder);
}

AdFaults& StandInAds::faults() { return state->faults; }

void StandInAds::Load(AdFormat format, const std::string& unit, std::function<void(const std::string&)> done) {
  std::string error;
  if (!state->buildCard || (faults().failLoad && faults().failLoad(format, unit))) error = "NoFill";
  if (unit.empty()) error = "InvalidAdUnit";
  ClientCalls::Post([done, error] { done(error); });
}

void StandInAds::ShowFullScreen(AdFormat format, AdEvents events) {
  std::string error;
  if (faults().failShow && faults().failShow(format)) error = "DisplayFailed";
  if (state->fullScreenCard) error = "AlreadyShowing";
  if (!error.empty()) return ClientCalls::Post([events, error] { Notify(events.showFailed, error); });

  // There must be a builder by now: Load fails without one, so a show has to follow a load that
  // succeeded.
  state->fullScreenCard = state->buildCard({
      .format = format,
      .clicked = [events] { Notify(events.clicked); },
      .rewarded = [events] { Notify(events.rewarded); },
      .closed =
          [events] {
            // The card goes first, so that the handler can show the next full-screen ad without
            // getting AlreadyShowing.
            TakeAway(state->fullScreenCard);
            Notify(events.closed);
          },
  });
  ClientCalls::Post([events] {
    for (const auto& handler : {events.opened, events.impression, events.paid}) Notify(handler);
  });
}

InlineAd::~InlineAd() { TakeAway(_card); }

void InlineAd::Load() {
  // Weak, so a pending load does not keep the ad alive; one destroyed meanwhile gets no event.
  StandInAds::Load(_format, _unit, [weak = weak_from_this()](const std::string& error) {
    const auto ad = weak.lock();
    if (!ad) return;
    if (!error.empty()) return Notify(ad->events.loadFailed, error);
    ad->_loaded = true;
    // The handler comes first, so that a banner it hides is never seen.
    Notify(ad->events.loaded);
    ad->Refresh();
  });
}

void InlineAd::Show() {
  _hidden = false;
  Refresh();
}

void InlineAd::Hide() {
  _hidden = true;
  Refresh();
}

// Brings the card in line with `_loaded` and `_hidden`. Each card put up reports an impression and
// a payment, so show, hide, show counts two; a Show while the card is up adds none.
void InlineAd::Refresh() {
  if (!_loaded || _hidden) return TakeAway(_card);
  if (_card) return;
  _card = state->buildCard({
      .format = _format,
      .layout = layout,
      .clicked = [clicked = events.clicked] { Notify(clicked); },
      .closed =
          [weak = weak_from_this()] {
            // Only hides: the ad stays loaded, and Show puts up a new card without another load.
            if (const auto ad = weak.lock()) ad->Hide();
          },
  });
  Notify(events.impression);
  Notify(events.paid);
}

}  // namespace dawdle
