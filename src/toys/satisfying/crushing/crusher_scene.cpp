// A crusher of two toothed steel rollers in a mint frame, over a bin. An object hovers over the hopper; a press lowers
// it to the drop point and the release lets it fall onto the rollers, which grind it to pieces.
#include "kit/fracture.h"
#include "toys/satisfying/crushing/crushing.h"

namespace dawdle::crushing {
namespace {

namespace sdf = kit::sdf;

constexpr Vec3 kBase{kDropPoint.x, 0, kDropPoint.z};  ///< The crusher stands here, under the drop point.
constexpr float kRollerY = 3.2f, kRollerRadius = 0.92f, kRollerSpacing = 1.2f, kRollerLength = 2.1f;
constexpr Vec3 kSpawn{kDropPoint.x, 6.75f, kDropPoint.z};
constexpr int kPieces = 9;
constexpr float kSize = 1.25f;  ///< Of every object, which is modelled about a unit across.

Vec3 At(float x, float y, float z = 0) { return kBase + Vec3(x, y, z); }

/// One thing to crush: a collider round the whole, and its pieces drawn together until it breaks.
struct Crushable {
  std::string name;
  std::function<MeshPtr()> mesh;
  Material material, inside;
  Vec3 box;
  AudioClip (*sound)(int, float);
  float pitch = 1;
  Color crumbs;  ///< Of what the rollers grind out of it.
};

MeshPtr AppleMesh() {
  kit::Sculpt apple(kit::kCoral);
  apple.Add(sdf::Ellipsoid({0, 0, 0}, {0.62f, 0.55f, 0.62f}))
      .Carve(sdf::Sphere({0, 0.62f, 0}, 0.16f), 0.12f)
      .Add(sdf::Capsule({0, 0.38f, 0}, {0.05f, 0.72f, 0}, 0.045f), 0.03f, kit::kWalnut)
      .Add(sdf::Ellipsoid({0.2f, 0.62f, 0}, {0.2f, 0.05f, 0.1f}), 0.03f, kit::kMint)
      .Paint(sdf::Sphere({-0.3f, 0.2f, -0.5f}, 0.35f), Color::Hex(0xFF8C7A), 0.3f);
  return apple.Build({.triangles = 2600});
}

MeshPtr MugMesh() {
  return kit::Assembly()
      .Add(kit::Lathe({{0, -0.5f}, {0.5f, -0.5f}, {0.55f, 0.5f}, {0.45f, 0.5f}, {0.41f, -0.38f}, {0, -0.38f}},
                      {.round = 0.05f}),
           {.color = kit::kSky})
      .Add(kit::Torus(0.26f, 0.07f), {.at = {0.55f, 0.02f, 0}, .turn = {90, 0, 0}, .color = kit::kSky})
      .Baked();
}

MeshPtr ChocolateMesh() {
  kit::Assembly bar;
  bar.Add(kit::RoundedBox({1.5f, 0.22f, 1.0f}, 0.06f), {.color = Color::Hex(0x8A5A3C)});
  for (int i = 0; i < 8; ++i) {
    bar.Add(kit::RoundedBox({0.33f, 0.12f, 0.42f}, 0.05f, 0.6f),
            {.at = {-0.54f + 0.36f * (i % 4), 0.14f, -0.23f + 0.46f * (i / 4)}, .color = Color::Hex(0x9C6644)});
  }
  return bar.Baked();
}

MeshPtr CubeMesh() { return kit::RoundedBox(Vec3(1.05f), 0.22f); }

const std::vector<Crushable>& Crushables() {
  static const std::vector<Crushable> all{
      {"Apple", AppleMesh, kit::Plastic(), kit::Matte(Color::Hex(0xFFF1D6)), Vec3(1.2f, 1.1f, 1.2f), kit::sound::Crunch,
       1, kit::kCoral},
      {"Mug", MugMesh, kit::Ceramic(kWhite), kit::Ceramic(kit::kCream), Vec3(1.3f, 1.0f, 1.1f), kit::sound::Crack, 0.8f,
       kit::kSky},
      {"Chocolate", ChocolateMesh, kit::Plastic(), kit::Matte(Color::Hex(0x7A4A2E)), Vec3(1.5f, 0.4f, 1.0f),
       kit::sound::Crunch, 0.75f, Color::Hex(0x8A5A3C)},
      {"Jelly Cube", CubeMesh, kit::Jelly(kit::kTeal), kit::Jelly(Color::Hex(0x9BE7E5)), Vec3(1.05f),
       kit::sound::Squish, 1, kit::kTeal},
  };
  return all;
}

/// What comes out under the rollers while they grind: a trickle of crumbs that lands on the bin, and a puff.
void GrindOut(const Crushable& kind) {
  const Vec3 gap = At(0, kRollerY - 0.5f, -0.3f);
  for (const Color color : {kind.crumbs, kind.inside.color}) {
    ParticleSettings trickle = kit::effects::Crumbs({.color = color, .scale = 1.7f});
    trickle.bursts = {{0, 10}};
    trickle.rate = 26;
    trickle.duration = 1.4f;
    trickle.extents = {0.9f, 0.1f, 0.6f};
    trickle.speed = {0.3f, 1.4f};
    trickle.lifetime = {1.2f, 1.6f};
    trickle.floor = At(0, 1.55f).y;
    kit::effects::Burst(gap, trickle, -kUp);
  }
  kit::effects::Burst(gap, kit::effects::Dust({.color = kind.inside.color, .scale = 1.4f}), -kUp);
}

Template CrushableTemplate(const Crushable& kind) {
  return [&kind](Parent parent) {
    const Ref<Object> whole = parent.Create("Crushable");
    whole->Add<BoxCollider>(kind.box);
    const auto logic = whole->Add<CrusherLogic>();
    logic->onBreak = [&kind] { GrindOut(kind); };
    const MeshPtr mesh = kit::Cached("Crushable " + kind.name, kind.mesh);
    int number = 0;
    for (const kit::Shard& shard : kit::Fracture(mesh, kPieces, 7)) {
      const Ref<Object> piece =
          kit::Solid(whole, fmt::format("{} Piece {}", kind.name, ++number), shard.mesh, kind.material, shard.center);
      piece->Get<MeshRenderer>()->moreMaterials = {kind.inside};
      logic->objects.push_back(piece);
    }
    kit::Source(whole, kind.sound(Random::Int(0, 4), kind.pitch), {.volume = 0.9f});
    whole->Add<MousePosition>()->lifted = kit::sound::Whoosh(Random::Int(0, 4), 1.3f);
    // Pops into place over the hopper.
    Tween::Scale(whole, kSize, 0.35f).From(0.2f).Ease(Ease::OutBack);
    return whole;
  };
}

/// A cog with rounded teeth and bevelled edges, five round windows through its face and a raised rim round its hub, so
/// that the light rolls over it instead of lying flat on it.
MeshPtr GearMesh() {
  const float radius = kRollerRadius + 0.1f;
  std::vector<kit::Outline> windows;
  for (int i = 0; i < 5; ++i) {
    windows.push_back(kit::outline::Moved(kit::outline::Circle(0.15f, 20), Polar(90 + i * 72.f, 0.5f)));
  }
  const kit::Outline teeth = kit::outline::Rounded(kit::outline::Gear(14, radius, 0.24f), 0.05f);
  const Color steel = kWhite, darker = Color::Hex(0xC9D2DE);
  kit::Assembly gear;
  gear.Add(kit::Extrude(teeth, kRollerLength, {.bevel = 0.1f, .holes = windows, .detail = 0.8f}), {.color = steel});
  for (const float z : {-1.f, 1.f}) {
    gear.Add(kit::Torus(0.78f, 0.055f, 0.7f),
             {.at = {0, 0, z * kRollerLength / 2}, .turn = {90, 0, 0}, .color = darker})
        .Add(kit::Torus(0.3f, 0.06f, 0.6f), {.at = {0, 0, z * kRollerLength / 2}, .turn = {90, 0, 0}, .color = darker});
  }
  return gear.Baked();
}

/// A steel roller with teeth along it, turning toward the gap.
void AddRoller(Ref<Object> body, float side) {
  const Ref<Object> roller =
      body->Create(side < 0 ? "Left Roller" : "Right Roller", At(side * kRollerSpacing, kRollerY));
  roller->Add<CylinderCollider>(kRollerRadius, kRollerLength, LongAxis::Z);
  const Ref<Object> turning = roller->Create("Teeth");
  kit::Solid(turning, "Gear", kit::Cached("Crusher gear", GearMesh), kit::Metal());
  kit::Solid(turning, "Hub", kit::Cylinder(0.3f, 0.12f), kit::Metal(kit::kGold), {0, 0, -kRollerLength / 2 - 0.04f},
             {90, 0, 0});
  Tween::LocalRotate(turning, {0, 0, side * 120}, 1, Turn::Added)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, Loop::Incremental);
}

/// A cushioned yellow chute with a rolled lip along its outer edge, on `side`.
MeshPtr ChuteMesh(float side) {
  return kit::Assembly()
      .Add(kit::RoundedBox({1.5f, 0.22f, 2.4f}, 0.1f), {.color = kit::kYellow})
      .Add(kit::Capsule(0.13f, 2.4f, 0.6f), {.at = {side * 0.72f, 0.08f, 0}, .turn = {90, 0, 0}, .color = kit::kOrange})
      .Baked();
}

Ref<Object> AddCrusher(Scene& scene) {
  const Material frame = kit::Plastic(kit::kMint), trim = kit::Plastic(kit::kCream);
  const Ref<Object> body = scene.Create("Crusher Body");
  AddRoller(body, -1);
  AddRoller(body, 1);
  for (const float side : {-1.f, 1.f}) {
    const Ref<Object> post = kit::Solid(body, side < 0 ? "Left Post" : "Right Post",
                                        kit::RoundedBox({0.5f, 4.6f, 2.6f}, 0.2f), frame, At(side * 2.45f, 2.3f));
    post->Add<BoxCollider>();
    kit::Solid(post, "Bolt", kit::Cylinder(0.14f, 0.08f), trim, {0, 0.9f, -1.31f}, {90, 0, 0});
    kit::Solid(post, "Bolt 2", kit::Cylinder(0.14f, 0.08f), trim, {0, -0.9f, -1.31f}, {90, 0, 0});
    const Ref<Object> hopper = kit::Solid(body, side < 0 ? "Left Hopper" : "Right Hopper",
                                          kit::Cached({"Crusher chute", side}, [side] { return ChuteMesh(side); }),
                                          kit::Plastic(), At(side * 1.65f, 4.65f), {0, 0, side * 38});
    hopper->Add<BoxCollider>(Vec3(1.5f, 0.16f, 2.4f));
    const auto trigger =
        scene.Create(side < 0 ? "Left Bite" : "Right Bite", At(side * 0.6f, 4.2f))->Add<CrusherTrigger>();
    trigger->crusherType = side < 0 ? CrusherType::Left : CrusherType::Right;
    trigger->crucherBody = body;
    trigger->object()->Add<BoxCollider>(Vec3(1.2f, 0.5f, 2))->isTrigger = true;
  }
  kit::Solid(body, "Back", kit::RoundedBox({4.4f, 3.6f, 0.3f}, 0.12f), frame, At(0, 3.0f, 1.2f));
  kit::Solid(body, "Badge", kit::RoundedBox({1.1f, 0.3f, 0.1f}, 0.05f), kit::Plastic(kit::kCoral),
             At(0, 0.95f, -1.35f));

  // The bin that catches the pieces.
  const Material bin = kit::Plastic(kit::kViolet);
  kit::Solid(body, "Bin", kit::RoundedBox({4.3f, 1.5f, 2.7f}, 0.25f), bin, At(0, 0.75f, 0));
  scene.Create("Bin Mouth", At(0, 1.4f))
      ->Add<DestroyGarbageObject>()
      ->object()
      ->Add<BoxCollider>(Vec3(4, 0.4f, 2.6f))
      ->isTrigger = true;
  scene.Create("Bin Floor", At(0, -0.2f))->Add<BoxCollider>(Vec3(8, 0.4f, 8));
  return body;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky, .width = 6.4f, .target = At(0, 3.4f), .pitch = 16});
  AddCrusher(scene);

  const Ref<Object> hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -117}), "Drop it in", {.size = 52});
  const Ref<Object> controllerObject = scene.Create("Crusher");
  const auto controller = controllerObject->Add<CrucherController>();
  for (const Crushable& kind : Crushables()) controller->objectPrefab.push_back(CrushableTemplate(kind));
  controller->spawnPoint = scene.Create("Spawn Point", kSpawn);
  controller->spawnPoint->SetEuler({-12, 24, 6});
  controller->handIndicator = kit::HintHand(hud, "Hand", Place::Center({0, -120}), {.untilTouch = false})->object();
}

const Registration kCrusher({
    .scene = "Crusher",
    .title = "Crusher",
    .categories = {Category::Satisfying},
    .color = kit::kMint,
    .build = Build,
    .icon = {.center = {0.5f, 0.47f}, .size = 1, .wait = 1, .script = "wait 0.5\ntap 0.5,0.6"},
});

}  // namespace
}  // namespace dawdle::crushing
