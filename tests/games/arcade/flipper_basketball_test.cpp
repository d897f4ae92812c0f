/*
 * Kicks forty balls at moving baskets at random moments and checks that hits and misses agree with
 * where the net was. The game replaces ball and basket by itself, so each round first keeps
 * handles to the current ones and ends when that ball is gone.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/flipper_basketball/basketball.h"

namespace dawdle::flipper_basketball {
namespace {

TEST(FlipperBasketball, WellTimedKicksScoreEveryBasketAndOthersMiss) {
  Driver app;
  app.Open("FlipperBasketball");
  BasketBallManager& game = *BasketBallManager::instance;
  std::set<uint64_t> scored;
  int misses = 0;
  for (int kick = 0; kick < 40; ++kick) {
    app.Wait(Random::Float(1.1f, 2));
    const Ref<Object> ball = game.CurrentBall, basket = game.CurrentBasket;
    const Ref<MeshRenderer> net = basket->parent()->Get<MeshRenderer>();
    const int before = game.scoreCount;
    app.Tap({0.5, 0.5});
    ASSERT_TRUE(app.WaitUntil([&] { return ball->position().z > 0.5f; }, 1));
    ASSERT_TRUE(app.WaitUntil([&] { return ball->position().z > net->object()->position().z; }, 2));

    // Measured as the ball passes the net's plane. A hit must be closer than 0.85 to the centre
    // and a miss further than 0.3; between the two either is accepted.
    const float wide = std::abs(net->object()->position().x);
    if (app.WaitUntil([&] { return game.scoreCount > before; }, 0.2f)) {
      EXPECT_LT(wide, 0.85f);
      EXPECT_EQ(net->blendWeight(0), 100);
      // Collects ids, so repeated hits on one basket count once and the final size shows whether
      // each basket was scored in.
      scored.insert(basket.id());
    } else {
      EXPECT_GT(wide, 0.3f);
      ++misses;
    }
    ASSERT_TRUE(app.WaitUntil([&] { return !ball; }, 1));
    EXPECT_EQ(ObjectsNamed("Ball").size(), 1u);
  }
  EXPECT_EQ(scored.size(), game.Baskets.size());
  EXPECT_GT(misses, 0);
  // A basket is worth one point, so the score shown is the forty kicks less the misses.
  EXPECT_TRUE(app.HasText(std::to_string(40 - misses)));
}

}  // namespace
}  // namespace dawdle::flipper_basketball
