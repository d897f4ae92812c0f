// Two fields of soft nubs. The nub cube is a silicone cube, seen turned, whose three near faces are studded with short
// nubs that sink and sway under a touch; the wave cube is a cube with a round pool in its face, where rings of long
// fronds only sway, like weed in a swell.
#include "toys/fidget/tap_toys/nub_cube.h"

namespace dawdle::tap_toys {
namespace {

constexpr float kCubeSize = 3.5f, kTilt = -20;
/// The face is stretched this much along its depth, so that the nubs' small travel in local units shows.
constexpr float kFaceDepthScale = 3;

struct Look {
  const char* name;
  Color cube;
  kit::Backdrop backdrop;
  std::vector<Color> rows;
  int count;     ///< Nubs along each side.
  float height;  ///< World units.
  float radius;  ///< At the base.
  float detail;  ///< Of each nub's mesh.
  AudioClip (*voice)(int, float);
  float pitch;
  bool round =
      false;  ///< A round pool whose nubs fill a disc and take their colour by ring, rather than a square grid.
  float tilt = kTilt;
  float yaw = 0;       ///< Turns the cube so that a side face shows as well as the front and top.
  float width = 4.6f;  ///< Of the view, in world units.
};

/// The round pool's reach, and how much of it the fronds' grid spans, so that the outer ring stands clear of the lip.
constexpr float kPadRadius = 1.6f, kPadThickness = 0.8f, kFrondReach = 0.84f;

/// A rounded nub standing on the xz plane along +y, with rings of vertices all the way up so that it bends smoothly.
MeshPtr NubMesh(float height, float radius, float detail) {
  kit::Outline profile{{0, 0}};
  for (int i = 0; i <= 6; ++i) {
    const float t = i / 6.f;
    profile.push_back({radius * (1 - 0.22f * t), height * 0.82f * t});
  }
  profile.push_back({radius * 0.62f, height * 0.95f});
  profile.push_back({0, height});
  return kit::Lathe(profile, {.smooth = true, .detail = detail});
}

/// A soft sound for each nub, which the rules leave silent, and a glow that fades from a nub just touched.
class NubVoice : public Component {
 public:
  std::vector<AudioClip> takes;
  Ref<MeshRenderer> look;

 private:
  static constexpr float kGlowSeconds = 0.8f;

  void OnUpdate() override {
    if (_glow <= 0) return;
    _glow = std::max(0.f, _glow - Time::Delta() / kGlowSeconds);
    look->material.emission = look->material.color.Lighter(0.6f).WithAlpha(0.85f * _glow);
  }

  void OnTriggerEnter(Ref<Collider> other) override {
    _glow = 1;
    // A fingertip between nubs presses several in one frame: one voice for them all, or they sum to a shout.
    static PerRun<int64_t> lastFrame{-1};
    if (Time::Frame() == *lastFrame) return;
    *lastFrame = Time::Frame();
    const auto source = Get<AudioSource>();
    source->clip = Random::Pick(takes);
    source->pitch = Random::Float(0.92f, 1.1f);
    source->Play();
  }

  float _glow = 0;
};

void AddNub(Parent face, const Look& look, int row, int column, const std::vector<AudioClip>& takes,
            std::string_view prefix = "") {
  const float reach = look.round ? kPadRadius * kFrondReach : kPadRadius;
  const float spacing = look.round ? 2 * reach / look.count : (kCubeSize - 0.75f) / look.count;
  // The round pool staggers its rows, as fronds grow.
  const float stagger = look.round ? (row % 2 - 0.5f) * 0.5f : 0;
  const Vec2 at = Vec2(column - (look.count - 1) / 2.f + stagger, (look.count - 1) / 2.f - row) * spacing;
  const float ring = Length(at) / reach;
  if (look.round && ring > 0.98f) return;
  const size_t shade = look.round ? std::min(look.rows.size() - 1, static_cast<size_t>(ring * look.rows.size()))
                                  : row % look.rows.size();
  const auto nub = face.Create(fmt::format("{}Nub {}-{}", prefix, row + 1, column + 1), {at, NubCubeTrigger::kRestZ});
  nub->Add<WaveBendEffect>();
  const float depth = 0.35f / kFaceDepthScale;
  nub->Add<BoxCollider>(Vec3(spacing * 0.86f, spacing * 0.86f, depth),
                        Vec3(0, 0, -NubCubeTrigger::kRestZ + look.height * 0.55f / kFaceDepthScale));
  const auto bend =
      kit::Solid(nub, "Bend", NubMesh(look.height, look.radius, look.detail), kit::Silicone(look.rows[shade]),
                 {0, 0, -NubCubeTrigger::kRestZ}, {90, 0, 0}, {1, 1 / kFaceDepthScale, 1});
  bend->Add<MeshBend>();
  kit::Source(nub, takes[0]);
  const auto voice = nub->Add<NubVoice>();
  voice->takes = takes;
  voice->look = bend->Get<MeshRenderer>();
}

/// A squat silicone cube facing the camera, with a round pool sunk in its face behind a rolled lip, where the fronds
/// stand in water-blue. Returns the frame of the pool's floor.
Ref<Object> PoolCube(Scene& scene, const Look& look) {
  const auto pad = scene.Create("Pad", {0, 0.35f, kPadThickness / 2 * std::cos(Radians(look.tilt)) + kPresserZ});
  pad->SetLocalEuler({look.tilt, 0, 0});
  const float side = 2 * kPadRadius + 0.7f;
  kit::Solid(pad, "Body", kit::RoundedBox({side, side, kPadThickness + 0.6f}, 0.45f), kit::Silicone(look.cube),
             {0, 0, 0.3f});
  // The lip neither casts nor catches shadows, or the fronds stripe it.
  const auto rim = kit::Solid(pad, "Rim", kit::Torus(kPadRadius + 0.06f, 0.14f), kit::Silicone(look.cube.Lighter(0.5f)),
                              {0, 0, -kPadThickness / 2}, {90, 0, 0})
                       ->Get<MeshRenderer>();
  rim->castShadows = false;
  rim->receiveShadows = false;
  // The pool deepens in colour toward its middle, as water does.
  kit::Solid(pad, "Recess", kit::Cylinder(kPadRadius, 0.12f, 0.05f), kit::Silicone(kit::kSky.Lighter(0.45f)),
             {0, 0, -kPadThickness / 2 + 0.02f}, {90, 0, 0});
  kit::Solid(pad, "Deep", kit::Cylinder(kPadRadius * 0.6f, 0.12f, 0.05f), kit::Silicone(kit::kSky.Lighter(0.2f)),
             {0, 0, -kPadThickness / 2 + 0.01f}, {90, 0, 0});
  // Four corner studs, so that the cube reads as a toy with a face rather than a plain block.
  for (const Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    kit::Solid(pad, "Stud", kit::Cylinder(0.16f, 0.12f, 0.05f, 0.4f), kit::Silicone(kit::kTeal),
               {corner * (side / 2 - 0.32f), -kPadThickness / 2 - 0.02f}, {90, 0, 0});
  }
  return pad->Create("Face", {0, 0, -kPadThickness / 2 - 0.06f});
}

/// Lays a square grid of nubs on `face`, whose +z points out of the cube.
void NubGrid(Ref<Object> face, const Look& look, std::string_view prefix, int rowShift) {
  face->SetLocalScale({1, 1, kFaceDepthScale});
  const std::vector<AudioClip> takes = kit::sound::Variants(look.voice, 5, look.pitch);
  Look shifted = look;
  std::rotate(shifted.rows.begin(), shifted.rows.begin() + rowShift, shifted.rows.end());
  for (int row = 0; row < look.count; ++row) {
    for (int column = 0; column < look.count; ++column) AddNub(face, shifted, row, column, takes, prefix);
  }
}

Ref<Object> Cube(Scene& scene, const Look& look) {
  kit::Stage(scene, {.backdrop = look.backdrop,
                     .width = look.width,
                     .target = {0, 0.3f, 0},
                     .pitch = 0,
                     .ground = kit::Ground::Wall,
                     .groundAt = 2.6f,
                     .orthographic = true,
                     .position = Vec3(0, 0.3f, -10),
                     .shadows = look.round ? 1.f : 0.45f});
  if (look.round) {
    const auto face = PoolCube(scene, look);
    face->SetLocalEuler({0, 180, 0});
    face->SetLocalScale({1, 1, kFaceDepthScale});
    const std::vector<AudioClip> takes = kit::sound::Variants(look.voice, 5, look.pitch);
    for (int row = 0; row < look.count; ++row) {
      for (int column = 0; column < look.count; ++column) AddNub(face, look, row, column, takes);
    }
    return face;
  }
  // Turned so that its front, top and right faces show, each with a raised pad and a grid of nubs. The middle of the
  // front face lies near the presser's depth.
  const float half = kCubeSize / 2;
  // Turned about its own upright first and then tipped toward the camera, as a cube held in the hand is seen.
  const auto tipped = scene.Create("Tipped", {-0.2f, 0.05f, half * std::cos(Radians(look.tilt)) + kPresserZ});
  tipped->SetLocalEuler({look.tilt, 0, 0});
  const auto cube = kit::Solid(tipped, "Cube", kit::RoundedBox(Vec3(kCubeSize), 0.5f), kit::Silicone(look.cube), {},
                               {0, look.yaw, 0});
  const Vec3 pad{kCubeSize - 0.5f, kCubeSize - 0.5f, 0.16f};
  kit::Solid(cube, "Pad", kit::RoundedBox(pad, 0.07f), kit::Silicone(look.cube.Lighter(0.35f)), {0, 0, -half + 0.02f});
  kit::Solid(cube, "Top Pad", kit::RoundedBox({pad.x, pad.z, pad.y}, 0.07f), kit::Silicone(look.cube.Lighter(0.35f)),
             {0, half - 0.02f, 0});
  kit::Solid(cube, "Side Pad", kit::RoundedBox({pad.z, pad.y, pad.x}, 0.07f), kit::Silicone(look.cube.Lighter(0.35f)),
             {half - 0.02f, 0, 0});
  const auto face = cube->Create("Face", {0, 0, -half - 0.06f});
  face->SetLocalEuler({0, 180, 0});
  NubGrid(face, look, "", 0);
  const auto top = cube->Create("Top Face", {0, half + 0.06f, 0});
  top->SetLocalEuler({-90, 0, 0});
  NubGrid(top, look, "Top ", 2);
  const auto right = cube->Create("Side Face", {half + 0.06f, 0, 0});
  right->SetLocalEuler({0, 90, 0});
  NubGrid(right, look, "Side ", 4);
  return face;
}

Ref<Object> Presser(Scene& scene) {
  const auto presser = scene.Create("Presser", kPresserParked);
  presser->Add<RigidBody>()->isKinematic = true;
  // Deep enough to reach the nubs on the cube's top and side faces, which lie further back than its front.
  presser->Add<BoxCollider>(Vec3(0.22f, 0.22f, 6))->isTrigger = true;
  return presser;
}

const Look kNubs{.name = "NubCube",
                 .cube = kit::kViolet.Lighter(0.5f),
                 .backdrop = kit::Backdrop::Butter,
                 .rows = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint, kit::kSky, kit::kPink},
                 .count = 6,
                 .height = 0.42f,
                 .radius = 0.2f,
                 .detail = 0.24f,
                 .voice = kit::sound::Squeak,
                 .pitch = 1.3f,
                 .tilt = -24,
                 .yaw = 34,
                 .width = 6.4f};
const Look kWaves{.name = "WaveCube",
                  .cube = kit::kCream,
                  .backdrop = kit::Backdrop::Lilac,
                  .rows = {kit::kYellow, kit::kMint, kit::kTeal, kit::kSky},
                  .count = 9,
                  .height = 0.55f,
                  .radius = 0.13f,
                  .detail = 0.22f,
                  .voice = kit::sound::Brush,
                  .pitch = 1.2f,
                  .round = true,
                  .tilt = -22};

void BuildNubCube(Scene& scene) {
  Cube(scene, kNubs);
  const auto presser = Presser(scene);
  presser->Add<NubCubeTrigger>();
  scene.Create("Nub Manager")->Add<NubManager>()->cube = presser;
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = Scene::Find("Nub 3-3")->FindChild("Bend")});
}

void BuildWaveCube(Scene& scene) {
  Cube(scene, kWaves);
  const auto presser = Presser(scene);
  presser->Add<WaveCubeTrigger>();
  scene.Create("Wave Manager")->Add<WaveManager>()->cube = presser;
  // The fronds are for stroking: the hand sweeps across them.
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(),
                {.path = {{-520, 0}}, .seconds = 1.4f, .target = Scene::Find("Nub 4-2")->FindChild("Bend")});
}

const Registration kNubCube({.scene = "NubCube",
                             .title = "Nub Cube",
                             .categories = {Category::Fidget},
                             .color = kit::kMint,
                             .build = BuildNubCube,
                             .icon = {.center = {0.5f, 0.5f}, .size = 1.1f, .script = R"(tap "Nub 2-2")"}});

const Registration kWaveCube({.scene = "WaveCube",
                              .title = "Wave Cube",
                              .categories = {Category::Fidget, Category::Satisfying},
                              .color = kit::kTeal,
                              .build = BuildWaveCube,
                              .icon = {.center = {0.5f, 0.5f}, .size = 0.95f, .script = R"(tap "Nub 4-4")"}});

}  // namespace
}  // namespace dawdle::tap_toys
