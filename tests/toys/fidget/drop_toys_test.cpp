/*
 * Plays four toys whose parts drop, shut or break, mostly over many seconds of scene time: bulbs,
 * a shark's mouth, pipes on a belt and a flower. The tests tap parts by name, wait for a condition
 * or a set time, and read the toys' counters and transforms. Several run past a renewal, to see
 * that the toy starts over properly.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/fidget/drop_toys/bulbs.h"
#include "toys/fidget/drop_toys/flower.h"
#include "toys/fidget/drop_toys/pipe_belt.h"
#include "toys/fidget/drop_toys/shark.h"

namespace dawdle::drop_toys {
namespace {

TEST(Bulbs, EveryFiftyBulbsComeQuickerAndFallFasterDownToTheShortestDelay) {
  Driver driver;
  driver.Open("Bulbs");
  const Ref<BulbManger> bulbs = BulbManger::Instance;
  ASSERT_TRUE(bulbs);

  // Spawn 51 is counted as soon as the 50th bulb is out.
  ASSERT_TRUE(driver.WaitUntil([&] { return bulbs->count == 51; }, 45));
  EXPECT_FLOAT_EQ(bulbs->bulbSpawnerTimeDelay, 0.7f);
  EXPECT_FLOAT_EQ(bulbs->gravityAmount, 0.5f);
  // Taken in the frame that counts spawn 51, so the time to the next count is one full delay. The
  // tolerance of 0.03 covers the length of frames.
  const float fiftyFirst = Time::SinceSceneLoad();
  ASSERT_TRUE(driver.WaitUntil([&] { return bulbs->count == 52; }, 1));
  EXPECT_NEAR(Time::SinceSceneLoad() - fiftyFirst, 0.7f, 0.03f);

  ASSERT_TRUE(driver.WaitUntil([&] { return bulbs->count == 251; }, 130));
  EXPECT_EQ(bulbs->bulbSpawnerTimeDelay, BulbManger::kShortestDelay);
  ASSERT_TRUE(driver.WaitUntil([&] { return bulbs->count == 301; }, 20));
  EXPECT_EQ(bulbs->bulbSpawnerTimeDelay, BulbManger::kShortestDelay);
  // Gravity was 0.5 after the first fifty and is 1.0 after the sixth, an average of 0.1 for each
  // fifty. It goes on rising after the delay has reached its floor.
  EXPECT_NEAR(bulbs->gravityAmount, 1.0f, 1e-4f);

  // Nothing is left lying about: no spawned bulb outlives its five seconds. The string's own hanging bulbs stay.
  const auto spawned = std::ranges::count_if(Scene::FindAll<kr_CollionDetector>(), [](const auto& detector) {
    return detector->object()->name.starts_with("Bulb ");
  });
  // Five seconds at the shortest delay bound how many bulbs can be out together; the extra one
  // allows for a bulb that has just appeared.
  EXPECT_LE(spawned, 5 / BulbManger::kShortestDelay + 1);
}

TEST(Shark, TheFatalToothShutsTheJawOnceAndTheMouthOpensAfresh) {
  Driver driver;
  driver.Open("Shark");
  const Ref<SharkController> shark = Scene::Find<SharkController>();
  const Ref<Object> upper = Scene::Find("Upper jaw");
  const float open = upper->localEuler().x;
  ASSERT_GT(open, 30);
  // The teeth are pressed in order from 1, so `trigger` is also the number of the tooth that shuts
  // the jaw.
  ASSERT_GE(shark->trigger, 1);
  ASSERT_LT(shark->trigger, shark->toothNumbers);

  for (int tooth = 1; tooth <= shark->trigger; ++tooth) {
    // Measured before the tap, so the jaw must still be open ahead of the fatal tooth as well.
    EXPECT_NEAR(upper->localEuler().x, open, 0.5f) << "before tooth " << tooth;
    const Vec3 before = Scene::Find(fmt::format("Tooth {}", tooth))->localPosition();
    driver.Tap(fmt::format("Tooth {}", tooth));
    driver.Wait(0.3f);
    EXPECT_NEAR(Scene::Find(fmt::format("Tooth {}", tooth))->localPosition().y, before.y - 0.03f, 1e-4f);
    // A tooth goes down once.
    driver.Tap(fmt::format("Tooth {}", tooth));
    EXPECT_EQ(shark->count, tooth);
  }
  driver.Wait(0.4f);
  // Brings the angle to the range around zero, since a jaw at -0.5 may read 359.5: that plus 180
  // is 539.5, the remainder 179.5, and less 180 it is -0.5 again.
  EXPECT_NEAR(std::fmod(upper->localEuler().x + 180, 360) - 180, 0, 1);

  // Teeth pressed before the scene starts again still count, and do not shut it again.
  if (shark->trigger < shark->toothNumbers - 1) {
    // The highest tooth has not been pressed yet, so it can still add one to the count.
    driver.Tap(fmt::format("Tooth {}", shark->toothNumbers));
    EXPECT_EQ(shark->count, shark->trigger + 1);
  }
  driver.Wait(1.5f);
  // Looked up again, because the restarted scene has a controller of its own with a count of zero.
  const Ref<SharkController> fresh = Scene::Find<SharkController>();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->count, 0);
  EXPECT_NEAR(Scene::Find("Upper jaw")->localEuler().x, open, 0.5f);
}

TEST(PipeBelt, PipesBoardTheBeltRideTenSecondsAndBreakOnceAtATap) {
  Driver driver;
  driver.Open("PipeBelt");
  // Early enough to catch the first pipe where it spawned, still without a parent. By one second
  // it has joined "Pipes" and moved towards smaller z.
  driver.Wait(0.4f);
  const Ref<Object> first = Scene::Find("Pipe 1");
  ASSERT_TRUE(first);
  EXPECT_LE(std::abs(first->position().x), PipeCreating::kSpawnHalfWidth);
  EXPECT_NEAR(first->position().y, PipeCreating::kSpawnY, 1e-4f);
  EXPECT_NEAR(first->position().z, PipeCreating::kSpawnZ, 1e-4f);
  EXPECT_NEAR(first->euler().x, 90, 0.01f);
  EXPECT_FALSE(first->parent());
  driver.Wait(0.6f);
  EXPECT_EQ(first->parent(), Scene::Find("Pipes"));
  EXPECT_LT(first->position().z, PipeCreating::kSpawnZ);

  driver.Wait(3);
  const Ref<Object> pipe = Scene::Find("Pipe 3");
  driver.Tap("Pipe 3");
  // With the collider off, another tap cannot hit the pipe. Its pieces stop being kinematic, which
  // hands them to the physics.
  EXPECT_FALSE(pipe->Get<BoxCollider>()->enabled());
  for (const Ref<Object>& piece : pipe->children()) EXPECT_FALSE(piece->Get<RigidBody>()->isKinematic);
  // An untapped neighbour shows that the tap broke one pipe and not the whole belt.
  const Ref<Object> whole = Scene::Find("Pipe 2");
  for (const Ref<Object>& piece : whole->children()) EXPECT_TRUE(piece->Get<RigidBody>()->isKinematic);

  // The reference turns false once the pipe is destroyed.
  ASSERT_TRUE(driver.WaitUntil([&] { return !first; }, 10));
  EXPECT_NEAR(Time::SinceSceneLoad(), PipeCreating::kBoardingDelay + PipeCreating::kRide, 0.1f);
}

TEST(Flower, PetalsThatGrowBackFallAfreshAndTakeTheNewColour) {
  Driver driver;
  driver.Open("Flower");
  const Ref<ColorChangePellam> petals = Scene::Find<ColorChangePellam>();
  // The list counts from 0 and the names from 1, so index 8 is "Petal 9".
  const Ref<Object> petal = petals->petalsList[8];
  const Vec3 home = petal->localPosition();
  driver.Tap("Petal 9");
  driver.Frames(2);
  // The speed after two frames of falling, kept to compare with the second fall.
  const float firstFall = Length(petal->Get<RigidBody>()->velocity);
  // The remaining petals have to go too before the flower grows back; number 9 is already falling.
  for (int i = 1; i <= kPetalCount; ++i) {
    if (i != 9) driver.Tap(fmt::format("Petal {}", i));
  }
  driver.Wait(1);
  EXPECT_LT(petal->localPosition().y, home.y - 1) << "it fell";

  driver.Wait(3.2f);
  EXPECT_LT(Distance(petal->localPosition(), home), 1e-3f);
  EXPECT_NEAR(petal->localScale().x, 1, 1e-3f);
  // The tag must be back as well as place and size.
  EXPECT_EQ(petal->tag, kPetalTag);
  for (const Ref<Object>& each : petals->petalsList) {
    EXPECT_EQ(each->Get<SpriteRenderer>()->color, petal->Get<SpriteRenderer>()->color);
  }

  // A petal of the new flower starts its fall from rest, not at the speed the last one reached.
  driver.Tap("Petal 9");
  driver.Frames(2);
  EXPECT_NEAR(Length(petal->Get<RigidBody>()->velocity), firstFall, 0.1f);
}

}  // namespace
}  // namespace dawdle::drop_toys
