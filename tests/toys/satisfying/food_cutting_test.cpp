/*
 * Plays two cutting toys through simulated touches and checks both their public fields and the
 * objects in the scene. The slicer test follows one run from the first cut to the scene load after
 * the last slice. The cutter tests hold a finger down until the food changes, or slide it onto a
 * button before lifting it.
 */
#include "toys/satisfying/food_cutting/food_cutting.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::food_cutting {
namespace {

TEST(KnifeSlicer, FastTapsCutOneSliceAtATimeAndTheEndComesOnce) {
  Driver app;
  app.Open("KnifeSlicer");
  app.Wait(0.5f);
  const auto knife = Scene::Find<KnifeManager>();
  const int slices = static_cast<int>(knife->fruit.size());
  ASSERT_GE(slices, 3);

  // No time passes between these taps by request, so they fall into one cut: the index goes from 0
  // to 1, not to 4.
  for (int tap = 0; tap < 4; ++tap) app.Tap("Slice");
  app.Wait(0.4f);
  EXPECT_EQ(knife->fruitPieceIndex, 1);
  EXPECT_FALSE(knife->fruit[0]->Get<RigidBody>()->isKinematic);
  EXPECT_TRUE(knife->fruit[1]->Get<RigidBody>()->isKinematic);
  EXPECT_NEAR(knife->object()->position().z, knife->knifeOffset[1], 1e-4f);

  while (knife->fruitPieceIndex < slices - 1) {
    app.Tap("Slice");
    app.Wait(0.35f);
  }
  // Read before the burst, so the six taps and the single later one must together add exactly one
  // load.
  const int loads = Scenes::LoadCount();
  for (int tap = 0; tap < 6; ++tap) app.Tap("Slice");
  EXPECT_EQ(knife->fruitPieceIndex, slices - 1) << "never past the last slice";
  app.Wait(0.5f);
  EXPECT_FALSE(knife->fruit.back()->Get<RigidBody>()->isKinematic);
  app.Tap("Slice");
  app.Wait(2);
  EXPECT_EQ(Scenes::LoadCount(), loads + 1);
  EXPECT_EQ(Scene::Find<KnifeManager>()->fruitPieceIndex, 0);
}

int Named(std::string_view name) {
  int found = 0;
  Scene::Visit([&](Object& object) { found += object.name == name; });
  return found;
}

TEST(BladeCutter, AFoodOfNSlicesGivesNLessOnePiecesAndThenTheOtherFood) {
  Driver app;
  app.Open("BladeCutter");
  app.Wait(0.5f);
  const auto blade = Scene::Find<Orvek_PiecesCollisionDetector>();
  app.Down(0, Spot(0.6, 0.35));
  ASSERT_TRUE(app.WaitUntil([&] { return blade->activeModel == 1; }, 8));
  app.Up(0);
  // A food of 8 slices would leave 7 rounds. The count is back at 0 because the next food has
  // begun.
  EXPECT_EQ(Named("Carrot Round"), blade->carrotPiecesNum - 1);
  EXPECT_EQ(blade->count, 0);
  EXPECT_FALSE(Scene::Find("Carrot"));
}

TEST(BladeCutter, AReleaseOverAButtonLeavesTheKnivesSpinning) {
  Driver app;
  app.Open("BladeCutter");
  app.Wait(0.5f);
  const auto spin = Scene::Find("Rotor")->Get<TweenController>();
  app.Down(0, Spot(0.6, 0.35));
  app.Move(0, "Knife", 0.2f);
  app.Up(0);
  app.Wait(0.3f);
  EXPECT_TRUE(spin->enabled());
  EXPECT_TRUE(app.IsShown("Big Knife")) << "a release is no click";
  // A plain tap on the starting spot does stop the rotor, so the release above was harmless
  // because of where it ended.
  app.Tap(Spot(0.6, 0.35));
  EXPECT_FALSE(spin->enabled());
}

}  // namespace
}  // namespace dawdle::food_cutting
