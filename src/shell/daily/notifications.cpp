/*
 * Forwards the app's notification calls to the manager that registered itself as `Instance`, and
 * does without when there is none.
 */
#include "shell/daily/notifications.h"

#include "platform/core/log.h"

namespace dawdle::Mobile_Notification::Scripts {

void MobileNotifications::Initialize(bool cancelPendingNotifications) {
  if (NotificationManager::Instance) NotificationManager::Instance->Initialize(cancelPendingNotifications);
}

void MobileNotifications::SendNotification(const std::string& title, const std::string& text, int hours, int minutes,
                                           int seconds, const OptionalText& smallIcon, const OptionalText& largeIcon,
                                           const std::string& customData) {
  // The typed sum selects the overload that takes seconds: 1 hour, 30 minutes and 15 seconds
  // become 5415.
  const auto delay = std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
  SendNotification(title, text, delay, smallIcon, largeIcon, customData);
}

OptionalText MobileNotifications::AppWasOpenFromNotification() {
  return NotificationManager::Instance ? NotificationManager::Instance->AppWasOpenFromNotification() : std::nullopt;
}

void NotificationController::OnStart() {
  Log::Debug("notification Enabled...");
  MobileNotifications::Initialize();
}

void AddNotifications(Scene& scene) {
  const auto object = scene.Create("Notifications");
  // The manager registers itself on waking and the controller calls it on starting, so the
  // instance is there in time.
  object->Add<NotificationManager>();
  object->Add<NotificationController>();
}

}  // namespace dawdle::Mobile_Notification::Scripts
