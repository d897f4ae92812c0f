/*
 * Exercises the BarCutter and Saw toys by dragging their tools and, for cases that are hard to
 * reach by touch, by setting counters or placing colliders directly. The bar tests compare the
 * cutter's counters with the number of objects carrying each tag, since cutting and refilling both
 * change those tags. The saw tests follow the chain from a stroke, through the collision detector
 * that counts pieces, to the controller that brings a new plank. After a direct change a test runs
 * some frames, so that the game can react to it.
 */
#include "toys/satisfying/cutting/cutting.h"

#include <gtest/gtest.h>

#include <set>

#include "drive/driver.h"

namespace dawdle::cutting {
namespace {

int Tagged(const char* tag) {
  int found = 0;
  // Adding the comparison adds 1 for a match and 0 otherwise.
  Scene::Visit([&](Object& object) { found += object.tag == tag; });
  return found;
}

TEST(BarCutter, EachBarCountsOnceHoweverOftenTheBladeMeetsIt) {
  Driver app;
  app.Open("BarCutter");
  app.Wait(0.5f);
  const auto cutter = CutterController::Instance;
  app.Down(0, "Cutter");
  app.Move(0, Spot(0.5, 0.55), 0.6f);  // Into the first rows,
  app.Move(0, Spot(0.5, 0.8), 0.5f);   // back out through the fallen bars,
  app.Move(0, Spot(0.5, 0.55), 0.5f);  // and in again.
  app.Up(0);
  app.Frames(2);
  const int standing = Tagged(kFrontBarsTag);
  EXPECT_GT(cutter->count, 0);
  EXPECT_LT(standing, OuterBarsMovement::kFullSet);
  // Every bar is either still standing or counted. If the blade counted a fallen bar again on its
  // way back, the sum would exceed the full set.
  EXPECT_EQ(cutter->count + standing, OuterBarsMovement::kFullSet);
  EXPECT_EQ(Tagged(kOuterBarsTag), 0) << "no refill yet";
}

TEST(BarCutter, FrontBarsRefillAtExactlySixtyFourAndOuterBarsAtSixtyFourOrMore) {
  Driver app;
  app.Open("BarCutter");
  app.Frames(2);
  const auto cutter = CutterController::Instance;
  // One past the exact number: the front counter must stay at 65 and bring no refill, whereas the
  // outer counter below is set to 70 and does refill.
  cutter->count = 65;
  app.Frames(2);
  EXPECT_EQ(Tagged(kOuterBarsTag), 0);
  EXPECT_EQ(cutter->count, 65);

  cutter->count = 64;
  app.Frames(1);
  EXPECT_EQ(cutter->count, 0);
  EXPECT_EQ(Tagged(kOuterBarsTag), 64);
  cutter->outerBarCount = 70;
  app.Frames(1);
  EXPECT_EQ(cutter->outerBarCount, 0);
  // The second refill adds 64 to the 64 already there, since none of the first has been cut.
  EXPECT_EQ(Tagged(kOuterBarsTag), 128);
  app.Wait(2.2f);
  for (const auto& refill : Scene::FindAll<OuterBarsMovement>()) {
    EXPECT_NEAR(refill->bars->localPosition().z, OuterBarsMovement::kRestZ, 1e-3f);
  }
}

TEST(BarCutter, AnEmptiedHolderGoesAndTheCutBarsGoAfterFourSeconds) {
  Driver app;
  app.Open("BarCutter");
  app.Wait(0.3f);
  app.Drag("Cutter", Spot(0.5, 0.2), 1.2f);
  app.Frames(1);
  ASSERT_EQ(Tagged(kFrontBarsTag), 0);
  // The holder has lost its front bars but still has the cut ones as children. It may go only
  // after those have reached kLifetime.
  const Ref<Object> holder = Scene::Find("Crayons/Crayons Holder");
  ASSERT_TRUE(holder);
  EXPECT_GT(holder->childCount(), 0) << "the cut bars are still falling";
  app.Wait(CutterController::kLifetime + 0.2f);
  EXPECT_FALSE(holder);
}

TEST(Saw, ASawHeldStillRaisesNothingAndAStrokeSinksIt) {
  Driver app;
  app.Open("Saw");
  app.Wait(0.3f);
  const Ref<Object> saw = Scene::Find("Saw Rig/Saw");
  const float resting = saw->position().y;
  app.Down(0, Spot(0.42, 0.52));
  app.Wait(0.5f);
  // Compared for equality up to float rounding, so even a slow sink under a resting finger would
  // fail.
  EXPECT_FLOAT_EQ(saw->position().y, resting);
  EXPECT_FALSE(app.Heard());
  app.Move(0, Spot(0.32, 0.49), 0.2f);
  app.Frames(2);
  // Asks for more than five sink steps, which a single frame's movement could not be mistaken for.
  EXPECT_LT(saw->position().y, resting - 5 * SawMovement::kSink);
  EXPECT_TRUE(app.Heard());
  app.Up(0);
  app.Frames(2);
  EXPECT_FALSE(Scene::Find<SawMovement>()->cuttingSound->isPlaying()) << "the rasp stops with the finger";
}

TEST(Saw, EachCutStartsTheRaspSomewhereElseInItsStrokes) {
  Driver app;
  app.Open("Saw");
  app.Wait(0.3f);
  const Ref<AudioSource> rasp = Scene::Find<SawMovement>()->cuttingSound;
  std::set<int> starts;
  int heard = 0;
  for (int cut = 0; cut < 12; ++cut) {
    app.Down(0, Spot(0.42, 0.52));
    app.Move(0, Spot(0.32, 0.49), 0.1f);
    app.Move(0, Spot(0.42, 0.52), 0.1f);
    // Where the rasp is after about as long as the stroke says where it began. A cut through the plank rests the saw
    // for a while.
    if (rasp->isPlaying()) {
      ++heard;
      starts.insert(rasp->samplePosition() / (kSampleRate / 10));
    }
    app.Up(0);
    app.Wait(0.5f);
  }
  // Cuts with a silent rasp are skipped above, so this makes sure enough of the twelve were heard
  // for the variety check to mean something.
  EXPECT_GT(heard, 5);
  EXPECT_GT(starts.size(), 3u);
}

TEST(Saw, ABottomContactWithNoPieceLeftStillLiftsAndResetsTheSaw) {
  Driver app;
  app.Open("Saw");
  app.Wait(0.3f);
  const auto detector = Scene::Find<SawCollisionDetector_Orvek>();
  // Swaps in a parent without children, so the detector has no piece to drop when it meets the
  // bottom.
  detector->woodPiecesParent = Scene::Find("Saw_Activity")->Create("Empty Plank");
  const Ref<Object> saw = detector->multiSetComponent->object();
  // Lowers the saw first, so that finding it at kLifted.y later proves it was lifted.
  saw->SetLocalPosition(saw->localPosition() - Vec3(0, 0.2f, 0));
  const Ref<Object> edge = detector->object();
  // Placed at the detector's own position, the collider overlaps it at once and no sawing is
  // needed to reach the bottom.
  Scene::Find("Saw_Activity")->Create("Final Collider", edge->position())->Add<BoxCollider>(Vec3(0.1f));
  app.Frames(2);
  EXPECT_EQ(detector->count, 0);
  EXPECT_FALSE(detector->multiSetComponent->enabled());
  app.Wait(1.1f);
  EXPECT_TRUE(detector->multiSetComponent->enabled());
  EXPECT_NEAR(saw->localPosition().y, SawCollisionDetector_Orvek::kLifted.y, 1e-4f);
}

TEST(Saw, ThePlankChangeWaitsWhileTheFingerIsOnAButton) {
  Driver app;
  app.Open("Saw");
  app.Wait(0.3f);
  const auto game = Scene::Find<SawGameController_Orvek>();
  const Ref<Object> plank = game->sawCollisionDetectorOrvek->woodPiecesParent;
  app.Down(0, "Settings");
  // Reports the plank as used up while the finger rests on the button, so only that finger can be
  // holding back the change.
  game->sawCollisionDetectorOrvek->count = SawGameController_Orvek::kPieces;
  app.Wait(0.5f);
  EXPECT_FALSE(game->check);
  // Moves off the button before lifting, so the release does not press Settings.
  app.Move(0, Spot(0.5, 0.5));
  app.Up(0);
  app.Frames(2);
  EXPECT_TRUE(game->check);
  EXPECT_FALSE(game->sawCollisionDetectorOrvek->multiSetComponent->enabled()) << "the saw is held off";
  app.Wait(3.2f);
  // The old Ref goes false when its plank is destroyed; the detector must by then point at a fresh
  // one, resting at woodEndPos.
  EXPECT_FALSE(plank);
  EXPECT_FALSE(game->check);
  EXPECT_EQ(game->sawCollisionDetectorOrvek->count, 0);
  EXPECT_TRUE(game->sawCollisionDetectorOrvek->multiSetComponent->enabled());
  const Ref<Object> fresh = game->sawCollisionDetectorOrvek->woodPiecesParent;
  EXPECT_NEAR(glm::distance(fresh->position(), game->woodEndPos), 0, 1e-3f);
  EXPECT_EQ(fresh->parent()->name, "Saw_Activity");
}

}  // namespace
}  // namespace dawdle::cutting
