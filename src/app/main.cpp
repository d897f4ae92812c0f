/*
 * Starts the program: it reads the command line into engine and window options, opens the window,
 * starts the engine, asks for the first scene and runs until the window is done. Failures travel
 * as exceptions to `main`, which prints one line and returns 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/arguments.h"
#include "app/start_up.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/scene/frame.h"
#include "platform/window/window.h"

namespace dawdle {
namespace {

// A relative or empty XDG_DATA_HOME is passed over. Without HOME the path begins at the working
// directory.
std::string DefaultDataDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::string(data) + "/dawdle";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/dawdle";
}

int Main(int argc, char** argv) {
  EngineOptions engine{.dataDir = DefaultDataDir(), .seed = std::random_device()(), .headless = false};
  WindowOptions window{.title = "Dawdle"};
  std::string scene, size, config = ProjectPath("config/default.json");
  bool verbose = false;

  CLI::App flags("Small toys and games that calm and entertain.", "dawdle");
  flags.add_option("--scene", scene, "Open this scene in place of the menu")->type_name("NAME");
  flags.add_option("--data-dir", engine.dataDir, "Keep progress and settings here")->type_name("DIR");
  flags.add_option("--config", config, "The settings file")->type_name("FILE");
  flags.add_option("--size", size, "The window's size")->type_name("WxH");
  flags.add_flag("--fullscreen", window.fullscreen, "Fill the display");
  flags.add_flag("--verbose", verbose, "Print the debug log");
  flags.add_flag("--debug-keys", engine.debugKeys, "Let letter keys reach the activities");
  flags.set_version_flag("--version", "Dawdle " DAWDLE_VERSION);
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    return flags.exit(helpOrVersion);
  }

  Log::SetVerbose(verbose);
  if (!size.empty()) {
    const WindowSize asked = ParseSize(size);
    window.width = asked.width, window.height = asked.height;
  }
  // The count tells a given option from one left out, so an empty name is checked as well.
  if (flags.count("--scene") && !CheckSceneName(scene).empty()) throw std::runtime_error(CheckSceneName(scene));
  Settings settings = Settings::Load(config);

  KeepFrameMemory();
  Window screen(window);
  Engine::Start(engine);
  StartApp(std::move(settings), scene);
  Engine::LoadNow();
  screen.Run();
  Engine::Stop();
  return 0;
}

}  // namespace
}  // namespace dawdle

int main(int argc, char** argv) {
  try {
    return dawdle::Main(argc, argv);
  } catch (const std::exception& failure) {
    // This can be reached before `Engine::Start` has run, for instance after a bad `--size`.
    dawdle::Engine::Stop();
    fmt::print(stderr, "dawdle: {}\n", failure.what());
    return 1;
  }
}
