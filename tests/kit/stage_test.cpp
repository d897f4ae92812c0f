/*
 * Sets up the stage's camera, light and ground and judges them by projected points and by the
 * colours of small captures. Most tests place solids in front of the stage, find where a point
 * lands on the screen and read the pixel there. One compares whole pictures, to show that shadows
 * updated step by step equal those drawn from nothing.
 */
#include "kit/stage.h"

#include "kit/shapes/primitives.h"
#include "kit/solid.h"
#include "platform/core/screen.h"
#include "platform/render/renderer.h"
#include "support/engine_test.h"

namespace dawdle::kit {
namespace {

using StageTest = EngineTest;

// Draws the scene anew on each call, so it sees moves made since the last one. It needs a main
// camera, which means that Stage has to come first.
Color ColorAt(Vec3 point) { return Renderer::Capture(135, 240)->Sample(Camera::Main()->WorldToViewport(point)); }

TEST_F(StageTest, FramesTheWidthAroundTheTarget) {
  const Vec3 target(1, 2, 3);
  // Each case pairs its options with the world direction that should point right on the screen.
  const std::pair<StageOptions, Vec3> cases[] = {
      {{.width = 4, .target = target}, kRight},
      {{.width = 4, .target = target, .pitch = 90, .yaw = 90, .orthographic = true}, kBack},
      {{.width = 4, .target = target, .roll = 90, .ground = Ground::Wall}, kUp},
      {{.width = 4, .target = target, .orthographic = true, .position = target + kUp * 9}, kRight}};
  for (const auto& [options, right] : cases) {
    const Ref<Camera> camera = Stage(scene(), options).camera;
    EXPECT_LT(Distance(Vec2(camera->WorldToScreen(target)), Screen::kCenter), 0.1f);
    // A width of 4 leaves 2 on each side of the target, so this point falls on the right edge at
    // half height.
    EXPECT_LT(Distance(Vec2(camera->WorldToScreen(target + right * 2)), Vec2(1080, 960)), 0.1f);
  }
}

TEST_F(StageTest, ShadowsFallOnGroundAndSolidsAndFollowTheirCaster) {
  const StageParts stage = Stage(scene(), {.backdrop = {kWhite, kWhite}, .width = 8, .ground = Ground::Wall});
  const Ref<Object> ball = Solid(scene(), "Ball", Sphere(0.6f), Plastic(kCoral), {0, 0, -2});
  // The shadow's middle is where the light's direction, followed from the ball's centre, meets the
  // wall at z = 0.
  const Vec3 shaded = Ray{ball->position(), stage.light->object()->forward()}.OnPlane({}, kBack);
  const Vec3 open = shaded + kLeft * 4;
  EXPECT_GT(shaded.x, 0);
  EXPECT_LT(shaded.y, 0);
  EXPECT_LT(ColorAt(shaded).g, 0.92f);
  EXPECT_EQ(ColorAt(open), kWhite);

  // The board covers the wall at both points and is not plain white, so the two colours are
  // compared with each other from here on.
  Solid(scene(), "Board", RoundedBox({7, 7, 0.1f}), Matte());
  EXPECT_LT(ColorAt(shaded).g, ColorAt(open).g - 0.1f);
  // Moving the ball by the distance between the two points swaps their roles.
  ball->Move(kLeft * 4);
  EXPECT_LT(ColorAt(open).g, ColorAt(shaded).g - 0.1f);
}

TEST_F(StageTest, ShadowsRedrawnAsThingsMoveMatchThoseDrawnAfresh) {
  // One ball moves twice, then another, then the first again: the shadows of those standing still are kept between
  // redraws and must be let go of as soon as one of them moves.
  using Places = std::array<Vec3, 3>;
  const Places steps[] = {{Vec3(-2, 0, -2), Vec3(0, 1, -2), Vec3(2, -1, -2)},
                          {Vec3(-2, 1, -2), Vec3(0, 1, -2), Vec3(2, -1, -2)},
                          {Vec3(-2, 2, -2), Vec3(0, 1, -2), Vec3(2, -1, -2)},
                          {Vec3(-2, 2, -2), Vec3(1, 0, -2), Vec3(2, -1, -2)},
                          {Vec3(-1, 2, -2), Vec3(1, 0, -2), Vec3(2, -1, -2)}};
  // Loads an empty scene first, so that no ball or shadow of an earlier build remains.
  auto build = [](const Places& places) {
    Scenes::Load("Empty");
    Engine::LoadNow();
    Stage(scene(), {.backdrop = {kWhite, kWhite}, .width = 8, .ground = Ground::Wall});
    std::vector<Ref<Object>> balls;
    // Copies, so that nothing drawn before can stand in for these balls.
    for (const Vec3 at : places)
      balls.push_back(Solid(scene(), "Ball", std::make_shared<Mesh>(*Sphere(0.6f)), Plastic(kCoral), at));
    return balls;
  };
  std::vector<TexturePtr> moved;
  const std::vector<Ref<Object>> balls = build(steps[0]);
  // All steps are captured before any rebuild, because rebuilding replaces the scene these balls
  // live in.
  for (const Places& places : steps) {
    for (size_t i = 0; i < places.size(); ++i) balls[i]->SetPosition(places[i]);
    moved.push_back(Renderer::Capture(135, 240));
  }
  for (size_t step = 0; step < std::size(steps); ++step) {
    build(steps[step]);
    EXPECT_TRUE(std::ranges::equal(Renderer::Capture(135, 240)->pixels(), moved[step]->pixels())) << "step " << step;
  }
}

TEST_F(StageTest, AFaceShowsItsPaletteColourInTheLightAndOverHalfOfItInShade) {
  const StageParts stage = Stage(scene(), {.ground = Ground::None});
  Solid(scene(), "Tile", RoundedBox({2, 2, 1}), Matte(kSky));
  const Color lit = ColorAt({});
  EXPECT_LT(Distance(Vec3(lit.r, lit.g, lit.b), Vec3(kSky.r, kSky.g, kSky.b)), 0.05f);
  // The light now shines towards -z, which leaves the face before the camera turned away from it.
  stage.light->object()->SetEuler({0, 180, 0});
  EXPECT_GT(ColorAt({}).b, kSky.b * 0.6f);
  EXPECT_LT(ColorAt({}).b, kSky.b * 0.9f);
}

}  // namespace
}  // namespace dawdle::kit
