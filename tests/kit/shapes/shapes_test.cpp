/*
 * Builds meshes, outlines and sculpts and measures the results instead of comparing them with
 * stored models. The helpers walk the triangles through ForTriangles and reduce a mesh to one
 * number: enclosed volume, unmatched edges, badly shaded share or painted area. The tests set
 * those numbers against values worked out by hand. The last one fills the mesh cache and tells
 * reused meshes from remade ones by pointer.
 */
#include "kit/shapes/shapes.h"

#include <gtest/gtest.h>

#include <map>

namespace dawdle::kit {
namespace {

/// Calls `visit` with each triangle's first index into `indices` and its area times its direction.
template <class Visit>
void ForTriangles(const Mesh& mesh, Visit visit) {
  // Three indices in a row make a triangle, and half the cross product of two of its edges points
  // the way its winding faces. Corners (0,0,0), (1,0,0) and (0,1,0) give (0,0,0.5): area one half,
  // facing +z.
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]];
    visit(&mesh.indices[i],
          glm::cross(mesh.positions[mesh.indices[i + 1]] - a, mesh.positions[mesh.indices[i + 2]] - a) / 2);
  }
}

/// Negative if the mesh is inside out.
float Volume(const Mesh& mesh) {
  // Adds up the signed volumes of the tetrahedra between the origin and each triangle. Where the
  // origin lies makes no difference to a closed mesh, but the sum means little for an open one, so
  // OpenEdges has to be zero for it to count.
  float volume = 0;
  ForTriangles(mesh,
               [&](const uint32_t* corners, Vec3 area) { volume += glm::dot(mesh.positions[corners[0]], area) / 3; });
  return volume;
}

/// Edges that are not walked once each way, counting vertices in the same place as one.
int OpenEdges(const Mesh& mesh) {
  // Each vertex is replaced by the index of the first vertex lying within 5e-6 of it. Corners
  // doubled for hard edges or texture seams then count as joined. The search is quadratic in the
  // number of vertices.
  std::vector<size_t> places;
  for (const Vec3& position : mesh.positions) {
    places.push_back(std::ranges::find_if(mesh.positions, [&](Vec3 p) { return Distance(p, position) < 5e-6f; }) -
                     mesh.positions.begin());
  }
  // Both directions of an edge share one key, the smaller place first. Walking 2 to 5 adds 1 and
  // walking 5 to 2 takes 1 away, so a properly shared edge ends at 0. An edge used once, or twice
  // in the same direction, does not, and an edge whose ends coincide adds nothing.
  std::map<std::pair<size_t, size_t>, int> balance;
  ForTriangles(mesh, [&](const uint32_t* corners, Vec3) {
    for (int i = 0; i < 3; ++i) {
      const size_t from = places[corners[i]], to = places[corners[(i + 1) % 3]];
      balance[std::minmax(from, to)] += (from < to) - (from > to);
    }
  });
  return std::ranges::count_if(balance, [](const auto& edge) { return edge.second != 0; });
}

/// The share of the surface whose triangles face away from one of their own normals.
float MisshadedShare(const Mesh& mesh) {
  float wrong = 0, total = 0;
  ForTriangles(mesh, [&](const uint32_t* corners, Vec3 area) {
    total += Length(area);
    // For unit normals 0.3 is the cosine of about 73 degrees, so a normal leaning further than
    // that from the triangle's own direction already counts as wrong. Both sides scale with the
    // area, and a triangle without area passes.
    auto agrees = [&](uint32_t i) { return glm::dot(mesh.normals[i], area) >= 0.3f * Length(area); };
    if (!std::all_of(corners, corners + 3, agrees)) wrong += Length(area);
  });
  // A mesh without area gives 0 / 0, and the NaN fails the comparisons made with it.
  return wrong / total;
}

// A triangle counts only if all three corners have exactly this colour. Triangles that blend
// across a border are left out, so a blurred edge shows up as missing area.
float PaintedArea(const Mesh& mesh, Color color) {
  float painted = 0;
  ForTriangles(mesh, [&](const uint32_t* corners, Vec3 area) {
    if (std::all_of(corners, corners + 3, [&](uint32_t i) { return mesh.colors[i] == color; })) painted += Length(area);
  });
  return painted;
}

// The first of equally near vertices wins. An empty mesh gives 0, which is no valid index into it.
size_t NearestVertex(const Mesh& mesh, Vec3 point) {
  return std::ranges::min_element(mesh.positions, {}, [&](Vec3 p) { return Distance(p, point); }) -
         mesh.positions.begin();
}

constexpr float kBall = 4 * kPi / 3;
constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

TEST(Shapes, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
  std::vector<Outline> holes;
  // Lays the holes out in four columns and three rows, one unit apart and centred on the origin: i
  // = 5 lands at x = 1 - 1.5 = -0.5 and y = 1 - 1 = 0.
  for (int i = 0; i < 12; ++i) holes.push_back(outline::Moved(outline::Circle(0.3f, 24), {i % 4 - 1.5f, i / 4 - 1}));
  // Wound clockwise on purpose, as the extrusion has to face outwards whichever way its outline
  // runs. Its area is 4 - 1 = 3.
  const Outline clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const Outline star = outline::Star(5, 1, 0.5f), heart = outline::Heart(2);
  const Path knot = {{1, 0, 0}, {0, 0.6f, 1}, {-1, 0, 0.3f}, {0, 0.2f, -1}, {0.6f, -0.5f, -0.6f}};
  // The volumes are those of the ideal shapes. The capsule of radius 1 and length 4 is a ball plus
  // a cylinder 2 long, kBall + 2 * kPi. The carved box loses a bore of radius 0.5 through its
  // depth of 2, which is kPi / 2. The placed sculpt is a ball stretched to twice its volume and
  // repeated three times.
  const struct {
    const char* name;
    MeshPtr mesh;
    float volume;  // 0 where only its sign is known.
  } cases[] = {
      {"box", RoundedBox({1, 2, 3}, 0.05f), 6},
      {"box rounded to a ball", RoundedBox(Vec3(2), 5), kBall},
      {"ellipsoid", Ellipsoid({1, 2, 3}), 6 * kBall},
      {"capsule", Capsule(1, 4), kBall + 2 * kPi},
      {"cylinder", Cylinder(1, 2), 2 * kPi},
      {"sharp cone", Cone(1, 0, 3, 0), kPi},
      {"round cone", Cone(1, 0, 3), 0},
      {"torus", Torus(2, 0.5f, 2), kPi * kPi},
      {"washer", Washer(2, 1, 1, 0.05f), 3 * kPi},
      {"lathe from the top", Lathe({{0, 1}, {1, 1}, {1, 0}, {0, 0}}), kPi},
      {"fluted lathe", Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {.flutes = 12}), kPi * 0.955f},
      {"clockwise outline", Extrude(clockwiseL, 1, {.bevel = 0.05f}), 3},
      {"sharp star", Extrude(star, 1, {.bevel = 0}), outline::Area(star)},
      {"plump star", Extrude(star, 0.4f, {.bevel = 0.2f}), 0},
      {"plump heart", Extrude(heart, 0.6f, {.bevel = 0.3f}), 0},
      {"holes", Extrude(outline::RoundedRect({4, 3}, 0.1f), 1, {.bevel = 0.03f, .holes = holes, .lying = true}),
       12 - 12 * kPi * 0.09f},
      {"gear", Gear(14, 1, 0.3f, 0.2f), 0},
      {"tube", Tube({{0, 0, 0}, {0, 0, 3}}, 1, {.detail = 3}), kBall + 3 * kPi},
      {"tapered tube", Tube(knot, 0.2f, {.taper = {1, 0.3f}, .smooth = true, .ends = TubeEnds::Flat}), 0},
      {"closed tube", Tube(knot, 0.1f, {.smooth = true, .closed = true}), 0},
      {"mirrored pair", Assembly().AddPair(Sphere(1), {.at = {3, 0, 0}, .scale = {1, 2, 1}}).Build(), 4 * kBall},
      {"subdivided", Subdivided(RoundedBox({1, 2, 3}, 0.05f), 0.4f), 6},
      {"deformed", Deformed(Sphere(1), [](Vec3 p) { return Vec3(p.x + 2 * p.y, p.y, p.z); }), kBall},
      {"even sculpt", Sculpt().Add(sdf::Torus({}, 2, 0.5f)).Build({.even = true}), kPi * kPi},
      {"carved sculpt", Sculpt().Add(sdf::Box({}, Vec3(2))).Carve(sdf::Cylinder({}, 0.5f, 3), 0.05f, kRed).Build(),
       8 - kPi / 2},
      {"halved sculpt", Sculpt().Add(sdf::Sphere({}, 1)).Intersect(sdf::Beyond({}, kUp)).Build(), kBall / 2},
      {"placed sculpt", Sculpt().Add(sdf::Sphere({}, 1).Scaled({1, 2, 1}).At({2, 0, 0}).Around(3)).Build(), 6 * kBall},
  };
  for (const auto& [name, mesh, volume] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(OpenEdges(*mesh), 0);
    EXPECT_GT(Volume(*mesh), 0);
    // Facets and bevels take a little off the ideal volume, so 4% is allowed: a box of 6 may
    // measure 5.76 to 6.24. An unknown volume of 0 is let through before it can be divided by.
    EXPECT_TRUE(volume == 0 || std::abs(Volume(*mesh) / volume - 1) < 0.04f) << Volume(*mesh) << " for " << volume;
    EXPECT_LT(MisshadedShare(*mesh), 0.004f);
    EXPECT_EQ(mesh->uvs.size(), mesh->positions.size());
  }
}

TEST(Shapes, TexturesReadUnmirroredFromTheFront) {
  for (const MeshPtr& mesh : {Quad({2, 2}), Disc(1), Sphere(1), Cylinder(1, 2), RoundedBox(Vec3(2)),
                              Extrude(outline::Circle(1), 1), Tube({kDown, kUp}, 1)}) {
    ForTriangles(*mesh, [&](const uint32_t* corners, Vec3 area) {
      // Keeps the triangles facing within about 26 degrees of -z, the side seen from the front.
      if (area.z > -0.9f * Length(area)) return;
      const Vec2 u = mesh->uvs[corners[1]] - mesh->uvs[corners[0]], v = mesh->uvs[corners[2]] - mesh->uvs[corners[0]];
      // Seen from the front, triangles wind so that the cross product of their edges points to -z.
      // Texture coordinates running the same way as x and y give a negative value here too, while
      // mirrored ones turn it positive. Zero lets triangles pass whose coordinates collapse to a
      // line.
      EXPECT_LE(u.x * v.y - u.y * v.x, 0);
    });
    EXPECT_EQ(MisshadedShare(*mesh), 0);
  }
  EXPECT_EQ(GridSheet({2, 2}, 3, 3)->normals[5], kUp);
}

TEST(Shapes, TracingFindsAnOutlineAndItsHole) {
  // The function is negative between radius 1 and radius 2, so the traced shape is a ring.
  const auto loops = outline::Trace([](Vec2 p) { return std::abs(Length(p) - 1.5f) - 0.5f; }, {{-3, -3}, {3, 3}});
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_NEAR(outline::Area(loops[0]), 4 * kPi, 0.1f);
  // The hole runs the opposite way round, which makes its area negative: -kPi for radius 1.
  EXPECT_NEAR(outline::Area(loops[1]), -kPi, 0.05f);
  // Measured against the outer loop alone, a point 0.5 from the middle is 1.5 inside, though it
  // lies in the hole.
  EXPECT_NEAR(outline::SignedDistance(loops[0], {0.5f, 0}), -1.5f, 0.02f);
}

TEST(Shapes, PaintHasACrispEdgeEvenOnLargeTriangles) {
  const MeshPtr spotted = Painted(RoundedBox({4, 4, 1}), sdf::Sphere({0.9f, 0.4f, -0.5f}, 0.4f), kRed);
  // The ball is centred on the front face at z = -0.5, so it marks a full disc of radius 0.4
  // there.
  EXPECT_NEAR(PaintedArea(*spotted, kRed), kPi * 0.16f, 0.025f);
  // Three stripes share a height of 3, which leaves the blue one 2 wide and 1 high.
  EXPECT_NEAR(PaintedArea(*Striped(Quad({2, 3}), {0, -1.5f, 0}, {0, 1.5f, 0}, {kRed, kBlue, kRed}), kBlue), 2, 0.02f);
}

TEST(Shapes, ManyStripesStayCheap) {
  // The sixteen stripes are all red, since only the cost of cutting them matters here.
  const MeshPtr pole = Striped(Cylinder(1, 8), kDown * 4, kUp * 4, std::vector<Color>(16, kRed));
  EXPECT_LT(pole->triangleCount(), 6000);
  EXPECT_EQ(OpenEdges(*pole), 0);
}

TEST(Shapes, SculptKeepsItsBudgetAndColoursAndFindsItsSurface) {
  Sculpt snowman(kBlue);
  snowman.Add(sdf::Sphere({}, 1)).Add(sdf::Sphere({0, 1.3f, 0}, 0.6f), 0.2f, kRed);
  const MeshPtr mesh = snowman.Build({.triangles = 2000});
  // The triangle count is a target rather than a limit, so 1700 to 2700 is accepted.
  EXPECT_NEAR(mesh->triangleCount(), 2200, 500);
  EXPECT_EQ(mesh->colors[NearestVertex(*mesh, {0, 2, 0})], kRed);
  EXPECT_EQ(mesh->colors[NearestVertex(*mesh, kDown)], kBlue);

  const Spot spot = snowman.Front(0.6f, 0);
  // On a unit ball, x = 0.6 and y = 0 put the front surface at z = -0.8, as 0.36 + 0.64 = 1.
  EXPECT_LT(Distance(spot.point, {0.6f, 0, -0.8f}), 0.01f);
  // On a unit ball about the origin the outward direction equals the point itself, so turning
  // kBack by the spot's angles has to lead back to it.
  EXPECT_LT(Distance(Euler(spot.turn()) * kBack, spot.point), 0.01f);
  EXPECT_EQ(Sculpt().Build()->triangleCount(), 0);
}

TEST(Shapes, OcclusionDarkensCreasesOnly) {
  const MeshPtr mesh = Assembly().Add(RoundedBox({6, 1, 6}), {.at = {0, -0.5f, 0}}).Add(Sphere(1), {.at = kUp}).Baked();
  auto shade = [&](Vec3 point) { return mesh->occlusion[NearestVertex(*mesh, point)]; };
  EXPECT_GT(shade({0, 2, 0}), 0.97f);
  EXPECT_GT(shade({2.8f, 0, 2.8f}), 0.9f);
  // The point lies slightly below the slab's top so that the nearest vertex belongs to the slab
  // and not to the ball above it.
  EXPECT_LT(shade({0.6f, -0.1f, 0}), 0.65f);
}

TEST(Shapes, AssemblyKeepsMaterialsAndBlendShapesWithTheirPieces) {
  const MeshPtr still = RoundedBox(Vec3(1)), rising = WithBlendShape(Sphere(1), [](Vec3 p) { return p + kUp; });
  const MeshPtr mesh = Assembly().Add(rising, {.turn = {0, 0, 90}, .color = kRed, .material = 1}).Add(still).Build();
  // Triangles are grouped by material, not by the order of adding. The box with material 0 comes
  // first although it was added last, so the ball's submesh starts after the box's indices.
  ASSERT_EQ(mesh->submeshStarts, std::vector<uint32_t>{static_cast<uint32_t>(still->indices.size())});
  const uint32_t onBox = mesh->indices.front(), onBall = mesh->indices.back();
  EXPECT_EQ(mesh->colors[onBox], kWhite);
  EXPECT_EQ(mesh->colors[onBall], kRed);
  // Vertices of a piece without the blend shape get an offset of zero.
  EXPECT_EQ(mesh->blendShapes.at(0).positions.at(onBox), Vec3(0));
  // Offsets turn with their piece: up, turned by 90 degrees about z, becomes left.
  EXPECT_LT(Distance(mesh->blendShapes[0].positions[onBall], kLeft), 1e-4f);
}

TEST(Shapes, CacheTellsArgumentsApartAndForgetsTheUnused) {
  auto ball = [](float x, Color color) {
    return Sculpt(color).Add(sdf::Sphere({}, 1).At({x, 0, 0})).Build({.triangles = 200});
  };
  const MeshPtr used = ball(0, kRed), unused = ball(1, kRed);
  EXPECT_NE(used, unused);
  EXPECT_NE(used, ball(0, kBlue));
  // Each round caches an eighth of kMeshCacheBytes in indices, at four bytes apiece, so ten rounds
  // overflow it. Asking for the red ball every round keeps it in recent use.
  for (int i = 0; i < 10; ++i) {
    Cached({"Ballast", i}, [] { return Share({.indices = std::vector<uint32_t>(kMeshCacheBytes / 32)}); });
    EXPECT_EQ(ball(0, kRed), used);
  }
  // The old mesh is still held here, so a new one cannot take over its address, and a different
  // pointer proves that the ball was made again.
  EXPECT_NE(ball(1, kRed), unused);
}

}  // namespace
}  // namespace dawdle::kit
