// A muddy leather boot on a stand, seen from the side, and a shoe brush. The boot is modelled upright with its toe
// along +x and turned by its angles about its own z, which the mount under it makes the vertical.
#include "platform/geometry/mesh_slicer.h"
#include "toys/satisfying/shoe_polish/shoe_polish.h"

namespace dawdle::shoe_polish {
namespace {

namespace sdf = kit::sdf;

constexpr float kToeFrom = 0.3f, kHeelTo = -0.42f;  ///< Where the boot's three sides meet.
/// On the stand in front of the toe, bristles down, until the first touch lifts it to the boot.
constexpr Vec3 kBrushStart{0.7f, 0.005f, -0.55f};
constexpr Color kLeather = Color::Hex(0xC8743E), kDarkLeather = Color::Hex(0x8E4A24);

kit::Sculpt Upper() {
  kit::Sculpt boot(kWhite);
  boot.Add(sdf::Ellipsoid({0.35f, 0.42f, 0}, {1.05f, 0.4f, 0.42f}))
      .Add(sdf::Ellipsoid({0.95f, 0.36f, 0}, {0.48f, 0.34f, 0.41f}), 0.15f)
      .Add(sdf::Ellipsoid({-0.5f, 0.55f, 0}, {0.46f, 0.5f, 0.41f}), 0.2f)
      .Add(sdf::Capsule({-0.42f, 0.6f, 0}, {-0.32f, 2.15f, 0}, 0.44f, 0.47f), 0.3f)
      .Intersect(sdf::Box({0.2f, 1.35f, 0}, {3.2f, 2.3f, 1.2f}, 0.02f))  // Level under the sole and at the collar.
      .Carve(sdf::Cylinder({-0.32f, 2.45f, 0}, 0.36f, 0.6f), 0.04f);
  return boot;
}

MeshPtr SoleMesh() {
  kit::Sculpt sole(Color::Hex(0x3B3030));
  sole.Add(sdf::Box({0.3f, 0.1f, 0}, {2.45f, 0.2f, 0.9f}, 0.08f))
      .Add(sdf::Box({-0.55f, 0.02f, 0}, {0.7f, 0.26f, 0.86f}, 0.06f), 0.02f)
      .Intersect(sdf::Box({0.3f, 0.1f, 0}, {3, 0.45f, 2}, 0.01f));
  return sole.Build({.triangles = 1600});
}

/// The upper in three pieces, front to back: the toe, the middle with the front of the shaft, and the heel with its
/// back.
struct Sides {
  MeshPtr toe, shaft, heel;
};

/// Gives each triangle the texture as seen along the axis it faces most, so that the mud lies in spots on the toe, the
/// heel and the instep as it does on the sides, instead of running into streaks. A vertex on the border of two such
/// views is doubled.
MeshPtr BoxMapped(const MeshPtr& original) {
  Mesh mesh;
  const Bounds box = original->bounds();
  const Vec3 size = box.size();
  const float span = std::max({size.x, size.y, size.z});
  std::map<std::pair<uint32_t, int>, uint32_t> made;
  const auto vertex = [&](uint32_t from, int axis) {
    const auto [found, added] = made.try_emplace({from, axis}, static_cast<uint32_t>(mesh.positions.size()));
    if (!added) return found->second;
    const Vec3 p = (original->positions[from] - box.min) / span;
    mesh.positions.push_back(original->positions[from]);
    mesh.normals.push_back(original->normals[from]);
    if (!original->colors.empty()) mesh.colors.push_back(original->colors[from]);
    if (!original->occlusion.empty()) mesh.occlusion.push_back(original->occlusion[from]);
    // Seen from the side, from the toe or heel, or from above, which keeps the mud to the lower part of the picture.
    mesh.uvs.push_back(axis == 2 ? Vec2(p.x, p.y) : axis == 0 ? Vec2(p.z, p.y) : Vec2(p.x, 0.2f + 0.6f * p.z));
    return found->second;
  };
  for (size_t i = 0; i + 2 < original->indices.size(); i += 3) {
    const uint32_t a = original->indices[i], b = original->indices[i + 1], c = original->indices[i + 2];
    const Vec3 facing = glm::abs(original->normals[a] + original->normals[b] + original->normals[c]);
    const int axis = facing.z >= facing.x && facing.z >= facing.y ? 2 : facing.x >= facing.y ? 0 : 1;
    for (const uint32_t corner : {a, b, c}) mesh.indices.push_back(vertex(corner, axis));
  }
  mesh.submeshStarts = original->submeshStarts;
  return std::make_shared<const Mesh>(std::move(mesh));
}

const Sides& SideMeshes() {
  static const Sides sides = [] {
    const MeshPtr upper = BoxMapped(Upper().Build({.triangles = 7000}));
    const auto front = SliceMesh(*upper, {kToeFrom, 0, 0}, kRight, 0);
    const auto back = SliceMesh(*front->lower, {kHeelTo, 0, 0}, kRight, 0);
    return Sides{front->upper, back->upper, back->lower};
  }();
  return sides;
}

/// Leather, clean and polished or caked with mud, laid on the boot from the side, the ends and above.
TexturePtr Leather(bool muddy) {
  return kit::Drawn(
             muddy ? "boot/muddy" : "boot/clean", {256, 256},
             [muddy](kit::Sketch& s) {
               s.Background(kit::Shading::Linear({0, 0}, {0, 256}, {Color::Hex(0xD98A52), kLeather, kDarkLeather}));
               for (int i = 0; i < 6; ++i)
                 s.Line({{20.f + 40 * i, 0}, {30.f + 40 * i, 256}}).Stroke(Color::Hex(0xB86A38, 0.25f), 3);
               if (!muddy) return;
               Dice dice(12);
               for (int i = 0; i < 34; ++i) {
                 const Vec2 at{dice.Float(0, 256), dice.Float(60, 256)};
                 s.Ellipse(at, {dice.Float(10, 34), dice.Float(8, 22)}, dice.Float(0, 180))
                     .Fill(Color::Hex(i % 3 ? 0x6B5139 : 0x84694A, 0.9f));
               }
               // The heel and the toe take their colours from the picture's edges.
               for (int i = 0; i < 24; ++i) {
                 const Vec2 at{i % 2 ? dice.Float(0, 26) : dice.Float(230, 256), dice.Float(30, 256)};
                 s.Ellipse(at, {dice.Float(6, 16), dice.Float(10, 26)}, 0).Fill(Color::Hex(0x6B5139, 0.9f));
               }
               for (int i = 0; i < 80; ++i) {
                 s.Circle({dice.Float(0, 256), dice.Float(20, 256)}, dice.Float(1.5f, 5))
                     .Fill(Color::Hex(0x5A4330, 0.85f));
               }
             })
      .texture;
}

Ref<Object> AddBoot(Scene& scene, ManagerKorvel& manager) {
  const Ref<Object> setup = scene.Create("ShoeSetup");
  kit::Solid(setup, "Stand", kit::Cylinder(1.5f, 0.16f, 0.07f), kit::Plastic(kit::kCream), {0.2f, -0.08f, 0});
  const Ref<Object> boot = setup->Create("Boot", {0.1f, 0, 0});
  boot->SetLocalEuler({-90, 0, 0});
  const Ref<Object> model = boot->Create("Model");
  model->SetLocalEuler({90, 0, 0});
  model->SetLocalPosition({-0.2f, 0, 0});

  const Sides& sides = SideMeshes();
  const Material leather = kit::Plastic(kWhite);
  manager.ShoeMainside = kit::Solid(model, "Shaft", sides.shaft, leather);
  // In the order in which the turns show them.
  manager.Shoeleftside = kit::Solid(model, "Toe", sides.toe, leather);
  manager.Shoerightside = kit::Solid(model, "Heel", sides.heel, leather);
  kit::Solid(model, "Sole", SoleMesh(), kit::Matte());
  kit::Solid(model, "Collar", kit::Torus(0.4f, 0.07f), kit::Matte(kDarkLeather), {-0.32f, 2.13f, 0});
  kit::Solid(model, "Pull Tab", kit::Torus(0.12f, 0.035f, 0.5f), kit::Matte(kDarkLeather), {-0.74f, 2.15f, 0},
             {0, 0, 90});
  // Laced up the front of the shaft, which leans back a little as it rises.
  std::vector<Vec3> holes;
  for (int row = 0; row < 5; ++row) {
    const float y = 0.85f + 0.28f * row, x = 0.16f - 0.07f * (y - 0.85f);
    for (const float side : {-1.f, 1.f}) {
      holes.push_back({x, y, side * 0.17f});
      kit::Solid(model, "Eyelet", kit::Torus(0.04f, 0.014f, 0.4f), kit::Metal(kit::kGold), holes.back(), {0, 0, 90});
    }
  }
  for (size_t row = 0; row + 1 < holes.size() / 2; ++row) {
    for (const int from : {0, 1}) {
      const Vec3 a = holes[row * 2 + from] + Vec3(0.03f, 0, 0), b = holes[row * 2 + 2 + (1 - from)] + Vec3(0.03f, 0, 0);
      kit::Solid(model, "Lace",
                 kit::Tube({a, (a + b) / 2.f + Vec3(0.02f, 0, 0), b}, 0.022f, {.smooth = true, .detail = 0.5f}),
                 kit::Matte(kit::kCream));
    }
  }
  // Where the upright boot stands. It does not turn with the boot, so that the brush, held in front of it, meets it
  // only when its bounce carries it in.
  const Ref<Object> footprint = setup->Create("Boot Collider", {0.1f, 0, 0});
  footprint->Add<BoxCollider>(Vec3(2.6f, 2.4f, 0.9f), Vec3(0.05f, 1.2f, 0));
  footprint->Add<BootRotations>()->Boot = boot;
  manager.Boot = boot;
  return setup;
}

/// A soft shadow on the stand under the brush at rest, which fades as the brush is lifted away from there.
class RestingShadow : public Component {
 public:
  Ref<Object> brush;
  Ref<SpriteRenderer> shadow;

 private:
  static constexpr float kFadeDistance = 0.3f;  ///< World units from the resting place at which it is gone.
  static constexpr float kStrength = 0.7f;

  void OnLateUpdate() override {
    const float away = brush->activeInHierarchy() ? Length(brush->position() - kBrushStart) : kFadeDistance;
    const float alpha = kStrength * Clamp01(1 - away / kFadeDistance);
    shadow->SetEnabled(alpha > 0.01f);
    shadow->color = Color::Hex(0x1E4A4C, alpha);
  }
};

Ref<Object> AddBrush(Scene& scene, ManagerKorvel& manager) {
  const Ref<Object> brush = scene.Create("Brush", kBrushStart);
  brush->Add<gesture::DragTranslate>();
  // Where the head may go: in front of the boot.
  const Ref<Object> area = scene.Create("Polish Area", {0.15f, 1.2f, -0.55f});
  const auto inside = area->Add<BoxCollider>(Vec3(2.6f, 2.4f, 0.01f));
  inside->isTrigger = true;
  inside->ignoreRays = true;
  brush->Add<gesture::ConstrainToCollider>(inside);

  const Ref<Object> bouncing = brush->Create("Burush");
  kit::Assembly block;
  block.Add(kit::RoundedBox({1.0f, 0.3f, 0.46f}, 0.12f), {.at = {0, 0.28f, 0}, .color = kit::kWalnut});
  block.Add(kit::RoundedBox({0.8f, 0.09f, 0.34f}, 0.04f), {.at = {0, 0.45f, 0}, .color = kit::kCream});
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 8; ++column) {
      block.Add(kit::Cylinder(0.035f, 0.16f, 0.01f, 0.3f),
                {.at = {-0.37f + column * 0.106f, 0.07f, -0.14f + row * 0.14f}, .color = Color::Hex(0x2E2A2A)});
    }
  }
  kit::Solid(bouncing, "Brush Block", block.Baked(), kit::Wood(kWhite));
  // The block knocks the boot upright when the bounce at the second side carries it into the boot.
  bouncing->tag = "Pop";
  // Held by its tweens and the drag, yet a body of its own, since only a moving body meets the boot's static collider.
  const auto knock = bouncing->Add<RigidBody>();
  knock->useGravity = false;
  knock->freeze = Freeze::All;
  bouncing->Add<BoxCollider>(Vec3(1, 0.5f, 0.06f), Vec3(0, 0.25f, -0.06f));
  const Ref<Object> shadow =
      kit::WorldSprite(scene, "Brush Shadow", kit::art::SoftDot(), 1.9f, kBrushStart + Vec3(0.08f, 0.012f, 0.02f));
  shadow->SetLocalEuler({90, 0, 0});
  shadow->SetLocalScale({1, 0.75f, 1});
  const auto resting = scene.Create("Brush Rest")->Add<RestingShadow>();
  resting->brush = brush;
  resting->shadow = shadow->Get<SpriteRenderer>();
  manager.Cleaner = brush->Create("Head");
  manager.Brush = brush;
  manager.Burush = bouncing;
  return brush;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Aqua, .width = 3.7f, .target = {0.15f, 1.2f, 0}, .pitch = 12});
  const Ref<Object> keeper = scene.Create("Polish");
  const auto manager = keeper->Add<ManagerKorvel>();
  manager->ShoeSetup = AddBoot(scene, *manager);
  const Ref<Object> brush = AddBrush(scene, *manager);
  manager->maintex = Leather(false);
  manager->maintex1 = Leather(true);

  manager->CleanerParticles = kit::effects::Emitter(
      manager->Cleaner, "Polish Dust",
      kit::effects::Stream(kit::effects::Dust({.color = Color::Hex(0xB89B78), .scale = 0.5f, .count = 2}), 18));
  manager->dustParticles = kit::effects::Emitter(
      manager->Cleaner, "Crumbs",
      kit::effects::Stream(kit::effects::Crumbs({.color = Color::Hex(0x6B5139), .scale = 0.4f, .count = 2}), 10));
  manager->snowparticles = kit::effects::Emitter(
      scene, "Shine", kit::effects::Glints({.color = kWhite, .scale = 1.2f, .count = 40}), {0.2f, 1.2f, -0.6f});
  manager->ShoeSound = kit::Source(brush, kit::sound::Brush(0), {.volume = 0.8f});
  manager->strokes = kit::sound::Variants(kit::sound::Brush, 5);
  kit::Source(scene, "tickmark", kit::sound::Success(1), {.volume = 0.8f});

  const Ref<Object> hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -250}), "Brush the boot", {.size = 44});
  kit::HintHand(hud, "Hand", Place::Center({-140, -60}), {.path = {{-280, -120}, {0, 0}}, .seconds = 1.2f});
}

const Registration kShoePolish({
    .scene = "ShoePolish",
    .title = "Shoe Polish",
    .categories = {Category::Satisfying},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.5f, 0.54f}, .size = 0.92f},
});

}  // namespace
}  // namespace dawdle::shoe_polish
