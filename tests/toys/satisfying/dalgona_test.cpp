/*
 * Traces and scrapes candies with the needle in the DalgonaFlat and DalgonaLayered scenes and
 * checks sides, cracks, lives, sounds and which candy comes next. The fixture moves the finger in
 * small steps, as one long jump could pass over edges the needle should touch. TakeNeedle must
 * come before MoveTo, because it presses on the tip and records where the finger starts. Tests
 * write the stored candy number before opening a scene when they depend on which candy appears.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/satisfying/dalgona/dalgona_props.h"

namespace dawdle::dalgona {
namespace {

class Dalgona : public testing::Test {
 protected:
  void TakeNeedle() { app.Down(0, Spot::World(_finger = Scene::Find("Tip")->position())); }
  /// To a point measured from the middle of the candy.
  void MoveTo(Vec2 point, float step = 0.07f) {
    // Only x and y come from the point; z stays at the finger's depth. MoveTowards stops exactly
    // on its target, so the exact comparison ends the loop: a distance of 0.2 at step 0.07 takes
    // moves of 0.07, 0.07 and 0.06.
    const Vec3 target(Vec2(kCandyCenter) + point, _finger.z);
    while (_finger != target) app.Move(0, Spot::World(_finger = MoveTowards(_finger, target, step)));
  }
  static Ref<NeedleController> needle() { return Scene::Find<NeedleController>(); }

  Driver app;
  Vec3 _finger;
};

TEST_F(Dalgona, TracingEachBiscuitFreesItAndTheLastLeadsBackToTheFirst) {
  // There are five biscuits, so 99 is out of range, and the scene is expected to fall back to the
  // star.
  Store::SetInt("DalgonaCandy", 99);
  app.Open("DalgonaFlat");
  for (const auto& [name, stamp] : {std::pair("Star Biscuit", Stamp::Star),
                                    {"Heart Biscuit", Stamp::Heart},
                                    {"Cat Biscuit", Stamp::Cat},
                                    {"Triangle Biscuit", Stamp::Triangle},
                                    {"Flower Biscuit", Stamp::Flower}}) {
    ASSERT_TRUE(app.IsShown(name));
    kit::Outline groove = StampOutline(stamp);
    // Starts the outline at its lowest point without changing its order. Repeating that point at
    // the end closes the loop; without it the last edge would never be traced.
    std::ranges::rotate(groove, std::ranges::min_element(groove, {}, &Vec2::y));
    groove.push_back(groove.front());
    TakeNeedle();
    for (const Vec2 point : groove) MoveTo(point);
    app.Up(0);
    EXPECT_EQ(needle()->cracks(), 0) << name;
    ASSERT_TRUE(app.HasText("Perfect!")) << name << ": " << needle()->sidesDone();
    EXPECT_TRUE(app.Heard());
    app.Wait(4.1f);
  }
  EXPECT_TRUE(app.IsShown("Star Biscuit"));
}

TEST_F(Dalgona, ASideCountsOnceAndThreeCracksBringTheSameBiscuitBack) {
  Store::SetInt("DalgonaCandy", 3);
  app.Open("DalgonaFlat");
  TakeNeedle();
  // Eight strokes over the same stretch of the lower edge must still count as one side.
  for (int pass = 0; pass < 8; ++pass) {
    MoveTo({0, -0.9f});
    MoveTo({0, -0.5f});
  }
  EXPECT_EQ(needle()->sidesDone(), 1);
  // Drives the needle from the lower edge into the middle of the biscuit, which is enough to reach
  // the third crack.
  MoveTo({0, 0.2f});
  app.Up(0);
  EXPECT_TRUE(app.HasText("It cracked!"));
  app.Wait(4.1f);
  EXPECT_TRUE(app.IsShown("Triangle Biscuit"));
  EXPECT_EQ(needle()->cracks(), 0);
}

TEST_F(Dalgona, ARoughPassRoundTheBiscuitStaysUnderTheUsualLoudness) {
  app.Open("DalgonaFlat");
  // The result is dropped on purpose: this clears the peak so far, so the later reading covers
  // only the pass below.
  Audio::TakePeak();
  TakeNeedle();
  // 48 steps of 7.5 degrees make a full circle, and the extra one closes it. With sine for x and
  // minus cosine for y it starts at the bottom.
  for (int step = 0; step <= 48; ++step) {
    const float angle = glm::radians(7.5f * step);
    MoveTo(0.7f * Vec2(std::sin(angle), -std::cos(angle)));
  }
  app.Up(0);
  EXPECT_LT(Audio::TakePeak(), 0.6f) << "pieces break over the sides' crunches and the rubbing";
}

TEST_F(Dalgona, EachLayeredCandyCanBeScrapedFreeWithoutLosingALife) {
  app.Open("DalgonaLayered");
  // The pieces that snap away do so in more than one take.
  std::vector<AudioClip> snaps;
  // Runs after every frame, because a snap can start and finish between two moves. The hook has to
  // call frame() itself or the game would not advance.
  app.aroundFrame = [&](const std::function<void()>& frame) {
    frame();
    const Ref<Object> snap = Scene::Find("Snap");
    const Ref<AudioSource> source = snap ? snap->Get<AudioSource>() : Ref<AudioSource>();
    if (source && source->isPlaying() && std::ranges::find(snaps, source->clip) == snaps.end())
      snaps.push_back(source->clip);
  };
  for (int model = 0; model < 3; ++model) {
    app.Tap(fmt::format("Candy {}", model));
    app.Wait(0.2f);
    const Ref<DalgonaCandy> candy = DalgonaCandy::Instance;
    TakeNeedle();
    for (int lap = 0; lap < 16 && !candy->gameend; ++lap) {
      for (int angle = -75; angle < 285 && !candy->gameend; angle += 5) {
        // Ever closer to the shape, keeping just outside it.
        const kit::Outline shape = StampOutline(std::array{Stamp::Heart, Stamp::Star, Stamp::Flower}[model]);
        // The integer division comes first, so the radius shrinks every third lap: 1.15 for laps 0
        // to 2, then 0.93 for laps 3 to 5. The loop below widens it again wherever it would come
        // too close to the shape.
        float radius = 1.15f - lap / 3 * 0.22f;
        while (kit::outline::SignedDistance(shape, Polar(angle, radius / 0.78f)) < 0.05f) radius += 0.02f;
        MoveTo(Polar(angle, radius), 0.12f);
      }
    }
    app.Up(0);
    ASSERT_TRUE(candy->gameend) << model;
    EXPECT_NEAR(StaticDecals::fracturecount, std::ssize(candy->Fractures) - 15, 2);
    // Still three lives, so the whole scrape never touched the shape.
    EXPECT_EQ(ModelSwitch::Instance->Count, 3);
    EXPECT_TRUE(app.WaitUntil([&] { return !candy; }, 3.1f));
    EXPECT_EQ(Store::GetInt("DalgonaCount"), model);
  }
  // The hook refers to a local vector, while the driver belongs to the fixture and outlives it, so
  // the hook is removed before the test ends.
  app.aroundFrame = {};
  EXPECT_GT(snaps.size(), 1u);
}

TEST_F(Dalgona, EachHitOnTheShapeCostsOneLifeAndAVisitStartsAfresh) {
  Store::SetInt("DalgonaCount", -1);
  auto stab = [&] {
    TakeNeedle();
    MoveTo({0, -0.2f});
    app.Up(0);
  };
  app.Open("DalgonaLayered");
  EXPECT_TRUE(app.IsShown("Strawberry"));
  stab();
  // A life was lost just before this reload. The 2 expected after the next stab shows that the
  // visit began again with three.
  app.Open("DalgonaLayered");
  const Ref<DalgonaCandy> candy = DalgonaCandy::Instance;
  stab();
  EXPECT_TRUE(app.HasText("2"));
  EXPECT_TRUE(app.IsShown("Crack 1"));
  EXPECT_FALSE(app.IsShown("Crack 2"));
  stab();
  stab();
  // The third stab of this visit uses up the last life: the candy is destroyed and the counter
  // reads 3 again.
  EXPECT_FALSE(candy);
  EXPECT_TRUE(app.HasText("3"));
}

}  // namespace
}  // namespace dawdle::dalgona
