// A crank with a pedal whose big chainring meshes with a pinion on a spoked wheel. Turn the pedal round with a finger
// and let go while it moves: it coasts, and the wheel, geared two to one, ticks with it.
#include "toys/fidget/turners/turners.h"

namespace dawdle::turners {
namespace {

namespace sound = kit::sound;

constexpr int kRingTeeth = 24, kPinionTeeth = 12;
constexpr float kRingRadius = 1.0f, kPinionRadius = 0.5f;  ///< To the tips; the teeth are the same size.
constexpr Vec3 kCrank{0, -1.45f, 0}, kHub{0, -1.45f + 1.384f, 0.3f};
constexpr float kArm = 1.3f;     ///< From the crank's axle to the pedal's.
constexpr float kWheel = 1.95f;  ///< To the outside of the tyre.

/// Keeps the foot pedal level as the crank carries it round, as a pedal turns freely on its spindle.
class StaysLevel : public Component {
  // Only when it has tilted, so that a pedal at rest does not count as a change on screen.
  void OnLateUpdate() override {
    if (Angle(object()->rotation(), Quat()) > 0.01f) object()->SetRotation(Quat());
  }
};

MeshPtr CrankMesh() {
  kit::Assembly crank;
  crank.Add(kit::Gear(kRingTeeth, kRingRadius, 0.12f, 0), {.color = kit::kSteel})
      .Add(kit::Washer(0.78f, 0.5f, 0.05f, 0.02f, 0.8f),
           {.at = {0, 0, -0.08f}, .turn = {90, 0, 0}, .color = kit::kSteel.Darker(0.1f)})
      .AddAround(5, kit::Capsule(0.06f, 0.75f, 0.4f), {.at = {0, 0.32f, -0.08f}, .color = kit::kSteel.Darker(0.05f)},
                 kBack);
  // The arm, reaching down and right, with the pedal on its end.
  crank.Add(kit::Capsule(0.14f, kArm + 0.28f, 0.6f), {.at = {0, -kArm / 2, -0.22f}, .color = kit::kInk.Lighter(0.15f)})
      .Add(kit::Cylinder(0.2f, 0.18f, 0.05f, 0.6f), {.at = {0, 0, -0.24f}, .turn = {90, 0, 0}, .color = kit::kSteel})
      .Add(kit::Cylinder(0.07f, 0.3f, 0.02f, 0.4f),
           {.at = {0, -kArm, -0.4f}, .turn = {90, 0, 0}, .color = kit::kSteel});
  return crank.Baked({.strength = 0.6f});
}

MeshPtr PedalMesh() {
  return kit::Assembly()
      .Add(kit::RoundedBox({0.78f, 0.28f, 0.36f}, 0.1f), {.color = kit::kCoral})
      .AddPair(kit::RoundedBox({0.06f, 0.3f, 0.38f}, 0.02f, 0.4f), {.at = {0.2f, 0, 0}, .color = kit::kInk})
      .Build();
}

/// Spins with the pinion; the pinion's teeth are set half a pitch round so that they fall into the ring's gaps.
MeshPtr WheelMesh() {
  kit::Assembly wheel;
  wheel.Add(kit::Torus(kWheel - 0.16f, 0.16f, 1.3f), {.turn = {90, 0, 0}, .color = kit::kInk.Lighter(0.1f)})
      .Add(kit::Torus(kWheel - 0.34f, 0.05f, 1.1f), {.turn = {90, 0, 0}, .color = kit::kSteel})
      .Add(kit::Cylinder(0.28f, 0.36f, 0.05f, 0.6f), {.at = {0, 0, 0.2f}, .turn = {90, 0, 0}, .color = kit::kSky});
  for (int i = 0; i < 16; ++i) {
    const Vec2 rim = Polar(i * 22.5f + 5, kWheel - 0.36f), hub = Polar(i * 22.5f - 5, 0.22f);
    wheel.Add(kit::Tube({Vec3(hub, 0.2f + (i % 2 ? 0.1f : -0.1f)), Vec3(rim, 0.2f)}, 0.018f,
                        {.ends = kit::TubeEnds::Flat, .detail = 0.4f}),
              {.color = kit::kSteel});
  }
  // Reflectors on two spokes, so that the turn shows.
  for (const float angle : {45.f, 225.f})
    wheel.Add(kit::RoundedBox({0.3f, 0.14f, 0.08f}, 0.04f, 0.4f),
              {.at = Vec3(Polar(angle, 1.05f), 0.2f), .turn = {0, 0, angle}, .color = kit::kOrange});
  wheel.Add(kit::Placed(kit::Gear(kPinionTeeth, kPinionRadius, 0.12f, 0), {.at = {0, 0, -kHub.z}, .turn = {0, 0, 15}}),
            {.color = kit::kSteel.Darker(0.05f)});
  return wheel.Baked({.strength = 0.5f});
}

/// A stand like a bicycle's: a seat tube and a head tube rise from the crank, and a cross tube through the wheel's
/// axle closes the triangle, so that every tube runs straight and the wheel sits in the middle of it.
MeshPtr FrameMesh() {
  const Color paint = kit::kTeal;
  kit::Assembly frame;
  const float z = 0.45f;
  const Vec3 crank = kCrank + kForward * z, hub = kHub + kForward * z;
  const Vec3 seat{-1.3f, 1.6f, z}, head{1.3f, 1.6f, z};
  // Where the cross tube meets the two rising tubes, level with the axle.
  const float up = (hub.y - crank.y) / (seat.y - crank.y);
  const Vec3 left = Lerp(crank, seat, up), right = Lerp(crank, head, up);
  frame.Add(kit::Tube({crank, seat}, 0.13f), {.color = paint})
      .Add(kit::Tube({crank, head}, 0.13f), {.color = paint})
      .Add(kit::Tube({left, right}, 0.1f), {.color = paint})
      // Seat on its post, and a handlebar with grips across the head tube.
      .Add(kit::Tube({seat, seat + Vec3(-0.08f, 0.28f, 0)}, 0.07f), {.color = kit::kSteel})
      .Add(kit::Ellipsoid({0.62f, 0.2f, 0.32f}), {.at = seat + Vec3(-0.12f, 0.38f, 0), .color = kit::kInk})
      .Add(kit::Tube({head, head + Vec3(0.1f, 0.3f, 0), head + Vec3(0.45f, 0.32f, 0)}, 0.07f, {.smooth = true}),
           {.color = kit::kSteel})
      .Add(kit::Capsule(0.1f, 0.36f, 0.6f),
           {.at = head + Vec3(0.58f, 0.32f, 0), .turn = {0, 0, 90}, .color = kit::kInk})
      .Add(kit::Cylinder(0.2f, 0.6f, 0.05f, 0.6f), {.at = crank, .turn = {90, 0, 0}, .color = kit::kSteel})
      .Add(kit::Cylinder(0.14f, 0.55f, 0.05f, 0.6f), {.at = hub, .turn = {90, 0, 0}, .color = kit::kSteel});
  return frame.Baked({.strength = 0.6f});
}

/// A curved arrow round the pedal's path that shows which way to go.
MeshPtr ArrowMesh() {
  kit::Path arc;
  for (int i = 0; i <= 12; ++i) arc.push_back(Vec3(Polar(-150 + i * 10, kArm + 0.45f), -0.5f));
  const Vec2 tip = Polar(-20, kArm + 0.45f);
  return kit::Assembly()
      .Add(kit::Tube(arc, 0.07f, {.smooth = true, .detail = 0.6f}), {.color = kit::kYellow})
      .Add(kit::Cone(0.17f, 0, 0.34f, 0.04f, 0.6f),
           {.at = Vec3(tip, -0.5f), .turn = {0, 0, 160}, .color = kit::kYellow})
      .Build();
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Aqua,
                     .width = 4.7f,
                     .target = {0, -0.3f, 0},
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.8f,
                     .fieldOfView = 26});
  Physics2D::SetGravity({});
  const auto frame = kit::Solid(scene, "Frame", kit::Cached("Pedal frame", FrameMesh), kit::Plastic());
  // Any press on the toy stops the coasting parts.
  frame->Add<BoxCollider>(Vec3(4.8f, 6.2f, 0.2f), Vec3(0, -0.4f, 0.6f));

  const auto crank = kit::Solid(scene, "Pedal", kit::Cached("Pedal crank", CrankMesh), kit::Metal(), kCrank);
  crank->Get<MeshRenderer>()->material = kit::Plastic();
  const auto crankBody = crank->Add<RigidBody2D>(0.08f);
  crankBody->freeze = Freeze::PositionX | Freeze::PositionY;
  crankBody->angularDrag = 0.35f;
  crank->Add<CircleCollider2D>(kArm + 0.35f)->isTrigger = true;
  kit::Solid(crank, "Foot Pedal", PedalMesh(), kit::Plastic(), {0, -kArm, -0.55f})->Add<StaysLevel>();
  const auto dial = crank->Add<DragRotation_geardallom>();
  dial->arrow = kit::Solid(scene, "Arrow", ArrowMesh(), kit::Plastic(), kCrank);

  const auto wheel = kit::Solid(scene, "Wheel", kit::Cached("Pedal wheel", WheelMesh), kit::Plastic(), kHub);
  const auto wheelBody = wheel->Add<RigidBody2D>(0.25f);
  wheelBody->freeze = Freeze::PositionX | Freeze::PositionY;
  wheel->Add<CircleCollider2D>(kPinionRadius)->isTrigger = true;
  const auto follow = wheel->Add<FollowP>();
  follow->pedal = crank;
  follow->direction = -1;
  follow->offset = static_cast<float>(kRingTeeth) / kPinionTeeth;
  follow->gearAudioSource = kit::Source(wheel);
  follow->clips = sound::Variants(sound::Tick, 5, 0.85f);

  kit::Label(kit::Hud(scene), "How", Place::Top({0, -250}), "Spin the pedal", {.size = 52});
}

const Registration kPedal({.scene = "Pedal",
                           .title = "Pedal",
                           .categories = {Category::Fidget},
                           .color = kit::kTeal,
                           .build = Build,
                           .icon = {.center = {0.5f, 0.54f}, .size = 1.33f, .script = R"(tap "Foot Pedal")"}});

}  // namespace
}  // namespace dawdle::turners
