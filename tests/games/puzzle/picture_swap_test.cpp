/*
 * Solves the picture puzzle by swapping tiles and checks board sizes, blocked taps and the level
 * screen that leads to it. Tiles carry the ID of the cell they are in and of the cell they belong
 * to, which lets Solve work on a board of any size. Sizes and level states pass between scenes
 * through the Store. Taps have to wait until a board has stopped moving.
 */
#include "games/puzzle/picture_swap/picture_swap.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::picture_swap {
namespace {

Ref<GameManagerPuzzleGame> Game() { return GameManagerPuzzleGame::Instance(); }

// Swaps a tile with the one now in its cell. If A is in cell 2 but belongs in 0, and B is in 0,
// then A is right after one swap. A tile that is already right is not moved again, because no
// other tile belongs in its cell.
void Solve(Driver& app) {
  for (const Ref<DragIt>& tile : Game()->m_Tiles) {
    if (tile->m_CurrentID == tile->m_WinID) continue;
    app.Tap(tile->object());
    app.Tap((*std::ranges::find(Game()->m_Tiles, tile->m_WinID, [](auto t) { return t->m_CurrentID; }))->object());
    // Taps are ignored while tiles move, so the next swap has to wait.
    app.Wait(0.6f);
  }
  for (const Ref<DragIt>& tile : Game()->m_Tiles) {
    // Matching IDs are not enough: the tiles must also have arrived.
    EXPECT_LT(Distance(Vec2(tile->object()->position()), tile->m_StartPosition), 0.1f);
  }
}

TEST(PictureSwap, ThreeByThreeIsSolvedAndThenFourByFour) {
  Driver app;
  app.Open("PictureSwap");
  EXPECT_EQ(Store::GetString("1"), "played");
  for (const size_t tiles : {9, 16}) {
    app.Wait(11);
    EXPECT_EQ(Game()->m_Tiles.size(), tiles);
    EXPECT_EQ(app.IsShown("Hand"), tiles == 9);
    // Choosing a tile and tapping it again is no move, but it does put the hand away.
    app.Tap("Tile 1, 1");
    app.Tap("Tile 1, 1");
    EXPECT_TRUE(app.HasText("Moves: 0"));
    EXPECT_FALSE(app.IsShown("Hand"));
    Solve(app);
    EXPECT_FALSE(Game()->m_CanPlay());
    EXPECT_EQ(Store::GetString("2"), "unlocked");
    app.Wait(3);
    app.Tap("Play again");
  }
}

TEST(PictureSwap, TheBackKeyDoesNotOpenAMovingBoardToTaps) {
  Driver app;
  app.Open("PictureSwap");
  // Pausing and resuming must not make the board accept taps while it is still moving. It is tried
  // during the opening and again during a swap.
  const auto meddle = [&] {
    app.Press(Key::Back);
    EXPECT_TRUE(app.HasText("Paused"));
    app.Press(Key::Back);
    app.Tap("Tile 2, 2");
    EXPECT_FALSE(Game()->m_SelectedFirst);
  };
  meddle();
  app.Wait(2.5f);
  app.Tap("Tile 0, 0");
  app.Tap("Tile 0, 1");
  meddle();
  app.Wait(0.6f);
  // The interrupted swap still counts, and counts once.
  EXPECT_TRUE(app.HasText("Moves: 1"));
  Solve(app);
  EXPECT_TRUE(Game()->won());
}

TEST(PictureSwap, AStoredSizeOtherThanThreeOrFourGivesThree) {
  Driver app;
  for (const int size : {0, -2, 2, 5000}) {
    Store::SetInt("row", size);
    Store::SetInt("column", size);
    app.Open("PictureSwap");
    EXPECT_EQ(Game()->m_Tiles.size(), 9u) << size;
  }
}

// Builds a level screen with two buttons, since the tests need one that leads into the game. Level
// 1 has three columns and level 2 has four, both with three rows. The table names set here are the
// beginnings of the Store keys: "status" and level 2 give "status2".
void BuildLevelScreen(Scene& scene) {
  const auto data = scene.Create("Data")->Add<DataManager>();
  data->m_LevelIDTableName = "id";
  data->m_LevelStatusTableName = "status";
  data->m_PlayStatusTableName = "play";
  const Ref<Object> hud = kit::Hud(scene);
  hud->Add<MainMenu>()->m_CancelPopUp = kit::Panel(hud, "Leave");
  for (const int id : {1, 2}) {
    const auto button = kit::Pill(hud, "Level", Place::Center({0, 200 * id}, {300, 126}), "?");
    button->object()->Add<LevelInformation>()->m_LevelID = id;
    const auto level = button->object()->Add<LevelManager>();
    level->m_Rows = 3;
    level->m_Columns = 2 + id;
    // The level opens its scene by position in the build order, so that is looked up by name.
    level->m_BuildIndex = std::ranges::find(Scenes::BuildOrder(), "PictureSwap") - Scenes::BuildOrder().begin();
    button->onClick.Listen(level, &LevelManager::OnClick);
  }
}

TEST(PictureSwap, ALevelScreenStoresEachStatusOnceAndOpensTheGame) {
  // The scene must be registered before it can be opened by name.
  Scenes::Register("PictureSwapLevels", BuildLevelScreen);
  Driver app;
  app.Open("PictureSwapLevels");
  EXPECT_EQ(Store::GetString("status1"), "unlocked");
  EXPECT_EQ(Store::GetString("status2"), "locked");
  EXPECT_FALSE(app.IsShown("Leave"));
  app.Press(Key::Back);
  EXPECT_TRUE(app.IsShown("Leave"));
  app.Tap("4x3");
  app.Wait(3);
  Solve(app);

  app.Open("PictureSwapLevels");
  // Opening the screen again must not write the first statuses over the stored ones, or this would
  // be "locked" once more.
  EXPECT_EQ(Store::GetString("status2"), "unlocked");
  EXPECT_EQ(Store::GetString("play1"), "played");
  EXPECT_EQ(Store::GetString("play2"), "notplayed");
}

}  // namespace
}  // namespace dawdle::picture_swap
