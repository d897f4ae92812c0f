/*
 * Plays the vacuum and mirror cleaning scenes with a simulated finger and checks tool movement,
 * trails, progress counts and sounds. Two fixtures open their scene and wait for the camera before
 * a test starts, because touches are aimed at where things appear on screen. The tests then hold
 * the object named Tip, move it over the surface and compare counters taken before and after a
 * further move. Trails are counted as children of a parent object in the scene.
 */
#include "toys/satisfying/cleaning/cleaning.h"

#include <gtest/gtest.h>

#include <set>

#include "drive/driver.h"

namespace dawdle::cleaning {
namespace {

int Trails(std::string_view parent) { return Scene::Find(parent)->childCount(); }

class Vacuum : public testing::Test {
 protected:
  void SetUp() override {
    app.Open(kVacuumScene);
    app.Wait(1.2f);  // The camera slides in.
  }
  Vec3 tip() const { return Scene::Find("Tip")->position(); }

  Driver app;
};

TEST_F(Vacuum, IsHeldInsideItsRectangleWhateverTheFinger) {
  app.Down(0, "Tip");
  app.Move(0, Spot(0.02, 0.1), 0.3f);
  const Vec3 at = Scene::Find("Vacuum")->position();
  // The finger goes near the top left corner. Spot measures y downwards and the world upwards, so
  // a small Spot y ends at kMax.y while a small x ends at kMin.x.
  EXPECT_FLOAT_EQ(at.x, DragDrop2D::kMin.x);
  EXPECT_FLOAT_EQ(at.y, DragDrop2D::kMax.y);
  app.Up(0);
  app.Wait(0.6f);
  EXPECT_EQ(Scene::Find("Vacuum")->position(), at) << "stays where it was let go";
}

TEST_F(Vacuum, LeavingTheRugEndsTheStripeAndComingBackStartsAnother) {
  app.Down(0, "Tip");
  app.Move(0, Spot::World(tip() + Vec3(0, 2, 0)), 0.3f);
  EXPECT_EQ(Trails("Stripes"), 1);
  const auto vacuum = Scene::Find<DragDrop2D>();
  // Requires a stripe of several points first; otherwise finding the list empty after leaving the
  // rug would prove nothing.
  const int points = static_cast<int>(vacuum->linePoints.size());
  EXPECT_GT(points, 5);

  app.Move(0, Spot(0.98, 0.5), 0.2f);  // Off the rug, past the rectangle.
  EXPECT_TRUE(vacuum->linePoints.empty());
  EXPECT_FALSE(vacuum->isDrawLine);
  // The finger has stayed down since the first stripe, so the second one comes from re-entering
  // the rug and not from a new press.
  app.Move(0, Spot(0.5, 0.5), 0.2f);
  EXPECT_EQ(Trails("Stripes"), 2) << "the first stripe stays";
  app.Up(0);
}

TEST_F(Vacuum, HoldingStillAddsNoPointAndEachPieceCountsOnce) {
  const auto progress = Scene::Find<CompleteCheck>();
  app.Down(0, "Tip");
  app.Move(0, Spot::World(tip() + Vec3(0, 1.5f, 0)), 0.3f);
  const auto vacuum = Scene::Find<DragDrop2D>();
  const size_t points = vacuum->linePoints.size();
  // The count must be above zero here, or the later check that it has not changed would pass even
  // if no piece were ever counted.
  const int counted = progress->triggeredObjs;
  EXPECT_GT(counted, 0);
  app.Wait(0.3f);
  EXPECT_EQ(vacuum->linePoints.size(), points);

  app.Move(0, Spot::World(tip() - Vec3(0, 1.5f, 0)), 0.3f);  // Back over what is clean.
  EXPECT_EQ(progress->triggeredObjs, counted);
  app.Up(0);
}

class Mirror : public testing::Test {
 protected:
  void SetUp() override {
    app.Open(kMirrorScene);
    app.Wait(2.2f);  // The camera slides in.
  }
  static Ref<kr_Completecheck> progress() { return Scene::Find<kr_Completecheck>(); }

  Driver app;
};

TEST_F(Mirror, APieceCountsOnceAndTheToolGoesBackWhenLetGo) {
  const Vec3 rest = Scene::Find("Cleaner")->position();
  app.Down(0, "Tip");
  app.Move(0, Spot(0.4, 0.5), 0.3f);
  app.Move(0, Spot(0.4, 0.3), 0.3f);
  app.Wait(0.1f);  // Overlaps are reported in the next step.
  const int counted = progress()->triggeredObjs;
  EXPECT_GT(counted, 5);
  app.Move(0, Spot(0.4, 0.42), 0.3f);  // Back over the same foam.
  EXPECT_EQ(progress()->triggeredObjs, counted);
  app.Up(0);
  // Nothing waits between letting go and this check, so the tool has to be back at its exact
  // resting place at once, without a glide.
  EXPECT_EQ(Scene::Find("Cleaner")->position(), rest);
  EXPECT_EQ(Trails("Trails"), 1);
}

TEST_F(Mirror, EachStrokeOfFoamStartsOnOneOfSeveralTakesOfItsSquishAndAnywhereInItsHiss) {
  const Ref<AudioSource> cream = Scene::Find("cream_s")->Get<AudioSource>();
  const Ref<AudioSource> spray = Scene::Find("VacumSound")->Get<AudioSource>();
  std::vector<AudioClip> heard;
  std::set<int> starts;
  for (int stroke = 0; stroke < 10; ++stroke) {
    app.Down(0, "Tip");
    app.Move(0, Spot(0.4, 0.5), 0.2f);
    EXPECT_TRUE(cream->isPlaying());
    // Keeps one entry per distinct clip, so the size at the end is the number of different takes
    // heard over ten strokes.
    if (std::ranges::find(heard, cream->clip) == heard.end()) heard.push_back(cream->clip);
    // The loop has run about as long as the stroke, so where it is now says where it began.
    ASSERT_TRUE(spray->isPlaying());
    // Divides the position into tenths of a second: a loop standing at 0.37 seconds falls in slot
    // 3. Strokes last equally long, so different slots mean different starting points.
    starts.insert(spray->samplePosition() / (kSampleRate / 10));
    app.Up(0);
    app.Wait(0.3f);
  }
  EXPECT_GT(heard.size(), 1u);
  EXPECT_GT(starts.size(), 3u);
}

TEST_F(Mirror, TheCountStartsOverAtTheLengthOfTheListLessTheRemainder) {
  const auto check = progress();
  check->completeobj.resize(40);
  // With 40 entries and a remainder of 25 the count starts over at 40 - 25 = 15, so it must read
  // below 15 however many pieces the strokes touch.
  check->remaining = 25;
  app.Down(0, "Tip");
  app.Move(0, Spot(0.3, 0.6), 0.3f);
  app.Move(0, Spot(0.3, 0.2), 0.5f);
  app.Move(0, Spot(0.6, 0.2), 0.3f);
  app.Up(0);
  EXPECT_LT(check->triggeredObjs, 15);
  EXPECT_TRUE(app.IsShown("Bottle")) << "the second stage never came";
}

}  // namespace
}  // namespace dawdle::cleaning
