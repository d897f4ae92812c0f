/*
 * Opens an OpenGL ES window and drives the engine from it at a steady rate. The constructor picks
 * a display, creates the window and context and opens the sensors; Run then alternates between
 * handling events, running logic frames and drawing. Handle and Draw share `_exposed`, which asks
 * the renderer for a picture after the window was uncovered or resized. Minimizing pauses the loop
 * until the window comes back.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/feed.h"
#include "platform/render/renderer.h"
#include "platform/scene/frame.h"
#include "platform/window/devices.h"

namespace dawdle {
namespace {

using Clock = std::chrono::steady_clock;

// When drawing is slower than this many frames of logic, the game slows down rather than jumps.
constexpr int kMostFramesForOnePicture = 4;

[[noreturn]] void Fail(std::string_view what) {
  // SDL's error text is copied before SDL_Quit, so the shutdown cannot overwrite it.
  const std::string line = fmt::format("{} ({})", what, SDL_GetError());
  SDL_Quit();
  throw std::runtime_error(line);
}

void OpenDisplay() {
  // Stops SDL from also reporting touches as mouse events, which would feed one finger twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER");
  // Checked before SDL starts. XDG_RUNTIME_DIR counts as well because a Wayland socket can be
  // found there under its default name. A driver named in the environment skips the check.
  if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) {
    throw std::runtime_error("there is no display to open a window on");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  // Without a display SDL quietly takes a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
}

int HeightThatFitsTheDesktop() {
  SDL_Rect desktop;
  // Takes nine tenths of the usable height, at most 960: a height of 768 gives 691, and 1080 gives
  // 960. If SDL cannot tell, it is 960.
  return SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? std::min(960, desktop.h * 9 / 10) : 960;
}

bool keepsFrameMemory = false;

/// With the trim threshold raised, the pages that a scene freed stay with the allocator, and a round of every
/// activity leaves the heap as large as all their high marks together. They go back between scenes, where a few
/// milliseconds go unseen: last, once the old scene's objects have let go.
const Hook kReturnSceneMemory(
    Phase::SceneLeft,
    [] {
      if (keepsFrameMemory) malloc_trim(0);
    },
    1000);

}  // namespace

void KeepFrameMemory() {
  keepsFrameMemory = true;
  // glibc now keeps up to 48 MB of free memory at the top of the heap and grows the heap with 4 MB
  // to spare. Requests below 16 MB come from the heap rather than from mappings of their own, so
  // buffers allocated again each frame need not fault in new pages.
  mallopt(M_TRIM_THRESHOLD, 48 << 20);
  mallopt(M_TOP_PAD, 4 << 20);
  mallopt(M_MMAP_THRESHOLD, 16 << 20);
  mallopt(M_ARENA_MAX, 2);
}

Window::Window(const WindowOptions& options) {
  OpenDisplay();
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const int height = options.height > 0 ? options.height : HeightThatFitsTheDesktop();
  const int width = options.width > 0 ? options.width : height * Screen::kWidth / Screen::kHeight;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  _window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  // The destructor does not run when a constructor throws, so Fail shuts SDL down itself.
  if (!_window || !SDL_GL_CreateContext(_window)) Fail("OpenGL ES 3.0 is not available");
  SDL_GL_SetSwapInterval(1);
  OpenSensors();
}

Window::~Window() { SDL_Quit(); }

void Window::Handle(const SDL_Event& event) {
  FeedDeviceEvent(event, _window);
  if (event.type == SDL_QUIT) Engine::Quit();
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      // The release of a held finger may not arrive while the window is minimized, so touches are
      // dropped here.
      feed::CancelTouches();
      Engine::SetFocused(false);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Merely losing the keyboard focus has no case here, so the game runs on behind another
      // window.
      Engine::SetFocused(true);
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      _exposed = true;
      break;
  }
}

void Window::Draw() {
  int width = 0, height = 0;
  // The size in real pixels, which can exceed the window's size on a high-density display.
  SDL_GL_GetDrawableSize(_window, &width, &height);
  // Clears the flag as it is read, so one exposure forces one picture. The buffers are swapped
  // only when the renderer reports that it drew.
  if (Renderer::Draw(width, height, std::exchange(_exposed, false))) SDL_GL_SwapWindow(_window);
}

void Window::Run() {
  Clock::time_point due = Clock::now();
  while (!Engine::quitRequested()) {
    SDL_Event event;
    // Waits up to a quarter of a second for an event instead of spinning while paused.
    if (!Engine::focused() && SDL_WaitEventTimeout(&event, 250)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
    if (!Engine::focused()) {
      // Time spent in the background is not owed, so logic does not race to catch up on return.
      due = Clock::now();
      continue;
    }
    const std::chrono::nanoseconds frame(1'000'000'000 / Time::TargetFrameRate());
    // Caps the debt at three frames. At 60 frames a second, a stall of 200 ms leaves `due` 50 ms
    // back: three frames of logic run unseen, the fourth is drawn, and the rest of the time is
    // forgotten.
    due = std::max(due, Clock::now() - frame * (kMostFramesForOnePicture - 1));
    for (auto behind = (Clock::now() - due) / frame; behind > 0; --behind, due += frame) Engine::Frame();
    Engine::Frame([this] { Draw(); });
    due += frame;
    // `due` advances by whole frames rather than from the current time, so small delays do not add
    // up. If it has already passed, this returns at once.
    std::this_thread::sleep_until(due);
  }
}

}  // namespace dawdle
