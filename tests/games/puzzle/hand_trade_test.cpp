/*
 * Trades with the computer by tapping its buttons and checks offers, endings, debug keys and
 * sounds. The two sides are compared by playerscore and enemscore, and a deal goes through once
 * the player's offer is far enough ahead. Levels are stored from zero but shown from one.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/puzzle/hand_trade/duel.h"

namespace dawdle::hand_trade {
namespace {

void Do(Driver& app, const char* button) {
  app.Tap(button);
  app.Wait(2);
}

TEST(HandTrade, TheComputerAsksForMoreUntilTheOfferIsBetterThanItsOwn) {
  Driver app;
  app.Open("HandTrade");
  Do(app, "end");  // Nothing has been offered yet.
  Do(app, "Offer Die");
  Do(app, "add");
  const auto ui = UiManager::instance;
  EXPECT_EQ(ui->enemitem->childCount(), 2);
  Do(app, "deal");
  // A single die is too little, so the deal is turned down and the bargaining goes on.
  EXPECT_TRUE(app.HasText("More, please!"));
  while (ui->playerscore < ui->enemscore + 0.15f) Do(app, "Offer Gem");
  // The bar stands at 235 while the player is level or behind and sinks as the offer grows: 0.15
  // ahead gives 235 * 0.85, about 200, and a lead of 1 gives 0.
  EXPECT_NEAR(ui->mainbar->anchoredPosition().y, 235 * Clamp01(ui->enemscore - ui->playerscore + 1), 0.1f);
  EXPECT_TRUE(app.HasText("Deal!"));
  app.Tap("deal");
  app.Wait(4.5f);
  Do(app, "Next level");
  EXPECT_TRUE(app.HasText("Level 2"));
  EXPECT_TRUE(app.IsShown("Beach"));
  // The manager outlives the change of level, and the new scene must not add another.
  EXPECT_EQ(Scene::FindAll<SoundManager>().size(), 1u);
}

TEST(HandTrade, WalkingAwayLosesWhateverIsTappedNextAndEverySecondEndOffersAnAd) {
  Driver app({.config = ProjectPath("config/all-ads.json")});
  Store::SetInt("consent", 1);
  // One Driver serves both rounds, because the ad depends on how many games have ended before.
  for (const bool second : {false, true}) {
    app.Open("HandTrade");
    Do(app, "Offer Gem");
    // Tapped without waiting, so the later buttons arrive while the loss is still under way.
    for (const char* button : {"end", "add", "Offer Die"}) app.Tap(button);
    app.Wait(4);
    EXPECT_TRUE(app.IsShown("Lose"));
    EXPECT_EQ(app.IsShown("FullScreenAd"), second);
  }
}

TEST(HandTrade, KeysSkipAndWipeProgressOnlyUnderDebugKeys) {
  for (const bool debugKeys : {false, true}) {
    Driver app({.debugKeys = debugKeys});
    app.Open("HandTrade");
    Store::SetInt("level", 40);
    app.Press(Key{'n'});
    EXPECT_EQ(Store::GetInt("level"), debugKeys ? 41 : 40);
    app.Press(Key{'a'});
    EXPECT_EQ(Store::GetInt("level"), debugKeys ? 0 : 40);
    // A negative level is treated as the first.
    Store::SetInt("level", -3);
    app.Open("HandTrade");
    EXPECT_TRUE(app.HasText("Level 1"));
  }
}

TEST(HandTrade, TheCollectingSoundClimbsUntilThereIsAPause) {
  Driver app;
  app.Open("HandTrade");
  const auto player = SoundManager::instance;
  const auto source = kit::Source(player->object(), kit::sound::Pop());
  player->sounds.push_back({.name = "collect_cube", .audio = source});
  // The pause is measured from the last play. The two of 0.8 seconds add up to 1.6 and the pitch
  // still climbs by 0.01 each time, while a single one of 1.2 sets it back to 1.
  for (const auto& [pause, pitch] : {std::pair{0.f, 1.f}, {0.8f, 1.01f}, {0.8f, 1.02f}, {1.2f, 1.f}}) {
    app.Wait(pause);
    player->Play("collect_cube");
    EXPECT_FLOAT_EQ(source->pitch, pitch);
  }
}

}  // namespace
}  // namespace dawdle::hand_trade
