#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/satisfying/shaping/pottery.h"

namespace dawdle::shaping {
namespace {

TEST(Pottery, ADragTheOtherWayFirstUndoesTheShapeAndBothShapesStopAtTheirLimits) {
  Driver app;
  app.Open("Pottery");
  app.Wait(0.5f);
  const auto pottery = Scene::Find<Pottery>();
  const auto pot = pottery->pottery->Get<MeshRenderer>();
  auto drag = [&](Spot from, Spot to, float seconds) {
    app.Down(0, from);
    app.Move(0, to, seconds);
    app.Up(0);
  };
  const Spot left(0.15, 0.45), right(0.85, 0.45);

  drag(left, right, 4);
  EXPECT_FLOAT_EQ(pottery->XPositive, Pottery::kMaxWidening);
  EXPECT_EQ(pottery->XNegative, 0);
  EXPECT_FLOAT_EQ(pot->blendWeight(pottery->shapeInd + 1), 100);

  drag(right, Spot(0.75, 0.45), 0.5f);
  EXPECT_GT(pottery->XPositive, 50);
  EXPECT_LT(pottery->XPositive, 100);
  EXPECT_EQ(pottery->XNegative, 0) << "undoing the widening comes first";

  drag(right, left, 4);
  drag(right, left, 4);
  EXPECT_EQ(pottery->XPositive, 0);
  EXPECT_FLOAT_EQ(pottery->XNegative, Pottery::kMaxNarrowing);
  EXPECT_FLOAT_EQ(pot->blendWeight(pottery->shapeInd), 80);

  // A fast upward drag shapes nothing; a slow vertical one leaves the pot where it is.
  const float height = pottery->pottery->position().y;
  drag(Spot(0.5, 0.55), Spot(0.7, 0.3), 0.3f);
  EXPECT_FLOAT_EQ(pottery->XNegative, Pottery::kMaxNarrowing);
  EXPECT_GT(pottery->pottery->position().y, height);
  const float lifted = pottery->pottery->position().y;
  drag(Spot(0.5, 0.5), Spot(0.5, 0.52), 2);
  EXPECT_FLOAT_EQ(pottery->pottery->position().y, lifted);
  drag(Spot(0.5, 0.6), Spot(0.5, 0.1), 0.3f);
  drag(Spot(0.5, 0.6), Spot(0.5, 0.1), 0.3f);
  EXPECT_FLOAT_EQ(pottery->pottery->position().y, pottery->potteryVM->yMax);
}

}  // namespace
}  // namespace dawdle::shaping
