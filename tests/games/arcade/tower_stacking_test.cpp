/*
 * Builds towers by timed taps and checks landings, lives, coins, skins, the daily gift and the
 * sound switches. Drop is the heart of it: it waits until the swinging block is the wanted
 * distance from the top of the tower, taps, and waits for the next block or the end of the game.
 * Scores and lives are read from the game's shared state, coins and skins also from the store,
 * which outlives a reopened scene.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/tower_stacking/cube_controller.h"
#include "games/arcade/tower_stacking/panels.h"
#include "games/arcade/tower_stacking/player_controller.h"
#include "games/arcade/tower_stacking/skins.h"

namespace dawdle::tower_stacking {
namespace {

constexpr const char* kRewardKey = "TRELM_NEXT_DAILY_REWARD_TIME";

class TowerStacking : public testing::Test {
 protected:
  // Not done in a constructor, because some tests must write to the store before the scene is
  // opened and reads it.
  void Start() {
    app.Open("TowerStacking");
    app.Tap("Play");
  }
  static int score() { return ScoreManager::Instance->Score; }
  static int lives() { return PlayerController::Life; }
  // Gives an empty reference while no block is on the hook, which Drop relies on to tell that a
  // block is still falling.
  static Ref<CubeController> Hanging() {
    for (const auto& block : Scene::FindAll<CubeController>()) {
      if (block->isNewCube) return block;
    }
    return {};
  }
  /// From the ground up.
  static std::vector<Ref<CubeController>> Tower() {
    auto blocks = Scene::FindAll<CubeController>();
    // A block with either flag set is no storey. The rest keep the order in which they were found,
    // so back() serves as the top.
    std::erase_if(blocks, [](Ref<CubeController> block) { return block->isCollide || block->fail; });
    return blocks;
  }

  /// Taps when the hook is `offset` block widths beside the top of the tower, and waits for what comes of it.
  void Drop(float offset) {
    const auto linedUp = [&] {
      if (!Hanging() || !*PlayerController::CanDrop) return false;
      // With no tower yet, the first block is lined up with the middle of the ground.
      const float top = Tower().empty() ? 0 : Tower().back()->object()->position().x;
      // A block is 5 wide, so an offset of 0.22 means 1.1 units to the right. Both positions are
      // read anew each time, since the tower may sway as well.
      return std::abs(Hanging()->object()->position().x - top - offset * 5) < 0.1f;
    };
    ASSERT_TRUE(app.WaitUntil(linedUp, 60));
    app.Tap({0.5, 0.6});
    ASSERT_TRUE(app.WaitUntil([&] { return Hanging() || lives() == 0; }, 5));
  }
  /// The crane is as high above the tower as when the second block was hung up.
  static void ExpectCraneAboveTower() {
    // Storeys are 5 high: with two of them the crane stands at 5 and the top block at about 10.
    EXPECT_NEAR(GameManager::Instance->playerController->object()->position().y, (Tower().size() - 1) * 5.f, 0.01f);
    EXPECT_NEAR(Tower().back()->object()->position().y, Tower().size() * 5.f, 0.5f);
  }

  Driver app;
};

TEST_F(TowerStacking, ACarefulPlayerBuildsTwentyStoreys) {
  Start();
  for (int i = 0; i < 20; ++i) Drop(0);
  EXPECT_EQ(Tower().size(), 20u);
  EXPECT_EQ(lives(), 3);
  ExpectCraneAboveTower();
  EXPECT_GT(score(), 28);
  EXPECT_EQ(Store::GetInt("HIGHSCORE"), score());
  // The first block scores nothing and the other 19 one point each, so whatever exceeds 19 is the
  // bonus for centred landings, and each bonus point brings two coins.
  EXPECT_EQ(Store::GetInt("TRELM_COINS"), 2 * (score() - 19));

  float left = kInfinity, right = -kInfinity;
  // Seven seconds of samples catch the sway of a tall tower, whose top must travel more than one
  // block's width.
  for (int i = 0; i < 70; ++i, app.Wait(0.1f)) {
    left = std::min(left, Tower().back()->object()->position().x);
    right = std::max(right, Tower().back()->object()->position().x);
  }
  EXPECT_GT(right - left, 5);
}

TEST_F(TowerStacking, LandingsAreJudgedByHowFarOffCentreTheyAre) {
  Start();
  // The first block earns nothing. A centred one earns 2 points and 2 coins, one that is 0.22 or
  // 0.42 off earns a single point, and at 1.2 it misses the tower and costs a life.
  const struct {
    float offset;
    int score, coins, lives;
    size_t storeys;
  } drops[] = {{0, 0, 0, 3, 1}, {0, 2, 2, 3, 2}, {0.22f, 3, 2, 3, 3}, {-0.42f, 4, 2, 3, 4}, {1.2f, 4, 2, 2, 4}};
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.offset);
    Drop(drop.offset);
    EXPECT_EQ(score(), drop.score);
    EXPECT_EQ(CoinManager::Instance->Coins(), drop.coins);
    EXPECT_EQ(lives(), drop.lives);
    EXPECT_EQ(Tower().size(), drop.storeys);
    ExpectCraneAboveTower();
  }
}

TEST_F(TowerStacking, ACarelessPlayerKnocksStoreysOffAndLosesEveryLife) {
  Start();
  for (int i = 0; i < 10; ++i) Drop(0);
  const int built = score();
  for (const float offset : {0.6f, -0.85f}) {
    Drop(offset);
    app.Wait(2);
    ExpectCraneAboveTower();
  }
  EXPECT_LT(Tower().size(), 10u);
  // Every storey knocked off takes one point with it: with 8 of 10 left, the score is 2 lower.
  EXPECT_EQ(score(), built - (10 - std::ssize(Tower())));
  EXPECT_EQ(lives(), 1);
  // A good landing in between must not give a life back, so the next bad one ends the game.
  Drop(0);
  Drop(0.9f);
  app.Wait(0.5f);
  EXPECT_EQ(GameManager::Instance->gameState(), GameState::GameOver);
  const float top = Camera::Main()->object()->position().y;
  app.Wait(2);
  // After the end the camera travels down along the tower.
  EXPECT_LT(Camera::Main()->object()->position().y, top - 3);

  app.Tap("Share");
  EXPECT_FALSE(app.HasText("No picture"));
  app.Play(R"(tap "GIF"
              expect text "No clip recorded"
              tap "Close Share")");

  // This static count survives the end of a game. Playing again has to work although it starts
  // from a leftover value.
  PlayerController::CountCoroutine = 9;
  app.Tap("Play again");
  app.Wait(1);
  EXPECT_FALSE(app.IsShown("Play"));
  EXPECT_EQ(lives(), 3);
  Drop(0);
  Drop(0);
  ExpectCraneAboveTower();
}

TEST_F(TowerStacking, ASkinIsBoughtOnTheCarouselAndBuiltWith) {
  Store::SetInt("TRELM_COINS", 20);
  // An index below the first skin must count as the first.
  Store::SetInt("TRELM_CURRENT_CHARACTER", -3);
  app.Open("TowerStacking");
  app.Tap("Skins");
  const auto swipe = [&](float by, const char* skin, const char* offer) {
    app.Drag({0.5 - by, 0.45}, {0.5 + by, 0.45});
    app.Wait(0.5f);
    EXPECT_TRUE(app.HasText(skin) && app.IsShown(offer)) << app.State();
  };
  // Swiping back from the first skin stays there; a long swipe then skips one skin, and a short
  // one returns to it.
  swipe(0.2f, "Sunny Cottage", "Select");
  swipe(-0.37f, "Log Cabin", "Locked");
  swipe(0.2f, "Beach Hut", "Buy");
  for (const Ref<Object>& copy : CharacterScroller::Instance->listCharacter) {
    const std::string& key = copy->Get<Character>()->characterName;
    // Owning a skin is stored under its bare name, so that name must not already be a key in the
    // store or the title of an activity.
    EXPECT_FALSE(Store::Has(key) || std::ranges::count(Activities(), key, &ActivityInfo::title)) << key;
  }
  app.Tap("Buy");
  app.Tap("Select");
  EXPECT_EQ(Store::GetInt("TRELM_COINS", -1), 0);
  EXPECT_EQ(Store::GetInt("BEACH HUT"), 1);
  Drop(0);
  EXPECT_EQ(Tower().at(0)->Get<Character>()->characterName, "BEACH HUT");
}

TEST_F(TowerStacking, AStoredSkinBeyondTheLastIsTheLastOnTheCarouselAndTheCrane) {
  for (const int stored : {6, 99}) {
    Store::SetInt("TRELM_CURRENT_CHARACTER", stored);
    app.Open("TowerStacking");
    app.Tap("Skins");
    EXPECT_TRUE(app.HasText("Candy House")) << stored;
    app.Tap("Back");
    ASSERT_TRUE(app.WaitUntil([] { return bool(Hanging()); }, 2));
    EXPECT_EQ(Hanging()->Get<Character>()->characterName, "CANDY HOUSE");
  }
}

TEST_F(TowerStacking, TheDailyRewardIsPaidOnceEvenToAPlayerWhoLeaves) {
  int coins = 0;
  // Whatever stands in the store instead of a usable time, the gift must be on offer.
  for (const char* unreadable : {"soon", "-12x", "9223372036854775807"}) {
    Store::SetString(kRewardKey, unreadable);
    app.Open("TowerStacking");
    app.Tap("Gift");
    // The first round sees the gift through to the end; the others leave straight after the tap
    // and must be paid all the same.
    if (coins == 0) app.Play("wait 7.5 \n tap \"Thanks\" \n expect hidden \"Reward Panel\"");
    app.Open("TowerStacking");
    // The exchange stores the new total and returns the old one, so gift is what this round added.
    const int gift = CoinManager::Instance->Coins() - std::exchange(coins, CoinManager::Instance->Coins());
    EXPECT_TRUE(gift >= 20 && gift <= 50) << gift;
  }
  app.Restart();
  app.Open("TowerStacking");
  app.Tap("Gift");
  EXPECT_TRUE(app.HasText("Next gift in 6 h 0 min"));
  EXPECT_FALSE(app.IsShown("Reward Panel"));

  DailyRewardController::StoreNextRewardTime({});  // The first of January 1970.
  EXPECT_EQ(Store::GetString(kRewardKey), "-8602016068854775808");
}

TEST_F(TowerStacking, ItsOwnSwitchesSilenceIt) {
  app.Open("TowerStacking");
  app.Play("tap \"Effects\" \n tap \"Tune\" \n wait 1");
  // Called to discard the sounds made so far, so that the last check hears nothing but the drop.
  app.Heard();
  // Opens the scene again, so the switches must also hold beyond the visit in which they were set.
  Start();
  Drop(0);
  EXPECT_FALSE(app.Heard());
}

}  // namespace
}  // namespace dawdle::tower_stacking
