#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

namespace dawdle {

struct WindowOptions {
  std::string title;
  int width = 0;  ///< 0 fits the window to the desktop.
  int height = 0;
  bool fullscreen = false;
};

/// The app's window with its GL context, and the loop that runs the engine against the wall clock.
class Window {
 public:
  /// Throws, with a line fit for the user, when there is no display or no GL.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  ~Window();

  /// Runs frames until the app is told to quit.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void Draw();

  SDL_Window* _window = nullptr;
  bool _exposed = true;  ///< The window system has lost the picture.
};

/// Keeps the allocator from handing back, and faulting in again, the large buffers that every frame needs; what a
/// scene freed goes back when the next one opens.
void KeepFrameMemory();

}  // namespace dawdle
