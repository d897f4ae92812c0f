// A silicone ball studded with twenty pops of twenty colours. One is pushed in; tapping another pushes that one in
// and paints the first with its colour as it comes back out, while the ball turns.
#include "toys/fidget/pop_it/bubble.h"
#include "toys/fidget/pop_it/fresh_take.h"
#include "toys/fidget/pop_it/pop_it_ball.h"

namespace dawdle::pop_it {
namespace {

constexpr float kBall = 1.3f, kPop = 0.37f;

/// The corners of a dodecahedron, turned so that the first faces the camera.
std::vector<Vec3> Corners() {
  const float phi = (1 + std::sqrt(5.f)) / 2;
  std::vector<Vec3> corners;
  for (const float x : {-1.f, 1.f}) {
    for (const float y : {-1.f, 1.f}) {
      for (const float z : {-1.f, 1.f}) corners.push_back({x, y, z});
      corners.push_back({0, x / phi, y * phi});
      corners.push_back({x / phi, y * phi, 0});
      corners.push_back({x * phi, 0, y / phi});
    }
  }
  const Quat facing = FromToRotation(Normalized(corners[0]), kBack);
  for (Vec3& corner : corners) corner = facing * Normalized(corner);
  return corners;
}

/// The pale shell with a bowl under each pop, which a pushed pop sinks into.
MeshPtr ShellMesh() {
  kit::Sculpt shell(kit::kCream);
  shell.Add(kit::sdf::Sphere({}, kBall));
  const float base = std::sqrt(kBall * kBall - kPop * kPop);
  for (const Vec3 way : Corners()) {
    shell.Carve(kit::sdf::Capsule(way * (base - 0.05f * kPop), way * (kBall + 1), 0.9f * kPop), 0.03f);
  }
  return shell.Build({.triangles = 9000, .occlusion = 0.5f});
}

void Build(Scene& scene) {
  kit::Stage(scene,
             {.backdrop = kit::Backdrop::Sky, .width = 3.7f, .target = {0, -0.1f, 0}, .ground = kit::Ground::None});
  const auto ball = kit::Solid(scene, "Ball", kit::Cached("PopItBallShell", ShellMesh), kit::Silicone());
  const auto rules = scene.Create("Rules");
  const auto touch = rules->Add<MultiTouchBall>();
  touch->ball = ball;

  const std::vector<Vec3> corners = Corners();
  const float base = std::sqrt(kBall * kBall - kPop * kPop);
  for (int i = 0; i < static_cast<int>(corners.size()); ++i) {
    const Vec3 way = corners[i];
    const Color color = Color::Hsv(i / 20.f, 0.55f, 1);
    const auto pop = kit::Solid(ball, fmt::format("popitBall{}", i + 1), BubbleMesh(kPop), kit::Silicone(color),
                                way * (base + 0.005f), ToEuler(LookRotation(-way)));
    pop->tag = "pop";
    pop->Add<BoxCollider>(Vec3(1.6f * kPop, 1.6f * kPop, 0.05f), Vec3(0, 0, -0.15f));
    const auto press = pop->Add<BlendShapeManagerBall>();
    press->blendInComValue = 100;
    press->blendInSpeed = 0.12f;
    press->blendOutSpeed = 0.25f;
  }
  // The first starts pushed in.
  touch->inPop = ball->child(0);
  touch->inPop->Get<MeshRenderer>()->SetBlendWeight(0, 100);
  touch->inPop->Get<BoxCollider>()->SetEnabled(false);

  const auto sound = kit::Source(scene, "ColorBallSound");
  sound->object()->Add<FreshTake>()->takes = kit::sound::Variants(kit::sound::Pop, 5, 0.85f);

  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = ball->child(5)});
}

const Registration kPopItBall({.scene = "PopItBall",
                               .title = "Pop-It Ball",
                               .categories = {Category::Fidget},
                               .color = kit::kSky,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.475f}, .size = 1.0f}});

}  // namespace
}  // namespace dawdle::pop_it
