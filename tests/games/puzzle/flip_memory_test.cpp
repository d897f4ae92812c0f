/*
 * Plays the memory game with knowledge of the tags, first making a mismatch and then finding all
 * the pairs. The blocks are sorted by tag, so positions 0 and 1 match, as do 2 and 3, and so on.
 * The same blocks stay through a new deal, with their tags dealt afresh.
 */
#include "games/puzzle/flip_memory/flip_memory.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::flip_memory {
namespace {

std::vector<Ref<FlipBlock>> BlocksInPairs() {
  auto blocks = Scene::FindAll<FlipBlock>();
  std::ranges::stable_sort(blocks, {}, [](Ref<FlipBlock> block) { return block->myTag; });
  return blocks;
}

// The item lies upside down when its face is showing.
bool FaceUp(Ref<FlipBlock> block) { return block->flipItem->up().y < 0; }

TEST(FlipMemory, AMismatchTurnsBackAndNinePairsBringANewDeal) {
  Driver app;
  app.Open("FlipMemory");
  app.Wait(11);
  const auto blocks = BlocksInPairs();
  // The second tap hits a block that is already open and the last comes while two are open.
  // Neither counts, which leaves two.
  for (const int tapped : {0, 0, 2, 4}) app.Tap(blocks.at(tapped)->object());
  app.Wait(0.6f);
  EXPECT_TRUE(app.HasText("2"));
  EXPECT_EQ(std::ranges::count_if(blocks, FaceUp), 2);
  app.Wait(1);
  EXPECT_EQ(std::ranges::count_if(blocks, FaceUp), 0);

  for (const Ref<FlipBlock>& block : blocks) app.Tap(block->object());
  app.Wait(1);
  // Eighteen taps on top of the first two, made without waiting for a pair to settle.
  EXPECT_TRUE(app.HasText("20"));
  EXPECT_TRUE(std::ranges::all_of(blocks, FaceUp));
  app.Wait(2);
  EXPECT_TRUE(app.HasText("0"));
  EXPECT_EQ(std::ranges::count_if(blocks, FaceUp), 0);
  // With new tags the same blocks sort into another order.
  EXPECT_NE(BlocksInPairs(), blocks);
  app.Tap("Block 17");
  EXPECT_TRUE(app.HasText("1"));
}

}  // namespace
}  // namespace dawdle::flip_memory
