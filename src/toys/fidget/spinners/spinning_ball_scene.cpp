// A beach ball seen from its pole, so that its gores show it turning. Held, it winds up; let go, it coasts down.
#include "toys/fidget/spinners/spin_sound.h"
#include "toys/fidget/spinners/spinners.h"

namespace dawdle::spinners {
namespace {

// Also sizes the collider and sets how far behind the ball the wall stands.
constexpr float kRadius = 1.55f;
// Each colour fills one gore of 60 degrees, so six are needed to close the ball.
constexpr std::array kGores = {kit::kCoral, kit::kYellow, kit::kSky, kit::kCream, kit::kMint, kit::kPink};

MeshPtr BallMesh() {
  kit::Outline half;
  for (int step = 0; step <= 16; ++step) half.push_back(Polar(-90 + 180.f * step / 16, kRadius));
  // Rounding can leave the pole points a hair off the axis, even on its far side. Clamping and
  // then zeroing both ends puts them exactly on it, so that the gores meet without a gap or
  // overlap.
  for (Vec2& point : half) point.x = std::max(point.x, 0.f);
  half.front().x = half.back().x = 0;
  kit::Assembly ball;
  for (int gore = 0; gore < std::ssize(kGores); ++gore) {
    ball.Add(kit::Lathe(half, {.round = 0, .smooth = true, .degrees = 60, .detail = 1.2f}),
             {.turn = {0, 60.f * gore, 0}, .color = kGores[gore]});
  }
  // A white cap at each pole, with the valve on the one in front.
  const MeshPtr cap =
      kit::Lathe({{0, kRadius - 0.05f}, {0.4f, kRadius - 0.1f}, {0.38f, kRadius - 0.02f}, {0, kRadius + 0.02f}},
                 {.round = 0.03f, .smooth = true});
  ball.Add(cap, {.color = kit::kCream})
      .Add(cap, {.turn = {180, 0, 0}, .color = kit::kCream})
      .Add(kit::Cylinder(0.08f, 0.12f, 0.03f, 0.4f),
           {.at = {0.2f, kRadius + 0.01f, 0}, .color = kit::kCream.Darker(0.1f)});
  // Tips the poles from y to z, the axis a 2D body turns about, so the gores wheel round the cap
  // that faces the viewer.
  return kit::Placed(ball.Baked(), {.turn = {-90, 0, 0}});
}

void Build(Scene& scene) {
  Physics2D::SetGravity({});
  kit::Stage(scene, {.backdrop = kit::Backdrop::Aqua,
                     .width = 3.8f,
                     .target = {0, -0.1f, 0},
                     .pitch = -18,
                     .ground = kit::Ground::Wall,
                     .groundAt = kRadius + 0.3f,
                     .fieldOfView = 26});
  const auto ball = kit::Solid(scene, "Ball", kit::Cached("Beach ball", BallMesh), kit::Plastic());
  const auto body = ball->Add<RigidBody2D>(25.f);
  body->gravityScale = 0;
  // With its position held, torque can only turn the ball.
  body->freeze = Freeze::PositionX | Freeze::PositionY;
  ball->Add<CircleCollider2D>(kRadius);

  const auto spin = ball->Add<RotatingBall_Orvek>();
  spin->ball = body;
  // Starts silent because RotatingBall_Orvek adds to the volume from wherever it stands. It must
  // loop, as a long hold outlasts the clip and the fade-out never stops it.
  kit::Source(ball, kit::sound::RollLoop(), {.volume = 0, .loop = true});
  const auto pitch = ball->Add<PitchWithSpin>();
  pitch->body = body;
  // At the default full speed of 1800 degrees a second the pitch reaches 1.6; at 900 it is 1.15.
  pitch->low = 0.7f;
  pitch->high = 1.6f;

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -260}), "Hold to wind it up", {.size = 52});
  kit::HintHand(hud, "Hand", Place::Center({0, 40}), {.gesture = kit::HintGesture::Hold});
}

const Registration kSpinningBall(
    {.scene = "SpinningBall",
     .title = "Spinning Ball",
     .categories = {Category::Fidget, Category::Meditation},
     .color = kit::kTeal,
     .build = Build,
     .icon = {.center = {0.5f, 0.5f}, .size = 0.95f, .script = "down 1 0.5,0.5\nwait 1\nup 1"}});

}  // namespace
}  // namespace dawdle::spinners
