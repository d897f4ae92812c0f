/*
 * Each fetch takes one of two paths. Success activates the values, records that in the store and
 * raises the loaded event; failure raises the same event with the earlier values or null and
 * starts a timed retry. Activation also installs the update listener, whose changes go out through
 * the separate updated event. The fetch and activation callbacks hold a `Ref` and do nothing once
 * the component is gone.
 */
#include "services/remote_config_manager.h"

#include "platform/core/log.h"
#include "platform/storage/store.h"
#include "services/analytics_manager.h"

namespace dawdle {
namespace {

constexpr float kRetrySeconds = 60;

}  // namespace

void RemoteConfigManager::OnWake() {
  object()->KeepAcrossScenes();
  AnalyticsManager::OnFirebaseInitialized.Listen(this, &RemoteConfigManager::InitializeRemoteConfig);
}

void RemoteConfigManager::OnDestroy() {
  if (*AnalyticsManager::FirebaseInitialized) RemoteConfigClient::SetUpdateListener({});
}

void RemoteConfigManager::InitializeRemoteConfig() {
  Trace("Initializing Remote Config...");
  Trace("Fetching data...");
  RemoteConfigClient::Fetch([self = Ref(this)] {
    if (self) self->FetchComplete();
  });
}

void RemoteConfigManager::FetchComplete() {
  if (RemoteConfigClient::lastFetch().status == FetchStatus::Success) {
    return RemoteConfigClient::Activate([self = Ref(this)] {
      if (self) self->Activated();
    });
  }
  const bool hasEarlierValues = Store::GetInt(FirebaseRemoteConfigPref) == 1;
  Trace(hasEarlierValues ? "Data loaded from previous state..." : "Data not loaded or not available yet...");
  // Raised on each failed attempt, so a listener may hear it several times, and again when a later
  // fetch succeeds.
  FirebaseRemoteConfigLoadedEvent(hasEarlierValues ? &RemoteConfigClient::config() : nullptr);
  LoadRemoteConfigAgain();
}

void RemoteConfigManager::Activated() {
  Trace(fmt::format("Remote data loaded and ready for use. Last fetch time {}.", RemoteConfigClient::lastFetch().time));
  Store::SetInt(FirebaseRemoteConfigPref, 1);
  FirebaseRemoteConfigLoadedEvent(&RemoteConfigClient::config());
  RemoteConfigClient::SetUpdateListener(
      [self = Ref(this)](const ConfigUpdate& update) { self->ConfigUpdateListenerEventHandler(update); });
}

// One round only: the wait, then a fetch whose own failure starts the next wait, so no loop is
// needed here.
Sequence RemoteConfigManager::LoadRemoteConfigAgain() {
  co_await RealSeconds(kRetrySeconds);
  InitializeRemoteConfig();
}

void RemoteConfigManager::ConfigUpdateListenerEventHandler(const ConfigUpdate& update) {
  // An error drops this one report and leaves the listener in place.
  if (!update.error.empty()) return Trace("Error occurred while listening: " + update.error);
  Trace(fmt::format("Updated keys: {}", fmt::join(update.updatedKeys, ", ")));
  // Activation comes before the event, so that listeners read the new values.
  RemoteConfigClient::Activate([self = Ref(this)] {
    if (!self) return;
    self->Trace("Remote data updated and ready for use...");
    Store::SetInt(FirebaseRemoteConfigPref, 1);
    FirebaseRemoteConfigUpdatedEvent(&RemoteConfigClient::config());
  });
}

void RemoteConfigManager::Trace(const std::string& line) const {
  if (enableRemoteConfigLogs) Log::Debug("Remote Config: {}", line);
}

}  // namespace dawdle
