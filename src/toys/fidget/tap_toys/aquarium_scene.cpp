// A fish tank seen straight on: water, pebbles, swaying weed, bubbles and three fish. A tap sends a ripple out.
#include "toys/fidget/tap_toys/aquarium.h"

namespace dawdle::tap_toys {
namespace {

namespace sdf = kit::sdf;

constexpr Vec2 kTank{4.3f, 4.9f};
constexpr float kTankY = 0.25f;  ///< Its middle.
constexpr float kFloorY = kTankY - kTank.y / 2, kWaterTop = kTankY + kTank.y / 2 - 0.35f;
constexpr Color kDeep = Color::Hex(0x3E9FD8), kShallow = Color::Hex(0x8FE0EA);

MeshPtr FishMesh(Color color, Color stripes) {
  return kit::Cached({"aquarium fish", color, stripes}, [=] {
    kit::Sculpt fish(color);
    fish.Add(sdf::Ellipsoid({0, 0, 0}, {0.42f, 0.3f, 0.17f}));
    fish.Add(sdf::Extrude(kit::outline::Rounded({{-0.3f, 0}, {-0.72f, 0.3f}, {-0.66f, -0.3f}}, 0.06f), 0.06f, 0.03f),
             0.08f, color.Lighter(0.25f));
    fish.Add(sdf::Extrude(kit::outline::Rounded({{-0.15f, 0.2f}, {0.12f, 0.27f}, {-0.2f, 0.42f}}, 0.05f), 0.05f, 0.02f),
             0.06f, color.Lighter(0.25f));
    for (const float x : {0.02f, -0.16f}) fish.Paint(sdf::Box({x, 0, 0}, {0.07f, 1, 1}), stripes, 0.02f);
    kit::Assembly whole;
    whole.Add(fish.Build({.triangles = 1400}));
    for (const float z : {-0.125f, 0.125f}) {
      whole.Add(kit::Sphere(0.055f, 0.4f), {.at = {0.25f, 0.07f, z}, .scale = {1, 1, 0.6f}, .color = kit::kInk});
    }
    return whole.Build();
  });
}

/// Swims from side to side at its own speed and depth, turning round at the glass.
class Swim : public Component {
 public:
  float speed = 0.6f, bob = 0.08f, reach = kTank.x / 2 - 0.7f;
  float heading = 1;  ///< +1 to the right, -1 to the left.

 private:
  void OnUpdate() override {
    const Vec3 at = object()->localPosition();
    float x = at.x + heading * speed * Time::Delta();
    if (std::abs(x) > reach) {
      heading = -heading;
      x = std::clamp(x, -reach, reach);
      Tween::LocalRotate(object(), {0, heading > 0 ? 0.f : 180.f, 0}, 0.5f);
    }
    _phase += Time::Delta() * 2.4f;
    object()->SetLocalPosition({x, at.y + std::cos(_phase) * bob * Time::Delta() * 2.4f, at.z});
  }
  float _phase = 0;
};

Ref<Object> Fish(Parent tank, const char* name, Vec3 at, Color color, Color stripes, float speed, bool left) {
  const auto fish = kit::Solid(tank, name, FishMesh(color, stripes), kit::Plastic(), at, {0, left ? 180.f : 0, 0});
  const auto swim = fish->Add<Swim>();
  swim->speed = speed;
  swim->heading = left ? -1 : 1;
  return fish;
}

MeshPtr TankMesh() {
  kit::Assembly tank;
  const Vec2 outer = kTank + 0.3f;
  // A lid, a base and two glass edges.
  tank.Add(kit::RoundedBox({outer.x + 0.1f, 0.32f, 1.3f}, 0.12f),
           {.at = {0, kTank.y / 2 + 0.1f, 0.3f}, .color = kit::kCoral});
  tank.Add(kit::RoundedBox({outer.x + 0.2f, 0.45f, 1.4f}, 0.15f),
           {.at = {0, -kTank.y / 2 - 0.15f, 0.3f}, .color = kit::kCoral});
  for (const float x : {-outer.x / 2 + 0.08f, outer.x / 2 - 0.08f}) {
    tank.Add(kit::RoundedBox({0.16f, kTank.y, 1.2f}, 0.07f), {.at = {x, 0, 0.3f}, .color = Color::Hex(0xCFEFF5)});
  }
  return tank.Build();
}

MeshPtr PebblesMesh() {
  kit::Assembly pebbles;
  Dice dice(3);
  for (int i = 0; i < 34; ++i) {
    const float x = -kTank.x / 2 + 0.15f + i * (kTank.x - 0.3f) / 33;
    const float r = dice.Float(0.12f, 0.2f);
    pebbles.Add(kit::Ellipsoid({r * 1.3f, r * 0.8f, r}, 0.25f),
                {.at = {x, kFloorY + r * 0.5f + dice.Float(0, 0.12f), dice.Float(0.2f, 0.6f)},
                 .turn = {0, 0, dice.Float(-20, 20)},
                 .color = Lerp(kit::Rainbow(i * 3), kit::kCream, 0.45f)});
  }
  pebbles.Add(kit::RoundedBox({kTank.x, 0.3f, 0.9f}, 0.1f), {.at = {0, kFloorY, 0.75f}, .color = kit::kSand});
  return pebbles.Build();
}

void Weed(Parent tank, float x, float height, Color color, float sway) {
  const auto weed = tank.Create("Weed", {x, kFloorY + 0.2f, 0.75f});
  kit::Path stem;
  for (int i = 0; i <= 8; ++i) stem.push_back({0.12f * std::sin(i * 1.3f + x), height * i / 8.f, 0});
  kit::Solid(weed, "Blade", kit::Tube(stem, 0.09f, {.taper = {1, 0.4f}, .smooth = true}), kit::Silicone(color));
  Tween::LocalRotate(weed, {0, 0, sway}, 1.8f + height * 0.3f)
      .From(Vec3(0, 0, -sway))
      .Ease(Ease::InOutSine)
      .Loops(Tween::kForever, Loop::Yoyo);
}

void Bubbles(Parent tank) {
  for (int i = 0; i < 7; ++i) {
    const float x = 1.25f + 0.1f * std::sin(i * 2.f);
    const auto bubble = kit::Solid(tank, "Bubble", kit::Sphere(0.06f + 0.02f * (i % 3), 0.4f), kit::Glass(kWhite, 0.5f),
                                   {x, kFloorY + 0.5f, 0.5f});
    bubble->Get<MeshRenderer>()->castShadows = false;
    Tween::LocalY(bubble, kWaterTop, 2.8f)
        .From(kFloorY + 0.5f)
        .Ease(Ease::InQuad)
        .Delay(i * 0.4f)
        .Loops(Tween::kForever);
  }
}

Sprite RippleArt() {
  return kit::Drawn("aquarium/ripple", {256, 256}, [](kit::Sketch& s) {
    s.Circle(s.center(), 110).Stroke(Color::Hex(0xFFFFFF, 0.85f), 12);
    s.Circle(s.center(), 78).Stroke(Color::Hex(0xFFFFFF, 0.45f), 7);
    s.Circle(s.center(), 48).Stroke(Color::Hex(0xFFFFFF, 0.25f), 5);
  });
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Aqua,
                     .width = 5.3f,
                     .target = {0, 0.4f, 0},
                     .pitch = 0,
                     .ground = kit::Ground::Wall,
                     .groundAt = 1.1f,
                     .orthographic = true,
                     .position = Vec3(0, 0.4f, -AquariumActivity::kDepth)});

  const auto tank = scene.Create("Tank", {0, kTankY, 0});
  kit::Solid(tank, "Frame", kit::Occluded(TankMesh()), kit::Plastic());
  const auto water = kit::Solid(tank, "Water", kit::Quad(kTank - Vec2(0.1f, 0.45f)), kit::Flat(), {0, -0.2f, 1});
  water->Get<MeshRenderer>()->mesh = kit::Recolored(water->Get<MeshRenderer>()->mesh, [](Vec3 p, Vec3) {
    return Lerp(kDeep, kShallow, SmoothStep(-kTank.y / 2, kTank.y / 2, p.y));
  });
  kit::Solid(tank, "Surface", kit::RoundedBox({kTank.x - 0.1f, 0.08f, 0.05f}, 0.03f), kit::Flat(Color::Hex(0xD8F8FB)),
             {0, kWaterTop - kTankY, 0.2f});
  kit::Solid(tank, "Pebbles", PebblesMesh(), kit::Ceramic(kWhite), {0, 0.12f - kTankY, 0});
  const Parent inside(tank);
  Weed(inside, -1.6f, 2.1f, kit::kMint, 7);
  Weed(inside, -1.25f, 1.4f, Color::Hex(0x4DBF8A), 9);
  Weed(inside, 0.4f, 1.2f, kit::kMint, 8);
  Weed(inside, 1.65f, 2.4f, Color::Hex(0x4DBF8A), 6);
  Bubbles(inside);
  Fish(inside, "Goldfish", {-0.5f, 1.1f, 0.4f}, kit::kOrange, kit::kCream, 0.55f, false);
  Fish(inside, "Bluefish", {0.6f, 0.1f, 0.3f}, kit::kSky, kit::kYellow, 0.4f, true);
  Fish(inside, "Pinkfish", {0.1f, -1.2f, 0.5f}, kit::kPink, kit::kViolet, 0.7f, false);
  const auto glass = kit::Solid(tank, "Glass", kit::RoundedBox({kTank.x, kTank.y, 0.04f}, 0.02f),
                                kit::Glass(Color::Hex(0xE6FAFF), 0.12f), {0, 0, -0.3f});
  glass->Get<MeshRenderer>()->castShadows = false;

  const auto rules = scene.Create("Aquarium");
  const auto aquarium = rules->Add<AquariumActivity>();
  const Sprite ring = RippleArt();
  const std::vector<AudioClip> drops = kit::sound::Variants(kit::sound::Drop, 6);
  aquarium->splashRipple = [ring, drops](Parent parent) {
    const auto ripple = kit::WorldSprite(parent, "Splash", ring, 1.2f, {}, 10);
    Tween::Scale(ripple, 1.6f, AquariumActivity::kLifeSeconds).From(0.25f).Ease(Ease::OutCubic);
    Tween::Fade(ripple->Get<SpriteRenderer>(), 0, AquariumActivity::kLifeSeconds).Ease(Ease::InQuad);
    kit::Source(ripple, Random::Pick(drops), {.pitch = Random::Float(0.9f, 1.15f)});
    return ripple;
  };
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({40, 100}));
}

const Registration kAquarium({.scene = "Aquarium",
                              .title = "Aquarium",
                              .categories = {Category::Casual, Category::Meditation},
                              .color = kit::kTeal,
                              .build = Build,
                              .icon = {.center = {0.5f, 0.52f}, .size = 1.14f, .script = "tap 0.4,0.45"}});

}  // namespace
}  // namespace dawdle::tap_toys
