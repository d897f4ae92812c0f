#pragma once

#include <string>

#include "platform/scene/scene.h"

namespace dawdle {

/// Brings up the analytics client and sends the app's events.
class AnalyticsManager : public Component {
 public:
  /// Spaces, "-" and ":" become "_". A name longer than 40 characters is refused with an error; an event before the
  /// client is ready is dropped.
  static void TriggerFirebaseEvent(std::string name);
};

}  // namespace dawdle
