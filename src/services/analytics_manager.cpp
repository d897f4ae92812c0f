/*
 * Waits 0.1 seconds after the start, has the client check its dependencies and, if they are
 * available, enables collection, tells the listeners, sets the flag and sends the login event.
 * TriggerFirebaseEvent is static and depends on that flag alone.
 */
#include "services/analytics_manager.h"

#include "platform/core/log.h"

namespace dawdle {
namespace {

constexpr int kMaxNameLength = 40;

// Counts each byte that starts a character, and one more for a four-byte character, which takes
// two UTF-16 units. A two-byte "é" counts 1 and a four-byte emoji 2.
int Utf16Length(const std::string& utf8) {
  int units = 0;
  for (const unsigned char byte : utf8) units += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
  return units;
}

}  // namespace

void AnalyticsManager::TriggerFirebaseEvent(std::string name, const EventParameters& parameters) {
  if (!*FirebaseInitialized) return;
  for (char& c : name) {
    if (c != ' ' && c != '-' && c != ':') continue;
    Log::Debug("Special character found {}", c);
    c = '_';
  }
  if (Utf16Length(name) > kMaxNameLength) {
    return Log::Error("Error: Event Name exceed 40 characters, Firebase event will not trigger...");
  }
  Log::Debug("Firebase Event Triggered : {}", name);
  AnalyticsClient::LogEvent(name, parameters);
}

Sequence AnalyticsManager::AssignDelay() {
  co_await Seconds(0.1f);
  CheckDependencies();
}

void AnalyticsManager::CheckDependencies() {
  if (std::exchange(_checked, true)) return;
  // The reply may come after the component has gone, so it holds a Ref and tests it.
  AnalyticsClient::CheckDependencies([self = Ref(this)](DependencyStatus status) {
    if (status != DependencyStatus::Available) {
      return Log::Error("Could not resolve all Firebase dependencies: {}", Name(status));
    }
    if (self) self->InitializeFirebase();
  });
}

void AnalyticsManager::InitializeFirebase() {
  AnalyticsClient::SetCollectionEnabled(true);
  OnFirebaseInitialized();
  // Follows the listeners, so an event sent from one of them is dropped, and precedes
  // AnalyticsLogin, whose event would otherwise be dropped too.
  FirebaseInitialized = true;
  AnalyticsLogin();
}

}  // namespace dawdle
