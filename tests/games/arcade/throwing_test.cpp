/*
 * Throws balloons and darts by swiping and checks where they land, what is left behind and when
 * the hint appears. ThrowAt is the common step: it drags to a world point, then waits long enough
 * for the flight to end. The tests then look for splashes, for popped balloons or for darts stuck
 * in the booth.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/throwing/balloon_throw.h"
#include "games/arcade/throwing/darts.h"

namespace dawdle::throwing {
namespace {

/// Swipes from what waits to be thrown up to a point of the wall.
void ThrowAt(Driver& app, Vec3 point) {
  app.Drag("Spot", Spot::World(point), 0.2f);
  app.Wait(0.7f);
}

TEST(BalloonThrow, ASwipeSplashesTheWallWhereItPointedAndATapThrowsNothing) {
  Driver app;
  app.Open("BalloonThrow");
  app.Tap({0.5, 0.5});
  app.Wait(1);
  EXPECT_FALSE(app.IsShown("Splash"));

  // Read before the throw, while the balloon that will make the splash is still the one waiting.
  const Color color = kit::MaterialOf(Scene::Find("Skin")).color;
  ThrowAt(app, {1.5f, 2, 0});
  const Ref<Object> splash = Scene::Find("Splash");
  ASSERT_TRUE(splash);
  EXPECT_LT(Distance(Vec2(splash->position()), Vec2(1.5f, 2)), 0.6f);
  EXPECT_EQ(splash->Get<SpriteRenderer>()->color, color);
  EXPECT_EQ(Scene::FindAll<SwipeScript_PaperThrow>().size(), 1u);
  EXPECT_TRUE(app.Heard());
}

TEST(BalloonThrow, OldSplashesStayOnTheWallWithoutPilingUpAsObjects) {
  Driver app;
  app.Open("BalloonThrow");
  ThrowAt(app, {1.5f, 2, 0});
  // Place and colour are noted now, because the splash will no longer exist as an object when the
  // picture is sampled.
  const Vec2 where = Camera::Main()->WorldToViewport(Scene::Find("Splash")->position());
  const Color color = Scene::Find("Splash")->Get<SpriteRenderer>()->color;
  // Thrown well away from the first splash, so that none of them paints over the sampled spot.
  for (int i = 0; i < 20; ++i) ThrowAt(app, {-2, -1, 0});
  EXPECT_EQ(ObjectsNamed("Splash").size(), DryingPaint::kMostWet);
  const Color shown = app.Picture(false)->Sample(where);
  EXPECT_LT(Distance(Vec3(shown.r, shown.g, shown.b), Vec3(color.r, color.g, color.b)), 0.1f);
}

TEST(Darts, EachGameShowsItsHintOnlyOnce) {
  Driver app;
  // The same driver serves both rounds, so what the games stored in the first is still there in
  // the second.
  for (const bool first : {true, false}) {
    for (const char* scene : {"Darts", "BalloonThrow"}) {
      app.Open(scene);
      EXPECT_EQ(app.IsShown("Hand"), first) << scene;
      app.Tap({0.5, 0.5});
      EXPECT_FALSE(app.IsShown("Hand")) << scene;
    }
  }
}

TEST(Darts, TwelveSwipesFromAnywhereOnTheDartPopTheTwelveBalloonsTheyAimAtAndTheGameStartsOver) {
  Driver app;
  app.Open("Darts");
  for (int left = 12; left > 0; --left) {
    ASSERT_EQ(std::ssize(Scene::FindAllWithTag("bloon")), left);
    EXPECT_FALSE(app.IsShown("Celebration"));
    // A finger takes the dart by its barrel or its flights, not by its point.
    const Ref<Object> aimed = Scene::FindWithTag("bloon");
    // The grips take turns: 12 left gives 0.77, 11 gives 0.84, 10 gives 0.8.
    const double grip = std::array{0.77, 0.8, 0.84}.at(left % 3);
    app.Drag({0.5, grip}, Spot::World(aimed->position()), 0.2f);
    app.Wait(0.7f);
    // The reference turns false when its object is destroyed, so this proves that the very balloon
    // aimed at has popped, not some other.
    EXPECT_FALSE(aimed) << left << " left, from " << grip;
  }
  app.Wait(2);
  EXPECT_TRUE(app.HasText("All popped!"));
  app.Wait(1);
  EXPECT_EQ(Scene::FindAllWithTag("bloon").size(), 12u);
}

TEST(Darts, AFlickThrowsNothingAndMissesStickInTheBoardUpToABoardful) {
  Driver app;
  app.Open("Darts");
  const auto stuck = [] { return Scene::Find("Booth")->GetAllInChildren<Swipe_DartThrow>().size(); };
  // The same kind of swipe as in ThrowAt, but in 0.04 seconds instead of 0.2, which is too quick
  // to count as a throw.
  app.Drag("Spot", {0.5, 0.6}, 0.04f);
  app.Wait(1);
  EXPECT_EQ(stuck(), 0u);
  ThrowAt(app, {0, -1.5f, 0});
  app.Wait(3);
  EXPECT_EQ(stuck(), 1u);
  // Nineteen misses by now, of which the board keeps no more than its limit.
  for (int i = 0; i < 18; ++i) ThrowAt(app, {0, -1.5f, 0});
  EXPECT_EQ(stuck(), DartRack::kMostDarts);
}

}  // namespace
}  // namespace dawdle::throwing
