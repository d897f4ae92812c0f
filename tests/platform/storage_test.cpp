/*
 * Checks that saved values and files outlive restarts, a killed process, damage and a full disk,
 * and that the text encodings give exact bytes. Storage tests write, start the engine again on the
 * same folder and read back. Warnings and errors are collected in complaints, so a test can also
 * demand silence or a fixed number of reports.
 */
#include "platform/storage/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/engine_test.h"

namespace dawdle {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StorageTest : public EngineTest {
 protected:
  StorageTest() {
    Log::Redirect([this](Log::Level level, const std::string& line) {
      if (level != Log::Level::Debug) complaints.push_back(line);
    });
  }
  void Restart() { Engine::Start({.dataDir = folder}); }

  // A copy taken at the start, because a later Engine::Start may use another folder. It and
  // complaints exist before the constructor's body redirects the log.
  const std::string folder = Engine::options().dataDir;
  std::vector<std::string> complaints;
};

/// While it lives, no file can grow past one byte: a full disk, for root too.
struct FullDisk {
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops. The hard limit stays, so the destructor may raise the soft one
    // again.
    const rlimit tiny{1, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }
  rlimit before;
  // Going over the limit sends a signal that ends the process by default; ignored, it leaves a
  // failed write. As a member initialiser this runs before the limit is lowered, and the
  // destructor undoes the two in reverse.
  void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(StorageTest, ValuesKeepTheirTypesAcrossRuns) {
  // The length is given because the text would otherwise stop at its zero byte. The quote must not
  // end a statement, whether in a key or in a value.
  const std::string awkward("12\0'; DROP TABLE store; -- é", 29);
  Store::Set("int", -7);
  Store::Set("float", 2.f);
  Store::Set("digits", "12");
  Store::Set(awkward, awkward);
  Store::Set("retyped", "text");
  Store::Set("retyped", 3);
  Store::Set("gone", 1);
  Store::Delete("gone");
  Store::Set("infinite", INFINITY);
  Restart();

  EXPECT_EQ(Store::GetInt("int"), -7);
  EXPECT_EQ(Store::GetFloat("float"), 2);
  EXPECT_EQ(Store::GetString(awkward), awkward);
  // The arguments after the key are the fallback and the inclusive range: 3 passes in 0 to 3.
  // Further down, 0 to 2 yields the fallback 1 and not a clamped 2.
  EXPECT_EQ(Store::GetInt("retyped", 0, 0, 3), 3);
  EXPECT_FALSE(Store::Has("gone"));
  // Types are not converted: even the text 12 is no int, and gives the fallback.
  for (const char* key : {"float", "digits", "gone"}) EXPECT_EQ(Store::GetInt(key, 5), 5) << key;
  for (const char* key : {"int", "infinite"}) EXPECT_EQ(Store::GetFloat(key, 5), 5) << key;
  for (const char* key : {"int", "retyped"}) EXPECT_EQ(Store::GetInt(key, 1, 0, 2), 1) << key;

  Store::DeleteAll();
  Restart();
  EXPECT_FALSE(Store::Has("int"));
  EXPECT_THAT(complaints, ElementsAre());
}

TEST_F(StorageTest, AWriteSurvivesAKill) {
  // Stopped before the fork, so that the child opens a store of its own and shares no open one
  // with the parent.
  Engine::Stop();
  const pid_t child = fork();
  if (child == 0) {
    Restart();
    Store::Set("Coin", 500);
    // This signal cannot be caught, so nothing is flushed on the way out; the value must be on
    // disk already.
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
  Restart();
  EXPECT_EQ(Store::GetInt("Coin"), 500);
}

TEST_F(StorageTest, ADamagedStoreIsMovedAside) {
  int number = 0;
  for (const int damageAt : {0, 4096}) {  // The header, then the table.
    Store::Set("Coin", 500);
    Engine::Stop();
    // Opening for both reading and writing keeps the rest of the file, where writing alone would
    // empty it. The temporary stream closes at the end of the statement, before the file is read.
    std::fstream(folder + "/store.db", std::ios::in | std::ios::out).seekp(damageAt) << std::string(200, 'x');
    const auto damaged = ReadFile(folder + "/store.db");
    Restart();
    EXPECT_FALSE(Store::Has("Coin"));
    // The second round must get number 2 and leave the first damaged copy in place.
    EXPECT_EQ(ReadFile(fmt::format("{}/store.db.damaged-{}", folder, ++number)), damaged);
    // Empties the list as it checks it, so each round has to bring exactly one complaint.
    EXPECT_THAT(std::exchange(complaints, {}), ElementsAre(HasSubstr("damaged")));
  }
  Store::Set("Coin", 1);
  Restart();
  EXPECT_EQ(Store::GetInt("Coin"), 1);
}

TEST_F(StorageTest, AFolderThatCannotBeMadePlaysFromMemory) {
  // The parent of this path is a file, so no folder can be made there.
  Engine::Start({.dataDir = folder + "/store.db/below-a-file"});
  Store::Set("Coin", 5);
  Store::Set("Coin", 6);
  EXPECT_FALSE(DataFolder::Write("a.save", "one"));
  EXPECT_FALSE(DataFolder::Write("a.save", "two"));
  EXPECT_EQ(Store::GetInt("Coin"), 6);
  EXPECT_EQ(DataFolder::Read("a.save"), "two");
  // Each kind of failure is reported once, although both were tried twice.
  EXPECT_THAT(complaints, ElementsAre(HasSubstr("store.db"), HasSubstr("a.save")));
}

TEST_F(StorageTest, AFullDiskLosesNothingOldAndCatchesUp) {
  Store::Set("old", 1);
  ASSERT_TRUE(DataFolder::Write("sub/a.save", "old"));
  bool written = true;
  {
    // The limit holds until the end of this block, so the restart below has room again.
    const FullDisk full;
    Store::Set("new", 2);
    written = DataFolder::Write("sub/a.save", "newer");
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(complaints.size(), 2);
  Restart();
  // The store kept the value in memory and wrote it later. The file write reported failure
  // instead, so its old text stands.
  EXPECT_EQ(Store::GetInt("new"), 2);
  EXPECT_EQ(DataFolder::Read("sub/a.save"), "old");
  // A single entry: the failed write left no partial file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder + "/sub"), {}), 1);

  Engine::Stop();
  {
    const FullDisk full;
    // Failing to write at the start must not be taken for damage, or a good store would be moved
    // aside.
    Restart();
  }
  EXPECT_EQ(Store::GetInt("old"), 1);
  EXPECT_FALSE(fs::exists(folder + "/store.db.damaged-1"));
}

TEST_F(StorageTest, NamesCannotLeaveTheFolder) {
  for (const char* name : {"", "../out", "a/../../out", "/tmp/out"}) {
    EXPECT_FALSE(DataFolder::Write(name, "x")) << name;
    EXPECT_FALSE(DataFolder::Read(name)) << name;
  }
}

TEST(Encoding, Base64) {
  for (const auto& [bytes, text] : std::map<std::string, std::string>{
           {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  // In turn: padding left out, too few bits for a byte, a letter after the padding, and a
  // character outside the alphabet.
  for (const char* bad : {"Zg", "Z===", "Zg=a", "Zm9\n"}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

TEST(Encoding, SerialisedTextHasFixedBytesAndRefusesEveryCut) {
  const std::string text(300, 'a'), bytes = SerialiseText(text);
  EXPECT_EQ(EncodeBase64(bytes.substr(0, 24)), "AAEAAAD/////AQAAAAAAAAAGAQAAAKwC");
  EXPECT_EQ(bytes.substr(24), text + '\x0B');
  EXPECT_EQ(DeserialiseText(bytes), text);
  // The whole is 24 + 300 + 1 = 325 bytes; lengths 0 to 324 must be refused, even when only the
  // closing byte is gone.
  for (size_t length = 0; length < bytes.size(); ++length) EXPECT_FALSE(DeserialiseText(bytes.substr(0, length)));
}

}  // namespace
}  // namespace dawdle
