/*
 * Tests pottery and nail painting with drags across the screen. The pottery tests follow two
 * opposed shape amounts, the blend weights they drive, the height of the pot and the start of the
 * clay sound. The painting tests follow the brush from parked to painting and back, and count
 * vertex colours on the nails to see where paint has landed. One of them calls the brush directly,
 * without a finger, to look at a single coat.
 */
#include <gtest/gtest.h>

#include <set>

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
  // The two shapes sit side by side in the mesh: narrowing at `shapeInd`, widening at the index
  // after it.
  EXPECT_FLOAT_EQ(pot->blendWeight(pottery->shapeInd + 1), 100);

  // A short way back, a tenth of the screen, takes off less than half of the widening, so the
  // narrowing must not have started.
  drag(right, Spot(0.75, 0.45), 0.5f);
  EXPECT_GT(pottery->XPositive, 50);
  EXPECT_LT(pottery->XPositive, 100);
  EXPECT_EQ(pottery->XNegative, 0) << "undoing the widening comes first";

  // Two full drags, because the remaining widening has to reach 0 before any narrowing can build
  // up to its limit.
  drag(right, left, 4);
  drag(right, left, 4);
  EXPECT_EQ(pottery->XPositive, 0);
  EXPECT_FLOAT_EQ(pottery->XNegative, Pottery::kMaxNarrowing);
  EXPECT_FLOAT_EQ(pot->blendWeight(pottery->shapeInd), 80);

  // A fast upward drag shapes nothing; a slow vertical one leaves the pot where it is.
  const float height = pottery->pottery->position().y;
  // This drag also goes 0.2 to the right, which would undo some narrowing if it shaped the pot.
  // The unchanged amount shows that it only lifts.
  drag(Spot(0.5, 0.55), Spot(0.7, 0.3), 0.3f);
  EXPECT_FLOAT_EQ(pottery->XNegative, Pottery::kMaxNarrowing);
  EXPECT_GT(pottery->pottery->position().y, height);
  const float lifted = pottery->pottery->position().y;
  drag(Spot(0.5, 0.5), Spot(0.5, 0.52), 2);
  EXPECT_FLOAT_EQ(pottery->pottery->position().y, lifted);
  // Two long fast lifts, so that the pot is stopped by `yMax` and not by the end of a drag.
  drag(Spot(0.5, 0.6), Spot(0.5, 0.1), 0.3f);
  drag(Spot(0.5, 0.6), Spot(0.5, 0.1), 0.3f);
  EXPECT_FLOAT_EQ(pottery->pottery->position().y, pottery->potteryVM->yMax);
}

}  // namespace
}  // namespace dawdle::shaping

#include "toys/satisfying/shaping/nail_painting.h"

namespace dawdle::shaping {
namespace {

// Counts exact matches only; a vertex blended at the rim of a coat is not included.
int Painted(Ref<Object> nail, Color color) {
  const auto& colors = nail->Get<MeshRenderer>()->mesh->colors;
  return static_cast<int>(std::count(colors.begin(), colors.end(), color));
}

TEST(NailPaint, TheBrushPaintsWhereItGoesAndIsParkedAtEveryRelease) {
  Driver app;
  app.Open("NailPaint");
  app.Wait(0.5f);
  const auto controller = Scene::Find<NailPaintingController>();
  const auto brush = controller->NailPolish;
  const auto nail = Scene::Find("Nail 1");
  const Spot belowNail(0.3, 0.39);

  // A press on a colour button leaves the brush parked and straight.
  app.Down(0, "Polish 3");
  app.Wait(0.3f);
  EXPECT_EQ(brush->localPosition(), NailPaintingController::kParked);
  EXPECT_FALSE(NailPaintingController::Painting);
  EXPECT_EQ(brush->Get<MeshRenderer>()->blendWeight(0), 0);
  app.Up(0);
  app.Wait(0.1f);
  // The expected colour is taken from the button itself. The painter and the second material of
  // the brush must both follow it.
  const Color teal = Scene::Find("Polish 3")->Get<Image>()->color;
  EXPECT_EQ(controller->Painter->Get<SphereBrush>()->color, teal);
  EXPECT_EQ(brush->Get<MeshRenderer>()->MaterialAt(1).color, teal);

  // Held still on the nail: painted, but not yet `Painting`. Drawn down, the brush bends.
  app.Down(0, belowNail);
  app.Wait(0.4f);
  EXPECT_FALSE(NailPaintingController::Painting);
  EXPECT_GT(Painted(nail, teal), 10);
  // Screen y grows downwards, so 0.39 to 0.42 is a downward stroke and bends the brush fully.
  // Going up to 0.36 straightens it again.
  app.Move(0, Spot(0.3, 0.42), 0.2f);
  EXPECT_TRUE(NailPaintingController::Painting);
  EXPECT_EQ(brush->Get<MeshRenderer>()->blendWeight(0), 100);
  app.Move(0, Spot(0.3, 0.36), 0.2f);
  EXPECT_EQ(brush->Get<MeshRenderer>()->blendWeight(0), 0);
  EXPECT_EQ(Painted(Scene::Find("Nail 2"), teal), 0);

  app.Up(0);
  app.Frames(2);
  EXPECT_FALSE(NailPaintingController::Painting);
  EXPECT_EQ(brush->localPosition(), NailPaintingController::kParked);
}

TEST(NailPaint, ACoatIsFullUnderTheTipFadesAtItsRimAndGoesOverTheLastOne) {
  Driver app;
  app.Open("NailPaint");
  app.Frames(1);
  const auto brush = Scene::Find<SphereBrush>();
  const Ref<Object> nail = Scene::Find("Nail 2");
  const Mesh& mesh = *nail->Get<MeshRenderer>()->mesh;
  const Color bare = mesh.colors.front();
  // Putting the tip at the nail's origin stands in for a finger and gives both coats the same
  // centre.
  brush->tip->SetPosition(nail->position());

  // Share of the vertices within the tip's reach that show exactly `color`, and that show something between.
  const auto shares = [&](Color color) {
    int full = 0, between = 0;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      // Vertices are stored in mesh space. The 1 as fourth component lets the matrix apply the
      // nail's position as well.
      const Vec3 at(nail->matrix() * Vec4(mesh.positions[i], 1));
      // Depth is left out: the distance is measured in x and y only, so the height of the tip over
      // the nail does not matter.
      if (glm::distance(Vec2(at), Vec2(nail->position())) >= brush->radius) continue;
      const Color shown = nail->Get<MeshRenderer>()->mesh->colors[i];
      if (shown == color)
        ++full;
      else if (shown != bare)
        ++between;
    }
    // Vertices that are still bare are in neither number.
    return std::pair{full, between};
  };

  brush->color = kit::kTeal;
  EXPECT_TRUE(brush->PaintHere());
  const auto [teal, tealRim] = shares(kit::kTeal);
  EXPECT_GT(teal, 10);
  EXPECT_GT(tealRim, 5) << "the rim fades";
  // The return value tells whether any colour changed, so a repeat at the same place must give
  // false.
  EXPECT_FALSE(brush->PaintHere()) << "the same coat again changes nothing";

  brush->color = kit::kViolet;
  EXPECT_TRUE(brush->PaintHere());
  // Same tip position and radius, so violet must fill exactly as many vertices as teal did.
  EXPECT_EQ(shares(kit::kViolet).first, teal);
  EXPECT_EQ(shares(kit::kTeal).first, 0) << "the new coat covers the old one, rim included";
}

TEST(Pottery, EachTouchOfTheClayStartsItsSoundSomewhereElseInTheLoop) {
  Driver app;
  app.Open("Pottery");
  app.Wait(0.5f);
  const Ref<AudioSource> clay = Scene::Find<Pottery>()->handSound;
  std::set<int> starts;
  for (int touch = 0; touch < 10; ++touch) {
    app.Down(0, Spot(0.35, 0.45));
    app.Move(0, Spot(0.55, 0.45), 0.2f);
    ASSERT_TRUE(clay->isPlaying());
    // It has run about as long as the drag, so where it is now says where it began.
    starts.insert(clay->samplePosition() / (kSampleRate / 10));
    app.Up(0);
    app.Wait(0.2f);
  }
  EXPECT_GT(starts.size(), 3u);
}

}  // namespace
}  // namespace dawdle::shaping
