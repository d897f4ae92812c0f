// A telephone dial standing face on. A finger in a hole turns the wheel clockwise as far as the metal stop; let go, the
// wheel whirrs back.
#include "kit/sound/synth.h"
#include "toys/fidget/spinners/spinners.h"

namespace dawdle::spinners {
namespace {

constexpr float kStop = -60;        ///< Degrees anticlockwise from +x, as the camera sees it.
constexpr float kHoleRing = 1.22f;  ///< Radius of the circle of holes.
constexpr float kHole = 0.27f;
constexpr float kWheelZ = -0.36f;

/// Where hole `digit` (1 to 9, then 0) is at rest.
float HoleAngle(int index) { return kStop + 40 + 30.f * index; }

MeshPtr BodyMesh() {
  return kit::Assembly()
      .Add(kit::Lathe({{0, -0.25f}, {2.02f, -0.25f}, {2.08f, 0.1f}, {1.92f, 0.25f}, {0, 0.25f}},
                      {.round = 0.12f, .detail = 1.4f}),
           {.turn = {-90, 0, 0}, .color = kit::kSky})
      .Add(kit::Cylinder(1.78f, 0.1f, 0.03f, 1.4f),
           {.at = {0, 0, -0.27f}, .turn = {-90, 0, 0}, .color = kit::kAccent.Lighter(0.3f)})
      .Baked();
}

MeshPtr WheelMesh() {
  std::vector<kit::Outline> holes;
  for (int index = 0; index < 10; ++index)
    holes.push_back(kit::outline::Moved(kit::outline::Circle(kHole, 28), Polar(HoleAngle(index), kHoleRing)));
  return kit::Assembly()
      .Add(kit::Extrude(kit::outline::Circle(1.62f, 90), 0.14f, {.bevel = 0.05f, .holes = holes, .detail = 1.1f}),
           {.color = kit::kCream})
      .Add(kit::Lathe({{0, -0.05f}, {0.62f, -0.05f}, {0.6f, 0.06f}, {0.4f, 0.12f}, {0, 0.13f}}, {.round = 0.04f}),
           {.at = {0, 0, -0.08f}, .turn = {-90, 0, 0}, .color = kit::kSky.Lighter(0.25f)})
      .Add(kit::Extrude(kit::outline::Heart(0.42f), 0.06f, {.bevel = 0.02f}),
           {.at = {0, -0.02f, -0.2f}, .color = kit::kCoral})
      .Baked();
}

MeshPtr StopMesh() {
  const kit::Path hook = {{0.28f, 0.08f, 0}, {0.1f, 0.02f, -0.12f}, {-0.14f, 0, -0.2f}, {-0.4f, 0, -0.21f}};
  return kit::Assembly()
      .Add(kit::Tube(hook, 0.085f, {.smooth = true, .detail = 0.8f}))
      .Add(kit::Cylinder(0.13f, 0.08f, 0.03f, 0.6f), {.at = {0.3f, 0.08f, 0}, .turn = {-90, 0, 0}})
      .Build();
}

/// Lets the wheel turn only until the hole that was taken hold of meets the stop, where the finger, tagged "Finish",
/// touches it.
class FingerStop : public Component {
 public:
  Ref<Object> fingertip;

 private:
  void OnStart() override { Get<gesture::Selectable>()->onSelect.Listen(this, &FingerStop::Grip); }

  void Grip() {
    const Vec3 grip = Get<gesture::Selectable>()->grip().value_or(Vec3(Polar(HoleAngle(9), kHoleRing), 0));
    float at = HoleAngle(0) + Repeat(Degrees(std::atan2(grip.y, grip.x)) - HoleAngle(0), 360);
    // A finger in a hole pushes from the hole's middle.
    const int hole = std::clamp(static_cast<int>(std::round((at - HoleAngle(0)) / 30)), 0, 9);
    if (Distance(Vec2(grip), Polar(HoleAngle(hole), kHoleRing)) < 2 * kHole) at = HoleAngle(hole);
    fingertip->SetLocalPosition(Vec3(Polar(at, kHoleRing), -0.1f));
    Get<gesture::Dial>()->maxAngle = std::max(Repeat(at - kStop, 360.f) - 2, 0.f);
  }
};

/// Cuts a winding tick short as the finger meets the stop: the effects source plays one sound at a time, and a tick
/// still sounding would drop the stop's clunk. Goes before the stop's own sounds on the same object.
class ClearForTheClunk : public Component {
  void OnTriggerEnter(Ref<Collider> other) override {
    SoundManagerDialActivity& sounds = *SoundManagerDialActivity::Instance;
    if (other->object()->tag == "Finish" && sounds.efxSource->clip == sounds.dialStart) sounds.StopPlaySingle();
  }
};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac,
                     .width = 4.4f,
                     .target = {0, 0.12f, 0},
                     .pitch = -16,
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.3f,
                     .fieldOfView = 26});
  const auto sounds = AddSoundManager<SoundManagerDialActivity>(scene);
  // The pawl as the wheel is wound, in takes a little apart in pitch. A new tick waits for the last, so the clip's
  // length sets the ticks' pace; the finger stop cuts the last one short, so that its clunk is heard.
  for (int take = 0; take < 4; ++take) {
    sounds->dialStartTakes.push_back(kit::synth::EffectClip(
        fmt::format("Dial pawl {}", take), 0.055f,
        [](kit::synth::Chance& dice) {
          return kit::synth::Struck(dice, {kit::synth::Body::Plastic, dice.Near(2500, 0.06f), 0.03f, 0.85f})
              .Add(kit::synth::Struck(dice, {kit::synth::Body::Plate, dice.Near(5200, 0.06f), 0.012f, 0.9f}), 0.3f);
        },
        0.22f));
  }
  sounds->dialStart = sounds->dialStartTakes.front();
  sounds->dialBackwardTakes = kit::sound::Variants(kit::sound::Ratchet, 4, 1.3f);
  sounds->dialBackward = sounds->dialBackwardTakes.front();
  sounds->holdDown = kit::sound::Latch(0, 0.9f);
  sounds->pickUp = kit::sound::Click(3, 0.8f);

  const auto phone = kit::Solid(scene, "Dial body", kit::Cached("Rotary dial body", BodyMesh), kit::Plastic());
  for (int index = 0; index < 10; ++index) {
    phone->Create(fmt::format("Numeral {}", (index + 1) % 10), Vec3(Polar(HoleAngle(index), kHoleRing), -0.33f))
        ->Add<WorldText>(fmt::to_string((index + 1) % 10), 0.36f, kWhite);
  }

  const auto wheel =
      kit::Solid(scene, "Wheel", kit::Cached("Rotary dial wheel", WheelMesh), kit::Plastic(), {0, 0, kWheelZ});
  wheel->Add<CylinderCollider>(1.62f, 0.2f, LongAxis::Z);
  wheel->Add<gesture::Selectable>();
  const auto dial = wheel->Add<gesture::Dial>(kBack);
  dial->minAngle = 0;
  wheel->Add<DialActivity>();
  const auto fingertip = wheel->Create("Fingertip");
  fingertip->tag = "Finish";
  fingertip->Add<RigidBody>()->isKinematic = true;
  fingertip->Add<SphereCollider>(0.06f)->isTrigger = true;
  wheel->Add<FingerStop>()->fingertip = fingertip;

  const auto stop = kit::Solid(scene, "Finger stop", kit::Cached("Rotary dial stop", StopMesh), kit::Metal(),
                               Vec3(Polar(kStop, kHoleRing + 0.42f), kWheelZ - 0.12f), {0, 0, kStop});
  const auto catcher = stop->Create("Catch", {-0.42f, 0, 0.02f});
  catcher->Add<SphereCollider>(0.06f)->isTrigger = true;
  catcher->Add<ClearForTheClunk>();
  catcher->Add<audioManager>();

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -260}), "Turn a number to the stop", {.size = 52});
  kit::HintHand(hud, "Hand", Place::Center(), {.path = {{120, -120}, {60, -260}}, .target = Scene::Find("Numeral 8")});
}

const Registration kRotaryDial({.scene = "RotaryDial",
                                .title = "Rotary Dial",
                                .categories = {Category::Fidget, Category::Casual},
                                .color = kit::kViolet,
                                .build = Build,
                                .icon = {.center = {0.5f, 0.5f}, .size = 1.08f}});

}  // namespace
}  // namespace dawdle::spinners
