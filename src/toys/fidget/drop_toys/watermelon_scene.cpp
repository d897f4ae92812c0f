// A half-moon slice of watermelon standing on a plate, its seeds set in the cut face.
#include "toys/fidget/drop_toys/watermelon.h"

namespace dawdle::drop_toys {
namespace {

constexpr float kRadius = 2.05f;  ///< Of the skin.
constexpr float kCut = 2.25f;     ///< Height of the straight cut edge.
constexpr float kFleshFront = -0.36f;
constexpr Color kFlesh = Color::Hex(0xFF5C6E), kRind = Color::Hex(0xE9F7D9), kSkin = Color::Hex(0x3FAE6A);

/// A half disc with its straight edge on top, centred on that edge.
kit::Outline HalfDisc(float radius) {
  kit::Outline half = kit::outline::Arc(radius, 180, 360, 40);
  return kit::outline::Rounded(half, 0.12f);
}

/// Three rows of seeds across the face, each pointing at the middle of the cut edge.
std::vector<Vec3> SeedPlaces() {
  std::vector<Vec3> places;  // x, y, and the angle from the centre in degrees.
  const std::array<std::pair<float, int>, 3> rows{{{0.72f, 8}, {1.12f, 11}, {1.48f, 13}}};
  for (const auto& [radius, count] : rows) {
    for (int i = 0; i < count; ++i) {
      const float stagger = (count % 2 ? 0.5f : 0.f);
      const float angle = Lerp(200.f, 340.f, (i + 0.5f * stagger) / (count - 1 + stagger));
      const float wobble = 0.05f * std::sin(7.3f * i + radius * 11);  // No two rows line up exactly.
      places.push_back({Polar(angle, radius + wobble), angle});
    }
  }
  return places;
}

MeshPtr SliceMesh() {
  // Each layer's top sits a little below the one inside it, so the cut edge steps down to the skin.
  kit::Assembly slice;
  slice.Add(kit::Extrude(HalfDisc(kRadius), 0.56f, {.bevel = 0.12f}),
            {.at = {0, -0.05f, 0}, .color = kSkin, .material = 1});
  slice.Add(kit::Extrude(HalfDisc(kRadius - 0.14f), 0.62f, {.bevel = 0.1f}),
            {.at = {0, -0.025f, 0}, .color = kRind, .material = 1});
  slice.Add(kit::Extrude(HalfDisc(kRadius - 0.36f), -2 * kFleshFront, {.bevel = 0.1f}), {.color = kFlesh});
  // A paler little hollow under each seed, left behind when it is picked.
  for (const Vec3& place : SeedPlaces()) {
    slice.Add(
        kit::Ellipsoid({0.085f, 0.14f, 0.02f}, 0.3f),
        {.at = {place.x, place.y, kFleshFront + 0.012f}, .turn = {0, 0, place.z + 90}, .color = kFlesh.Lighter(0.35f)});
  }
  return slice.Baked({.strength = 0.6f});
}

MeshPtr PlateMesh() {
  return kit::Lathe({{0, 0}, {1.85f, 0}, {2.35f, 0.15f}, {2.3f, 0.21f}, {1.75f, 0.1f}, {0, 0.1f}}, {.round = 0.05f});
}

std::vector<AudioClip> PickSounds(int count) {
  std::vector<AudioClip> takes;
  for (int i = 0; i < count; ++i) takes.push_back(kit::sound::Plop(i, 0.9f + 0.08f * i));
  return takes;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter, .width = 5.1f, .target = {0, 1.15f, 0}, .pitch = 14});

  kit::Solid(scene, "Plate", PlateMesh(), kit::Ceramic(kWhite), {0, 0, 0.1f});
  const auto slice = kit::Solid(scene, "Slice", SliceMesh(), kit::Jelly(), {0, kCut, 0});
  slice->Get<MeshRenderer>()->moreMaterials = {kit::Wax()};

  const std::vector<Vec3> places = SeedPlaces();
  static_assert(kSeedCount == 8 + 11 + 13);
  const MeshPtr seedMesh = kit::Ellipsoid({0.075f, 0.13f, 0.05f}, 0.4f);
  for (size_t i = 0; i < places.size(); ++i) {
    const Vec3 place = places[i];
    const auto seed = kit::Solid(slice, fmt::format("Seed {}", i + 1), seedMesh, kit::Plastic(Color::Hex(0x3A2A30)),
                                 {place.x, place.y, kFleshFront - 0.01f}, {0, 0, place.z + 90});
    seed->tag = kSeedTag;
    seed->Add<SphereCollider>(0.15f);
    seed->Add<RigidBody>(0.02f)->isKinematic = true;
  }

  const auto rules = scene.Create("Watermelon");
  const auto picker = rules->Add<WaterMelonSeed>();
  const std::vector<AudioClip> clips = PickSounds(4);
  for (size_t i = 0; i < clips.size(); ++i) {
    picker->sound.push_back(kit::Source(rules, fmt::format("Pick sound {}", i + 1), clips[i])->object());
  }
  picker->juice =
      kit::effects::AsTemplate("Juice", kit::effects::Splash({.color = kFlesh, .scale = 0.55f, .count = 10}));

  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.path = {{360, 0}}, .target = Scene::Find("Seed 20")});
}

const Registration kWatermelon({
    .scene = "Watermelon",
    .title = "Watermelon",
    .categories = {Category::Fidget, Category::Satisfying},
    .color = kit::kCoral,
    .build = Build,
    .icon = {.center = {0.5f, 0.5f}, .size = 0.9f},
});

}  // namespace
}  // namespace dawdle::drop_toys
