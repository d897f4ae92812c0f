/*
 * Checks rays, casts, overlaps and pointer presses against colliders whose surfaces are easy to
 * work out. Most queries follow straight after a change, with no frame between, so they must see
 * objects as they are now. The flat tests look along the depth axis, where the object in front
 * wins. The pointer test does run frames, because its events come from fed finger input.
 */
#include "kit/shapes/shapes.h"
#include "platform/input/feed.h"
#include "platform/physics/witness.h"
#include "platform/render/render.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

using Queries = EngineTest;

TEST_F(Queries, EveryColliderFitsItsMeshAndIsSeenWhereItIsNow) {
  const std::function<void(Object&)> adders[] = {
      [](Object& o) { o.Add<BoxCollider>(); },     [](Object& o) { o.Add<SphereCollider>(); },
      [](Object& o) { o.Add<CapsuleCollider>(); }, [](Object& o) { o.Add<CylinderCollider>(); },
      [](Object& o) { o.Add<ConvexCollider>(); },  [](Object& o) { o.Add<MeshCollider>(); }};
  for (const auto& add : adders) {
    SCOPED_TRACE(&add - adders);
    const auto toy = scene().Create("Toy");
    // The mesh must be in place before the collider is added without a size, as the collider takes
    // its fit from it.
    toy->Add<MeshRenderer>()->mesh = kit::Sphere(1);
    add(*toy);
    toy->SetPosition({3, 0, 10});
    // The sphere now has a radius of 2 around z = 10, so its front is at z = 8, 58 from the ray's
    // start. A cast ball of 0.5 stops that much earlier.
    toy->SetLocalScale(2);
    const Ray ray{{3, 0, -50}, kForward};
    const auto hit = Physics::Raycast(ray), cast = Physics::SphereCast(ray, 0.5f);
    ASSERT_TRUE(hit && cast);
    EXPECT_NEAR(hit->distance, 58, 0.05f);
    EXPECT_LT(hit->normal.z, -0.97f);
    EXPECT_NEAR(cast->distance, 57.5f, 0.05f);
    EXPECT_NEAR(cast->point.z, 8, 0.05f);
    EXPECT_NEAR(Physics::ColliderBounds(*toy).max.x, 5, 0.05f);
    EXPECT_NEAR(hit->collider->ClosestPoint({3, 0, 0}).z, 8, 0.05f);
    EXPECT_FALSE(Physics::Raycast(ray, {.maxDistance = 57}));
    EXPECT_FALSE(Physics::Raycast({{5.1f, 0, 0}, kForward}));
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 7}, 1.1f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 7}, 0.9f).size(), 0u);
    EXPECT_EQ(Physics::OverlapBox({3, 0, 7}, {1.1f, 0.1f, 0.1f}).size(), 0u);
    // The box reaches 0.1 along z, to 7.1. Turned by 90 degrees, its long side reaches 8.1 and
    // touches the toy.
    EXPECT_EQ(Physics::OverlapBox({3, 0, 7}, {1.1f, 0.1f, 0.1f}, Euler(0, 90, 0)).size(), 1u);
    // Out of the way of the next toy, which takes the same place.
    toy->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
  }
}

TEST_F(Queries, RaysSortFilterAndReadTextureCoordinates) {
  const auto quad = std::make_shared<Mesh>(Mesh{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                                                .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                                .indices = {0, 1, 2, 0, 2, 3}});
  const auto canvas = scene().Create("Canvas", {0, 0, 9}), mist = scene().Create("Mist", {3, 1, 5});
  canvas->Add<MeshCollider>(quad);
  canvas->SetLocalScale({4, 4, 1});
  mist->Add<BoxCollider>()->isTrigger = true;
  mist->layer = 3;
  // The ray starts inside this box, which must not count as a hit.
  scene().Create("Around the start", {3, 1, 0})->Add<BoxCollider>();

  const Ray ray{{3, 1, 0}, kForward};
  const auto hits = Physics::RaycastAll(ray);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object, mist);
  // Scaled by 4, the quad is struck at (3, 1) / 4. There x exceeds y, which is the half covered by
  // the second triangle.
  EXPECT_LT(Distance(hits[1].uv, {0.75f, 0.25f}), 1e-5f);
  EXPECT_EQ(hits[1].triangle, 1);
  // The layers are a bit mask: 1 admits only layer 0 and leaves out the mist on layer 3.
  EXPECT_EQ(Physics::Raycast(ray, {.layers = 1})->object, canvas);
  for (Vec3& corner : quad->positions) corner.z = 2;
  // The corners were edited in place, so the mesh has to announce it. The surface moves from z = 9
  // to 11.
  quad->Changed();
  EXPECT_FLOAT_EQ(Physics::Raycast(ray, {.triggers = false})->distance, 11);
}

TEST_F(Queries, FlatRaysTestPointsFrontFirst) {
  const auto front = scene().Create("Front", {0, 0, -1}), back = scene().Create("Back");
  front->Add<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {1, 0.5f}, {0, 2}});
  back->Add<BoxCollider2D>(Vec2(6, 4));
  EXPECT_EQ(Physics2D::Raycast({1, 0.25f})->object, front);
  // The notch in the front shape comes down to y = 0.5 here, so the point falls through to the
  // back.
  EXPECT_EQ(Physics2D::Raycast({1, 1})->object, back);
  // On its side the box is 4 wide and 6 high, so x = 2.5 is now outside and its left face is at
  // -2.
  back->SetEuler({0, 0, 90});
  EXPECT_FALSE(Physics2D::Raycast({2.5f, 0}));
  EXPECT_NEAR(Physics2D::Raycast({-9, 0}, {1, 0})->distance, 7, 1e-3f);
  EXPECT_LT(Distance(back->Get<Collider2D>()->ClosestPoint({-9, 1}), {-2, 1}), 1e-3f);
  // At this height the arms of the front shape leave x from 0.33 to 1.67 open. The circle fits in
  // between, while the wide box below meets both shapes.
  EXPECT_EQ(Physics2D::OverlapCircle({1, 1.5f}, 0.3f).size(), 1u);
  EXPECT_EQ(Physics2D::OverlapBox({1, 1.5f}, {2, 0.1f}).size(), 2u);
}

TEST_F(Queries, ThePointerPressesTheNearestColliderAndKeepsItUntilRelease) {
  scene().Create("Camera", {0, 0, -10})->Add<Camera>()->orthographic = true;
  const auto solid = scene().Create("Solid"), flat = scene().Create("Flat", {0, 0, 2});
  solid->Add<SphereCollider>(1);
  flat->Add<BoxCollider2D>(Vec2(5));
  const auto near = solid->Add<Witness>(), far = flat->Add<Witness>();
  const Vec2 middle(540, 960), aside(900, 960);
  for (const Vec2 start : {middle, aside}) {
    feed::FingerDown(1, start);
    Frames(2);
    // The finger slides off the solid but still belongs to it. The solid gets the release without
    // a click, and the flat shape under the finger hears nothing until the second press.
    feed::FingerMove(1, aside);
    Frames(1);
    feed::FingerUp(1);
    Frames(1);
  }
  EXPECT_EQ(near->story, "enter down exit up");
  EXPECT_EQ(near->stays, 2);
  EXPECT_EQ(far->story, "enter down click up");
}

}  // namespace
}  // namespace dawdle
