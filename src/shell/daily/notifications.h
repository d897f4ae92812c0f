// The app's side of local notifications. No platform service is connected, so nothing is ever scheduled.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/scene/scene.h"

namespace dawdle::Mobile_Notification::Scripts {

using OptionalText = std::optional<std::string>;

/// Where a platform's service would be reached.
class NotificationManager : public Component {
 public:
  static constexpr const char* ChannelID = "channel_id";
  static inline Ref<NotificationManager> Instance;

  void Initialize(bool cancelPendingNotifications) {}
  OptionalText AppWasOpenFromNotification() const { return std::nullopt; }

 private:
  void OnWake() override { Instance = this; }
};

/// Safe to call with no manager in the scene.
struct MobileNotifications {
  static void Initialize(bool cancelPendingNotifications = true);
  static void SendNotification(const std::string& title, const std::string& text, std::chrono::seconds timeDelayFromNow,
                               const OptionalText& smallIcon = {}, const OptionalText& largeIcon = {},
                               const std::string& customData = "") {}
  static void SendNotification(const std::string& title, const std::string& text, int hours, int minutes, int seconds,
                               const OptionalText& smallIcon = {}, const OptionalText& largeIcon = {},
                               const std::string& customData = "");
  static void SendRepeatNotification(const std::string& title, const std::string& text,
                                     std::chrono::seconds timeDelayFromNow,
                                     std::optional<std::chrono::seconds> repeatInterval,
                                     const OptionalText& smallIcon = {}, const OptionalText& largeIcon = {},
                                     const std::string& customData = "") {}
  /// The custom data of the notification that opened the app: never any.
  static OptionalText AppWasOpenFromNotification();
};

/// Brings the layer up, and keeps its object for the whole run.
class NotificationController : public Component {
 private:
  void OnWake() override { object()->KeepAcrossScenes(); }
  void OnStart() override;
};

/// A manager and a controller on one object. For the app's first scene.
void AddNotifications(Scene& scene);

}  // namespace dawdle::Mobile_Notification::Scripts
