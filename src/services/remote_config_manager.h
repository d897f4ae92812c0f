#pragma once

#include "platform/clients/remote_config_client.h"
#include "platform/scene/scene.h"

namespace dawdle {

/// Fetches the remote configuration once analytics is ready, tries again every minute until that works, and then
/// listens for updates.
class RemoteConfigManager : public Component {
 public:
  /// Stored as 1 once a configuration has been activated on this device.
  static constexpr const char* FirebaseRemoteConfigPref = "FirebaseRemoteConfig";
  /// After every attempt; with null when it failed and there are no earlier values.
  static inline Event<const RemoteConfig*> FirebaseRemoteConfigLoadedEvent;
  static inline Event<const RemoteConfig*> FirebaseRemoteConfigUpdatedEvent;

  bool enableRemoteConfigLogs = false;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void InitializeRemoteConfig();
  void FetchComplete();
  void Activated();
  Sequence LoadRemoteConfigAgain();
  void ConfigUpdateListenerEventHandler(const ConfigUpdate& update);
  void Trace(const std::string& line) const;
};

}  // namespace dawdle
