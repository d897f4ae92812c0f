// Two silicone cubes whose front faces are covered in soft nubs. The nub cube's nubs sink and sway under a touch;
// the wave cube's longer ones only sway.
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
};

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

/// A soft sound for each nub, which the rules leave silent.
class NubVoice : public Component {
 public:
  std::vector<AudioClip> takes;

 private:
  void OnTriggerEnter(Ref<Collider> other) override {
    const auto source = Get<AudioSource>();
    source->clip = Random::Pick(takes);
    source->pitch = Random::Float(0.92f, 1.1f);
    source->Play();
  }
};

void AddNub(Parent face, const Look& look, int row, int column, const std::vector<AudioClip>& takes) {
  const float spacing = (kCubeSize - 0.55f) / look.count;
  const Vec2 at = Vec2(column - (look.count - 1) / 2.f, (look.count - 1) / 2.f - row) * spacing;
  const auto nub = face.Create(fmt::format("Nub {}-{}", row + 1, column + 1), {at, NubCubeTrigger::kRestZ});
  nub->Add<WaveBendEffect>();
  const float depth = 0.35f / kFaceDepthScale;
  nub->Add<BoxCollider>(Vec3(spacing * 0.86f, spacing * 0.86f, depth),
                        Vec3(0, 0, -NubCubeTrigger::kRestZ + look.height * 0.55f / kFaceDepthScale));
  const auto bend = kit::Solid(nub, "Bend", NubMesh(look.height, look.radius, look.detail),
                               kit::Silicone(look.rows[row % look.rows.size()]), {0, 0, -NubCubeTrigger::kRestZ},
                               {90, 0, 0}, {1, 1 / kFaceDepthScale, 1});
  bend->Add<MeshBend>();
  kit::Source(nub, takes[0]);
  nub->Add<NubVoice>()->takes = takes;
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
  const auto cube = kit::Solid(scene, "Cube", kit::RoundedBox(Vec3(kCubeSize), 0.5f), kit::Silicone(look.cube),
                               {0, 0.35f, kCubeSize / 2 * std::cos(Radians(kTilt)) + kPresserZ}, {kTilt, 0, 0});
  // A raised pad that the nubs stand on, with a seam round it.
  kit::Solid(cube, "Pad", kit::RoundedBox({kCubeSize - 0.45f, kCubeSize - 0.45f, 0.16f}, 0.07f),
             kit::Silicone(look.cube.Lighter(0.35f)), {0, 0, -kCubeSize / 2 + 0.02f});
  const auto face = cube->Create("Face", {0, 0, -kCubeSize / 2 - 0.06f});
  face->SetLocalEuler({0, 180, 0});
  face->SetLocalScale({1, 1, kFaceDepthScale});
  const std::vector<AudioClip> takes = kit::sound::Variants(look.voice, 5, look.pitch);
  for (int row = 0; row < look.count; ++row) {
    for (int column = 0; column < look.count; ++column) AddNub(face, look, row, column, takes);
  }
  return cube;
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
                  .cube = kit::kViolet,
                  .backdrop = kit::Backdrop::Aqua,
                  .rows = {kit::kPink, kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint, kit::kTeal, kit::kSky},
                  .count = 7,
                  .height = 0.62f,
                  .radius = 0.14f,
                  .detail = 0.32f,
                  .voice = kit::sound::Brush,
                  .pitch = 1.2f};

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
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = Scene::Find("Nub 4-4")});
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
                              .icon = {.center = {0.5f, 0.5f}, .size = 1.1f, .script = R"(tap "Nub 3-3")"}});

}  // namespace
}  // namespace dawdle::tap_toys
