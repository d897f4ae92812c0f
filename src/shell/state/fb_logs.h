#pragma once

#include <string>

#include "platform/scene/scene.h"

namespace dawdle {

/// Forwards the menus' and the overlay's events to the analytics service. The first one lives for the whole run.
class FbLogs : public Component {
 public:
  static inline Ref<FbLogs> Instance;

  /// Blanks become "_".
  static void CheckActivity(std::string eventName);

 private:
  void OnWake() override;
};

}  // namespace dawdle
