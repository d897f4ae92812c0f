/*
 * Plays the block tower by dragging over columns of coloured blocks, and checks score, refill,
 * countdown, invaders and the restart. Link recolours a column before dragging, so the length of a
 * chain never depends on the colours dealt. It needs a complete tower at rest, which is why
 * opening the game and linking both end with a wait. ExpectWholeTower then confirms that the
 * refill has restored that condition.
 */
#include <gtest/gtest.h>

#include <set>

#include "drive/driver.h"
#include "games/arcade/block_tower/block_manager.h"
#include "platform/clients/stand_in_ads.h"
#include "platform/core/assets.h"

namespace dawdle::block_tower {
namespace {

Ref<BlockManager> Game() { return Scene::Find<BlockManager>(); }

// Empty if no block lies within 0.2 of the cell. Link uses the result unchecked and so relies on a
// full column.
Ref<BlockPuzzle> BlockAt(Vec3 cell) {
  for (const Ref<Object>& block : Game()->blocks) {
    if (Distance(block->position(), cell) < 0.2f) return block->Get<BlockPuzzle>();
  }
  return {};
}

/// Every cell of the ring is filled six high, by a block that stands still and exactly in its column.
void ExpectWholeTower() {
  std::set<std::array<float, 3>> cells;
  for (const Ref<Object>& block : Game()->blocks) {
    const Vec3 at = block->position(), cell = glm::round(at);
    // The columns must match exactly, as an error here would add up over refills. Only the height
    // gets a tolerance, for blocks resting on one another.
    ASSERT_EQ(Vec2(at.x, at.z), Vec2(cell.x, cell.z));
    ASSERT_NEAR(at.y, Clamp(cell.y, 1, 6), 0.05f);
    ASSERT_TRUE(block->Get<RigidBody>()->sleeping());
    cells.insert({cell.x, cell.y, cell.z});
  }
  // Six layers of 20 cells. Two blocks in the same cell are counted once in the set, so an overlap
  // shows up as a number below 120.
  EXPECT_EQ(cells.size(), 120u);
}

class BlockTower : public testing::Test {
 protected:
  explicit BlockTower(DriverOptions options = {}) : app(std::move(options)) {}

  void Open() {
    app.Open("BlockTower");
    app.Wait(3);
  }
  /// Drags up a column of the face in front, having given its lowest `matching` blocks one colour.
  void Link(int matching, int touched) {
    const Quat turn = Game()->object()->rotation();
    // The offset turns with the tower, so the column is always in the face towards the camera.
    // Unturned, the foot is (1, 1, -2) and the finger touches it at z -2.48, just inside the
    // block's front.
    const Vec3 foot = Vec3(0.5f, 1, 0.5f) + turn * Vec3(0.5f, 0, -2.5f), face = turn * kBack * 0.48f;
    for (int i = 0; i < 6; ++i) BlockAt(foot + kUp * i)->blockColor = i < matching ? "Red" : "Blue";
    app.Drag(Spot::World(foot + face), Spot::World(foot + face + kUp * (touched - 1)));
    app.Wait(3);
  }
  void RunOutOfTime() {
    Game()->countdown = 1;
    app.Wait(1.5f);
  }

  Driver app;
};

TEST_F(BlockTower, ChainsScoreOnEveryFaceAndTheTowerRefillsExactly) {
  Open();
  ExpectWholeTower();
  const struct {
    int matching, touched, score, side;
  } rounds[] = {{1, 2, 0, 1}, {2, 2, 40, 2}, {3, 5, 130, 3}, {6, 6, 490, 4}, {6, 6, 850, 1}, {5, 5, 1100, 2}};
  for (const auto& round : rounds) {
    ASSERT_EQ(Game()->cubeSide, round.side);
    Link(round.matching, round.touched);
    EXPECT_EQ(Game()->score, round.score);
    ExpectWholeTower();
    app.Drag({0.1, 0.24}, {0.6, 0.24});
    app.Wait(0.5f);
    for (const Ref<Object>& block : Game()->blocks) {
      // Turning also changes which blocks are solid: those of the side now in front are opaque,
      // the rest fade to 0.4.
      ASSERT_EQ(kit::MaterialOf(block).color.a, Game()->IsBlockInSide(block) ? 1 : 0.4f);
    }
  }
  EXPECT_TRUE(app.HasText("1,100"));
  // The last drag turned side 2 to side 3. A tap on the left turns the tower one step back.
  app.Tap({0.1, 0.24});
  EXPECT_EQ(Game()->cubeSide, 2);
}

TEST_F(BlockTower, TheCountdownEndsTheGameAndOnlyABetterScoreIsNew) {
  Store::SetInt("HighScore", -7);
  Open();
  Link(2, 2);
  EXPECT_TRUE(app.HasText("01:34")) << app.State();
  ASSERT_TRUE(app.WaitUntil([&] { return Game()->paused; }, 95));
  app.Wait(0.5f);
  EXPECT_TRUE(app.HasText("00:00") && app.HasText("New High Score"));
  EXPECT_EQ(Store::GetInt("HighScore"), 40);

  app.Tap("Play again");
  app.Wait(3);
  // Scores 40 again, which only equals the record and so must not be announced as new.
  Link(2, 2);
  RunOutOfTime();
  EXPECT_TRUE(app.HasText("High Score"));
  app.Tap("Play again");
  app.Wait(1.8f);
  EXPECT_TRUE(app.HasText("Loading..."));
  app.Wait(0.4f);
  EXPECT_TRUE(app.HasText("READY!"));
  app.Tap("Home");
  app.Wait(3);
  // Leaving during the countdown to a new game must still give the next scene ordinary gravity.
  EXPECT_EQ(Physics::gravity().y, -9.81f);
}

TEST_F(BlockTower, InvadersClimbAndAreKnockedOffByNewBlocks) {
  Open();
  for (int i = 0; i < 6; ++i) Game()->NewInvader();
  app.Wait(10);
  for (const Ref<Object>& invader : Game()->invaders) {
    EXPECT_TRUE(invader->Get<Invader>()->climb);
    EXPECT_GT(invader->position().y, 6);
  }
  const Ref<Object> victim = Game()->invaders.at(0);
  // Puts the invader right in front of the column that Link clears, so that the replacement blocks
  // strike it.
  victim->SetPosition({1, victim->position().y, -2.7f});
  Link(2, 2);
  EXPECT_FALSE(victim);
  app.Wait(2);
  ExpectWholeTower();
}

class BlockTowerWithAds : public BlockTower {
 protected:
  BlockTowerWithAds() : BlockTower({.config = ProjectPath("config/all-ads.json")}) {}
};

TEST_F(BlockTowerWithAds, TheRestartGoesOnWhenTheInterstitialFailsToOpen) {
  Store::SetInt("consent", 1);
  Store::SetInt("BlockAdData", 1);
  Open();
  bool asked = false;
  // The assignment is also the return value: it records that an advert was requested and makes
  // showing it fail.
  StandInAds::faults().failShow = [&](AdFormat) { return asked = true; };
  RunOutOfTime();
  app.Tap("Play again");
  app.Wait(2.5f);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(app.HasText("READY!"));
}

}  // namespace
}  // namespace dawdle::block_tower
