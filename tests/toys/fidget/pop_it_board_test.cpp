#include "toys/fidget/pop_it/pop_it_board.h"

#include "drive/driver.h"
#include "support/engine_test.h"

namespace dawdle::pop_it {
namespace {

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
  EXPECT_EQ(Weight("Board/Back/Bubble 1-2"), Rotating1::kPushed);
}

TEST(PopItBoard, ItsSevenPopsPlayInTurnAndCarryOnInTheNextVisit) {
  Driver driver;
  driver.Open("PopItBoard");
  driver.Play(R"(drag "Bubble 1-1" "Bubble 1-6" 0.3
                 drag "Bubble 2-1" "Bubble 2-2" 0.1)");
  EXPECT_EQ(GameManager::Instance->PopCount, 1);
  EXPECT_EQ(GameManager::Instance->BlendString, "Bubble 2-2");
  driver.Open("PopItBoard");
  driver.Tap("Bubble 3-3");
  EXPECT_EQ(GameManager::Instance->PopCount, 2);
}

}  // namespace
}  // namespace dawdle::pop_it
