/*
 * Logs events as JSON lines in a local file of limited size. Nothing is written until collection
 * is enabled, and a failed attempt to shorten the file turns it off again. The dependency check
 * simply reports a value that can be set.
 */
#include "platform/clients/analytics_client.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/clients/client_calls.h"
#include "platform/core/per_run.h"
#include "platform/storage/data_folder.h"

namespace dawdle {
namespace {

PerRun<bool> collecting;
PerRun<DependencyStatus> dependencies{DependencyStatus::Available};

void DropOlderHalf() {
  const std::string lines = DataFolder::Read(AnalyticsClient::kFile).value_or("");
  // Searches from half the cap before the end for a line break, so the kept part starts with a
  // whole line. The minimum stops the subtraction from wrapping on a shorter file. Without a break
  // there, nothing is kept.
  const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), AnalyticsClient::kMaxFileBytes / 2));
  // If even that cannot be written, stop rather than grow past the cap.
  collecting = DataFolder::Write(AnalyticsClient::kFile, cut == lines.npos ? "" : lines.substr(cut + 1));
}

}  // namespace

const char* Name(DependencyStatus status) {
  constexpr const char* kNames[] = {"Available", "UnavailableDisabled", "UnavailableOther"};
  return kNames[int(status)];
}

void AnalyticsClient::CheckDependencies(std::function<void(DependencyStatus)> done) {
  // The status is read when the call runs, so a change made in the meantime is the one reported.
  ClientCalls::Post([done] { done(*dependencies); });
}

void AnalyticsClient::SetCollectionEnabled(bool enabled) { collecting = enabled; }

void AnalyticsClient::LogEvent(const std::string& name, const EventParameters& parameters) {
  if (!*collecting) return;
  nlohmann::json event = {{"event", name}, {"time", std::time(nullptr)}};
  if (!parameters.empty()) event["parameters"] = parameters;
  // Invalid UTF-8 is replaced rather than thrown on. Line breaks inside values are escaped, so an
  // event stays on one line.
  const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

  const std::string path = DataFolder::Path(kFile);
  std::error_code missing;
  const auto size = std::filesystem::file_size(path, missing);
  // A file that does not exist yet sets the error code and needs no trimming. Trimming may switch
  // collection off, hence the second test before the append.
  if (!missing && size + line.size() > kMaxFileBytes) DropOlderHalf();
  // A line that cannot be written is lost quietly: the store has already warned about such a folder.
  if (*collecting) std::ofstream(path, std::ios::app) << line;
}

void AnalyticsClient::SetDependencyStatus(DependencyStatus status) { dependencies = status; }

}  // namespace dawdle
