/*
 * Checks the save file down to its bytes, its behaviour on damaged input, and the wallet on top of
 * the key-value store. Saved data goes through JSON, Base64 and a binary wrapper, and loading
 * undoes these steps in reverse. A failure at any step must give an empty result rather than
 * partly filled data.
 */
#include "platform/storage/storage.h"
#include "shell/menu/catalogue/activity.h"
#include "shell/save/game_saver.h"
#include "shell/state/wallet.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

using namespace std::string_literals;
using SaveFile = EngineTest;
using Wallet = EngineTest;

// The s suffix keeps the zero bytes, at which a plain C string would end.
const std::string kHeader = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

std::string FileOf(std::string_view json) { return SerialiseText(EncodeBase64(json)); }

TEST_F(SaveFile, HasFixedBytesAndReadsBack) {
  GameSaver::Save("Activity", ActivityData{{"A", "B"}});
  // 0x28 is the length of the text: 28 bytes of JSON make 40 Base64 characters. The literals stay
  // apart because a hex escape would swallow the e that follows as a further digit.
  EXPECT_EQ(DataFolder::Read("Activity.save"), kHeader + "\x28" + "eyJhY3Rpdml0aWVzTmFtZSI6WyJBIiwiQiJdfQ==\x0B");

  // Long enough that the length no longer fits in one byte, with quotes and accents that must
  // survive the trip.
  const std::vector<std::string> titles(40, "Crème \"brûlée\"");
  GameSaver::Save("Activity", ActivityData{titles});
  EXPECT_EQ(GameSaver::Load<ActivityData>("Activity").value().activitiesName, titles);
}

TEST_F(SaveFile, UnknownAndMissingMembersAreNoDamage) {
  DataFolder::Write("Activity.save", FileOf(R"({"later":1})"));
  EXPECT_TRUE(GameSaver::Load<ActivityData>("Activity").value().activitiesName.empty());
}

TEST_F(SaveFile, MissingOrDamagedGivesNothing) {
  EXPECT_FALSE(GameSaver::Load<ActivityData>("Activity"));
  const std::string good = FileOf(R"({"activitiesName":["A"]})");
  // Covers a cut file, a length far beyond the data, bad Base64 and JSON of the wrong shape. One
  // wrong element spoils the whole list.
  for (const std::string& bytes : {""s, good.substr(0, good.size() - 5), kHeader + "\xFF\xFF\xFF\xFF\x07" + "e30=\x0B",
                                   SerialiseText("not base64!"), FileOf("[]"), FileOf("{"),
                                   FileOf(R"({"activitiesName":"A"})"), FileOf(R"({"activitiesName":["A",2]})")}) {
    DataFolder::Write("Activity.save", bytes);
    EXPECT_FALSE(GameSaver::Load<ActivityData>("Activity")) << testing::PrintToString(bytes);
  }
}

TEST_F(Wallet, FollowsTheStoredBalance) {
  const auto wallet = scene().Create("Wallet")->Add<Game>();
  Store::SetInt("CoinsTotal", 30);
  // The balance was stored behind the wallet's back, so it gets a frame to notice.
  Frames(1);
  // A price equal to the balance is affordable. After 12 are spent, 18 remain and 19 is too much.
  EXPECT_TRUE(wallet->HasEnoughCoins(30));
  wallet->UseCoins(12);
  EXPECT_EQ(Store::GetInt("CoinsTotal"), 18);
  EXPECT_FALSE(wallet->HasEnoughCoins(19));
}

}  // namespace
}  // namespace dawdle
