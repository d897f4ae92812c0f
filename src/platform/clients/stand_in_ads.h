#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/scene/scene.h"

namespace dawdle {

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
enum class AdPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

/// How a banner or medium rectangle sits on the screen.
struct AdLayout {
  AdPosition position = AdPosition::BottomCenter;
  bool fullWidth = false;
  Color background = kClear;  ///< The card fills the ad's place, so this shows only as a thin edge.
};

/// What the stand-in asks of whoever draws its cards.
struct CardRequest {
  AdFormat format;
  AdLayout layout;
  std::function<void()> clicked;
  std::function<void()> rewarded;  ///< To be called once a rewarded card has been watched for long enough.
  std::function<void()> closed;    ///< Takes the card away.
};

/// What happens to an ad of either network. Any of them may be left empty.
struct AdEvents {
  std::function<void()> loaded, opened, impression, paid, clicked, rewarded, closed;
  std::function<void(const std::string&error)> loadFailed, showFailed;
};

/// Failures that tests can ask for. They last until the engine stops.
struct AdFaults {
  std::function<bool(AdFormat, const std::string& unit)> failLoad;  ///< Asked at every load.
  std::function<bool(AdFormat)> failShow;                           ///< Asked at every full-screen show.
  bool failFirstNetworkStart = false;
  bool failConsentUpdate = false;
  bool failConsentForm = false;
  bool refuseConsent = false;
};

/// Stands behind both ad networks: it needs no connection, pays nothing and shows cards of the app's own.
class StandInAds {
 public:
  static constexpr float kRewardSeconds = 3;

  /// The builder makes a card that survives scene loads. Without one, every load fails.
  static void SetCardBuilder(std::function<Ref<Object>(const CardRequest&)> builder);
  static AdFaults& faults();

  /// `done` runs in a later frame, with an empty error on success.
  static void Load(AdFormat format, const std::string& unit, std::function<void(const std::string& error)> done);
  /// Fails while another full-screen card is up.
  static void ShowFullScreen(AdFormat format, AdEvents events);
};

/// A banner or medium rectangle: on screen while it is loaded and not hidden. Its card goes with it.
class InlineAd : public std::enable_shared_from_this<InlineAd> {
 public:
  InlineAd(AdFormat format, std::string unit) : _format(format), _unit(std::move(unit)) {}
  ~InlineAd();

  void Load();
  void Show();
  void Hide();

  AdLayout layout;  ///< Read whenever the card is put up.
  AdEvents events;

 private:
  void Refresh();

  AdFormat _format;
  std::string _unit;
  bool _loaded = false, _hidden = false;
  Ref<Object> _card;
};

/// Calls a handler that may be empty, on a copy, since it may replace itself.
template <class... Params, class... Args>
void Notify(std::function<void(Params...)> handler, Args&&... args) {
  if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace dawdle
