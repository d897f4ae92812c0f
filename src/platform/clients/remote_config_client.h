#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dawdle {

/// A set of remote values, each kept as text.
class RemoteConfig {
 public:
  bool Has(const std::string& key) const { return values.contains(key); }
  /// -1 for anything but a whole number or a text that holds one.
  int64_t GetInt(const std::string& key) const;
  /// True for true, 1, "true", "1", "yes" and "on".
  bool GetBool(const std::string& key) const;

  std::map<std::string, std::string> values;
};

enum class FetchStatus { Success, Failure, Pending };

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  std::string time;  ///< Of the last fetch that succeeded, in UTC.
};

struct ConfigUpdate {
  std::vector<std::string> updatedKeys;
  std::string error;  ///< Empty when there is none.
};

/// Reads a flat JSON object from a file or an http(s) address, off the main thread. Every callback runs on the main
/// thread in a later frame.
class RemoteConfigClient {
 public:
  static constexpr size_t kMaxBytes = 64 << 10;
  static constexpr float kTimeoutSeconds = 5;
  /// While there is a listener, the source is read again this often, in real time.
  static constexpr float kPollSeconds = 5;

  /// With none, every fetch fails.
  static void SetSource(std::string pathOrAddress);
  /// The values last activated on this device, in this run or an earlier one. Lives until the engine stops.
  static const RemoteConfig& config();
  static const FetchInfo& lastFetch();

  /// Always goes to the source: nothing is cached. `done` runs whether or not it worked.
  static void Fetch(std::function<void()> done);
  /// Makes the values last fetched those of `config()`, and keeps them on disk.
  static void Activate(std::function<void()> done);
  /// The listener hears of each change at the source, already fetched but not activated. An empty one removes it.
  static void SetUpdateListener(std::function<void(const ConfigUpdate&)> listener);
};

}  // namespace dawdle
