// A vase, a plate or a bottle floats in front of a wall with a target on it. Swipe up to throw it; it shatters into its
// own pieces, which pile up on the floor until every third throw sweeps them away.
#include "kit/fracture.h"
#include "toys/satisfying/crushing/crushing.h"

namespace dawdle::crushing {
namespace {

constexpr Vec3 kReady{0, 1.3f, 0};
constexpr float kWallZ = 6.5f;
constexpr int kShards = 9;

struct Breakable {
  std::string name;
  std::function<MeshPtr()> mesh;
  Material material, inside;
  AudioClip (*sound)(int, float);
  float pitch = 1;
};

MeshPtr VaseMesh(float detail = 0.9f) {
  return kit::Lathe({{0, -0.7f}, {0.32f, -0.7f}, {0.5f, -0.3f}, {0.46f, 0.2f}, {0.2f, 0.5f}, {0.22f, 0.7f}, {0, 0.7f}},
                    {.smooth = true, .detail = detail});
}

MeshPtr PlateMesh() {
  return kit::Assembly()
      .Add(kit::Lathe({{0, -0.05f}, {0.45f, -0.05f}, {0.72f, 0.05f}, {0.75f, 0.1f}, {0.5f, 0.04f}, {0, 0.04f}},
                      {.round = 0.03f, .detail = 0.7f}),
           {.turn = {-70, 0, 0}, .color = kit::kCream})
      .Add(kit::Torus(0.7f, 0.035f), {.at = {0, 0.068f, -0.025f}, .turn = {-70, 0, 0}, .color = kit::kSky})
      .Build();
}

MeshPtr BottleMesh(float detail = 0.7f) {
  return kit::Lathe(
      {{0, -0.7f}, {0.3f, -0.7f}, {0.32f, 0.1f}, {0.14f, 0.4f}, {0.11f, 0.68f}, {0.13f, 0.72f}, {0, 0.72f}},
      {.round = 0.06f, .detail = detail});
}

const std::vector<Breakable>& Breakables() {
  static const std::vector<Breakable> all{
      {"Vase", [] { return VaseMesh(); }, kit::Ceramic(kit::kPink), kit::Ceramic(kit::kCream), kit::sound::Crack, 0.9f},
      {"Plate", PlateMesh, kit::Ceramic(kWhite), kit::Ceramic(kit::kCream), kit::sound::Crack, 1.15f},
      {"Bottle", [] { return BottleMesh(); }, kit::Glass(kit::kMint, 0.84f), kit::Glass(Color::Hex(0xC9F2DD), 0.7f),
       kit::sound::Shatter},
  };
  return all;
}

Template BreakableTemplate(const Breakable& kind) {
  return [&kind](Parent parent) {
    const Ref<Object> item = kit::Solid(parent, "Throwable", kit::Cached("Throwable " + kind.name, kind.mesh),
                                        kind.material, kReady, {0, Random::Float(-30, 30), 0});
    item->Add<MeshCollider>()->convex = true;
    const auto body = item->Add<RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    body->continuous = true;
    const auto fracture = item->Add<kit::PreFracturedMesh>();
    fracture->pieces = kShards;
    fracture->seed = Random::Int(1, 4);
    fracture->crossSection = kind.inside;
    fracture->burst = 2.5f;
    item->Add<CollisionDetector>()->audioClip = kind.sound(Random::Int(0, 6), kind.pitch);
    Tween::Scale(item, 0.85f, 0.3f).From(0.3f).Ease(Ease::OutBack);
    return item;
  };
}

/// Boards from the floor up to a rail, in front of the wall's face (z = 0 here): one slab, banded board by board.
MeshPtr WainscotMesh() {
  constexpr float kHeight = 1.7f;
  std::vector<Color> boards;
  for (int board = 0; board < 20; ++board) boards.push_back(board % 2 ? Color::Hex(0xF7B7A3) : Color::Hex(0xF2AD98));
  kit::Assembly panel;
  panel.Add(
      kit::Striped(kit::Placed(kit::RoundedBox({12, kHeight, 0.08f}, 0.03f, 0.1f), {.at = {0, kHeight / 2, -0.04f}}),
                   {-6, 0, 0}, {6, 0, 0}, boards));
  panel.Add(kit::RoundedBox({12, 0.16f, 0.2f}, 0.06f, 0.5f),
            {.at = {0, kHeight + 0.05f, -0.08f}, .color = kit::kCream});
  return panel.Baked({.strength = 0.5f, .extraTriangles = 0});
}

Vec3 CrateAt(float side) { return {side * 1.85f, 0, 5.45f}; }

/// A crate at the left and one at the right, on the floor against the wall: a box banded into slats, on corner posts.
MeshPtr CratesMesh() {
  kit::Assembly crates;
  const std::vector<Color> slats{kit::kBeech, Color::Hex(0xC8915C), kit::kBeech, Color::Hex(0xC8915C), kit::kBeech};
  for (const float side : {-1.f, 1.f}) {
    const Vec3 at = CrateAt(side);
    crates.Add(
        kit::Striped(kit::Placed(kit::RoundedBox({1.42f, 0.9f, 0.96f}, 0.05f, 0.2f), {.at = at + Vec3(0, 0.47f, 0)}),
                     at + Vec3(0, 0.02f, 0), at + Vec3(0, 0.92f, 0), slats));
    for (const float x : {-0.7f, 0.7f}) {
      crates.Add(kit::RoundedBox({0.12f, 0.96f, 1.02f}, 0.04f, 0.2f),
                 {.at = at + Vec3(x, 0.48f, 0), .color = Color::Hex(0xD9A06B)});
    }
  }
  return crates.Baked({.strength = 0.6f, .extraTriangles = 0});
}

/// What waits in the crates: three bottles at the left, three vases at the right.
MeshPtr CrateContentsMesh() {
  kit::Assembly contents;
  for (const float side : {-1.f, 1.f}) {
    const Vec3 at = CrateAt(side);
    for (int i = 0; i < 3; ++i) {
      const Vec3 in = at + Vec3(-0.42f + i * 0.42f, 0, i % 2 ? 0.15f : -0.12f);
      if (side < 0) {
        contents.Add(BottleMesh(0.2f), {.at = in + Vec3(0, 0.92f, 0), .scale = Vec3(0.75f), .color = kit::kMint});
      } else {
        contents.Add(VaseMesh(0.2f),
                     {.at = in + Vec3(0, 0.88f, 0), .scale = Vec3(0.6f), .color = i == 1 ? kit::kSky : kit::kPink});
      }
    }
  }
  return contents.Baked({.strength = 0.6f, .extraTriangles = 0});
}

/// A painted target on a round wooden board with a rolled edge, hung from a nail by a cord; the wall's face is z = 0.
MeshPtr TargetMesh() {
  kit::Assembly target;
  target.Add(kit::Cylinder(1.36f, 0.14f, 0.06f),
             {.at = {0, 0, -0.07f}, .turn = {90, 0, 0}, .color = kit::kBeech, .material = 1});
  target.Add(kit::Torus(1.3f, 0.06f), {.at = {0, 0, -0.14f}, .turn = {90, 0, 0}, .color = kit::kBeech, .material = 1});
  const std::array rings{kit::kCoral, kit::kCream, kit::kCoral, kit::kCream, kit::kYellow};
  for (int ring = 0; ring < static_cast<int>(rings.size()); ++ring) {
    target.Add(kit::Cylinder(1.2f - ring * 0.24f, 0.03f, 0.012f),
               {.at = {0, 0, -0.15f - ring * 0.008f}, .turn = {90, 0, 0}, .color = rings[ring]});
  }
  // The nail above, and a cord from it to two screw eyes on the board's rim.
  const Vec3 nail{0, 1.6f, -0.04f};
  target.Add(kit::Cylinder(0.07f, 0.08f, 0.02f, 0.5f), {.at = nail, .turn = {90, 0, 0}, .material = 2});
  for (const float side : {-1.f, 1.f}) {
    const Vec3 eye{side * 0.6f, 1.22f, -0.07f};
    target.Add(kit::Tube({nail + Vec3(0, 0, -0.02f), eye}, 0.018f, {.detail = 0.5f}), {.color = kit::kCream});
    target.Add(kit::Torus(0.05f, 0.016f, 0.4f), {.at = eye, .turn = {90, 0, 0}, .material = 2});
  }
  return target.Baked({.strength = 0.5f});
}

void AddRoom(Scene& scene) {
  // Wallpaper of soft stripes with a row of dots between them.
  const Sprite paper = kit::Drawn("smash/wallpaper", {512, 384}, [](kit::Sketch& sketch) {
    sketch.Background(Color::Hex(0xFFE3D3));
    for (int stripe = 0; stripe < 16; ++stripe) {
      sketch.RoundedRect({16 + stripe * 32.f, 192}, {12, 400}, 0).Fill(Color::Hex(0xFFDACB));
      for (int dot = 0; dot < 12; ++dot)
        sketch.Circle({32 + stripe * 32.f, 16 + dot * 32.f}, 2).Fill(Color::Hex(0xFFFFFF, 0.6f));
    }
  });
  const Ref<Object> wall = kit::Solid(scene, "Wall", kit::RoundedBox({12, 9, 0.6f}, 0.2f),
                                      kit::Matte().WithTexture(paper.texture), {0, 4.5f, kWallZ + 0.3f});
  wall->tag = kWallTag;
  wall->Add<BoxCollider>();
  kit::Solid(wall, "Skirting", kit::RoundedBox({12, 0.4f, 0.2f}, 0.06f), kit::Wood(kit::kBeech), {0, -4.3f, -0.36f});
  kit::Solid(wall, "Target", kit::Cached("Smash Target", TargetMesh), kit::Matte(), {0, -1.3f, -0.3f})
      ->Get<MeshRenderer>()
      ->moreMaterials = {kit::Wood(kWhite), kit::Metal()};
  // Below a rail, the wall is panelled in painted boards. These have no colliders: a throw meets the wall behind.
  kit::Solid(wall, "Wainscot", kit::Cached("Smash Wainscot", WainscotMesh), kit::Matte(), {0, -4.5f, -0.3f});
  // Crates of more things to break wait at either side.
  kit::Solid(scene, "Crates", kit::Cached("Smash Crates", CratesMesh), kit::Wood(kWhite, Grain::WoodX));
  kit::Solid(scene, "Crate Contents", kit::Cached("Smash Crate Contents", CrateContentsMesh), kit::Ceramic(kWhite))
      ->Get<MeshRenderer>()
      ->castShadows = false;
  scene.Create("Floor")->Add<BoxCollider>(Vec3(14, 1, 16), Vec3(0, -0.5f, 2));
}

void Build(Scene& scene) {
  kit::Stage(
      scene,
      {.backdrop = kit::Backdrop::Peach, .target = {0, 2.0f, 3}, .position = Vec3(0, 3.3f, -8.5f), .shadowRange = 14});
  AddRoom(scene);

  const Ref<Object> hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -117}), "Swipe up", {.size = 52});
  const Ref<Object> controllerObject = scene.Create("Thrower");
  kit::Source(controllerObject, {}, {.volume = 0.9f});
  const auto controller = controllerObject->Add<GameControllerBreakable>();
  for (const Breakable& kind : Breakables()) controller->Items.push_back(BreakableTemplate(kind));
  controller->Objparent = scene.Create("Items");
  controller->wall = Scene::Find("Wall");
  controller->thrown = kit::sound::Whoosh(1);
  controller->FracturePiecesPrefab = [](Parent parent) { return parent.Create("Fracture Pieces"); };
  controller->handIndicator =
      kit::HintHand(hud, "Hand", Place::Center({0, -500}), {.path = {{0, 560}}, .seconds = 0.7f, .untilTouch = false})
          ->object();
}

const Registration kThrowSmash({
    .scene = "ThrowSmash",
    .title = "Throw & Smash",
    .categories = {Category::Satisfying, Category::Casual},
    .color = kit::kCoral,
    .build = Build,
    // The second throw, the vase, whose opaque pieces read at a small size where the glass's would not.
    .icon = {.center = {0.555f, 0.3f},
             .size = 0.82f,
             .wait = 0.15f,
             .script = "wait 0.5\ndrag 0.5,0.8 0.5,0.6 0.15\nwait 0.8\ndrag 0.5,0.8 0.5,0.6 0.15"},
});

}  // namespace
}  // namespace dawdle::crushing
