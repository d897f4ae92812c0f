/*
 * The command line of the tool. Main parses the flags into DriverOptions, checks the scene names
 * and runs the one subcommand that was given, most of which make their own Driver or Drivers.
 * Failures travel as exceptions to the outer main, which prints them and returns 1; MonkeyAll
 * instead catches them scene by scene, to go on with the rest.
 */
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/arguments.h"
#include "drive/bench.h"
#include "drive/monkey.h"
#include "drive/pictures.h"
#include "platform/core/log.h"
#include "platform/window/window.h"
#include "shell/registry.h"

namespace dawdle {
namespace {

void List() {
  for (const ActivityInfo& activity : Activities()) {
    std::vector<std::string> categories;
    // A title can belong to several categories, which share the last column, separated by commas.
    for (const Category category : activity.categories) categories.push_back(CategoryName(category));
    fmt::print("{}\t{}\t{}\n", activity.scene, activity.title, fmt::join(categories, ","));
  }
}

void PlayFile(const DriverOptions& options, const std::string& path) {
  std::ifstream file(path);
  // With "-" the file stream is not used, so its failure to open does not matter.
  if (path != "-" && !file) throw DriveError("cannot read " + path);
  std::istream& input = path == "-" ? std::cin : file;
  // The Driver is a temporary: the engine stops and its own data folder goes at the end of this
  // statement. The path is passed on to name the script in errors, as in "tap.txt:3: ...".
  Driver(options).Play(std::string(std::istreambuf_iterator<char>(input), {}), path);
}

/// False if any scene had a fault.
bool MonkeyAll(const DriverOptions& options, const std::vector<std::string>& scenes, float seconds) {
  bool sound = true;
  for (const std::string& scene : scenes) {
    Log::Debug("monkey: {}", scene);
    try {
      // Made inside the try and anew for each scene, so a fault ends this driver and the next
      // scene starts with another. A failure to start is reported in the same way.
      Driver driver(options);
      Monkey(driver, scene, {.seconds = seconds});
    } catch (const std::exception& fault) {
      // The seed is printed because the monkey's moves follow from it.
      fmt::print(stderr, "{} with seed {}: {}\n", scene, options.seed, fault.what());
      sound = false;
    }
  }
  return sound;
}

int Main(int argc, char** argv) {
  DriverOptions options;
  std::string size = "540x960", path;
  std::vector<std::string> scenes;
  float seconds = 10;
  bool verbose = false;

  CLI::App flags("Dawdle without a window, for tests, pictures and benchmarks.", "drive");
  // Exactly one subcommand is required. Subcommands inherit fallthrough when they are added, so it
  // is set before them; it lets shared flags come after the subcommand, as in "bench --seed 3".
  flags.require_subcommand(1)->fallthrough();
  flags.add_option("--seed", options.seed, "The same seed gives the same run");
  flags.add_option("--data-dir", options.dataDir, "In place of a fresh temporary folder")->type_name("DIR");
  flags.add_option("--config", options.config, "A settings file; without one there are no ads")->type_name("FILE");
  flags.add_option("--size", size, "Of pictures")->type_name("WxH");
  flags.add_flag("--verbose", verbose, "Print the debug log");
  flags.add_flag("--debug-keys", options.debugKeys, "Let letter keys reach the activities");
  CLI::App* list = flags.add_subcommand("list", "One line for each activity");
  CLI::App* play = flags.add_subcommand("play", "Run a script");
  CLI::App* monkey = flags.add_subcommand("monkey", "Play at random and look for faults");
  CLI::App* sheet = flags.add_subcommand("sheet", "Draw a contact sheet");
  CLI::App* icons = flags.add_subcommand("icons", "Redraw the menus' icons");
  CLI::App* bench = flags.add_subcommand("bench", "Measure time and memory under random play");
  play->add_option("FILE", path, "- reads standard input")->required();
  monkey->add_option("--seconds", seconds, "Of play in each scene")->check(CLI::NonNegativeNumber);
  sheet->add_option("OUT", path, "A PNG file")->required();
  // For the sheet, OUT was added earlier, so the first word is the file and the others are scenes.
  for (CLI::App* command : {monkey, sheet, icons, bench}) command->add_option("SCENE", scenes, "All, if none is named");
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return flags.exit(help);
  }

  Log::SetVerbose(verbose);
  const WindowSize pictures = ParseSize(size);
  // The size comes in as text, so it reaches the options only after parsing.
  options.width = pictures.width, options.height = pictures.height;
  // Every name is checked before an engine starts, so a misspelt last scene does not cost the time
  // of those before it.
  for (const std::string& scene : scenes) {
    if (!CheckSceneName(scene).empty()) throw DriveError(CheckSceneName(scene));
  }
  if (scenes.empty()) scenes = ActivityScenes();

  KeepFrameMemory();
  // A subcommand converts to true if it was the one given, so one of these branches runs.
  if (*list) List();
  if (*play) PlayFile(options, path);
  // Faults were already printed and swallowed, so the exit code has to carry the result.
  if (*monkey) return MonkeyAll(options, scenes, seconds) ? 0 : 1;
  if (*sheet) WriteSheet(options, scenes, path);
  if (*icons) std::ranges::for_each(scenes, [&](const std::string& scene) { WriteIcon(options, scene); });
  if (*bench) Bench(options, scenes);
  return 0;
}

}  // namespace
}  // namespace dawdle

int main(int argc, char** argv) {
  try {
    return dawdle::Main(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
