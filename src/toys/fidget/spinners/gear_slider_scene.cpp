// A gear lever in a slotted gate, seen from above. It slides to and fro, and clunks as it goes home at either end.
#include "toys/fidget/spinners/spinners.h"

namespace dawdle::spinners {
namespace {

/// The gate's own units are tenths of the world's, so that its ends lie a little beyond the lever's free ±13.
constexpr float kGateScale = 0.1f;
constexpr float kTravel = 15;
constexpr float kTop = 0.42f;  ///< Of the plate.

MeshPtr PlateMesh() {
  const kit::Outline slot = kit::outline::RoundedRect({0.38f, 2 * kTravel * kGateScale + 0.4f}, 0.19f);
  kit::Assembly plate;
  plate
      .Add(kit::Extrude(kit::outline::RoundedRect({2.6f, 4.4f}, 0.55f), kTop,
                        {.bevel = 0.13f, .holes = {slot}, .lying = true}),
           {.at = {0, kTop / 2, 0}, .color = kit::kViolet})
      .Add(kit::RoundedBox({0.5f, 0.08f, 2 * kTravel * kGateScale + 0.5f}, 0.04f),
           {.at = {0, 0.1f, 0}, .color = kit::kInk.Lighter(0.2f)});
  for (const float z : {-1.9f, 1.9f}) plate.AddPair(kit::Sphere(0.09f, 0.4f), {.at = {1, kTop, z}, .material = 1});
  // Notches beside the slot mark the two ends.
  for (const float z : {-kTravel * kGateScale, kTravel * kGateScale})
    plate.AddPair(kit::RoundedBox({0.3f, 0.05f, 0.1f}, 0.02f), {.at = {0.45f, kTop, z}, .color = kit::kCream});
  // Raised chevrons point the way to each end.
  const kit::Outline chevron =
      kit::outline::Rounded({{-0.26f, -0.08f}, {0, 0.18f}, {0.26f, -0.08f}, {0, 0.03f}}, 0.035f);
  for (const float way : {-1.f, 1.f}) {
    plate.AddPair(
        kit::Extrude(kit::outline::Moved(chevron, {}, way > 0 ? 0 : 180), 0.06f, {.bevel = 0.02f, .lying = true}),
        {.at = {0.82f, kTop, way * (kTravel * kGateScale - 0.35f)}, .color = kit::kCream});
  }
  return plate.Baked({.floor = 0});
}

MeshPtr LeverMesh() {
  return kit::Assembly()
      .Add(kit::Cylinder(0.34f, 0.16f, 0.05f, 0.7f),
           {.at = {0, kTop + 0.02f, 0}, .color = kit::kInk.Lighter(0.3f), .material = 1})
      // A rubber boot round the foot of the stick.
      .Add(kit::Torus(0.24f, 0.075f, 0.6f), {.at = {0, kTop + 0.14f, 0}, .color = kit::kInk.Lighter(0.15f)})
      .Add(kit::Torus(0.18f, 0.065f, 0.6f), {.at = {0, kTop + 0.24f, 0}, .color = kit::kInk.Lighter(0.15f)})
      .Add(kit::Torus(0.13f, 0.055f, 0.6f), {.at = {0, kTop + 0.32f, 0}, .color = kit::kInk.Lighter(0.15f)})
      .Add(kit::Capsule(0.09f, 1.0f, 0.6f), {.at = {0, kTop + 0.5f, 0}, .material = 1})
      .Add(kit::Sphere(0.4f, 1.1f), {.at = {0, kTop + 1.1f, 0}, .color = kit::kCoral})
      .Add(kit::Torus(0.33f, 0.05f, 0.6f), {.at = {0, kTop + 0.95f, 0}, .color = kit::kCream})
      .Build();
}

/// Leans the stick the way it goes, and gives each end its own clunk, in one of its takes.
class LeverFeel : public Component {
 public:
  Ref<Object> stick;
  std::vector<AudioClip> forward, back;

 private:
  void OnUpdate() override {
    const float z = object()->localPosition().z;
    const float speed = (z - _last) / std::max(Time::Delta(), 1e-4f);
    _last = z;
    _lean = Lerp(_lean, Clamp(speed * 0.25f, -14, 14), 0.2f);
    stick->SetLocalEuler({_lean, 0, 0});
    // The next clunk is chosen while none sounds, so each arrival at an end may be another take.
    if (const auto clunk = Get<AudioSource>(); !clunk->isPlaying()) clunk->clip = Random::Pick(z > 0 ? back : forward);
  }

  float _last = 0, _lean = 0;
};

void Build(Scene& scene) {
  kit::Stage(
      scene,
      {.backdrop = kit::Backdrop::Peach, .width = 3.9f, .target = {0, 0.6f, 0.45f}, .pitch = 60, .shadows = 0.7f});
  kit::Solid(scene, "Gate", kit::Cached("Gear gate", PlateMesh), kit::Plastic())->Get<MeshRenderer>()->moreMaterials = {
      kit::Metal()};

  const auto gate = scene.Create("Track");
  gate->SetLocalScale(Vec3(kGateScale));
  const auto lever = gate->Create("Lever", {0, 0, -kTravel});
  lever->SetLocalScale(Vec3(1 / kGateScale));
  lever->Add<SphereCollider>(0.75f, Vec3(0, kTop + 0.9f, 0));
  const auto stick = kit::Solid(lever, "Stick", kit::Cached("Gear lever", LeverMesh), kit::Plastic());
  stick->Get<MeshRenderer>()->moreMaterials = {kit::Metal()};
  const auto drag = lever->Add<gesture::DragTranslate>(kUp, Vec3(0, 0, 1));
  drag->limits.Include(Vec3(0, 0, -kTravel * kGateScale));
  drag->limits.Include(Vec3(0, 0, kTravel * kGateScale));
  kit::Source(lever);
  lever->Add<SoundGear>();
  const auto feel = lever->Add<LeverFeel>();
  feel->stick = stick;
  feel->forward = {kit::sound::Latch(2, 0.75f), kit::sound::Latch(4, 0.75f), kit::sound::Latch(6, 0.75f)};
  feel->back = {kit::sound::Latch(3, 0.7f), kit::sound::Latch(5, 0.7f), kit::sound::Latch(7, 0.7f)};

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -260}), "Push the lever home", {.size = 52});
  kit::HintHand(hud, "Hand", Place::Center(), {.path = {{0, 330}}, .target = Scene::Find("Lever")});
}

const Registration kGearSlider({.scene = "GearSlider",
                                .title = "Gear Lever",
                                .categories = {Category::Fidget},
                                .color = kit::kCoral,
                                .build = Build,
                                .icon = {.center = {0.5f, 0.58f}, .size = 1.25f}});

}  // namespace
}  // namespace dawdle::spinners
