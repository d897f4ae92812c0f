/*
 * Sends lines to standard error, holding back those that repeat. Write looks for each line among
 * the last few different ones and only counts it when found; ForgetOldest prints the count when
 * the line drops out or Flush empties the list. One mutex guards all the state.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace dawdle {
namespace {

struct Recent {
  std::string text;
  int repeats = 0;
};

// Several lines may take turns every frame, so more than the last one is remembered.
constexpr size_t kRemembered = 8;

// Recursive, because the redirect sink is called with the lock held and may log a line itself.
std::recursive_mutex mutex;
std::deque<Recent> recent;
std::function<void(Log::Level, const std::string&)> redirect;
bool printDebug = false;
int errorCount = 0;
std::string lastError;

// The first one was printed in full, so one printed and four held back give (x5).
void ForgetOldest() {
  if (recent.front().repeats > 0) fmt::print(stderr, "{} (x{})\n", recent.front().text, recent.front().repeats + 1);
  recent.pop_front();
}

}  // namespace

void Log::Write(Level level, const std::string& line) {
  const std::lock_guard lock(mutex);
  // Comes before the redirect, so redirected errors are counted too.
  if (level == Level::Error) ++errorCount, lastError = line;
  if (redirect) return redirect(level, line);
  if (level == Level::Debug && !printDebug) return;
  const std::string text = (level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "") + line;
  if (const auto seen = std::ranges::find(recent, text, &Recent::text); seen != recent.end()) {
    ++seen->repeats;
    return;
  }
  if (recent.size() == kRemembered) ForgetOldest();
  recent.push_back({text});
  std::fputs((text + "\n").c_str(), stderr);
}

void Log::Flush() {
  const std::lock_guard lock(mutex);
  while (!recent.empty()) ForgetOldest();
}

void Log::SetVerbose(bool verbose) {
  const std::lock_guard lock(mutex);
  printDebug = verbose;
}

int Log::ErrorCount() {
  const std::lock_guard lock(mutex);
  return errorCount;
}

std::string Log::LastError() {
  const std::lock_guard lock(mutex);
  return lastError;
}

void Log::Redirect(std::function<void(Level, const std::string&)> sink) {
  const std::lock_guard lock(mutex);
  redirect = std::move(sink);
}

}  // namespace dawdle
