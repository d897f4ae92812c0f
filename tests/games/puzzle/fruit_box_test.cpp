/*
 * Packs the fruit boxes by tapping, in several random layouts, and checks which taps must do
 * nothing. A box has to be brought forward before items of its kind can be packed. The tests
 * follow the progress through a box's wayPointIndex, which goes up as items jump in.
 */
#include "games/puzzle/fruit_box/fruit_box.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::fruit_box {
namespace {

void Choose(Driver& app, const std::string& kind) {
  // The box needs the second to come forward, and item taps before that are too early.
  app.Tap(kind + " box");
  app.Wait(1);
}

int Packed(const std::string& kind) { return Scene::Find(kind + " box")->Get<ItemMatching>()->wayPointIndex; }

TEST(FruitBox, PackingAllFiveBoxesClosesTheLidAndStartsAgain) {
  for (const uint64_t seed : {1, 2, 3}) {
    // A new Driver per seed starts without stored progress, so the first hint is expected again in
    // each round.
    Driver app({.seed = seed});
    app.Open("FruitBox");
    app.Wait(11);
    EXPECT_TRUE(app.IsShown("Box hint"));
    const Ref<Object> lid = Scene::Find("Lid");
    for (const std::string kind : {"Spoon", "Candy", "Oranges", "Cherry", "Cucumber"}) {
      EXPECT_GT(lid->euler().x, 60);
      Choose(app, kind);
      // The item hint belongs to the first box and is gone from the second on.
      EXPECT_EQ(app.IsShown("Item hint"), kind == "Spoon");
      for (const Ref<Object>& item : ObjectsNamed(kind)) {
        app.Tap(item);
        app.Wait(0.5f);
      }
      ASSERT_EQ(Packed(kind), 3) << kind << ", seed " << seed;
      app.Wait(0.7f);
    }
    app.Wait(1.5f);
    // The lid stood open at more than 60 degrees until now and lies flat once the last box is
    // full.
    EXPECT_GT(lid->up().y, 0.99f);
    // The reference turns false when the scene is replaced, which is how the restart shows.
    EXPECT_TRUE(app.WaitUntil([&] { return !lid; }, 4));
    app.Frames(2);
    EXPECT_FALSE(app.IsShown("Box hint"));
  }
}

TEST(FruitBox, OnlyAnItemOfTheForwardBoxJumpsAndOnlyOnce) {
  Driver app;
  app.Open("FruitBox");
  app.Wait(1.2f);
  const Ref<Object> cherry = Scene::Find("Cherry");
  app.Tap(cherry);
  Choose(app, "Candy");
  app.Tap(cherry);
  app.Wait(0.5f);
  // One tap came with no box forward and the other with the wrong one.
  EXPECT_EQ(Packed("Candy") + Packed("Cherry"), 0);

  Choose(app, "Cherry");
  EXPECT_GT(Scene::Find("Candy box")->position().z, 1);
  // Three taps during the jump and one after it must still pack a single item.
  for (int tap = 0; tap < 3; ++tap) app.Tap(cherry);
  app.Wait(0.5f);
  app.Tap(cherry);
  app.Wait(1);
  EXPECT_EQ(Packed("Cherry"), 1);
}

}  // namespace
}  // namespace dawdle::fruit_box
