// A conveyor belt seen from above and in front, bringing toy pipes out of a machine at its far end.
#include "kit/sound/synth.h"
#include "toys/fidget/drop_toys/pipe_belt.h"

namespace dawdle::drop_toys {
namespace {

constexpr float kTube = 0.2f, kCollar = 0.27f;
constexpr float kBeltTop = PipeCreating::kSpawnY - kTube;
constexpr float kBeltHalfWidth = 3.9f, kBeltNear = -7, kBeltFar = 13.5f;
constexpr float kRibSpacing = 1;
constexpr float kBeltSpeed = 1.6f;  ///< World units a second.
constexpr Color kRubber = Color::Hex(0x3F7F74), kFrame = kit::kYellow;

Ref<Object> AddPiece(Ref<Object> pipe, int number, MeshPtr mesh, Material material) {
  const auto piece = kit::Solid(pipe, fmt::format("Piece {}", number), mesh, material);
  piece->Add<BoxCollider>();
  const auto body = piece->Add<RigidBody>(0.3f);
  body->isKinematic = true;
  body->useGravity = false;
  return piece;
}

/// A pipe of lengths joined by white collars at `joints`.
Template PipeTemplate(std::string name, std::vector<kit::Path> lengths, std::vector<std::pair<Vec3, Vec3>> joints,
                      Color color) {
  return [=](Parent parent) {
    const auto pipe = parent.Create(name);
    pipe->tag = kPipeTag;
    int number = 0;
    for (const kit::Path& length : lengths) {
      AddPiece(pipe, ++number,
               kit::Tube(length, kTube, {.smooth = length.size() > 2, .ends = kit::TubeEnds::Flat, .detail = 0.6f}),
               kit::Plastic(color));
    }
    for (const auto& [at, turn] : joints) {
      AddPiece(pipe, ++number,
               kit::Placed(kit::Washer(kCollar, kTube * 0.6f, 0.22f, 0.05f, 0.2f), {.at = at, .turn = turn}),
               kit::Plastic(kit::kCream));
    }
    // One box over the whole pipe takes the tap; a trigger, so that it never shoves its own pieces.
    const auto box = pipe->Add<BoxCollider>();
    box->isTrigger = true;
    return pipe;
  };
}

/// An arc of a bend, from `from` turning by `degrees` about `center`, in the xy plane.
kit::Path Bend(Vec2 center, float radius, float fromDegrees, float toDegrees) {
  kit::Path path;
  for (const Vec2& point : kit::outline::Arc(radius, fromDegrees, toDegrees, 6)) {
    path.push_back(Vec3(center + point, 0));
  }
  return path;
}

std::vector<Template> Pipes() {
  const Vec3 acrossX{0, 0, 90};  // Turns a collar, which faces up, to sit on a length that runs along x.
  const Vec3 alongY{0, 0, 0};
  return {
      PipeTemplate("Straight pipe", {{{-1.35f, 0, 0}, {-0.05f, 0, 0}}, {{0.05f, 0, 0}, {1.35f, 0, 0}}},
                   {{{0, 0, 0}, acrossX}, {{-1.3f, 0, 0}, acrossX}, {{1.3f, 0, 0}, acrossX}}, kit::kSky),
      PipeTemplate("Bent pipe",
                   {{{-1.1f, -0.6f, 0}, {0.05f, -0.6f, 0}},
                    Bend({0.15f, -0.1f}, 0.5f, 270, 360),
                    {{0.65f, 0, 0}, {0.65f, 1.0f, 0}}},
                   {{{0.1f, -0.6f, 0}, acrossX}, {{0.65f, -0.05f, 0}, alongY}, {{-1.05f, -0.6f, 0}, acrossX}},
                   kit::kCoral),
      PipeTemplate("Tee pipe",
                   {{{-1.2f, 0.35f, 0}, {-0.1f, 0.35f, 0}},
                    {{0.1f, 0.35f, 0}, {1.2f, 0.35f, 0}},
                    {{0, 0.15f, 0}, {0, -0.9f, 0}}},
                   {{{0, 0.35f, 0}, acrossX}, {{0, 0.1f, 0}, alongY}, {{0, -0.85f, 0}, alongY}}, kit::kYellow),
      PipeTemplate("Winding pipe",
                   {{{-1.2f, 0.55f, 0}, {-0.45f, 0.55f, 0}},
                    Bend({-0.45f, 0.05f}, 0.5f, 90, 0),
                    {{0.05f, 0, 0}, {0.05f, -0.1f, 0}},
                    Bend({0.55f, -0.1f}, 0.5f, 180, 270),
                    {{0.55f, -0.6f, 0}, {1.2f, -0.6f, 0}}},
                   {{{-0.45f, 0.55f, 0}, acrossX}, {{0.55f, -0.6f, 0}, acrossX}}, kit::kMint),
  };
}

/// The rubber band with its side rails and end rollers; its ribs are a separate mesh that moves.
Ref<Object> AddBelt(Scene& scene) {
  const float length = kBeltFar - kBeltNear, middle = (kBeltFar + kBeltNear) / 2;
  const auto belt = kit::Solid(scene, "Belt", kit::RoundedBox({2 * kBeltHalfWidth, 0.3f, length}, 0.12f),
                               kit::Silicone(kRubber), {0, kBeltTop - 0.15f, middle});
  belt->Add<BoxCollider>();
  // Painted side rails with bolt heads, and a steel roller showing through a slot in each rail.
  kit::Assembly frame;
  for (const float side : {-1.f, 1.f}) {
    frame.Add(kit::RoundedBox({0.5f, 0.6f, length + 0.4f}, 0.18f),
              {.at = {side * (kBeltHalfWidth + 0.27f), 0, 0}, .color = kFrame});
    frame.Add(kit::RoundedBox({0.2f, 0.08f, length + 0.2f}, 0.04f),
              {.at = {side * (kBeltHalfWidth + 0.27f), 0.3f, 0}, .color = kFrame.Lighter(0.35f)});
    for (float z = -length / 2 + 1; z < length / 2; z += 2.5f) {
      frame.Add(kit::Cylinder(0.09f, 0.07f, 0.03f, 0.25f),
                {.at = {side * (kBeltHalfWidth + 0.53f), 0.05f, z}, .turn = {0, 0, 90}, .color = kit::kSteel});
    }
    for (float z = -length / 2 + 2.25f; z < length / 2; z += 5) {
      frame.Add(kit::Cylinder(0.17f, 0.1f, 0.03f, 0.25f),
                {.at = {side * (kBeltHalfWidth + 0.02f), 0.12f, z}, .turn = {0, 0, 90}, .color = kit::kSteel});
    }
  }
  kit::Solid(belt, "Rails", frame.Baked({.strength = 0.5f, .extraTriangles = 0}), kit::Plastic(), {0, 0.05f, 0});
  return belt;
}

Ref<Object> AddRibs(Scene& scene) {
  kit::Assembly ribs;
  const MeshPtr rib = kit::RoundedBox({2 * kBeltHalfWidth - 0.2f, 0.05f, 0.14f}, 0.025f, 0.25f);
  for (float z = kBeltNear + 0.5f; z < kBeltFar - 1; z += kRibSpacing) ribs.Add(rib, {.at = {0, 0, z}});
  const auto holder = scene.Create("Ribs holder", {0, kBeltTop + 0.01f, 0});
  const auto ribsObject = kit::Solid(holder, "Ribs", ribs.Build(), kit::Silicone(kRubber.Lighter(0.2f)));
  ribsObject->Get<MeshRenderer>()->castShadows = false;
  return ribsObject;
}

/// The machine that the pipes come out of: a rounded hood over the far end of the belt.
void AddMachine(Scene& scene) {
  kit::Assembly hood;
  const float width = 2 * kBeltHalfWidth + 1.2f;
  hood.Add(kit::RoundedBox({width, 2.2f, 2.4f}, 0.5f), {.at = {0, 1.6f, 0}, .color = kit::kViolet});
  hood.Add(kit::RoundedBox({width - 1.4f, 0.9f, 0.4f}, 0.2f), {.at = {0, 0.55f, -1.08f}, .color = kit::kInk});
  for (int i = 0; i < 3; ++i) {
    hood.Add(kit::Sphere(0.18f, 0.5f),
             {.at = {-1.2f + 1.2f * i, 2.1f, -1.2f}, .color = std::array{kit::kMint, kit::kYellow, kit::kCoral}[i]});
  }
  hood.Add(kit::RoundedBox({width - 0.8f, 0.16f, 0.3f}, 0.07f), {.at = {0, 1.2f, -1.2f}, .color = kit::kCream});
  kit::Solid(scene, "Machine", hood.Baked({.strength = 0.6f, .extraTriangles = 0}), kit::Plastic(),
             {0, kBeltTop - 0.3f, kBeltFar - 1.2f});
}

AudioClip BreakSound(int variant) {
  using namespace kit::synth;
  return EffectClip(fmt::format("pipe break {}", variant), 0.7f, [variant](Chance& dice) {
    Signal clatter = Struck(dice, {.body = Body::Plastic, .hz = 420 + 60.f * variant, .seconds = 0.18f});
    for (int i = 1; i < 4; ++i) {
      clatter.Add(Struck(dice, {.body = Body::Plastic, .hz = dice.Float(300, 700), .seconds = 0.15f}), 0.6f / i,
                  0.07f * i + dice.Float(0, 0.04f));
    }
    return clatter;
  });
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach, .width = 9.4f, .target = {0, kBeltTop, 5.4f}, .pitch = 52});

  AddBelt(scene);
  AddMachine(scene);
  const auto ribs = AddRibs(scene);

  const auto rules = scene.Create("Pipe belt");
  const auto maker = rules->Add<PipeCreating>();
  maker->PipeParent = scene.Create("Pipes");
  std::vector<AudioClip> breaks;
  for (int i = 0; i < 4; ++i) breaks.push_back(BreakSound(i));
  maker->Sound = kit::TakesSource(rules, "Break sound", breaks);
  maker->pipes = Pipes();
  // The collars spring off with a flash and a puff.
  maker->onBreak = [](Vec3 at) {
    kit::effects::Burst(at, kit::effects::Sparks({.color = kWhite, .scale = 2.2f}));
    kit::effects::Burst(at, kit::effects::Dust({.color = kWhite, .scale = 1.8f, .count = 8}));
  };
  kit::Label(kit::Hud(scene), "Caption", Place::Top({0, -117}), "Tap the pipes", {.size = 52});

  const auto conveyor = Scene::Find("Belt")->Add<ConveyorBelt>();
  conveyor->load = maker->PipeParent;
  conveyor->ribs = ribs;
  conveyor->ribSpacing = kRibSpacing;
  conveyor->speed = kBeltSpeed;

  // The belt is already loaded when the scene opens, spaced as the machine spaces them; each leaves where a pipe from
  // the machine would.
  const float spacing = kBeltSpeed * (PipeCreating::kBoardingDelay + 10 / 60.f);
  const float gone = PipeCreating::kSpawnZ - kBeltSpeed * PipeCreating::kRide;
  int loaded = 0;
  for (float z = PipeCreating::kSpawnZ + kBeltSpeed * PipeCreating::kBoardingDelay - spacing; z > gone; z -= spacing) {
    const float x = Random::Float(-PipeCreating::kSpawnHalfWidth, PipeCreating::kSpawnHalfWidth);
    const Ref<Object> pipe = Spawn(Random::Pick(maker->pipes), {x, PipeCreating::kSpawnY, z}, {}, maker->PipeParent);
    pipe->name = fmt::format("Loaded pipe {}", ++loaded);
    pipe->SetEuler({90, 0, 0});
    Destroy(pipe, (z - gone) / kBeltSpeed);
  }
}

const Registration kPipeBelt({
    .scene = "PipeBelt",
    .title = "Pipe Belt",
    .categories = {Category::Fidget, Category::Satisfying},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.5f, 0.3f}, .size = 0.86f, .wait = 6},
});

}  // namespace
}  // namespace dawdle::drop_toys
