/*
 * Checks a link, records it for the run and then passes it to SDL, unless the engine runs without
 * a window.
 */
#include "platform/net/links.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/net/web.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

PerRun<std::vector<std::string>> history;

}  // namespace

void Links::Open(const std::string& link) {
  if (link.empty()) return;
  if (!IsLink(link)) return Log::Warning("\"{}\" is not a link that can be opened.", link);
  // Recorded before the attempt, so a link that the desktop fails to open is listed too.
  history->push_back(link);
  // SDL hands the link to the desktop's opener as one argument, with no shell between.
  if (!Engine::options().headless && SDL_OpenURL(link.c_str()) != 0) {
    Log::Warning("Cannot open {}: {}", link, SDL_GetError());
  }
}

bool Links::IsLink(const std::string& text) {
  const bool known = Web::IsWebAddress(text) || text.starts_with("market://") || text.starts_with("mailto:");
  // Compared as unsigned, since UTF-8 bytes above 127 could be negative as plain `char` and pass
  // for control characters. A line feed, 10, is below 32 and rejects the link.
  return known && std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

const std::vector<std::string>& Links::opened() { return *history; }

}  // namespace dawdle
