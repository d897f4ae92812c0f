// A tray of 64 standing bars seen from the front and above, and a toothed blade to drag through them. Each visit
// brings the next set: wax crayons, tall grass, or jelly sticks. A bar the blade meets tips over and falls; once all
// are down a full set slides in from the back.
#include "toys/satisfying/cutting/cutting.h"

namespace dawdle::cutting {
namespace {

constexpr int kSide = 8;  ///< Bars along each side of a set.
constexpr float kSpacing = 0.6f;
constexpr float kBladeY = 0.85f;
constexpr float kSlideFrom = OuterBarsMovement::kRestZ + 9;

/// One kind of bar: its look, its collider and its sound.
struct BarKind {
  std::string name;
  std::function<MeshPtr(int tone)> mesh;
  std::function<Material(int tone)> material;
  Vec3 box;  ///< Collider, standing on y = 0.
  std::vector<AudioClip> (*takes)();
  Color tray;
};

const Color kCrayons[kSide] = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint,
                               kit::kTeal,  kit::kSky,    kit::kViolet, kit::kPink};

MeshPtr CrayonMesh() {
  kit::Assembly crayon;
  crayon.Add(kit::Cylinder(0.19f, 1.3f, 0.04f, 0.35f), {.at = {0, 0.65f, 0}});
  crayon.Add(kit::Cone(0.19f, 0.05f, 0.3f, 0.03f, 0.35f), {.at = {0, 1.45f, 0}});
  // The paper sleeve, a little wider, with a dark band.
  crayon.Add(kit::Cylinder(0.205f, 0.8f, 0.02f, 0.35f), {.at = {0, 0.55f, 0}, .color = Color::Hex(0xF4F0E8)});
  crayon.Add(kit::Cylinder(0.21f, 0.12f, 0.01f, 0.35f), {.at = {0, 0.75f, 0}, .color = Color(0.55f, 0.55f, 0.6f)});
  return crayon.Build();
}

MeshPtr GrassMesh(int tone) {
  const float lean = 0.06f * static_cast<float>(tone % 3 - 1);
  return kit::Tube({{0, 0, 0}, {lean, 0.7f, 0.02f}, {lean * 2.5f, 1.4f, 0.08f}, {lean * 4, 1.9f, 0.16f}}, 0.13f,
                   {.taper = {1, 0.85f, 0.5f, 0.08f}, .smooth = true, .detail = 0.4f});
}

MeshPtr JellyMesh() { return kit::RoundedBox({0.44f, 1.2f, 0.44f}, 0.16f, 0.35f); }

std::vector<AudioClip> CrayonTakes() { return kit::sound::Variants(kit::sound::Crack, 4, 0.8f); }
std::vector<AudioClip> GrassTakes() { return kit::sound::Variants(kit::sound::Slice, 4, 1.25f); }
std::vector<AudioClip> JellyTakes() { return kit::sound::Variants(kit::sound::Squish, 4, 1.3f); }

const std::vector<BarKind>& Kinds() {
  static const std::vector<BarKind> kinds{
      {"Crayons", [](int) { return kit::Cached("Crayon", CrayonMesh); },
       [](int tone) { return kit::Wax(kCrayons[tone % kSide]); }, Vec3(0.4f, 1.6f, 0.4f), CrayonTakes,
       Color::Hex(0xFFE08A)},
      {"Grass",
       [](int tone) {
         return kit::Cached(fmt::format("Grass Blade {}", tone % 3), [tone] { return GrassMesh(tone); });
       },
       [](int tone) {
         const Color greens[] = {Color::Hex(0x6FD6A0), Color::Hex(0x58C48A), Color::Hex(0x8BE0A8)};
         return kit::Silicone(greens[tone % 3]);
       },
       Vec3(0.36f, 1.9f, 0.36f), GrassTakes, Color::Hex(0xB98A5E)},
      {"Jelly Sticks", [](int) { return kit::Cached("Jelly Stick", JellyMesh); },
       [](int tone) {
         const Color jellies[] = {kit::kPink, kit::kViolet, kit::kTeal, kit::kOrange};
         return kit::Jelly(jellies[tone % 4]);
       },
       Vec3(0.44f, 1.2f, 0.44f), JellyTakes, Color::Hex(0xECE6FF)},
  };
  return kinds;
}

/// Throws a few chips of a bar's own colour from where the blade takes it, once.
class CutChips : public Component {
 public:
  Color color;

 private:
  void OnUpdate() override {
    // The cut moves the bar on, so the chips fly from where it stood a frame ago.
    if (object()->tag != kUntagged) {
      _stood = object()->position();
      return;
    }
    ParticleSettings chips = kit::effects::Crumbs({.color = color, .scale = 1.6f, .count = 6});
    chips.floor = 0.02f;  // The tray's top.
    kit::effects::Burst(_stood + Vec3(0, kBladeY, 0), chips);
    Destroy(Ref<Component>(this));
  }

  Vec3 _stood;
};

/// A holder of 64 bars with the given tag, in rows along x.
Ref<Object> BarHolder(Parent parent, const BarKind& kind, const char* tag, const std::vector<AudioClip>& takes,
                      float z) {
  const Ref<Object> holder = parent.Create(fmt::format("{} Holder", kind.name), {0, 0, z});
  holder->Add<DestroyOuterBar>();
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const float x = (column - (kSide - 1) / 2.f) * kSpacing, rowZ = (row - (kSide - 1) / 2.f) * kSpacing;
      const int tone = kind.name == "Crayons" ? column : row * 7 + column * 3;
      const Ref<Object> bar =
          kit::Solid(holder, "Bar", kind.mesh(tone), kind.material(tone), {x, 0, rowZ}, {0, Random::Float(-20, 20), 0});
      bar->tag = tag;
      bar->Add<BoxCollider>(kind.box, Vec3(0, kind.box.y / 2, 0));
      const auto body = bar->Add<RigidBody>(0.2f);
      body->isKinematic = true;
      body->useGravity = false;
      kit::Source(bar, Random::Pick(takes), {.volume = 0.22f, .pitch = Random::Float(0.94f, 1.06f)});
      bar->Add<CutChips>()->color = kind.material(tone).color;
    }
  }
  return holder;
}

/// The tray the bars stand in, with a rim.
void Tray(Parent set, const BarKind& kind) {
  const float size = kSide * kSpacing + 0.7f;
  kit::Assembly tray;
  tray.Add(kit::RoundedBox({size, 0.3f, size}, 0.12f), {.at = {0, -0.15f, 0}, .color = kind.tray});
  tray.Add(kit::RoundedBox({size + 0.3f, 0.2f, size + 0.3f}, 0.1f), {.at = {0, -0.36f, 0}, .color = kit::kSky});
  const Ref<Object> base =
      kit::Solid(set, "Tray", tray.Baked({.strength = 0.5f}), kit::Plastic(), {0, 0, OuterBarsMovement::kRestZ});
  base->Add<BoxCollider>(Vec3(size + 8, 0.5f, size + 14), Vec3(0, -0.25f, 4));
}

MeshPtr BladeMesh() {
  kit::Assembly blade;
  const float length = kSide * kSpacing + 1.2f;
  blade.Add(kit::RoundedBox({length, 0.14f, 0.5f}, 0.06f), {.color = kit::kSteel});
  for (int i = 0; i < 16; ++i) {
    blade.Add(
        kit::Cone(0.09f, 0.01f, 0.22f, 0.01f, 0.25f),
        {.at = {-length / 2 + 0.25f + i * (length - 0.5f) / 15, 0, 0.32f}, .turn = {90, 0, 0}, .color = kit::kSteel});
  }
  // A coral grip on two posts, and end caps.
  blade.Add(kit::Capsule(0.16f, 2.6f, 0.5f), {.at = {0, 0.62f, -0.05f}, .turn = {0, 0, 90}, .color = kit::kCoral});
  blade.AddPair(kit::Cylinder(0.08f, 0.5f, 0.02f, 0.4f), {.at = {1.1f, 0.32f, -0.05f}, .color = Color::Hex(0x8E98AD)});
  blade.AddPair(kit::RoundedBox({0.22f, 0.3f, 0.62f}, 0.08f, 0.5f), {.at = {length / 2, 0, 0}, .color = kit::kCoral});
  return blade.Baked({.strength = 0.5f, .extraTriangles = 0.2f});
}

void Build(Scene& scene) {
  const kit::StageParts stage = kit::Stage(
      scene,
      {.backdrop = kit::Backdrop::Aqua, .width = 6.6f, .target = {0, 0.6f, 2.0f}, .pitch = 48, .groundAt = -0.46f});

  const Ref<Object> rules = scene.Create("Bar Cutter");
  const auto manager = rules->Add<CuttingManager>();
  for (const BarKind& kind : Kinds()) {
    const Ref<Object> set = scene.Create(kind.name);
    Tray(set, kind);
    const std::vector<AudioClip> takes = kind.takes();
    BarHolder(set, kind, kFrontBarsTag, takes, OuterBarsMovement::kRestZ);
    const auto refill = set->Add<OuterBarsMovement>();
    refill->PerspectiveCemera = stage.camera->object();
    refill->spawnParent = set;
    refill->outerspawn = [&kind, takes](Parent parent) {
      return BarHolder(parent, kind, kOuterBarsTag, takes, kSlideFrom);
    };
    set->SetActive(false);
    manager->cuttingThings.push_back(set);
  }

  const Ref<Object> cutter =
      kit::Solid(scene, "Cutter", kit::Cached("Bar Cutter Blade", BladeMesh), kit::Metal(kWhite), {0, kBladeY, -1.6f});
  // Tall enough to take a finger anywhere on the blade or its grip.
  cutter->Add<BoxCollider>(Vec3(kSide * kSpacing + 1.2f, 1.0f, 0.8f), Vec3(0, 0.25f, 0.1f))->isTrigger = true;
  cutter->Add<CutterController>();
  cutter->Add<gesture::Selectable>();
  const auto drag = cutter->Add<gesture::DragTranslate>(kUp, Vec3(1, 0, 1));
  drag->limits = Bounds{{-2.4f, kBladeY, -2.4f}, {2.4f, kBladeY, 7.5f}};
  cutter->Add<gesture::Chase>(18.f);

  const Ref<Object> hud = kit::Hud(scene);
  kit::HintHand(hud, "Hint", Place::Center({0, -270}),
                {.gesture = kit::HintGesture::Drag, .path = {{0, 520}}, .caption = "Push the blade through"});
}

const Registration kBarCutter({
    .scene = "BarCutter",
    .title = "Bar Cutter",
    .categories = {Category::Satisfying},
    .color = kit::kTeal,
    .build = Build,
    .icon = {.center = {0.5f, 0.5f}, .size = 0.9f, .wait = 0.6f, .script = "drag \"Cutter\" 0.5,0.52 0.5"},
});

}  // namespace
}  // namespace dawdle::cutting
