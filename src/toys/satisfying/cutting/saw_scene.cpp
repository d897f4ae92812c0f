// A hand saw over a grained plank on a workbench, seen from the front and the left. Stroking back and forth along
// the blade saws; it sinks through the wood with a rasp and a spray of sawdust, a piece tips half-way and
// drops at the bottom, and the plank steps along to its next pencil mark. After five pieces the plank and its
// pieces leave to the left and a new one comes in from the right.
#include "kit/sound/synth.h"
#include "toys/satisfying/cutting/cutting.h"

namespace dawdle::cutting {
namespace {

namespace effects = kit::effects;

constexpr float kPiece = -SawCollisionDetector_Orvek::kShift;  ///< Width of a piece along x.
constexpr float kThickness = 0.32f, kDepth = 0.95f, kStub = 1.4f;
constexpr Vec3 kRig{0, 0.43f, 0.2f};  ///< The saw's parent: the lifted saw's teeth rest on the plank.
constexpr Vec3 kPlankRest{SawCollisionDetector_Orvek::kLifted.x - kPiece, 0.39f, 0.64f};
constexpr Vec3 kPlankStart{7.5f, 0.39f, 0.64f};
constexpr float kBenchTop = kPlankRest.y - kThickness / 2, kFloor = -1.45f;

MeshPtr PieceMesh(float width) { return kit::RoundedBox({width - 0.012f, kThickness, kDepth}, 0.035f, 0.5f); }

/// A plank of five pieces to cut and the end that stays, each piece with its pencil mark and the named colliders on
/// its cut line. `thud` sounds as a piece lands.
Ref<Object> Plank(Parent parent, Ref<Object> thud) {
  const Ref<Object> plank = parent.Create("WoodPieces");
  const Material wood = kit::Wood(Color::Hex(0xEDC08A), Grain::WoodX);
  for (int i = 0; i <= SawGameController_Orvek::kPieces; ++i) {
    const bool stub = i == SawGameController_Orvek::kPieces;
    const float width = stub ? kStub : kPiece;
    const float x = i * kPiece + width / 2;
    const Ref<Object> piece = plank->Create(fmt::format("Piece {}", i + 1), {x, 0, 0});
    const Ref<Object> body = kit::Solid(
        piece, "Wood", kit::Cached(fmt::format("Saw Piece {}", width), [width] { return PieceMesh(width); }), wood);
    body->Add<BoxCollider>(Vec3(width - 0.012f, kThickness, kDepth));
    body->Add<WoodThud>()->sound = thud;
    if (stub) continue;
    const Ref<Object> mark =
        kit::Solid(body, "Pencil Mark",
                   kit::Cached("Saw Pencil Mark",
                               [] {
                                 return kit::RoundedBox({0.018f, 0.01f, kDepth - 0.08f}, 0.004f, 0.3f);
                               }),
                   kit::Matte(Color::Hex(0x4A4F6A)), {width / 2, kThickness / 2 + 0.002f, 0});
    mark->Get<MeshRenderer>()->castShadows = false;
    body->Create("Mid Collider", {width / 2, 0, 0})->Add<BoxCollider>(Vec3(0.04f, 0.04f, kDepth));
    body->Create("Final Collider", {width / 2, -kThickness / 2 + 0.03f, 0})
        ->Add<BoxCollider>(Vec3(0.04f, 0.04f, kDepth));
  }
  return plank;
}

MeshPtr BenchMesh() {
  kit::Assembly bench;
  const float length = 3.2f, left = 0.02f;
  bench.Add(kit::RoundedBox({length, 0.28f, 1.5f}, 0.08f),
            {.at = {left + length / 2, -0.14f, 0}, .color = kit::kWalnut});
  for (const float x : {left + 0.35f, left + length - 0.35f}) {
    for (const float z : {-0.55f, 0.55f}) {
      bench.Add(kit::RoundedBox({0.22f, -kFloor + kBenchTop - 0.28f, 0.22f}, 0.06f, 0.5f),
                {.at = {x, (kFloor - kBenchTop - 0.28f) / 2, z}, .color = Color::Hex(0x8A5A3C)});
    }
  }
  bench.Add(kit::RoundedBox({length - 0.6f, 0.14f, 0.14f}, 0.05f, 0.5f),
            {.at = {left + length / 2, -1.1f, -0.55f}, .color = Color::Hex(0x8A5A3C)});
  return bench.Baked({.strength = 0.6f, .floor = kFloor - kBenchTop});
}

constexpr float kWallZ = 2.9f;  ///< Behind the reach of the saw's tip.

/// The workshop wall behind the bench: paint, a skirting board, and a pegboard with a ruler, a set square and a
/// mallet hanging from it.
MeshPtr WallMesh() {
  kit::Assembly wall;
  const float bottom = kFloor, top = 4.2f;
  wall.Add(kit::RoundedBox({12, top - bottom, 0.2f}, 0.05f, 0.3f),
           {.at = {1.2f, (top + bottom) / 2, kWallZ + 0.1f}, .color = Color::Hex(0xDDEEFC)});
  wall.Add(kit::RoundedBox({12, 0.22f, 0.08f}, 0.03f, 0.4f),
           {.at = {1.2f, bottom + 0.11f, kWallZ - 0.04f}, .color = kit::kCream});
  // The pegboard, mint, on four screws, with its grid of holes.
  const Vec2 board{3.6f, 1.9f};
  const Vec3 at{2.3f, 1.5f, kWallZ - 0.03f};
  wall.Add(kit::RoundedBox({board.x, board.y, 0.06f}, 0.05f, 0.4f), {.at = at, .color = kit::kMint});
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 16; ++column) {
      wall.Add(kit::Disc(0.025f, 0.1f), {.at = at + Vec3(-board.x / 2 + 0.2f + column * (board.x - 0.4f) / 15,
                                                         -board.y / 2 + 0.2f + row * (board.y - 0.4f) / 7, -0.031f),
                                         .color = Color::Hex(0x3E9C70)});
    }
  }
  for (const float x : {-1, 1}) {
    for (const float y : {-1, 1}) {
      wall.Add(kit::Cylinder(0.05f, 0.03f, 0.01f, 0.3f),
               {.at = at + Vec3(x * (board.x / 2 - 0.08f), y * (board.y / 2 - 0.08f), -0.04f),
                .turn = {90, 0, 0},
                .color = kit::kSteel});
    }
  }
  // A yellow ruler with its marks.
  const Vec3 ruler = at + Vec3(-1.05f, 0.05f, -0.08f);
  wall.Add(kit::RoundedBox({0.24f, 1.5f, 0.04f}, 0.02f, 0.4f), {.at = ruler, .color = kit::kYellow});
  for (int i = 0; i < 9; ++i) {
    const float length = i % 2 ? 0.06f : 0.11f;
    wall.Add(kit::Quad({length, 0.014f}),
             {.at = ruler + Vec3(0.12f - length / 2, -0.6f + i * 0.15f, -0.021f), .color = kit::kInk});
  }
  // A sky-blue set square with a hole in it.
  wall.Add(kit::Extrude({{0, 0}, {1.0f, 0}, {0, 1.0f}}, 0.04f,
                        {.bevel = 0.012f, .holes = {{{0.18f, 0.18f}, {0.55f, 0.18f}, {0.18f, 0.55f}}}}),
           {.at = at + Vec3(-0.45f, -0.7f, -0.08f), .color = kit::kSky});
  // A mallet: a beech head on a handle, hung from two pegs.
  const Vec3 mallet = at + Vec3(1.0f, 0.1f, -0.12f);
  wall.Add(kit::Capsule(0.06f, 1.2f, 0.5f), {.at = mallet + Vec3(0, -0.25f, 0), .color = kit::kBeech});
  wall.Add(kit::RoundedBox({0.62f, 0.32f, 0.3f}, 0.1f, 0.5f), {.at = mallet + Vec3(0, 0.45f, 0), .color = kit::kCoral});
  for (const float x : {-0.14f, 0.14f}) {
    wall.Add(kit::Cylinder(0.025f, 0.16f, 0.008f, 0.2f),
             {.at = mallet + Vec3(x, 0.18f, 0.06f), .turn = {90, 0, 0}, .color = kit::kSteel});
  }
  return wall.Baked({.strength = 0.5f, .extraTriangles = 0});
}

/// A felt mat under the bench, with a heap of sawdust where the pieces fall.
MeshPtr FloorMesh() {
  kit::Assembly floor;
  floor.Add(kit::RoundedBox({6.4f, 0.05f, 3.4f}, 0.02f, 0.3f), {.at = {1.2f, 0.025f, 0.5f}, .color = kit::kTeal});
  floor.Add(kit::RoundedBox({6.1f, 0.052f, 3.1f}, 0.02f, 0.3f),
            {.at = {1.2f, 0.027f, 0.5f}, .color = Color::Hex(0x7FDCDA)});
  const Vec3 heaps[] = {{-0.35f, 0, 0.55f}, {-0.1f, 0, 0.85f}, {-0.6f, 0, 0.9f}};
  for (int i = 0; i < 3; ++i) {
    floor.Add(kit::Ellipsoid({0.17f - i * 0.035f, 0.11f - i * 0.02f, 0.14f - i * 0.03f}, 0.4f),
              {.at = heaps[i] + Vec3(0, 0.05f, 0), .color = Color::Hex(0xF6DDB0)});
  }
  return floor.Baked({.strength = 0.4f, .extraTriangles = 0});
}

/// A hand saw in the yz plane: teeth along the bottom from the handle at -z to the tip at +z.
MeshPtr SawMesh() {
  kit::Assembly saw;
  const float from = -0.5f, to = 1.15f;
  saw.Add(kit::Extrude({{from, 0}, {to, 0}, {to, 0.16f}, {from, 0.36f}}, 0.02f, {.bevel = 0.008f}),
          {.turn = {0, -90, 0}, .color = kit::kSteel});
  for (int i = 0; i < 26; ++i) {
    const float z = from + 0.03f + i * (to - from - 0.06f) / 25;
    saw.Add(kit::Cone(0.022f, 0.002f, 0.05f, 0.002f, 0.2f),
            {.at = {0, -0.015f, z}, .turn = {180, 0, 0}, .color = kit::kSteel});
  }
  // The handle: a closed grip of coral plastic with two brass screws.
  saw.Add(kit::Extrude({{-0.05f, -0.06f}, {0.32f, -0.06f}, {0.36f, 0.28f}, {0.2f, 0.5f}, {-0.08f, 0.46f}}, 0.12f,
                       {.bevel = 0.05f, .holes = {{{0.04f, 0.06f}, {0.22f, 0.06f}, {0.22f, 0.3f}, {0.06f, 0.32f}}}}),
          {.at = {0, 0.02f, from - 0.28f}, .turn = {0, -90, 0}, .color = kit::kCoral});
  for (const float y : {0.1f, 0.28f}) {
    saw.Add(kit::Cylinder(0.035f, 0.14f, 0.01f, 0.3f),
            {.at = {0, y, from - 0.03f}, .turn = {0, 0, 90}, .color = kit::kGold});
  }
  return saw.Baked({.strength = 0.5f, .extraTriangles = 0.2f});
}

AudioClip HandSawLoop() {
  using namespace kit::synth;
  return LoopClip(
      "hand saw", 1,
      [](Chance& dice) {
        // Two strokes a second: teeth catching in the grain, swelling along each stroke.
        const Contour strokes = [](float t) {
          const float phase = std::fmod(t * 2, 1.f);
          return 0.35f + 0.65f * std::sin(kPi * phase);
        };
        return Rubbed(dice, {.seconds = 1, .hz = 2300, .q = 0.9f, .roughness = 0.8f, .catches = 190})
            .Shape(strokes)
            .Add(Grains(dice, {.seconds = 1, .rate = 260, .lowHz = 900, .highHz = 4200, .grainSeconds = 0.006f}), 0.5f);
      },
      0.08f);
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach,
                     .width = 4.6f,
                     .target = {1.3f, -0.1f, 0.6f},
                     .pitch = 20,
                     .yaw = 30,
                     .groundAt = kFloor});
  const Ref<Object> activity = scene.Create("Saw_Activity");
  const auto wall = kit::Solid(scene, "Workshop Wall", kit::Cached("Saw Workshop Wall", WallMesh), kit::Matte());
  wall->Get<MeshRenderer>()->castShadows = false;
  wall->Get<MeshRenderer>()->receiveShadows = false;
  kit::Solid(scene, "Floor Mat", kit::Cached("Saw Floor Mat", FloorMesh), kit::Felt(), {0, kFloor, 0});
  const Ref<Object> bench = kit::Solid(activity, "Bench", kit::Cached("Saw Bench", BenchMesh),
                                       kit::Wood(kWhite, Grain::WoodX), {0, kBenchTop, kPlankRest.z});
  bench->Add<BoxCollider>(Vec3(3.2f, 0.28f, 1.5f), Vec3(1.62f, -0.14f, 0));
  const Ref<Object> ground = activity->Create("Ground", {0, kFloor, 0});
  ground->Add<BoxCollider>(Vec3(30, 0.4f, 12), Vec3(0, -0.2f, 0));

  const Ref<Object> thud = kit::TakesSource(scene, "Thud", kit::sound::Variants(kit::sound::Knock, 4, 0.6f), 0.6f);
  const Template plankTemplate = [thud](Parent parent) { return Plank(parent, thud); };
  const Ref<Object> plank = plankTemplate(activity);
  plank->SetPosition(kPlankRest);

  // The saw: its rig, the assembly that sinks and is moved by the finger along z, and the blade's trigger.
  const Ref<Object> rig = activity->Create("Saw Rig", kRig);
  const Ref<Object> reset = rig->Create("Saw Reset", SawCollisionDetector_Orvek::kLifted);
  const Ref<Object> saw = rig->Create("Saw", SawCollisionDetector_Orvek::kLifted);
  kit::Solid(saw, "Hand Saw", kit::Cached("Hand Saw", SawMesh), kit::Metal(kWhite));
  const auto mover = saw->Add<gesture::DragTranslate>(Vec3(), Vec3(0, 0, 1));
  mover->sensitivity = 1.4f;
  // Wherever it is let go, the blade still reaches across the plank.
  mover->limits = Bounds{{-10, -10, kPlankRest.z - 1.05f}, {10, 10, kPlankRest.z + 0.65f}};
  const auto chase = saw->Add<gesture::Chase>(16.f);
  const Ref<Object> teeth = saw->Create("Blade Edge", {0, 0.02f, 0.35f});
  teeth->Add<BoxCollider>(Vec3(0.05f, 0.06f, 1.5f))->isTrigger = true;
  teeth->Add<RigidBody>()->isKinematic = true;
  const auto detector = teeth->Add<SawCollisionDetector_Orvek>();
  detector->sawResetPos = reset;
  detector->multiSetComponent = mover;

  const Ref<AudioSource> rasp = kit::Source(saw, HandSawLoop(), {.volume = 0.5f, .loop = true});

  const auto movement = activity->Add<SawMovement>();
  movement->SawParent = saw;
  movement->chaseComponent = chase;
  movement->cuttingSound = rasp;
  auto dust = effects::Crumbs({.color = Color::Hex(0xF3D3A0), .scale = 0.5f, .count = 4});
  movement->particles = effects::Emitter(teeth, "Sawdust", dust, {0, 0, -0.35f})->object();
  movement->particles->SetActive(false);

  const auto game = activity->Add<SawGameController_Orvek>();
  game->woodStartPos = kPlankStart;
  game->woodEndPos = kPlankRest;
  game->woodPrefab = plankTemplate;
  game->audioSource = rasp;
  game->sawCollisionDetectorOrvek = detector;
  game->doneSound = kit::sound::Success(1);

  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({80, 140}),
                {.gesture = kit::HintGesture::Drag,
                 .path = {{-240, 90}, {0, 0}, {-240, 90}},
                 .seconds = 1.6f,
                 .caption = "Saw back and forth",
                 // Down on the mat, clear of the bench's dark legs.
                 .captionDrop = 600});
}

const Registration kSaw({
    .scene = "Saw",
    .title = "Hand Saw",
    .categories = {Category::Satisfying},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.3f, 0.52f},
             .size = 0.62f,
             .wait = 0.3f,
             .script = "wait 1\nrepeat 4\ndrag 0.28,0.43 0.45,0.43 0.3\ndrag 0.45,0.43 0.28,0.43 0.3\nend"},
});

}  // namespace
}  // namespace dawdle::cutting
