/*
 * Keeps what the source last gave apart from what has been activated. Fetch and Poll both go
 * through ReadSource, which fills `fetched`; only Activate moves that into `active` and writes it
 * to disk, so a read alone never changes what config() returns. Poll, hooked to the end of the
 * frame, reads the source again while there is a listener and tells it which keys differ.
 */
#include "platform/clients/remote_config_client.h"

#include <fmt/chrono.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/clients/client_calls.h"
#include "platform/core/per_run.h"
#include "platform/core/time.h"
#include "platform/net/background.h"
#include "platform/net/web.h"
#include "platform/scene/frame.h"
#include "platform/storage/data_folder.h"

namespace dawdle {
namespace {

using Client = RemoteConfigClient;
using Values = std::map<std::string, std::string>;

constexpr const char* kActivatedFile = "remote_config.json";

struct State {
  std::string source;
  std::optional<RemoteConfig> active;  ///< Read from disk when first asked for.
  std::optional<Values> fetched;
  FetchInfo lastFetch;
  std::function<void(const ConfigUpdate&)> listener;
  double nextPoll = 0;
  bool polling = false;
};
PerRun<State> state;

/// Nothing unless the text is a JSON object. Members that are null, lists or objects are left out.
std::optional<Values> Parse(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return {};
  Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    // dump() gives the JSON spelling, which GetInt and GetBool count on: true becomes "true" and
    // 3.0 becomes "3.0".
    if (value.is_number() || value.is_boolean()) values[key] = value.dump();
  }
  return values;
}

/// Reads the source into `fetched`; `done` gets an empty error on success.
void ReadSource(std::function<void(const std::string& error)> done) {
  auto take = [done](const WebResponse& response) {
    if (!response.ok()) return done(response.error);
    auto values = Parse(response.body);
    if (!values) return done("not a JSON object");
    state->fetched = std::move(values);
    done("");
  };
  const std::string source = state->source;
  if (source.empty()) return ClientCalls::Post([done] { done("no source"); });
  if (Web::IsWebAddress(source)) return Web::Get(source, {Client::kTimeoutSeconds, Client::kMaxBytes}, take);

  // Shared by both lambdas: the first fills it in the background, the second reads it once that is
  // over.
  auto file = std::make_shared<WebResponse>();
  Background::Run(
      Background::Wait::UntilDone,
      [file, source](const std::atomic<bool>&) {
        const auto bytes = ReadFile(source, Client::kMaxBytes);
        *file = bytes ? WebResponse{.body = *bytes} : WebResponse{.error = "missing or too large"};
      },
      [file, take] { take(*file); });
}

// Whole pairs are compared, so a changed value comes up twice, and the map folds the two into one
// key. From {a:1, b:2} to {a:1, b:3, c:4} the difference is b:2, b:3 and c:4, and the result is b,
// c.
std::vector<std::string> ChangedKeys(const Values& before, const Values& after) {
  Values changed;
  std::ranges::set_symmetric_difference(before, after, std::inserter(changed, changed.end()));
  std::vector<std::string> keys;
  for (const auto& [key, value] : changed) keys.push_back(key);
  return keys;
}

void Poll() {
  if (!state->listener || state->polling || Time::RealNow() < state->nextPoll) return;
  state->polling = true;
  // Taken before the read, which overwrites `fetched`. Until something has been fetched, the
  // activated values are the baseline.
  ReadSource([before = state->fetched.value_or(Client::config().values)](const std::string& error) {
    state->polling = false;
    // Counted from the answer, so if a read takes 2 s, the next starts about 7 s after it began.
    state->nextPoll = Time::RealNow() + Client::kPollSeconds;
    ConfigUpdate update{.error = error};
    if (error.empty()) update.updatedKeys = ChangedKeys(before, *state->fetched);
    // A copy, since the listener may replace itself while it runs. It may also have been removed
    // during the read.
    if (const auto listener = state->listener; listener && (!error.empty() || !update.updatedKeys.empty())) {
      listener(update);
    }
  });
}

const Hook kPoll(Phase::FrameEnd, Poll);

}  // namespace

// 3.0 loses its ".0" and gives 3. With 2.5 the parse stops at the dot, short of the end, and gives
// -1, as does a number too big for 64 bits. A stored -1 cannot be told from a missing key.
int64_t RemoteConfig::GetInt(const std::string& key) const {
  if (!Has(key)) return -1;
  std::string_view text = values.at(key);
  if (text.ends_with(".0")) text.remove_suffix(2);
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

bool RemoteConfig::GetBool(const std::string& key) const {
  const std::string text = Has(key) ? values.at(key) : "";
  return text == "true" || text == "1" || text == "yes" || text == "on";
}

void Client::SetSource(std::string pathOrAddress) { state->source = std::move(pathOrAddress); }

const RemoteConfig& Client::config() {
  if (!state->active) state->active = {Parse(DataFolder::Read(kActivatedFile).value_or("")).value_or(Values())};
  return *state->active;
}

const FetchInfo& Client::lastFetch() { return state->lastFetch; }

void Client::Fetch(std::function<void()> done) {
  state->lastFetch.status = FetchStatus::Pending;
  ReadSource([done](const std::string& error) {
    state->lastFetch.status = error.empty() ? FetchStatus::Success : FetchStatus::Failure;
    // Set on success only, so after a failure it still tells of the earlier fetch.
    if (error.empty()) state->lastFetch.time = fmt::format("{:%F %T}", fmt::gmtime(std::time(nullptr)));
    done();
  });
}

void Client::Activate(std::function<void()> done) {
  // config() also makes sure that `active` is filled, which the next line relies on. Values
  // already active are not written again.
  if (state->fetched && *state->fetched != config().values) {
    state->active->values = *state->fetched;
    DataFolder::Write(kActivatedFile, nlohmann::json(*state->fetched).dump());
  }
  ClientCalls::Post(std::move(done));
}

void Client::SetUpdateListener(std::function<void(const ConfigUpdate&)> listener) {
  state->listener = std::move(listener);
  state->nextPoll = Time::RealNow() + kPollSeconds;
}

}  // namespace dawdle
