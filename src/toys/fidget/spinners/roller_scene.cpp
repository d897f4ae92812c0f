// A ribbed roller on an axle between two posts, seen from above. Strokes across it roll it, and its ribs click.
#include "toys/fidget/spinners/spinners.h"

namespace dawdle::spinners {
namespace {

// The mesh, collider and dial all take kRadius, and the mesh, frame and collider all take kLength,
// so those follow a change here. kAxle does not follow kRadius and has to be raised by hand for a
// bigger roller.
constexpr float kRadius = 1.12f, kLength = 3.1f;
constexpr float kAxle = 1.42f;  ///< Height of the axle above the floor.

// The profile runs along y and is turned as a last step, so the stripes are worked out from x and
// z, the plane across the axis.
MeshPtr RollerMesh() {
  const float half = kLength / 2;
  const MeshPtr ribs = kit::Lathe({{0, -half},
                                   {kRadius - 0.04f, -half},
                                   {kRadius, -half + 0.12f},
                                   {kRadius, half - 0.12f},
                                   {kRadius - 0.04f, half},
                                   {0, half}},
                                  {.round = 0.05f,
                                   .flutes = 24,
                                   .fluteDepth = 0.11f,
                                   .fluteFrom = -half + 0.1f,
                                   .fluteTo = half - 0.1f,
                                   .detail = 1.1f});
  // Every fourth rib is teal, so that the roller is seen to turn.
  const MeshPtr striped = kit::Recolored(ribs, [](Vec3 p, Vec3) {
    // Adding 360 keeps fmod's input positive, since atan2 goes down to -180. The 24 ribs are 15
    // degrees wide, and the extra 7.5 centres the teal on a rib: 0 degrees gives 367.5, remainder
    // 7.5, teal; 8 degrees gives 15.5, mint.
    const float degrees = Degrees(std::atan2(p.z, p.x)) + 360 + 7.5f;
    return std::fmod(degrees, 60.f) < 15 ? kit::kTeal : kit::kMint;
  });
  const MeshPtr band = kit::Torus(kRadius - 0.02f, 0.075f, 0.8f);
  return kit::Assembly()
      .Add(striped, {.turn = {0, 0, 90}})
      .Add(band, {.at = {-0.5f, 0, 0}, .turn = {0, 0, 90}, .color = kit::kCream})
      .Add(band, {.at = {0.5f, 0, 0}, .turn = {0, 0, 90}, .color = kit::kCream})
      .AddPair(kit::Cylinder(0.4f, 0.14f, 0.05f, 0.7f),
               {.at = {half + 0.05f, 0, 0}, .turn = {0, 0, 90}, .color = kit::kYellow})
      .Baked();
}

MeshPtr FrameMesh() {
  // The posts stand at 1.55 + 0.38 = 1.93, so their inner faces, at 1.74, clear the roller's ends
  // at 1.55 and leave room for its yellow end caps.
  const float half = kLength / 2 + 0.38f;
  return kit::Assembly()
      .Add(kit::RoundedBox({kLength + 1.3f, 0.36f, 2.7f}, 0.16f), {.at = {0, 0.18f, 0}, .color = kit::kCoral})
      .AddPair(kit::RoundedBox({0.38f, kAxle + 0.3f, 1.1f}, 0.17f),
               {.at = {half, 0.25f + kAxle / 2, 0}, .color = kit::kCoral})
      .AddPair(kit::Cylinder(0.2f, 0.5f, 0.05f, 0.6f),
               {.at = {half - 0.05f, kAxle, 0}, .turn = {0, 0, 90}, .color = kit::kCream})
      // Rubber feet at the corners.
      .AddPair(kit::Cylinder(0.16f, 0.06f, 0.03f, 0.5f), {.at = {half - 0.1f, 0.01f, 1}, .color = kit::kInk})
      .AddPair(kit::Cylinder(0.16f, 0.06f, 0.03f, 0.5f), {.at = {half - 0.1f, 0.01f, -1}, .color = kit::kInk})
      .Baked({.floor = 0});
}

/// Pitches the clicks of the ribs to how fast the roller turns, and quiets them while it stands still under a finger.
class RibClicks : public Component {
 public:
  Ref<gesture::Dial> dial;

 private:
  void OnUpdate() override {
    // Degrees a second: 5 degrees in a sixtieth of a second is 300. The floor under the frame time
    // avoids dividing by zero.
    const float speed = std::abs(DeltaAngle(_last, dial->angle())) / std::max(Time::Delta(), 1e-4f);
    _last = dial->angle();
    // Quick to rise and slow to fall, so short pauses within a stroke don't chop the sound. The
    // shares are per frame: from 0 towards 300 it goes 150, 225; from 300 towards 0 it goes 255,
    // 217.
    _smooth = Lerp(_smooth, speed, speed > _smooth ? 0.5f : 0.15f);
    const auto clicks = Get<AudioSource>();
    clicks->pitch = Lerp(0.7f, 1.6f, std::min(_smooth / 600, 1.f));
    clicks->volume = Clamp01(_smooth / 90);
  }

  float _last = 0, _smooth = 0;
};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac, .width = 5.3f, .target = {0, 1.0f, 0}, .pitch = 42});
  kit::Solid(scene, "Frame", kit::Cached("Roller frame", FrameMesh), kit::Plastic());
  const auto roller =
      kit::Solid(scene, "Roller", kit::Cached("Ribbed roller", RollerMesh), kit::Silicone(), {0, kAxle, 0});
  // Slightly larger than the mesh, so a finger just off the edge still takes hold.
  roller->Add<CylinderCollider>(kRadius + 0.1f, kLength + 0.2f, LongAxis::X);
  roller->Add<gesture::Selectable>();
  const auto dial = roller->Add<gesture::Dial>(kRight);
  dial->radius = kRadius;
  // DownScript and RibClicks both look for the source on their own object. DownScript starts and
  // stops it, and RibClicks only shapes it.
  kit::Source(roller, kit::sound::RatchetLoop(), {.loop = true});
  roller->Add<DownScript>();
  roller->Add<RibClicks>()->dial = dial;

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -260}), "Roll it up and down", {.size = 52});
  kit::HintHand(hud, "Hand", Place::Center({0, 60}), {.path = {{0, -200}}, .target = roller});
}

const Registration kRoller({.scene = "Roller",
                            .title = "Roller",
                            .categories = {Category::Fidget},
                            .color = kit::kMint,
                            .build = Build,
                            .icon = {.center = {0.5f, 0.5f}, .size = 1}});

}  // namespace
}  // namespace dawdle::spinners
