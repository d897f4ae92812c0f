#pragma once

#include <string>

#include "platform/clients/analytics_client.h"
#include "platform/scene/scene.h"

namespace dawdle {

/// Brings up the analytics client, which sets off the other services, and sends the app's events.
class AnalyticsManager : public Component {
 public:
  static inline PerRun<bool> FirebaseInitialized;
  /// Raised once, just before the flag is set.
  static inline Event<> OnFirebaseInitialized;

  /// Spaces, "-" and ":" become "_". A name longer than 40 characters is refused with an error; an event before the
  /// client is ready is dropped.
  static void TriggerFirebaseEvent(std::string name, const EventParameters& parameters = {});
  static void AnalyticsLogin() { TriggerFirebaseEvent(AnalyticsClient::kLoginEvent); }

  /// Runs by itself shortly after the start; only the first call counts.
  void CheckDependencies();

 private:
  void OnWake() override { object()->KeepAcrossScenes(); }
  void OnStart() override { AssignDelay(); }
  Sequence AssignDelay();
  void InitializeFirebase();

  bool _checked = false;
};

}  // namespace dawdle
