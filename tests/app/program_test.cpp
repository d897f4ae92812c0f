// The built program, as a user starts it.
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/assets.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

// The status is what pclose returns, a raw wait status, so only zero or not zero is compared.
struct Outcome {
  int status;
  std::string output;
};

Outcome Shell(const std::string& command) {
  // Error output joins the pipe, so both streams are searched and counted together.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  // An int holds EOF apart from every byte. Reading to the end before pclose keeps the command
  // from blocking on a full pipe.
  for (int letter; (letter = fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
  return {pclose(pipe), output};
}

// Expects the program in the same folder as the running test.
std::string App() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("dawdle"); }

using Program = EngineTest;

TEST_F(Program, BadInputGetsOneClearLineAndAFailure) {
  // The last case has no flags: it fails because the command below removes the display variables.
  const std::pair<const char*, const char*> cases[] = {{"--frobnicate", "--frobnicate"},
                                                       {"--scene newselectoin", "nearest are \"NewSelection\""},
                                                       {"--size big", "WxH"},
                                                       {"--config /nowhere.json", "/nowhere.json"},
                                                       {"", "no display"}};
  for (const auto& [flags, mention] : cases) {
    const Outcome outcome = Shell(
        fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR '{}' {}", App(), flags));
    EXPECT_NE(outcome.status, 0) << flags;
    EXPECT_THAT(outcome.output, testing::HasSubstr(mention));
    // One newline over both streams means exactly one line.
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(Program, AClickInARealWindowChangesThePictureAndSigtermQuitsCleanly) {
  // The Wayland variable is dropped so that the window opens on the virtual X server.
  const Outcome outcome =
      Shell(fmt::format("env -u WAYLAND_DISPLAY xvfb-run -a -s '-screen 0 800x800x24' '{}' '{}' '{}'",
                        ProjectPath("tests/app/window_test.sh"), App(), Engine::options().dataDir));
  EXPECT_EQ(outcome.status, 0) << outcome.output;
}

}  // namespace
}  // namespace dawdle
