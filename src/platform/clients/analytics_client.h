#pragma once

#include <functional>
#include <map>
#include <string>

namespace dawdle {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
const char* Name(DependencyStatus status);

using EventParameters = std::map<std::string, std::string>;

/// Appends one JSON line for each event to a file in the data folder. Nothing leaves the machine.
class AnalyticsClient {
 public:
  static constexpr const char* kLoginEvent = "login";
  static constexpr const char* kFile = "analytics.jsonl";
  /// When the file would grow past this, its older half is dropped.
  static constexpr size_t kMaxFileBytes = 256 << 10;

  static void CheckDependencies(std::function<void(DependencyStatus)> done);
  /// Off at first; events are dropped while it is.
  static void SetCollectionEnabled(bool enabled);
  static void LogEvent(const std::string& name, const EventParameters& parameters = {});

  /// What the check reports in this run, for tests.
  static void SetDependencyStatus(DependencyStatus status);
};

}  // namespace dawdle
