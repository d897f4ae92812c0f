/*
 * Breaks meshes into shards and checks where the pieces lie, how long their cache keeps them, and
 * how an object is swapped for flying pieces. The first two tests call Fracture directly and
 * compare mesh pointers, which tells a shared result from an equal copy. The last goes through a
 * component on a live object and runs a frame before breaking it.
 */
#include "kit/fracture.h"

#include "kit/shapes/cache.h"
#include "kit/shapes/primitives.h"
#include "kit/solid.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace dawdle::kit {
namespace {

using FractureTest = EngineTest;

TEST_F(FractureTest, CutsIntoTheCountWithinTheWholeAndTheSameSeedGivesTheSamePieces) {
  const MeshPtr whole = RoundedBox({2, 1, 1});
  const Bounds outside = whole->bounds();
  const std::vector<Shard> shards = Fracture(whole, 6, 3, 1);
  ASSERT_EQ(shards.size(), 6u);
  for (const Shard& shard : shards) {
    const Bounds box = shard.mesh->bounds();
    EXPECT_LT(Distance(box.center(), Vec3(0)), 1e-3f) << "each piece about its own middle";
    // Shard meshes are centred on their own middle, so adding the shard's centre puts the box back
    // in the space of the whole.
    for (const Vec3 corner : {box.min + shard.center, box.max + shard.center}) {
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(corner, outside.min - 1e-3f)) &&
                  glm::all(glm::lessThanEqual(corner, outside.max + 1e-3f)));
    }
    // Only submeshes after the first have an entry here, so one start means two submeshes.
    EXPECT_EQ(shard.mesh->submeshStarts.size(), 1u) << "the cut faces are a submesh of their own";
  }
  EXPECT_EQ(Fracture(whole, 6, 3, 1)[2].mesh, shards[2].mesh);
  EXPECT_NE(Fracture(whole, 6, 4, 1)[2].center, shards[2].center);
}

TEST_F(FractureTest, TheCacheLetsGoOfWholesThatNobodyElseHolds) {
  // Copies, which unlike the shapes themselves no other cache holds.
  MeshPtr whole = Share(*RoundedBox({1.5f, 1, 1}));
  // Weak pointers watch the meshes without keeping them alive.
  const std::weak_ptr<const Mesh> wholeLeft = whole;
  const std::weak_ptr<const Mesh> pieceLeft = Fracture(whole, 4, 5, 1)[0].mesh;
  const MeshPtr kept = Share(*RoundedBox({1, 1.5f, 1}));
  const std::vector<Shard> keptShards = Fracture(kept, 4, 5, 1);
  EXPECT_FALSE(wholeLeft.expired()) << "still asked for while it lives";

  whole.reset();
  // The checks follow a fracture of another whole, so the cache may put off its clearing until it
  // is next used.
  Fracture(Share(*RoundedBox({1, 1, 1.5f})), 4, 5, 1);
  EXPECT_TRUE(wholeLeft.expired());
  EXPECT_TRUE(pieceLeft.expired());
  EXPECT_EQ(Fracture(kept, 4, 5, 1)[1].mesh, keptShards[1].mesh) << "a whole still held keeps its pieces";
}

TEST_F(FractureTest, BreakingSwapsTheWholeForFlyingPiecesOnce) {
  const Ref<Object> vase = Solid(scene(), "Vase", RoundedBox({1, 2, 1}), Plastic(kCoral), {0, 1, 0});
  vase->Add<BoxCollider>();
  vase->Add<RigidBody>();
  const auto fracture = vase->Add<PreFracturedMesh>();
  fracture->pieces = 5;
  const Ref<Object> bin = scene().Create("Bin");
  fracture->pieceParent = bin;
  Frames(1);

  const std::vector<Ref<Object>> pieces = fracture->Break({0, -5, 0});
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_FALSE(vase->Get<MeshRenderer>()->enabled());
  // The object outlives its break without body or collider, which lets the second Break below be
  // called and return nothing.
  EXPECT_FALSE(vase->Get<RigidBody>());
  EXPECT_FALSE(vase->Get<BoxCollider>());
  for (const Ref<Object>& piece : pieces) {
    EXPECT_EQ(piece->parent(), bin);
    EXPECT_EQ(piece->Get<MeshRenderer>()->moreMaterials.size(), 1u);
    // Away from the point of impact, which is below them all.
    EXPECT_GT(piece->Get<RigidBody>()->velocity.y, 0);
  }
  EXPECT_TRUE(fracture->Break({0, 0, 0}).empty());
}

}  // namespace
}  // namespace dawdle::kit
