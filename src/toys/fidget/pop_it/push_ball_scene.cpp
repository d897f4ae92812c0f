// A ball with twelve round silicone pops in its sockets, one of them hidden inside. Tapping a pop slides it into the
// ball, which turns to bring the empty socket round, and the hidden pop slides out into it.
#include "toys/fidget/pop_it/fresh_take.h"
#include "toys/fidget/pop_it/pop_it_ball.h"

namespace dawdle::pop_it {
namespace {

constexpr float kBall = 1.22f, kPop = 0.43f, kSeat = kBall - 0.06f;
constexpr int kPops = 12;

/// Where each pop sits, as a direction from the middle: the ball's turn for a pop brings that pop's socket to face
/// the camera.
Vec3 Socket(int pop) { return glm::conjugate(Euler(*PushBallTurn(fmt::format("PopitBall{}", pop + 1)))) * kBack; }

MeshPtr ShellMesh() {
  kit::Sculpt shell(kit::kCream);
  shell.Add(kit::sdf::Sphere({}, kBall));
  for (int pop = 0; pop < kPops; ++pop) {
    const Vec3 way = Socket(pop);
    // A rolled lip round each socket, then the socket itself.
    shell.Add(kit::sdf::Torus({}, kPop + 0.05f, 0.055f)
                  .Turned(ToEuler(FromToRotation(kUp, way)))
                  .At(way * std::sqrt(kBall * kBall - (kPop + 0.05f) * (kPop + 0.05f))),
              0.05f);
    shell.Carve(kit::sdf::Sphere(way * kSeat, kPop + 0.03f), 0.05f);
  }
  return shell.Build({.triangles = 10000, .detail = 2, .occlusion = 0.5f});
}

void Build(Scene& scene) {
  kit::Stage(scene,
             {.backdrop = kit::Backdrop::Butter, .width = 3.6f, .target = {0, -0.1f, 0}, .ground = kit::Ground::None});
  const auto ball = kit::Solid(scene, "Ball", kit::Cached("PushBallShell", ShellMesh), kit::Silicone(kit::kTeal));
  const auto rules = scene.Create("Rules");
  const auto touch = rules->Add<MultiTouchPushball>();
  touch->ball = ball;
  touch->rotationDelay = 0.5f;
  touch->popInPos = ball->Create("Inside");
  kit::Source(rules, kit::sound::Plop(0, 0.8f));
  rules->Add<FreshTake>()->takes = kit::sound::Variants(kit::sound::Plop, 5, 0.8f);

  for (int i = 0; i < kPops; ++i) {
    const auto pop = kit::Solid(ball, fmt::format("PopitBall{}", i + 1), kit::Sphere(kPop, 0.8f),
                                kit::Silicone(Color::Hsv(i / float(kPops), 0.5f, 1)), Socket(i) * kSeat);
    pop->tag = "pop";
    pop->Add<BoxCollider>(Vec3(1.9f * kPop));
  }
  // The last starts inside, so its socket is the empty one.
  touch->inPop = ball->FindChild(fmt::format("PopitBall{}", kPops));
  touch->inPop->SetLocalPosition(touch->popInPos->localPosition());
  touch->inPop->Get<MeshRenderer>()->SetEnabled(false);
  touch->inPop->Get<BoxCollider>()->SetEnabled(false);
  touch->currentPopOutPos = ball->Create("Empty socket", Socket(kPops - 1) * kSeat);

  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = ball->FindChild("PopitBall2")});
}

const Registration kPushBall({.scene = "PushBall",
                              .title = "Push Ball",
                              .categories = {Category::Fidget},
                              .color = kit::kTeal,
                              .build = Build,
                              .icon = {.center = {0.5f, 0.475f}, .size = 1.0f}});

}  // namespace
}  // namespace dawdle::pop_it
