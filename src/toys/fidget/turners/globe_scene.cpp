// A desk globe on a wooden stand. A finger sliding sideways anywhere spins it about its upright axis.
#include "toys/fidget/turners/turners.h"

namespace dawdle::turners {
namespace {

namespace sound = kit::sound;

constexpr float kRadius = 1.55f;
constexpr Vec3 kCentre{0, 0.55f, 0};
constexpr float kSpinPerPixel = 0.3f;

/// Points on the sphere, by latitude and longitude in degrees.
Vec3 OnGlobe(float latitude, float longitude, float radius = kRadius) {
  const float lat = Radians(latitude), lon = Radians(longitude);
  return radius * Vec3(std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon));
}

/// Blue seas and soft green lands of made-up shapes, with white caps at the poles, in the sphere's vertex colours.
MeshPtr GlobeMesh() {
  // Each land runs along a few points (latitude, longitude, width in radians of the globe).
  const std::vector<std::vector<Vec3>> lands = {
      {{52, -12, 0.27f}, {38, -4, 0.32f}, {20, 4, 0.36f}, {0, 14, 0.32f}, {-22, 20, 0.27f}, {-38, 24, 0.17f}},
      {{58, 30, 0.26f}, {50, 60, 0.36f}, {40, 92, 0.37f}, {22, 100, 0.26f}, {10, 78, 0.2f}, {45, 128, 0.25f}},
      {{-22, 128, 0.25f}, {-30, 145, 0.23f}},
      {{58, -115, 0.29f},
       {45, -100, 0.36f},
       {28, -95, 0.25f},
       {10, -82, 0.16f},
       {-8, -66, 0.25f},
       {-28, -62, 0.27f},
       {-48, -70, 0.14f}},
  };
  std::vector<std::pair<Vec3, float>> blobs;  // Unit directions and their angular radii.
  for (const auto& land : lands) {
    for (size_t i = 0; i + 1 < land.size(); ++i) {
      for (int step = 0; step < 5; ++step) {
        const Vec3 blob = Lerp(land[i], land[i + 1], step / 5.f);
        blobs.emplace_back(OnGlobe(blob.x, blob.y, 1), blob.z);
      }
    }
    blobs.emplace_back(OnGlobe(land.back().x, land.back().y, 1), land.back().z);
  }
  auto globe = std::make_shared<Mesh>(*kit::Sphere(kRadius, 3.2f));
  globe->colors.resize(globe->positions.size());
  for (size_t i = 0; i < globe->positions.size(); ++i) {
    const Vec3 direction = Normalized(globe->positions[i]);
    float land = 0;  // Above 0 inside a land, fading over its coast.
    for (const auto& [centre, radius] : blobs)
      land = std::max(land, (radius - std::acos(std::clamp(glm::dot(direction, centre), -1.f, 1.f))) / 0.055f + 0.5f);
    land = std::clamp(land, 0.f, 1.f);
    const float ice = std::clamp((std::abs(direction.y) - 0.9f) / 0.03f, 0.f, 1.f);
    // The lands stand a little proud of the sea, as on a raised-relief globe, with deeper blue along the coasts.
    const float shelf = std::clamp(land * 3, 0.f, 1.f) * (1 - land);
    globe->positions[i] = direction * (kRadius + 0.018f * std::max(land, ice));
    globe->colors[i] = Lerp(Lerp(Lerp(kit::kSky, kit::kSky.Lighter(0.3f), shelf), kit::kMint, land), kit::kCream, ice);
  }
  globe->RecalculateNormals();
  return globe;
}

MeshPtr StandMesh() {
  kit::Assembly stand;
  stand.Add(
      kit::Lathe(
          {{0, -1.7f}, {1.1f, -1.7f}, {1.15f, -1.55f}, {0.75f, -1.45f}, {0.25f, -1.35f}, {0.18f, -1.1f}, {0, -1.1f}},
          {.round = 0.06f, .detail = 1.2f}),
      {.color = kit::kWalnut});
  // The meridian: a brass half ring round the globe's far side, held at both poles.
  kit::Path meridian;
  for (int i = 0; i <= 24; ++i) {
    const Vec2 p = Polar(-90 + 7.5f * i, kRadius + 0.14f);
    meridian.push_back(kCentre + Vec3(p.x * 0.77f, p.y, p.x * 0.64f));
  }
  stand.Add(kit::Tube(meridian, 0.06f, {.smooth = true, .detail = 0.8f}), {.color = kit::kGold, .material = 1});
  stand.Add(kit::Cylinder(0.07f, 0.6f, 0.02f, 0.5f), {.at = {0, -1.25f, 0}, .color = kit::kGold, .material = 1});
  for (const float y : {kRadius + 0.08f, -kRadius - 0.08f})
    stand.Add(kit::Sphere(0.1f, 0.5f), {.at = kCentre + Vec3(0, y, 0), .color = kit::kGold, .material = 1});
  return stand.Baked({.strength = 0.6f, .floor = -1.7f});
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                     .width = 4.3f,
                     .target = {0, 0.05f, 0},
                     .pitch = 12,
                     .ground = kit::Ground::Floor,
                     .groundAt = -1.7f,
                     .fieldOfView = 26});
  const auto stand = kit::Solid(scene, "Stand", kit::Cached("Globe stand", StandMesh), kit::Wood());
  stand->Get<MeshRenderer>()->moreMaterials = {kit::Metal(kit::kGold)};

  const auto globe = kit::Solid(scene, "Globe", kit::Cached("Globe", GlobeMesh), kit::Plastic(), kCentre);
  globe->Add<SphereCollider>(kRadius);
  globe->Add<RotateAroundAxis>()->rotateSpeedModifier = kSpinPerPixel;
  const auto whirr = globe->Add<MotionSound>();
  whirr->watched = globe;
  whirr->loop = kit::Source(globe, sound::RollLoop(), {.volume = 0});
  whirr->fullSpeed = 240;

  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({-230, 0}),
                {.path = {{460, 0}}, .seconds = 1.1f, .target = globe, .caption = "Spin the globe"});
}

const Registration kGlobe({.scene = "Globe",
                           .title = "Globe",
                           .categories = {Category::Fidget, Category::Meditation},
                           .color = kit::kYellow,
                           .build = Build,
                           .icon = {.center = {0.5f, 0.47f}, .size = 1.08f}});

}  // namespace
}  // namespace dawdle::turners
