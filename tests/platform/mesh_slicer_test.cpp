/*
 * Cuts meshes by planes and checks the halves by geometry instead of by stored results. Volume
 * measures a mesh, and ExpectSoundCut uses it to show that the halves add up to the whole, are
 * closed and stay on their own sides. The first test applies this to bare meshes, the second cuts
 * a placed object and checks its world bounds and materials.
 */
#include "platform/geometry/mesh_slicer.h"

#include "kit/shapes/shapes.h"
#include "kit/solid.h"
#include "platform/core/random.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

/// The same from every `apex` only if the mesh is closed.
double Volume(const Mesh& mesh, Vec3 apex = {}) {
  double volume = 0;
  // Each triangle forms a signed tetrahedron with the apex, and the parts outside a closed mesh
  // cancel. With a triangle missing, the sum would shift with the apex.
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    auto corner = [&](int k) { return glm::dvec3(mesh.positions.at(mesh.indices[i + k]) - apex); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

void ExpectSoundCut(const Mesh& whole, const SlicedHull& hull, Vec3 point, Vec3 normal) {
  EXPECT_NEAR(Volume(*hull.upper) + Volume(*hull.lower), Volume(whole), 2e-3);
  // The normal points into the upper half, so the sign turns the same test round for the lower
  // one.
  for (const auto& [half, side] : {std::pair(hull.upper, 1), std::pair(hull.lower, -1)}) {
    for (const Vec3 apex : {kRight, kUp, kForward}) EXPECT_NEAR(Volume(*half, apex * 3), Volume(*half), 2e-3);
    for (const Vec3 position : half->positions) ASSERT_GT(glm::dot(position - point, normal) * side, -1e-3);
    EXPECT_EQ(half->normals.size(), half->positions.size());
  }
}

TEST(MeshSlicer, HalvesStayClosedAndKeepTheVolumeThroughRepeatedCuts) {
  Dice dice;
  for (const MeshPtr& shape : {kit::RoundedBox({2, 1, 3}), kit::Sphere(1), kit::Torus(1, 0.4f), kit::Washer(1, 0.5f, 1),
                               kit::Extrude(kit::outline::Star(5, 1.5f, 0.6f), 1)}) {
    // These pass through rows of vertices, and leave holes and islands in the caps.
    for (const Vec3 normal : {kUp, kRight, kBack})
      ExpectSoundCut(*shape, SliceMesh(*shape, {}, normal).value(), {}, normal);
    for (int round = 0; round < 20; ++round) {
      MeshPtr piece = shape;
      for (int cut = 0; cut < 4; ++cut) {
        // Later rounds cut through the caps of earlier cuts, since the piece carried on is an
        // upper half.
        const Vec3 point = piece->bounds().center(), normal = dice.OnSphere();
        const auto hull = SliceMesh(*piece, point, normal);
        // A plane through the centre of the bounds can still miss the piece. A tetrahedron on the
        // three unit axes has x + y + z of at most 1, while its centre has 1.5.
        if (!hull) continue;
        ExpectSoundCut(*piece, *hull, point, normal);
        piece = hull->upper;
      }
    }
  }
}

using MeshSlicerInScene = EngineTest;

TEST_F(MeshSlicerInScene, CutsAPlacedObjectByAWorldPlaneAndSharesOneCapMaterial) {
  const Material skin = kit::Wax(kit::kPink), flesh = kit::Matte(kit::kCream);
  const auto bar = kit::Solid(scene(), "Bar", kit::RoundedBox(Vec3(1), 0.05f), skin, {5, 0, 0}, {0, 0, 90}, {4, 1, 2});
  // Turned by 90 degrees, the bar stands 4 high from y = -2 to 2. Planes that only touch an end do
  // not count as crossing.
  for (const float y : {2.f, 3.f, -2.f}) {
    EXPECT_FALSE(PlaneCrosses(bar, kUp * y, kUp));
    EXPECT_FALSE(Slice(bar, kUp * y, kUp, flesh));
  }

  const auto top = CreateUpperHull(Slice(bar, kUp, kUp, flesh).value(), bar, flesh);
  const auto corner = CreateLowerHull(Slice(top, {5, 0, 0}, kRight, flesh).value(), top, flesh)->Get<MeshRenderer>();
  EXPECT_LT(Distance(corner->bounds().min, Vec3(4.5f, 1, -1)), 1e-3);
  EXPECT_LT(Distance(corner->bounds().max, Vec3(5, 2, 1)), 1e-3);
  EXPECT_EQ(corner->material, skin);
  EXPECT_EQ(corner->moreMaterials, std::vector{flesh});
  // Two cuts with the same material leave one boundary, between the skin and all the caps.
  EXPECT_EQ(corner->mesh->submeshStarts.size(), 1u);
}

}  // namespace
}  // namespace dawdle
