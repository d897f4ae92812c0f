/*
 * Sends activity names as analytics events, with "_" for each blank, so "Pop It" goes out as
 * "Pop_It". `CheckActivity` is static and uses no instance; waking keeps the first component as
 * `Instance` and destroys the object of a later one.
 */
#include "shell/state/fb_logs.h"

#include "platform/core/log.h"
#include "services/analytics_manager.h"

namespace dawdle {

void FbLogs::CheckActivity(std::string eventName) {
  std::ranges::replace(eventName, ' ', '_');
  Log::Debug("{}", eventName);
  AnalyticsManager::TriggerFirebaseEvent(std::move(eventName));
}

void FbLogs::OnWake() {
  if (Instance) {
    Destroy(object());
  } else {
    Instance = this;
  }
  object()->KeepAcrossScenes();
}

}  // namespace dawdle
