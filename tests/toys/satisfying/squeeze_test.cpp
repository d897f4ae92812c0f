/*
 * Tests the squeezable cat and the plainer squeezer with fingers, scripts and direct calls.
 * Touches become dents in the vertices and marks in the decal list, and both must fade after
 * release. Further tests cover the limits on fingers and twisting, equal results for different
 * thread counts, and the vertex cache through which a squeeze spreads from neighbour to neighbour.
 */
#include <gtest/gtest.h>

#include <queue>

#include "drive/driver.h"
#include "platform/core/parallel.h"
#include "toys/satisfying/squeeze/squeezer.h"

namespace dawdle::squeeze {
namespace {

class SqueezeTest : public testing::Test {
 protected:
  SqueezeTest() { app.Open("Squeeze"); }

  static Ref<SqueezerOpt> cat() { return Scene::Find<SqueezerOpt>(); }
  static float DeepestDent() {
    float deepest = 0;
    for (const VertexData& vertex : cat()->vertices) deepest = std::max(deepest, Distance(vertex.current, vertex.init));
    return deepest;
  }

  Driver app;
};

TEST_F(SqueezeTest, AFingerDentsAndMarksTheCatUntilItLifts) {
  // Refers to the live list, so the same name shows the mark at full power, while it fades and
  // once it is removed.
  const auto& marks = cat()->decalDrawer->decalsData;
  app.Down(0, {0.5, 0.6});
  // Checked without any wait: the press itself must already dent.
  EXPECT_GT(DeepestDent(), 0.1f);
  app.Wait(1);
  EXPECT_TRUE(app.Heard());
  EXPECT_GT(DeepestDent(), 0.5f);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].power, cat()->decalMaxAlpha);

  app.Up(0);
  app.Wait(0.4f);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_LT(marks[0].power, cat()->decalMaxAlpha);
  app.Wait(6);
  EXPECT_TRUE(marks.empty());
  EXPECT_LT(DeepestDent(), 1e-3f);
}

TEST_F(SqueezeTest, OneFingerTwistsUpToTheLimitAndTwoOnlyDrag) {
  app.Down(0, {0.4, 0.45});
  app.Down(1, {0.6, 0.45});
  app.Move(0, {0.25, 0.45}, 0.3f);
  // With two fingers down, moving one of them must not turn the cat. Twisting belongs to a single
  // finger.
  EXPECT_EQ(cat()->object()->localEuler(), Vec3(0));
  EXPECT_LT(cat()->GetTouchFromJob(0).pressureMult, 0.8f);
  app.Move(1, {0.97, 0.2}, 0.2f);
  EXPECT_EQ(cat()->GetTouchCount(), 1) << "a finger that slides off lets go";
  app.Up(0), app.Up(1);

  app.Drag({0.65, 0.45}, {0.25, 0.45});
  EXPECT_NEAR(cat()->object()->localEuler().y, cat()->rotationAngleLimit.y, 0.1f);
}

TEST_F(SqueezeTest, AFifthFingerIsIgnoredAndFingersLetGoBehindAnOverlay) {
  for (int finger = 0; finger < 5; ++finger) app.Down(finger, {0.3 + 0.1 * finger, 0.5});
  EXPECT_EQ(cat()->GetTouchCount(), 4);
  Loading::IsLoadingOn = true;
  // The overlay appears while four touches are held. Their releases must still be handled, or the
  // touches would stay behind with no finger on them.
  for (int finger = 0; finger < 5; ++finger) app.Up(finger);
  EXPECT_EQ(cat()->GetTouchCount(), 0);
}

TEST_F(SqueezeTest, TheResultDoesNotDependOnTheThreads) {
  // Returns a copy of the positions, so the first result survives opening the scene again. The two
  // are compared exactly, without a tolerance.
  auto squeezedWith = [&](int threads) {
    app.Open("Squeeze");
    WithThreads(threads, [&] { app.Play("down 0 0.4,0.45\ndown 1 0.6,0.6\nmove 0 0.3,0.5 0.3\nup 0\nup 1"); });
    return cat()->SharedMesh()->positions;
  };
  EXPECT_TRUE(squeezedWith(1) == squeezedWith(4));
}

TEST_F(SqueezeTest, ASqueezeFromAnywhereSpreadsWithinThePassLimit) {
  const std::vector<VertexCache>& cache = cat()->verticesCache;
  ASSERT_GE(cache.size(), 5000u);
  int mostPasses = 0;
  for (size_t start = 0; start < cache.size(); start += 37) {
    // Passes count from 1 at the starting vertex, and 0 means not reached yet. A vertex gets its
    // number once, when first met, which makes it the shortest way there.
    std::vector<int> pass(cache.size());
    pass[start] = 1;
    for (std::queue<int> open({static_cast<int>(start)}); !open.empty(); open.pop()) {
      for (const int next : cache[open.front()].neighboursCacheIndexes) {
        if (pass[next] == 0) pass[next] = pass[open.front()] + 1, open.push(next);
      }
    }
    // A 0 left over would mean that a part of the mesh cannot be reached from this start.
    ASSERT_GT(std::ranges::min(pass), 0);
    // Keeps the longest spread over all sampled starts, every 37th vertex. It must stay below the
    // last pass, or a squeeze would end before reaching the far side.
    mostPasses = std::max(mostPasses, std::ranges::max(pass));
  }
  EXPECT_LT(mostPasses, SqueezerOpt::kLastPass);
}

TEST_F(SqueezeTest, ThePlainSqueezerStampsItsProfileAndKeepsItsListsBounded) {
  const auto sheet = kit::Solid({}, "Sheet", kit::GridSheet({1, 1}, 2, 2), kit::Matte());
  const auto plain = sheet->Add<Squeezer>();
  plain->pressureTexture = Texture::Create(4, 4, kWhite);
  plain->decalDrawer = sheet->Add<DecalDrawer>();
  app.Frames(1);
  for (int i = 0; i < 5; ++i) plain->AddPressure(Vec3(0), kDown);
  EXPECT_EQ(plain->pressureIndex, 4);
  plain->AddDecal({Vec3(0), kUp});
  app.Frames(1);
  const std::vector<Vec3>& positions = sheet->Get<MeshRenderer>()->mesh->positions;
  // Five presses count as 5/60 along a quartic ease-out: 1 - (55/60)^4 = 0.294. One frame of
  // recovery leaves 59/60 of that, so the centre vertex sits at about -0.0578.
  EXPECT_NEAR(positions.at(4).y, -0.2f * (1 - std::pow(1 - 5 / 60.f, 4.f)) * (1 - 1 / 60.f), 1e-4f);
  // Vertex 0 is a corner of the sheet, out of reach of the press.
  EXPECT_EQ(positions.at(0).y, 0);

  plain->RemoveDecal({Vec3(0), kUp});
  app.Wait(1);
  EXPECT_TRUE(plain->decals.empty());
  // The list of starting positions must still hold one entry per vertex after a second of frames.
  EXPECT_EQ(plain->startVertecies.size(), positions.size());
}

TEST(SqueezeCache, SeamsAreWelded) {
  // Two triangles share the edge from up to down, and each brings its own copy of both ends:
  // indices 0 and 3 are up, 2 and 4 are down.
  const Mesh quad{.positions = {kUp, kRight, kDown, kUp, kDown, kLeft}, .indices = {0, 1, 2, 3, 4, 5}};
  const std::vector<VertexCache> cache = BuildVertexCache(quad);
  ASSERT_EQ(cache.size(), 4u);
  EXPECT_EQ(cache[0].duplicatedMeshIndexes, std::vector{3});
  // These are cache indices, not mesh indices: 1 is right, 2 is down and 3 is left. The neighbours
  // of both copies are merged, so a squeeze crosses the seam.
  EXPECT_EQ(cache[0].neighboursCacheIndexes, (std::vector{1, 2, 3}));
}

}  // namespace
}  // namespace dawdle::squeeze
