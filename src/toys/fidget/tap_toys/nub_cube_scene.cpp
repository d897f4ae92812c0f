// Two fields of soft nubs. The nub cube is a silicone cube whose front face is studded with short nubs that sink and
// sway under a touch; the wave cube is a round pad with rings of long fronds that only sway, like weed in a swell.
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
  bool round = false;  ///< A round pad whose nubs fill a disc and take their colour by ring, rather than a cube.
  float tilt = kTilt;
};

/// The round pad's reach, to the outer ring of fronds.
constexpr float kPadRadius = 1.6f, kPadThickness = 0.8f;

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
  static constexpr float kGlowSeconds = 0.6f;

  void OnUpdate() override {
    if (_glow <= 0) return;
    _glow = std::max(0.f, _glow - Time::Delta() / kGlowSeconds);
    look->material.emission = look->material.color.Lighter(0.5f).WithAlpha(0.4f * _glow * _glow);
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

void AddNub(Parent face, const Look& look, int row, int column, const std::vector<AudioClip>& takes) {
  const float spacing = look.round ? 2 * kPadRadius / look.count : (kCubeSize - 0.55f) / look.count;
  // The round pad staggers its rows, as fronds grow.
  const float stagger = look.round ? (row % 2 - 0.5f) * 0.5f : 0;
  const Vec2 at = Vec2(column - (look.count - 1) / 2.f + stagger, (look.count - 1) / 2.f - row) * spacing;
  const float ring = Length(at) / kPadRadius;
  if (look.round && ring > 0.98f) return;
  const size_t shade = look.round ? std::min(look.rows.size() - 1, static_cast<size_t>(ring * look.rows.size()))
                                  : row % look.rows.size();
  const auto nub = face.Create(fmt::format("Nub {}-{}", row + 1, column + 1), {at, NubCubeTrigger::kRestZ});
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

/// A thick silicone disc facing the camera, with a rolled rim and a recess that the fronds stand in. Returns the frame
/// of its front face.
Ref<Object> RoundPad(Scene& scene, const Look& look) {
  const auto pad = scene.Create("Pad", {0, 0.35f, kPadThickness / 2 * std::cos(Radians(look.tilt)) + kPresserZ});
  pad->SetLocalEuler({look.tilt, 0, 0});
  const float radius = kPadRadius + 0.4f;
  kit::Solid(pad, "Disc", kit::Cylinder(radius, kPadThickness, 0.3f), kit::Silicone(look.cube), {}, {90, 0, 0});
  kit::Solid(pad, "Rim", kit::Torus(radius - 0.2f, 0.13f), kit::Silicone(look.cube.Lighter(0.5f)),
             {0, 0, -kPadThickness / 2}, {90, 0, 0})
      ->Get<MeshRenderer>()
      ->castShadows = false;
  kit::Solid(pad, "Recess", kit::Cylinder(kPadRadius + 0.12f, 0.12f, 0.05f), kit::Silicone(kit::kSky.Lighter(0.7f)),
             {0, 0, -kPadThickness / 2 + 0.02f}, {90, 0, 0});
  const auto face = pad->Create("Face", {0, 0, -kPadThickness / 2 - 0.06f});
  return face;
}

Ref<Object> Cube(Scene& scene, const Look& look) {
  kit::Stage(scene, {.backdrop = look.backdrop,
                     .width = 4.6f,
                     .target = {0, 0.3f, 0},
                     .pitch = 0,
                     .ground = kit::Ground::Wall,
                     .groundAt = 2.6f,
                     .orthographic = true,
                     .position = Vec3(0, 0.3f, -10)});
  // The middle of the face lies near the presser's depth.
  Ref<Object> face;
  if (look.round) {
    face = RoundPad(scene, look);
  } else {
    const auto cube =
        kit::Solid(scene, "Cube", kit::RoundedBox(Vec3(kCubeSize), 0.5f), kit::Silicone(look.cube),
                   {0, 0.35f, kCubeSize / 2 * std::cos(Radians(look.tilt)) + kPresserZ}, {look.tilt, 0, 0});
    // A raised pad that the nubs stand on, with a seam round it.
    kit::Solid(cube, "Pad", kit::RoundedBox({kCubeSize - 0.45f, kCubeSize - 0.45f, 0.16f}, 0.07f),
               kit::Silicone(look.cube.Lighter(0.35f)), {0, 0, -kCubeSize / 2 + 0.02f});
    // The top has a smaller pad of its own.
    kit::Solid(cube, "Top Pad", kit::RoundedBox({kCubeSize - 1.1f, 0.14f, kCubeSize - 1.1f}, 0.06f),
               kit::Silicone(look.cube.Lighter(0.35f)), {0, kCubeSize / 2 - 0.01f, 0});
    face = cube->Create("Face", {0, 0, -kCubeSize / 2 - 0.06f});
  }
  face->SetLocalEuler({0, 180, 0});
  face->SetLocalScale({1, 1, kFaceDepthScale});
  const std::vector<AudioClip> takes = kit::sound::Variants(look.voice, 5, look.pitch);
  for (int row = 0; row < look.count; ++row) {
    for (int column = 0; column < look.count; ++column) AddNub(face, look, row, column, takes);
  }
  return face;
}

Ref<Object> Presser(Scene& scene) {
  const auto presser = scene.Create("Presser", kPresserParked);
  presser->Add<RigidBody>()->isKinematic = true;
  presser->Add<BoxCollider>(Vec3(0.22f, 0.22f, 2.4f))->isTrigger = true;
  return presser;
}

const Look kNubs{.name = "NubCube",
                 .cube = kit::kViolet.Lighter(0.5f),
                 .backdrop = kit::Backdrop::Butter,
                 .rows = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint, kit::kSky, kit::kPink},
                 .count = 6,
                 .height = 0.42f,
                 .radius = 0.2f,
                 .detail = 0.45f,
                 .voice = kit::sound::Squeak,
                 .pitch = 1.3f};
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
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = Scene::Find("Nub 3-3")});
}

void BuildWaveCube(Scene& scene) {
  Cube(scene, kWaves);
  const auto presser = Presser(scene);
  presser->Add<WaveCubeTrigger>();
  scene.Create("Wave Manager")->Add<WaveManager>()->cube = presser;
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = Scene::Find("Nub 4-5")});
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
