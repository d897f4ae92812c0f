#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dawdle {

/// Where the engine's areas join in. Those of a frame are in the order they run.
enum class Phase {
  Startup,
  Input,
  Controls,  ///< Screen controls take their touches.
  Gestures,
  // New components start.
  Physics,  ///< Once for each step, after `OnStep`.
  Pointer,  ///< Pointer callbacks on colliders.
  // `OnUpdate`, delayed calls, timed sequences.
  Animation,
  // `OnLateUpdate`.
  Layout,  ///< Last changes before the picture: layout, particles, trails, visibility.
  Audio,
  // The picture, if one is drawn; end-of-frame sequences; destruction.
  FrameEnd,
  // A requested load:
  SceneLeft,   ///< The old scene's objects are gone and the new one is not yet built. Also as the engine stops.
  SceneBuilt,  ///< The new scene is awake.
  Focus,       ///< The app went to the background or came back.
  Shutdown,
};

/// As a constant at namespace scope, has a function called in a phase. Lower `order` first.
class Hook {
 public:
  Hook(Phase phase, void (*call)(), int order = 0);
  static void Run(Phase phase);
};

struct EngineOptions {
  std::string dataDir;
  uint64_t seed = 1;
  bool headless = true;  ///< Open no device, and no link.
  bool debugKeys = false;
};

class Engine {
 public:
  /// Can be called again after `Stop`, for a run that remembers nothing but the data folder.
  static void Start(EngineOptions options);
  static void Stop();
  static bool started();
  static const EngineOptions& options();

  /// One frame. `draw`, if given, is called at the point where the picture is taken.
  static void Frame(const std::function<void()>& draw = {});
  /// Loads a requested scene without waiting for the end of a frame. Not from inside one.
  static void LoadNow();
  /// From any thread: calls on the main thread at the start of the next frame, unless the engine stops first.
  static void Post(std::function<void()> call);

  /// Asks whoever runs the frames to stop.
  static void Quit();
  static bool quitRequested();
  static void SetFocused(bool focused);
  static bool focused();
  /// Holds scaled time, and every callback, sequence and delayed call of objects that are not kept across scenes.
  /// Leaves the time scale as it is.
  static void SetScenePaused(bool paused);
  static bool scenePaused();
};

}  // namespace dawdle
