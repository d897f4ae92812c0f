/*
 * Exercises the slime hub and the small games reached from its bar and menu. Every test starts
 * with the hub open and mostly uses `Choose`, which taps a button and waits until its effect can
 * be checked. Slime tests compare the live mesh with a fresh one to measure dents, while the game
 * tests read counters such as placed pieces, cubes or bubbles left. Several games are also checked
 * for starting over once they are finished.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/satisfying/slime/hub.h"
#include "toys/satisfying/slime/props.h"
#include "toys/satisfying/slime/side_games.h"

namespace dawdle::slime {
namespace {

class SlimeTest : public testing::Test {
 protected:
  SlimeTest() { app.Open("SlimeHub"); }

  /// Infinite if any vertex is not a number.
  static float DeepestDent() {
    // The rest shape is built anew for each call and compared index by index, so both meshes must
    // keep the same vertex order.
    const MeshPtr rest = SlimeMesh(), now = Scene::Find("Slime")->Get<MeshRenderer>()->mesh;
    float deepest = 0;
    for (size_t i = 0; i < rest->positions.size(); ++i) {
      const float moved = Distance(rest->positions[i], now->positions[i]);
      // `std::max` would drop a NaN, as every comparison with it is false. Turning it into
      // infinity keeps it visible.
      deepest = std::max(deepest, std::isnan(moved) ? kInfinity : moved);
    }
    return deepest;
  }
  void Choose(const Spot& button) {
    app.Tap(button);
    app.Wait(0.6f);
  }

  Driver app;
};

TEST_F(SlimeTest, EveryPresetDentsSoundsAndHeals) {
  for (const Slime& preset : SlimePresets()) {
    SCOPED_TRACE(preset.name);
    // The preset list scrolls, so the button is brought into view before it is tapped.
    Scene::Find("Presets")->Get<ScrollView>()->Reveal(Scene::Find(preset.name)->Get<UiRect>());
    Choose(preset.name);
    EXPECT_EQ(Scene::Find<Jellyfier>()->bounceSpeed, preset.bounceSpeed);
    app.Wait(10);
    // After ten seconds without a touch, whatever dent the preset before left must be gone. This
    // also gives the next checks a flat start.
    EXPECT_LT(DeepestDent(), 0.05f);
    app.Heard();
    app.Down(0, {0.3, 0.4});
    app.Frames(5);
    EXPECT_GT(DeepestDent(), 0.2f);
    app.Down(1, {0.7, 0.5});
    app.Wait(2);
    // Two fingers held for two seconds may push deep, but the dent must stay bounded.
    EXPECT_LT(DeepestDent(), 2.5f);
    EXPECT_TRUE(app.Heard());
    app.Up(0), app.Up(1);
    app.Frames(1);
    EXPECT_FALSE(Scene::Find<Raycaster>()->playingSound);
  }
}

TEST_F(SlimeTest, APressRightOnAVertexStaysFinite) {
  const Press bare{.pressure = 5, .targetElevation = 0.1f, .follow = 1, .maxFollow = 1, .aoe = 2, .sum = 0};
  // The press point equals a vertex, so the distance between them is 0, the case in which a
  // direction cannot be normalised.
  Scene::Find<Jellyfier>()->ApplyPressureToPoint(SlimeMesh()->positions.at(100), bare);
  app.Frames(2);
  // A NaN anywhere comes back as infinity, which is not less than itself, so the check fails.
  EXPECT_LT(DeepestDent(), kInfinity);
}

TEST_F(SlimeTest, OnlyAControllableSlimeIsDraggedOrDentedByWhatHitsIt) {
  const auto slime = Scene::Find<Jellyfier>();
  // False goes first, while the slime is still undented and in its starting place.
  for (const bool controllable : {false, true}) {
    slime->controllable = controllable;
    const auto ball = Scene::Active().Create("Ball", kBack);
    ball->Add<SphereCollider>(0.2f);
    ball->Add<RigidBody>()->velocity = kForward * 8;
    app.Wait(0.3f);
    EXPECT_EQ(DeepestDent() > 0.01f, controllable);
    Destroy(ball);
    app.Drag({0.5, 0.4}, {0.7, 0.4});
    // A drag over 0.2 of the screen must move the slime by the same share of the view width, or
    // not at all.
    EXPECT_NEAR(slime->object()->position().x, controllable ? 0.2f * kViewWidth : 0, 0.01f);
    app.Wait(10);
  }
}

TEST_F(SlimeTest, TheMenuMixesSoundsAndHoldsTheSlimeOnlyForThisVisit) {
  app.Play(R"(
    tap "Open Menu"
    wait 12
    tap "Fire/Volume"
    wait 1)");
  // The menu was tapped over the slime, which must show no dent from it.
  EXPECT_LT(DeepestDent(), 0.01f);
  const auto mixer = Scene::Find<AmbientManager>();
  // A tap in the middle of a slider sets about half. The neighbouring source staying at 0 shows
  // that only one was touched.
  EXPECT_NEAR(mixer->sources.at(3)->volume, 0.5f, 0.05f);
  EXPECT_EQ(mixer->sources.at(2)->volume, 0);
  app.Tap("Clear Sounds");
  app.Wait(1);
  EXPECT_EQ(mixer->sources.at(3)->volume, 0);
  app.Drag("Slime Sound/Volume", {0.1, 0.25});
  EXPECT_EQ(Scene::Find<Raycaster>()->loopReleaseSounds[1]->volume, 0);

  // The menu was left open. After opening the hub again a tap must reach the slime.
  app.Open("SlimeHub");
  Choose({0.5, 0.4});
  EXPECT_GT(DeepestDent(), 0.01f);
}

TEST_F(SlimeTest, TheBarAndTheMenuShowOneGameAtATime) {
  // Lists the names found in the scene in this fixed order, so one string comparison shows both
  // what is there and what is not.
  auto shown = [&] {
    std::string names;
    for (const char* name :
         {"Slime", "Presets", "Shapes Game", "Soap Cutting", "Soap Bubbles", "Bubble Wrap", "Reset Wrap"}) {
      if (Scene::Find(name)) names += fmt::format("{};", name);
    }
    return names;
  };
  Choose("Play Wrap");
  EXPECT_EQ(shown(), "Bubble Wrap;Reset Wrap;");
  // Starting from the wrap, each step to the next game leads to shapes, then soap cutting, then
  // back to the slime with its presets.
  for (const char* expected : {"Shapes Game;", "Soap Cutting;", "Slime;Presets;"}) {
    Choose("Open Menu"), Choose("Next Game");
    EXPECT_EQ(shown(), expected);
  }
  Choose("Hide Bar");
  EXPECT_FALSE(app.IsShown("Play Bubbles"));
  Choose("Show Bar"), Choose("Play Bubbles");
  EXPECT_EQ(shown(), "Soap Bubbles;");
}

TEST_F(SlimeTest, ShapesFitOnlyTheirOwnHolesAndAreDealtAgain) {
  Choose("Play Shapes");
  const auto sorter = Scene::Find<ShapeSorter>();
  // The heart is taken to the hole of piece 1, which is not its own, and must be refused. The loop
  // below then places it properly with the others.
  app.Drag("Heart", Spot::World(sorter->pieces.at(1)->hole));
  app.Wait(0.5f);
  EXPECT_EQ(sorter->placedCount(), 0);
  for (const Ref<ShapePiece>& piece : sorter->pieces) app.Drag(piece->object(), Spot::World(piece->hole));
  EXPECT_EQ(sorter->placedCount(), 6);
  app.Wait(2);
  EXPECT_EQ(sorter->placedCount(), 0);
}

TEST_F(SlimeTest, TheSoapIsCutALayerAStrokeAndReplaced) {
  Choose("Play Cutting");
  const auto cutter = Scene::Find<SoapCutter>();
  const int whole = cutter->cubesLeft();
  app.Drag({0.5, 0.13}, {0.5, 0.68}, 0.1f);
  // One stroke takes a layer of 3 by 9 cubes, 27 in all.
  EXPECT_EQ(cutter->cubesLeft(), whole - 3 * 9);
  // Three lanes, each three strokes deep. The middle one has already had its first, so it gets
  // only two here.
  for (const double x : {0.5, 0.5, 0.27, 0.27, 0.27, 0.73, 0.73, 0.73}) app.Drag({x, 0.13}, {x, 0.68}, 0.2f);
  EXPECT_EQ(cutter->cubesLeft(), 0);
  app.Wait(1.5f);
  EXPECT_EQ(cutter->cubesLeft(), whole);
}

TEST_F(SlimeTest, RubbingTheSoapBlowsBubblesThatBurst) {
  Choose("Play Bubbles");
  const auto foam = Scene::Find<SoapRaycast>();
  // A reference to the live list, so its size follows the bubbles as they appear and burst.
  const std::vector<Particle>& bubbles = Scene::Find<SoapBubbles>()->Get<ParticleSystem>()->particles;
  app.Down(0, {0.3, 0.5});
  app.Move(0, {0.7, 0.5}, 0.8f);
  EXPECT_TRUE(foam->emitting);
  app.Frames(2);
  EXPECT_FALSE(foam->emitting) << "a finger that rests makes no foam";
  app.Up(0);
  app.Wait(1);
  const size_t blown = bubbles.size();
  // Has to stop the test on failure, since `front()` below needs a bubble.
  ASSERT_GT(blown, 3u);
  app.Tap(Spot::World(bubbles.front().position));
  EXPECT_LT(bubbles.size(), blown);
  app.Wait(0.7f);
  app.Heard();
  app.Wait(7);
  EXPECT_TRUE(app.Heard()) << "the rest burst at the top";
}

TEST_F(SlimeTest, TheWrapIsPoppedAndReset) {
  Choose("Play Wrap");
  const auto sheet = Scene::Find<WrapSheet>();
  // Nine rows a sixteenth of the screen apart, from 0.167 down to 0.667.
  for (int row = 0; row < 9; ++row) app.Drag({0.1, 0.167 + row / 16.0}, {0.9, 0.167 + row / 16.0}, 0.1f);
  EXPECT_EQ(sheet->bubblesLeft(), 0);
  Choose("Reset Wrap");
  EXPECT_EQ(sheet->bubblesLeft(), std::ssize(sheet->bubbles));
}

}  // namespace
}  // namespace dawdle::slime
