/*
 * Checks two flat boards whose faces mirror each other: PopItBoard, where a press lets out a
 * bubble on the face chosen by a flag, and PopItShapes, which turns over when a face is complete.
 * Progress lives in GameManager::Instance, which outlasts a scene, so some tests set or read it
 * across visits.
 */
#include "toys/fidget/pop_it/pop_it_board.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::pop_it {
namespace {

// Takes a path, because both faces of PopItBoard use the same bubble names.
float Weight(const std::string& path) { return Scene::Find(path)->Get<MeshRenderer>()->blendWeight(0); }

TEST(PopItBoard, APressPushesOutTheSameBubbleOnTheFaceThatTheFlagNames) {
  Driver driver;
  driver.Open("PopItBoard");
  driver.Tap("Bubble 1-1");
  EXPECT_EQ(Weight("Board/Front/Bubble 1-1"), Rotating1::kPushed);
  EXPECT_EQ(Weight("Board/Back/Bubble 1-1"), 0);
  // With the flag set but the board not turned, the pressed face is the one named: its own bubble is let out first.
  GameManager::Instance->check = true;
  driver.Tap("Bubble 1-2");
  EXPECT_EQ(Weight("Board/Front/Bubble 1-2"), Rotating1::kPushed);
  // The back bubble was not let out this time, unlike that of 1-1, which went to 0.
  EXPECT_EQ(Weight("Board/Back/Bubble 1-2"), Rotating1::kPushed);
}

TEST(PopItBoard, ItsSevenPopsPlayInTurnAndCarryOnInTheNextVisit) {
  Driver driver;
  driver.Open("PopItBoard");
  driver.Play(R"(drag "Bubble 1-1" "Bubble 1-6" 0.3
                 drag "Bubble 2-1" "Bubble 2-2" 0.1)");
  // The drags push 6 + 2 = 8 bubbles, and after seven the count starts again, leaving 1.
  EXPECT_EQ(GameManager::Instance->PopCount, 1);
  EXPECT_EQ(GameManager::Instance->BlendString, "Bubble 2-2");
  driver.Open("PopItBoard");
  driver.Tap("Bubble 3-3");
  EXPECT_EQ(GameManager::Instance->PopCount, 2);
}

TEST(PopItShapes, AFaceTurnsOnItsLastFinishedPushAndOnlyThen) {
  Driver driver;
  driver.Open("PopItShapes");
  const auto heart = Scene::Find("Heart");
  const int count = Scene::Find<BlendCountCheck>()->Count;
  ASSERT_GT(count, 12);
  for (int i = 1; i < count; ++i) driver.Tap(fmt::format("Front {}", i));
  driver.Tap("Front 1");  // Already in: it does not count again.
  driver.Wait(1);
  // The repeated tap adds nothing, so the face is still one push short and must not turn.
  EXPECT_EQ(GameManager::Instance->count, count - 1);
  EXPECT_LT(Angle(heart->localRotation(), Quat()), 0.1f);
  driver.Tap(fmt::format("Front {}", count));
  driver.Wait(1);
  EXPECT_EQ(GameManager::Instance->count, 0);
  EXPECT_LT(Angle(heart->localRotation(), Euler(0, 180, 0)), 0.1f);
  EXPECT_FALSE(driver.IsShown("Front 1"));
  for (int i = 1; i <= count; ++i) EXPECT_EQ(Weight(fmt::format("Heart/Back/Back {}", i)), 0);
}

TEST(PopItShapes, AChoiceOutsideTheBoardsShowsTheFirst) {
  for (const int index : {5, -1, 1}) {
    // Set before the scene opens, which is when the choice is read. Indices 5 and -1 both fall
    // back to board 0.
    GameManager::Instance->PopItIndex = index;
    Driver driver;
    driver.Open("PopItShapes");
    EXPECT_EQ(Scene::Find<ManagePopits>()->shown(), index == 1 ? 1 : 0) << index;
    EXPECT_EQ(driver.IsShown("Heart"), index != 1) << index;
  }
}

}  // namespace
}  // namespace dawdle::pop_it
