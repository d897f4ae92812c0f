/*
 * Bends a small column and compares its top with the arc worked out by hand. The bend takes effect
 * when a frame runs, so each change of angle is followed by Frames before the mesh is read.
 */
#include "platform/render/mesh_bend.h"

#include "platform/animation/tween.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

using MeshBendTest = EngineTest;

/// A thin column from y = 1 to y = 3, its top vertex last.
MeshPtr Column() {
  auto column = std::make_shared<Mesh>();
  column->positions = {{-0.1f, 1, 0}, {0.1f, 1, 0}, {0, 3, 0}};
  column->normals = {{0, 0, -1}, {0, 0, -1}, {1, 0, 0}};
  column->indices = {0, 1, 2};
  return column;
}

TEST_F(MeshBendTest, TheTopTurnsByTheAngleAlongAnArcAndTheBaseStays) {
  const Ref<Object> nub = scene().Create("Nub");
  const auto renderer = nub->Add<MeshRenderer>(Column(), Material{});
  const auto bend = nub->Add<MeshBend>();
  Frames(1);

  for (const float degrees : {90.f, -15.f}) {
    bend->angle = degrees;
    Frames(1);
    const Mesh& bent = *renderer->mesh;
    // The height of 2 becomes the arc's length, hence radius = 2 / turn. At 90 degrees the radius
    // is 1.273 and the top lands at (1.273, 2.273); at -15 the radius is negative, which leans the
    // top to -x.
    const float turn = Radians(degrees), radius = 2 / turn;
    EXPECT_LT(Distance(bent.positions[0], Vec3(-0.1f, 1, 0)), 1e-5f) << degrees;
    EXPECT_LT(Distance(bent.positions[2], Vec3(radius * (1 - std::cos(turn)), 1 + radius * std::sin(turn), 0)), 1e-4f)
        << degrees;
    // The top's normal, +x at rest, has turned with it.
    EXPECT_NEAR(bent.normals[2].x, std::cos(turn), 1e-5f) << degrees;
  }

  Tween::Field(bend, &MeshBend::angle, 0, 0.1f);
  Frames(10);
  // Compared exactly: angle 0 must give back the resting positions.
  EXPECT_EQ(renderer->mesh->positions, Column()->positions);
}

}  // namespace
}  // namespace dawdle
