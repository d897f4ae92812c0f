// Each script in tests/plays is a test. A first line "# config: FILE" names its settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drive/driver.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace dawdle {
namespace {

std::vector<std::filesystem::path> Scripts() {
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectPath("tests/plays"))) {
    if (entry.is_regular_file()) scripts.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting keeps the order of the tests stable.
  std::ranges::sort(scripts);
  return scripts;
}

class Plays : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(Plays, Run) {
  std::ifstream file(GetParam());
  const std::string script(std::istreambuf_iterator<char>(file), {});
  // Without a newline, find gives npos and the whole script is the first line.
  const std::string firstLine = script.substr(0, script.find('\n')), mark = "# config: ";
  // Counted before the driver exists, so errors from its start and its end, within the one
  // statement below, fail the test too.
  const int errorsBefore = Log::ErrorCount();
  Driver({.config = firstLine.starts_with(mark) ? ProjectPath(firstLine.substr(mark.size())) : ""})
      .Play(script, GetParam().string());
  EXPECT_EQ(Log::ErrorCount(), errorsBefore) << Log::LastError();
}

// Names come from the stem alone, so scripts in different folders need different stems, as test
// names must be unique.
INSTANTIATE_TEST_SUITE_P(, Plays, testing::ValuesIn(Scripts()),
                         [](const auto& play) { return play.param.stem().string(); });

}  // namespace
}  // namespace dawdle
