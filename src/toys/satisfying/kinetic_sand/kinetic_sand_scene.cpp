// Moulded loaves of sand on a tray. Each cut knocks a wall of clods loose, which tumble and slump into little heaps.
#include "kit/sound/varied_source.h"
#include "toys/satisfying/kinetic_sand/kinetic_sand.h"

namespace dawdle::kinetic_sand {
namespace {

constexpr int kColumns = 5, kRows = 4, kCuts = 5;
constexpr Vec3 kClod{0.8f, 0.8f, 0.8f};
constexpr float kTable = kSandTop - kRows * kClod.y;
constexpr float kSandX = -0.6f;  ///< Off the level's origin, so that the camera sees the loaf's side too.
constexpr float kRaised = 7.9f;
constexpr int kGripLayer = 1;

/// A loaf's cross-section from the top down: a digit picks one of `colors`, a dot leaves a gap.
struct Mould {
  const char* name;
  // Each row needs `kColumns` characters. The middle of the last row must not be a gap, as the
  // piece there ends the cut; without it the knife would not be let on. A digit beyond `colors`
  // throws.
  std::array<std::string_view, kRows> rows;
  std::vector<Color> colors;
  Color tray;
};

std::vector<Mould> Moulds() {
  const Color lime = Color::Hex(0xD8F2A8), rind = Color::Hex(0x4DBE7C), seed = Color::Hex(0x7A4A66);
  return {
      // The castle comes first: the sand slicer next door already opens on a rainbow block.
      {"Castle", {"0.0.0", "11111", "11211", "11211"}, {kit::kPink, kit::kViolet, kit::kYellow}, Color::Hex(0xC6F2E0)},
      {"Melon", {"..0..", ".030.", "11111", "22222"}, {kit::kCoral, lime, rind, seed}, kWhite},
      {"Chequers", {".010.", "01010", "10101", "01010"}, {kit::kTeal, Color::Hex(0xFFE3EE)}, Color::Hex(0xD9CFFA)},
      {"Rainbow",
       {"00000", "11111", "22222", "33333"},
       {kit::kCoral, kit::kYellow, kit::kMint, kit::kViolet},
       Color::Hex(0xBFE4FA)},
  };
}

Material Grains(Color color) {
  return kit::Sand(color).With(&Material::grainScale, 30).With(&Material::grainStrength, 0.24f);
}

MeshPtr HeapMesh() {
  return kit::Lathe({{0, 0}, {0.72f, 0}, {0.5f, 0.12f}, {0.28f, 0.32f}, {0.12f, 0.42f}, {0, 0.44f}},
                    {.round = 0, .detail = 0.3f});
}

/// Topples a piece when it comes loose, and lets it fall apart soon after.
class Clod : public Component {
 public:
  Ref<Object> cube;
  Ref<ParticleSystem> grains;
  Ref<AudioSource> crumble;

 private:
  void OnStep() override {
    // Nothing tells the clod that it is free, be it by the knife or as part of the last block, so
    // it watches its body and then switches its own steps off, which keeps `Topple` to one run.
    if (Get<RigidBody>()->isKinematic) return;
    SetEnabled(false);
    Topple();
  }

  Sequence Topple() {
    const auto body = Get<RigidBody>();
    const Vec3 place = object()->localPosition();
    // Higher clods are thrown further forward, so that the wall spreads out rather than dropping
    // in a pile: before the random part the top row, 2.8 above the tray, gets -1.6 - 1.54 = -3.14
    // along z and the bottom row, at 0.4, gets -1.82.
    body->velocity = {place.x * 0.25f + Random::Float(-0.5f, 0.5f), 0.8f,
                      -1.6f - 0.55f * (place.y - kTable) - Random::Float(0, 1)};
    body->angularVelocity = Vec3(-4, 0, 0) + Random::InSphere() * 2;
    Shed();
    co_await Seconds(Random::Float(0.75f, 1.1f));

    Shed();
    crumble->PlayIfIdle();
    // Physics lets go first, or it would fight the tweens below, and the shrinking clod would
    // still push its neighbours.
    Get<BoxCollider>()->SetEnabled(false);
    body->isKinematic = true;
    const Vec3 landed = object()->localPosition();
    // The widest heap has a radius of 0.72 * 1.35 = 0.97, so these limits let it reach 3.07
    // sideways and 4.57 to the front, about as far as the tray's edge at 3 and 4.6.
    const Vec3 spot(Clamp(landed.x, -2.1f, 2.1f), kTable, std::max(landed.z, -3.6f));
    const auto heap = kit::Solid(object()->parent(), "Heap", HeapMesh(), kit::MaterialOf(cube), spot);
    Tween::Scale(heap, Random::Float(0.8f, 1.35f), 0.35f).From(0.2f);
    Tween::LocalMove(object(), spot, 0.3f).Ease(Ease::InQuad);
    Tween::Scale(cube, 0.2f, 0.3f).Ease(Ease::InQuad).ThenHide();
  }

  void Shed() {
    // One emitter serves all clods of a loaf, so it is moved and coloured afresh before each
    // burst.
    grains->object()->SetPosition(object()->position());
    grains->settings.colors = {kit::MaterialOf(cube).color};
    grains->Emit(4);
  }
};

ParticleSettings Spill(int count) {
  ParticleSettings spill = kit::effects::Crumbs({.scale = 0.95f, .count = count});
  spill.extents = Vec3(0.45f);
  spill.floor = kTable;
  return spill;
}

Ref<Object> AddBlock(Ref<Object> loaf, const Mould& mould, int number, Ref<ParticleSystem> grains) {
  const auto block = loaf->Create(fmt::format("Block {}", number));
  const auto pieces = block->Add<SpongePieces>();
  const auto crumble = kit::Source(block, kit::sound::Crumble(number % 3), {.volume = 0.8f});
  // Drawn at 0.856, the cubes overlap their neighbours at a spacing of 0.8 and show no cracks; the
  // colliders of 0.752 stay apart, so that freed clods do not start out wedged.
  const MeshPtr mesh = kit::RoundedBox(kClod * 1.07f, 0.1f, 0.3f);
  bool first = true;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const char cell = mould.rows[row][column];
      if (cell == '.') continue;
      const Color color = mould.colors.at(cell - '0');
      // Columns run from -1.6 to 1.6 and row centres from 6 down to 3.6. Block 0 lies at z = -0.4,
      // half a clod in front of the first cut at 0.
      const Vec3 place = Vec3(column - (kColumns - 1) / 2.f, -row - 0.5f, number - 0.5f) * kClod + kUp * kSandTop;
      const auto piece = block->Create("Clod", place);
      piece->Add<BoxCollider>(kClod * 0.94f);
      piece->Add<RigidBody>()->isKinematic = true;
      const auto clod = piece->Add<Clod>();
      clod->cube = kit::Solid(piece, "Cube", mesh, Grains(color), {},
                              {0, (row + column + number) % 2 * 180, (column / 2 + number) % 4 * 90});
      clod->grains = grains;
      clod->crumble = crumble;

      const auto receiver = piece->Add<CollisionReceiver>();
      // The first filled cell from the top left is the start piece, whatever the pattern: in the
      // melon it is the third column.
      receiver->isStartPoint = std::exchange(first, false);
      receiver->isEndPoint = row == kRows - 1 && column == kColumns / 2;
      if (receiver->isStartPoint) {
        receiver->hitParticle = kit::effects::Emitter(piece, "Hit", Spill(14));
        receiver->hitParticle->settings.colors = {color};
      }
      // The two points have work to do after the cut, so they keep their receivers.
      if (!receiver->isStartPoint && !receiver->isEndPoint) pieces->collisionReceiver.push_back(piece);
    }
  }
  return block;
}

void AddTray(Ref<Object> loaf, Color color) {
  const kit::Outline edge = kit::outline::RoundedRect({6, 9.2f}, 1.1f);
  const MeshPtr mesh =
      kit::Assembly()
          .Add(kit::Extrude(edge, 0.3f, {.lying = true, .detail = 0.5f}), {.at = kDown * 0.15f, .color = color})
          .Add(kit::Tube(kit::path::Lying(edge), 0.22f, {.closed = true}), {.color = color})
          .Build();
  const auto tray = kit::Solid(loaf, "Tray", mesh, kit::Plastic(), {0, kTable, 0});
  tray->tag = "plane";
  tray->Add<BoxCollider>(Vec3(14, 2, 18), kDown);
  // Keeps the clods from flying over the rim.
  const auto fence = loaf->Create("Fence", {0, kTable + 2, 0});
  // The walls' inner faces stand at 2.85 to either side and 4.4 to the front. Without `ignoreRays`
  // they could catch the pointer before the knife's grip or a clod does.
  for (const float x : {-3.35f, 3.35f}) fence->Add<BoxCollider>(Vec3(1, 6, 11), kRight * x)->ignoreRays = true;
  fence->Add<BoxCollider>(Vec3(8, 6, 1), kBack * 4.9f)->ignoreRays = true;
}

/// A cleaver with its edge along the x axis.
MeshPtr CleaverMesh() {
  namespace outline = kit::outline;
  // The edge lies at y = 0, so the knife's own height is the height of its cut, which the
  // controller compares with `kSandTop`.
  const kit::Outline blade = outline::Rounded({{-2.35f, 0}, {2.25f, 0}, {2.25f, 1.75f}, {-2.6f, 1.85f}}, 0.25f);
  const kit::Outline hole = outline::Moved(outline::Circle(0.17f, 16), {-2.05f, 1.4f});
  kit::Assembly cleaver;
  cleaver.Add(kit::Extrude(blade, 0.09f, {.holes = {hole}, .detail = 0.5f}), {.color = Color::Hex(0xC4CEDF)})
      .Add(kit::RoundedBox({4.45f, 0.3f, 0.1f}, 0.045f), {.at = {-0.05f, 0.14f, 0}})
      .Add(kit::RoundedBox({0.25f, 0.74f, 0.44f}, 0.1f), {.at = {2.25f, 1.42f, 0}, .color = kit::kGold})
      .Add(kit::RoundedBox({1.5f, 0.66f, 0.4f}, 0.19f),
           {.at = {3.05f, 1.42f, 0}, .color = kit::kOrange, .material = 1});
  for (const float x : {2.75f, 3.4f}) cleaver.Add(kit::Ellipsoid({0.1f, 0.1f, 0.23f}, 0.4f), {.at = {x, 1.42f, 0}});
  return cleaver.Build();
}

void AddKnife(Ref<Object> loaf, Ref<KineticSandLogic> logic) {
  const auto knife =
      kit::Solid(loaf, "Knife", CleaverMesh(),
                 kit::Metal(kWhite).With(&Material::metallic, 0.4f).WithEmission(Color::Hex(0x60646E)), kUp * kRaised);
  knife->Get<MeshRenderer>()->moreMaterials = {kit::Plastic()};
  knife->Add<RigidBody>()->isKinematic = true;
  // In front of the blade, so that it frees the block before it and not the one behind.
  knife->Add<BoxCollider>(Vec3(4.6f, 4, 0.2f), Vec3(0, 2, -0.35f))->isTrigger = true;
  // A wide target for the finger, apart from the cutting trigger. Build makes its layer ignore
  // layer 0, so that it does not set off clods itself.
  const auto grip = knife->Create("Grip", {0.6f, 1, -0.6f});
  grip->layer = kGripLayer;
  grip->Add<BoxCollider>(Vec3(9, 5.5f, 1))->isTrigger = true;
  // This source goes on the knife itself, where the controller looks for its loop; the knock gets
  // one on the grip, so the two sounds do not share a source.
  kit::Source(knife, kit::sound::SandLoop(), {.loop = true});

  const auto controller = knife->Add<KnifeController>();
  // A little below the tray's surface, or the trigger, which starts at the edge, would not enter
  // the tray and knock.
  controller->minY = kTable - 0.05f;
  controller->maxY = kRaised + 0.4f;
  // `Drag` takes 0.3 of it: 12.6 units for the screen's width, so the whole way of 5.15 needs
  // about 0.41 of that width.
  controller->moveSpeedCoefY = 42;
  controller->sandLogic = logic;
  controller->groundHit_AC = kit::Source(grip, kit::sound::Knock(0, 0.8f), {.volume = 0.6f});
  grip->Add<kit::Takes>()->clips = kit::sound::Variants(kit::sound::Knock, 4, 0.8f);
  logic->knifePos = knife;
}

Template Level(Mould mould) {
  // Copies the mould, because the level is built later, when the list from `Moulds` is gone.
  return [=](Parent parent) {
    const auto level = parent.Create(mould.name);
    const auto logic = level->Add<KineticSandLogic>();
    logic->speed = 4.8f;  // Brisk enough for an ordinary up-and-down stroke.
    const auto loaf = level->Create("Loaf", kRight * kSandX);
    AddTray(loaf, mould.tray);
    const auto grains = kit::effects::Emitter(loaf, "Grains", Spill(0));
    // Five cuts need six blocks: the last one stands behind the last cut and is freed by its tag.
    // Its pose is not slid to, but `UpdateTransform` counts it to find the end.
    for (int number = 0; number <= kCuts; ++number) {
      const auto block = AddBlock(loaf, mould, number, grains);
      if (number == kCuts) block->tag = "end";
      logic->knifePoses.push_back(loaf->Create("Cut", {0, kRaised, number * kClod.z}));
    }
    AddKnife(loaf, logic);
    return level;
  };
}

/// Shows the level's number, and cheers when it is won.
class Scoreboard : public Component {
 public:
  Ref<Text> level;
  Ref<Object> cheer;

 private:
  void OnUpdate() override {
    // The factor counts on when the moulds start over, so the castle returns as level 5.
    level->Show("Level {}", KineticSandLevelManager::ins->positionFactor);
    cheer->SetActive(KineticSandLevelManager::ins->GameWin);
  }
};

void Build(Scene& scene) {
  // Seen from a level at the origin. The manager adds each level's x to the same offset, so the
  // direction set up here fits them all.
  const Vec3 eye(KineticSandLevelManager::kCameraOffset, 23, -18.5f);
  const auto stage = kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                                        .target = {kSandX + 0.1f, 5.6f, -0.4f},
                                        .groundAt = kTable - 0.3f,
                                        .fieldOfView = 35,
                                        .position = eye});
  Physics::SetGravity({0, -20, 0});
  Physics::IgnoreLayers(kGripLayer, 0);

  const auto manager = scene.Create("Levels")->Add<KineticSandLevelManager>();
  kit::MixCeiling(manager->object());  // Blocks crumble over the knife's loop and its knock on the table.
  manager->camera = stage.camera->object();
  manager->camStartPos = scene.Create("Camera Start", eye);
  for (const Mould& mould : Moulds()) manager->levelsPrefab.push_back(Level(mould));

  const auto hud = kit::Hud(scene);
  const auto scoreboard = hud->Add<Scoreboard>();
  scoreboard->level = kit::ScoreChip(hud, "Level", Place::Top({0, -270}), "Level 1");
  scoreboard->cheer = kit::effects::ScreenConfettiWhenShown("Confetti");
  kit::Source(scoreboard->cheer, kit::sound::Success(), {.playOnWake = true});
  kit::HintHand(hud, "Hint", Place::Center({0, 300}), {.path = {{0, -480}, {0, 0}}, .seconds = 1.8f});
}

const Registration kKineticSand(
    {.scene = "KineticSand",
     .title = "Kinetic Sand",
     .categories = {Category::Satisfying},
     .color = kit::kViolet,
     .build = Build,
     .icon = {.center = {0.55f, 0.51f}, .size = 0.84f, .wait = 0.12f, .script = "drag 0.5,0.3 0.5,0.41 0.3"}});

}  // namespace
}  // namespace dawdle::kinetic_sand
