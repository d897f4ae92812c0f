/*
 * Checks what surrounds the block puzzle's board: the buttons, the coin display, the rescue, the
 * window stack and the shared managers. The fixture brings the game to a known position, and the
 * tests then go by the names on the window stack and the values in the Store. Timing matters in
 * several of them, so waits and frame counts are part of what is checked.
 */
#include "games/puzzle/block_puzzle/block_puzzle_test.h"

namespace dawdle::block_puzzle {
namespace {

TEST_F(BlockPuzzle, OfTwoTapsWithinAQuarterSecondOnlyTheFirstActs) {
  Resume({.board = {"#......."}});
  Press("Pause");
  // The second tap comes 0.1 seconds after the first and is ignored. The third comes 0.3 seconds
  // after that and acts.
  for (const float gap : {0.1f, 0.3f}) {
    driver.Tap("Sound");
    driver.Wait(gap);
  }
  driver.Tap("Sound");
  driver.Wait(0.4f);
  // The stored value is 0 with the sound on and 1 with it off. An odd number of accepted taps
  // would leave 1.
  EXPECT_EQ(Store::GetInt("isSoundEnabled"), 0);  // Off, and on again.
}

TEST_F(BlockPuzzle, TheCoinsCountUpToTheNewBalanceInFiftyFrames) {
  const auto shown = [] { return Scene::Find<CoinBalance>()->txtCoinBalance->text; };
  SkipHelp();
  driver.Open("BlockPuzzle");
  driver.Frames(20);
  // A hundred coins over fifty frames is two a frame, so about 40 are shown by now. The bounds
  // leave room for a late start.
  const int partway = std::stoi(shown());
  EXPECT_GT(partway, 10);
  EXPECT_LT(partway, 100);
  driver.Frames(40);
  EXPECT_EQ(shown(), "100");

  driver.Open(kFavouritesScene);  // Which saves the game under way: it is overwritten below.
  Store::SetString("GameProgressCLASSIC", Saved{.board = kChequered, .shapes = "7,7,7"}.Xml());
  driver.Open("BlockPuzzle");
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.IsShown("Play again"); }, 4));
  // Ten coins over fifty frames is a step of nothing, and then the whole ten at once.
  driver.Frames(40);
  EXPECT_EQ(shown(), "100");
  driver.Frames(12);
  EXPECT_EQ(shown(), "110");
}

TEST_F(BlockPuzzle, ARescueClearsTheMiddleAndPlayGoesOn) {
  // The single tile still fits here, so the game does not end by itself before the rescue window
  // is opened.
  Resume({.board = kChequered, .shapes = "0,7,-1"});
  StackManager::Instance()->SpawnUIScreen("Rescue", true);
  driver.Wait(0.4f);
  Press("Rescue me");
  driver.Wait(1);
  // Rows 2 to 4 are emptied, and in row 1 the tile in column 3 is gone while its neighbours stay.
  EXPECT_EQ(board().substr(8, 32), ".#...#.#" + std::string(24, '.'));
  // The rescue takes 50 of the 100 coins.
  EXPECT_EQ(std::tuple(score(), coins(), windows()), std::tuple(1800, 50, "Gameplay;"));
}

TEST_F(BlockPuzzle, TheOptionsWorkAndTheBackKeyLeadsOutThroughEveryWindow) {
  const auto back = [&] {
    driver.Press(Key::Back);
    driver.Wait(0.4f);
    return windows();
  };
  Resume({.board = kChequered, .shapes = "7,7,7"});
  ASSERT_TRUE(ReachesGameOver());
  EXPECT_EQ(back(), "Main menu;");
  for (const char* button : {"Open Language", "English", "Open Coins", "Close", "Open Options", "Sound", "Music"})
    Press(button);
  EXPECT_EQ(windows(), "Main menu;Setting;");
  // Both are 1 after one press, which means off.
  EXPECT_EQ(Store::GetInt("isSoundEnabled") + Store::GetInt("isMusicEnabled"), 2);
  driver.Wait(1);
  // Discards what has sounded so far, so that the next call speaks of the Close button alone.
  driver.Heard();
  Press("Close");
  EXPECT_FALSE(driver.Heard());

  EXPECT_EQ(back(), "MainScreen;");
  EXPECT_EQ(back(), "MainScreen;Quit;");
  Press("Quit now");
  driver.Wait(0.2f);
  EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(BlockPuzzle, ASingletonIsMadeWhenMissingAndASecondOneGoes) {
  driver.Open(kFavouritesScene);
  const Ref<CurrencyManager> first = CurrencyManager::Instance();
  EXPECT_EQ(first->object()->name, "Controller");
  const Ref<Object> second = Scene::Active().Create("Second");
  second->Add<CurrencyManager>();
  // The whole object goes along with the surplus manager, and the reference to it turns false.
  EXPECT_FALSE(second);
  EXPECT_TRUE(CurrencyManager::Instance() == first);
}

}  // namespace
}  // namespace dawdle::block_puzzle
