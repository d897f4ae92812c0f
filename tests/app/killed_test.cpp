// The app killed with SIGKILL at odd moments of play, again and again in one data folder.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "platform/storage/storage.h"
#include "shell/menu/catalogue/activity.h"
#include "shell/registry.h"
#include "shell/save/game_saver.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

namespace fs = std::filesystem;
using Killed = EngineTest;

std::string Drive() { return fs::read_symlink("/proc/self/exe").replace_filename("drive"); }

/// Starts `drive` playing the catalogue at random, from menu into activities and back, far longer than it will live.
pid_t StartPlaying(const std::string& folder, int seed) {
  std::vector<std::string> words = {Drive(),  "--data-dir", folder,   "--seed",       std::to_string(seed),
                                    "monkey", "--seconds",  "100000", kCatalogueScene};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  EXPECT_EQ(posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&quiet);
  return child;
}

/// The play counters, one per activity title: they only ever grow.
std::map<std::string, int> PlayCounts() {
  std::map<std::string, int> counts;
  for (const ActivityInfo& activity : Activities()) counts[activity.title] = Store::GetInt(activity.title);
  return counts;
}

// Each kill lands somewhere among the store's writes and the catalogue's save file. Afterwards the store must open
// undamaged (a damaged one would be moved aside with an error, failing the test), keep a value stored before all
// play, have lost no play counted before the last kill, and the save file must read back whole.
TEST_F(Killed, MidPlayDamagesNothingAndLosesNothing) {
  const std::string folder = Engine::options().dataDir;
  Store::Set("Marker", 42);
  std::map<std::string, int> before = PlayCounts();
  Engine::Stop();

  std::mt19937 random(11);
  size_t savedTitles = 0;
  for (int round = 1; round <= 8; ++round) {
    const pid_t child = StartPlaying(folder, round);
    std::this_thread::sleep_for(std::chrono::milliseconds(400 + random() % 1200));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": drive ended by itself with " << WEXITSTATUS(status);

    Engine::Start({.dataDir = folder});
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged"))) << round;
    EXPECT_EQ(Store::GetInt("Marker"), 42) << round;
    const std::map<std::string, int> after = PlayCounts();
    for (const auto& [title, count] : before) EXPECT_GE(after.at(title), count) << title << ", round " << round;
    before = after;
    if (fs::exists(fs::path(folder) / "Activity.save")) {
      const auto saved = GameSaver::Load<ActivityData>("Activity");
      ASSERT_TRUE(saved) << "round " << round;
      EXPECT_GE(saved->activitiesName.size(), savedTitles) << round;
      savedTitles = saved->activitiesName.size();
    }
    Engine::Stop();
  }
  Engine::Start({.dataDir = folder});
  int played = 0;
  for (const auto& [title, count] : before) played += count;
  EXPECT_GT(played, 8) << "the kills came before any play";
}

}  // namespace
}  // namespace dawdle
