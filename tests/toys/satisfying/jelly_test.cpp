/*
 * Drags a jelly about with one finger and reads its position, its deformed mesh, its sounds and
 * its haptic pulses. One test follows a whole carry from press to landing, the other repeats short
 * drops to measure the pause between pulses.
 */
#include "toys/satisfying/jelly/jelly.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::jelly {
namespace {

TEST(JellyToy, IsCarriedFromWhereItWasPressedWobblesAndLands) {
  Driver app;
  app.Open("Jelly");
  app.Wait(6);
  const Ref<Object> jelly = Scene::Find("Jelly");
  const auto renderer = jelly->Get<MeshRenderer>();
  const Bounds rest = renderer->mesh->bounds();
  // The highest vertex stands for the cherry. It is read in mesh space, so carrying the object
  // does not move it, only the wobble does.
  auto cherry = [&] { return std::ranges::max(renderer->mesh->positions, {}, [](Vec3 p) { return p.y; }); };
  const Vec3 cherryAtRest = cherry();

  app.Down(0, {0.35, 0.65});
  app.Frames(3);
  EXPECT_LT(Length(jelly->position()), 0.05f) << "it must not jump at the press";
  app.Move(0, {0.35, 0.1}, 0.4f);
  app.Wait(2);
  EXPECT_FLOAT_EQ(jelly->position().y, jelly->Get<JellyController>()->maxY);
  // The result is dropped on purpose: the call clears earlier sounds, so the next check hears only
  // newer ones.
  app.Heard();
  app.Move(0, {0.5, 0.1}, 0.07f);
  EXPECT_LT(cherry().x, cherryAtRest.x - 0.2f) << "the top lags behind";
  EXPECT_NEAR(renderer->mesh->bounds().min.y, rest.min.y, 1e-4f);
  app.Wait(1);
  // The drag has lasted about 0.4 + 2 + 0.07 + 1 = 3.5 s by now.
  EXPECT_TRUE(app.Heard()) << "the shake sound, three seconds into the drag";

  app.Up(0);
  app.Wait(0.2f);
  app.Heard();
  app.Wait(6);
  EXPECT_TRUE(app.Heard());
  EXPECT_NEAR(jelly->position().y, 0, 0.05f);
  EXPECT_LT(Distance(cherry(), cherryAtRest), 0.01f);
}

TEST(JellyToy, AnswersOtherBodiesAtMostEveryThreeSeconds) {
  Driver app;
  app.Open("Jelly");
  // Without its tag the table counts as any other body, so landing on it can pulse.
  Scene::Find("Table")->tag = "";
  app.Wait(3);
  auto pulsesOfADrop = [&] {
    const auto before = Haptics::pulsesFired();
    app.Drag({0.5, 0.6}, {0.5, 0.45}, 0.2f);
    app.Wait(1);
    return Haptics::pulsesFired() - before;
  };
  // A drop takes about 1.2 s, so they start near 0, 1.2, 2.4 and 3.6 s. Only the fourth comes
  // three seconds after the first pulse.
  for (const int expected : {1, 0, 0, 1}) EXPECT_EQ(pulsesOfADrop(), expected);
}

}  // namespace
}  // namespace dawdle::jelly
