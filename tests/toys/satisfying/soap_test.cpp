/*
 * Plays the soap carving toy through its full loop: carve a soap, fill the ball with coins, open
 * the gift, buy a knife and carry on after a restart. Progress lives in the Store under a few
 * keys, which the tests write before opening the scene and read again afterwards. The other tests
 * cover strokes that must not cut, the price and supply of knives, interrupted rolls, unusable
 * stored values and the sound switch.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/satisfying/soap/cutter.h"
#include "toys/satisfying/soap/models.h"
#include "toys/satisfying/soap/my_utils.h"
#include "toys/satisfying/soap/shop.h"

namespace dawdle::soap {
namespace {

class SoapCarving : public testing::Test {
 protected:
  static int coins() { return Store::GetInt("COINS"); }
  static int cellsLeft() { return Scene::Find("Cells")->childCount(); }
  // Each unlocked knife stores a 1 under its own key, so the sum is the number owned.
  static int knivesOwned() {
    int owned = 0;
    for (int knife = 0; knife < kKnifeCount; ++knife) owned += Store::GetInt(fmt::format("KNIFEUNLOCKED{}", knife));
    return owned;
  }

  void Open() {
    app.Open("SoapCarving");
    app.Wait(0.4f);
  }

  /// Down the left and the right by turns, until the next soap is on the dish.
  void CarveSoap() {
    // Even strokes run at 0.42 and odd ones at 0.72. The longer wait after each pair gives the
    // level time to finish before the state is read again.
    for (int stroke = 0; GameControllerSoap::gameState == GameState::GAME; ++stroke) {
      // At most nine strokes. A failed ASSERT leaves only this helper, so a caller that must stop
      // wraps the call in ASSERT_NO_FATAL_FAILURE.
      ASSERT_LT(stroke, 9) << cellsLeft() << " cells stay";
      app.Down(0, {0.5, 0.25});
      app.Move(0, {stroke % 2 ? 0.72 : 0.42, 0.25}, 0.1f);
      app.Move(0, {stroke % 2 ? 0.72 : 0.42, 0.75}, 0.6f);
      app.Up(0);
      app.Wait(stroke % 2 ? 1.8f : 0.1f);
    }
    EXPECT_TRUE(app.HasText("Level complete!"));
    ASSERT_TRUE(app.WaitUntil([] { return GameControllerSoap::gameState == GameState::GAME; }, 4));
    app.Wait(0.4f);
  }

  Driver app;
};

TEST_F(SoapCarving, CarvingEverySoapAndOpeningItsGiftEarnsAKnife) {
  Open();
  for (int level = 1; level <= kSoapCount; ++level) {
    EXPECT_TRUE(app.IsShown(fmt::format("Soap {}", level)));
    const int before = coins();
    ASSERT_NO_FATAL_FAILURE(CarveSoap());
    EXPECT_TRUE(app.HasText(fmt::format("Level {}", level + 1)));
    const int fromBall = coins() - before;
    EXPECT_NEAR(fromBall, 61, 1);

    app.Tap("Gift");
    app.Wait(0.3f);
    app.Tap("Present");
    app.Tap("Present");
    ASSERT_TRUE(app.WaitUntil([&] { return app.HasText("Carve"); }, 5));
    // The ball pays about 61 and the gift exactly 60, so a level brings some 121 coins.
    EXPECT_EQ(coins(), before + fromBall + 60);
    app.Wait(0.3f);
    app.Tap("Carve");
  }

  const int earned = coins();
  app.Tap("Shop");
  app.Tap("Unlock");
  app.Wait(3.2f);
  EXPECT_EQ(coins(), earned - 500);
  // The knife owned from the start and the one just bought. The new one is in hand at once, so
  // model 0 stays hidden until it is chosen again.
  EXPECT_EQ(knivesOwned(), 2);
  EXPECT_FALSE(app.IsShown("Knife/Models/Knife Model 0"));
  app.Tap("Knife 0");
  EXPECT_TRUE(app.IsShown("Knife/Models/Knife Model 0"));

  app.Restart();
  Open();
  EXPECT_TRUE(app.HasText("Level 7"));
  EXPECT_TRUE(app.HasText(std::to_string(earned - 500)));
}

TEST_F(SoapCarving, TheKnifeCutsOnlyOnItsWayDownAndNotBehindTheShop) {
  Open();
  const int cells = cellsLeft();
  app.Tap("Shop");
  // Goes downwards over the place of the soap while the shop is open, and must leave the cells
  // alone.
  app.Drag({0.5, 0.2}, {0.5, 0.5});
  app.Tap("Leave Shop");
  app.Tap("Carve");
  // One jump over the soap, then up through it.
  app.Down(0, {0.5, 0.15});
  // Without a duration the finger jumps below the soap in one step, so the slow move that follows
  // passes through it upwards.
  app.Move(0, {0.5, 0.8});
  app.Frames(1);
  app.Move(0, {0.5, 0.25}, 0.5f);
  app.Up(0);
  app.Wait(2);
  EXPECT_EQ(cellsLeft(), cells);

  app.Heard();
  app.Drag({0.5, 0.25}, {0.5, 0.45});
  EXPECT_TRUE(app.Heard());
  app.Wait(2);
  EXPECT_LT(cellsLeft(), cells - 10);
}

TEST_F(SoapCarving, ARollNeedsItsPriceAndAKnifeToWin) {
  // One coin short buys nothing, exactly 500 buys the last knife, and with all six owned 900 coins
  // stay untouched. The owned counts must not fall from case to case, because the loop below only
  // sets unlock flags and never clears them.
  for (const auto& [balance, owned, left] : {std::tuple(499, 1, 499), std::tuple(500, 5, 0), std::tuple(900, 6, 900)}) {
    Store::SetInt("COINS", balance);
    for (int knife = 0; knife < owned; ++knife) Store::SetInt(fmt::format("KNIFEUNLOCKED{}", knife), 1);
    Open();
    app.Tap("Shop");
    app.Frames(1);
    // As the keyboard does, past the button.
    Scene::Find<ShopManager>()->UnlockKnife();
    app.Wait(3.2f);
    EXPECT_EQ(coins(), left);
    // The comparison adds 1 when coins were spent and 0 otherwise.
    EXPECT_EQ(knivesOwned(), owned + (left < balance));
  }
}

TEST_F(SoapCarving, LeavingDuringARollStillBuysOneKnife) {
  Store::SetInt("COINS", 1500);
  Open();
  app.Tap("Shop");
  app.Tap("Unlock");
  app.Wait(1);
  app.Tap("Leave Shop");
  app.Tap("Menu Shop");
  app.Tap("Unlock");
  app.Wait(1);
  app.Restart();
  Open();
  // Two rolls, one left through the shop button and one cut off by a restart, each cost 500 and
  // give a knife: 1500 - 1000 = 500, and 1 + 2 = 3.
  EXPECT_EQ(coins(), 500);
  EXPECT_EQ(knivesOwned(), 3);
}

TEST_F(SoapCarving, BadStoredValuesFallBackAndTheBallStopsAtFull) {
  Store::SetInt("LEVEL", -4);
  Store::SetString("COINS", "many");
  Store::SetFloat("LASTFILL", 0.95f);
  Open();
  EXPECT_TRUE(app.HasText("Level 1"));
  CarveSoap();
  // The ball starts at 0.95, so one soap would take it past full. It stops at 1, and the payout is
  // about 22 instead of 61.
  EXPECT_EQ(Store::GetFloat("LASTFILL"), 1);
  EXPECT_NEAR(coins(), 22, 5);
}

TEST_F(SoapCarving, ItsOwnSoundSwitchSilencesTheCuttingAndIsRemembered) {
  Open();
  for (const char* button : {"Shop", "Leave Shop", "Options", "Game Sound"}) app.Tap(button);
  // Opening the scene again shows that the switch was stored and not just set for this visit.
  Open();
  app.Heard();
  app.Drag({0.5, 0.25}, {0.5, 0.6});
  EXPECT_FALSE(app.Heard());
}

TEST(SoapUtilities, FormatAmountsAndFindTheNearest) {
  // Thousands are set apart by a space, and from a million on the text is empty.
  for (const auto& [amount, text] : {std::pair(999, "999"), {1000, "1 000"}, {999'999, "999 999"}, {1'000'000, ""}}) {
    EXPECT_EQ(MyUtils::FormatAmountString(amount), text);
  }
  // Left and right are both at distance 1, nearer than 2, and the earlier index wins the tie.
  EXPECT_EQ(MyUtils::GetClosestVectorIndexInArray({}, {kUp * 2, kLeft, kRight}, 5), 1);
  // The limit itself is excluded: a distance of 1 with a limit of 1 finds nothing.
  EXPECT_EQ(MyUtils::GetClosestVectorIndexInArray({}, {kUp}, 1), -1);
}

}  // namespace
}  // namespace dawdle::soap
