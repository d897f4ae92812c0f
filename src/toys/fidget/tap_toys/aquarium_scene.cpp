// A fish tank seen straight on: deepening water with shafts of light, rocks, pebbles, clumps of swaying weed,
// bubbles and three fish. A tap sends a ripple out.
#include "toys/fidget/tap_toys/aquarium.h"

namespace dawdle::tap_toys {
namespace {

namespace sdf = kit::sdf;

constexpr Vec2 kTank{4.3f, 4.9f};
constexpr float kTankY = 0.25f;  ///< Its middle.
constexpr float kFloorY = kTankY - kTank.y / 2, kWaterTop = kTankY + kTank.y / 2 - 0.35f;
constexpr Color kDeep = Color::Hex(0x2C7FC4), kShallow = Color::Hex(0x9EEAEE);

// Shared through a cache whose key names both colours, so anything else that alters the shape has
// to join the key. The eyes are towards +x and the tail towards -x, which is why a yaw of 0 means
// swimming right.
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
  // The reach is 2.15 - 0.7 = 1.45 either side of the middle; the 0.7 roughly matches the tail's
  // 0.72 behind the fish's centre, leaving room to turn.
  float speed = 0.6f, bob = 0.08f, reach = kTank.x / 2 - 0.7f;
  float heading = 1;  ///< +1 to the right, -1 to the left.

 private:
  void OnUpdate() override {
    const Vec3 at = object()->localPosition();
    float x = at.x + heading * speed * Time::Delta();
    if (std::abs(x) > reach) {
      // The clamp matters as much as the flip: left at 1.47, a next step of 0.01 would reach only
      // 1.46, still outside, and the fish would flip again. From exactly 1.45 the next step leads
      // inward.
      heading = -heading;
      x = std::clamp(x, -reach, reach);
      Tween::LocalRotate(object(), {0, heading > 0 ? 0.f : 180.f, 0}, 0.5f);
    }
    // Height is added as the slope of a sine, so it stays within about 0.08 of where the fish was
    // placed without storing that place. The angle grows by 2.4 radians a second, one bob in about
    // 2.6 seconds.
    _phase += Time::Delta() * 2.4f;
    object()->SetLocalPosition({x, at.y + std::cos(_phase) * bob * Time::Delta() * 2.4f, at.z});
  }
  float _phase = 0;
};

// The starting yaw and heading have to agree, because Swim rotates the fish only when it turns at
// the glass; a mismatch would make it swim backwards.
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
    // 34 pebbles have 33 gaps, so x runs from -2 to 2 in steps of about 0.12. Even the smallest is
    // given 0.12 * 1.3 = 0.156 in x, more than a step, so the row looks packed.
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

/// A clump of broad, flattened blades of different heights that sway together, each a little out of step.
void Weed(Parent tank, float x, float height, Color color, float sway, float z = 0.75f, int blades = 4) {
  const auto weed = tank.Create("Weed", {x, kFloorY + 0.2f, z});
  for (int b = 0; b < blades; ++b) {
    // Centres the fan: four blades lean by -0.195, -0.065, 0.065 and 0.195, doubled at the tip.
    const float lean = (b - (blades - 1) / 2.f) * 0.13f;
    // The remainder shuffles the heights: for four blades it runs 0, 3, 2, 1, giving factors of 1,
    // 0.835, 0.89 and 0.945. With seven blades it would be 0 each time and they would all be
    // equal.
    const float tall = height * (1 - 0.22f * ((b * 7) % blades) / blades);
    kit::Path stem;
    for (int i = 0; i <= 8; ++i) {
      const float t = i / 8.f;
      // Lean and wave are both scaled by t, so the blades meet at the foot; x and b shift the wave
      // from clump to clump and blade to blade.
      stem.push_back({lean * t * 2 + 0.14f * std::sin(i * 1.2f + x + b * 1.7f) * t, tall * t, 0.02f * b});
    }
    const Color shade = b % 2 ? color.Darker(0.12f) : color.Lighter(0.1f);
    const auto blade =
        kit::Solid(weed, "Blade", kit::Tube(stem, 0.12f, {.taper = {0.8f, 1, 0.35f}, .smooth = true, .detail = 0.5f}),
                   kit::Silicone(shade), {}, {}, {1, 1, 0.45f});
    blade->Get<MeshRenderer>()->castShadows = z < 0.9f;
  }
  // One endless swing carries the whole clump from -sway to sway degrees and back. Taller weed is
  // slower, 2.58 seconds a stroke at height 2.6 against 2.19 at 1.3, so clumps of different
  // heights drift apart in time.
  Tween::LocalRotate(weed, {0, 0, sway}, 1.8f + height * 0.3f)
      .From(Vec3(0, 0, -sway))
      .Ease(Ease::InOutSine)
      .Loops(Tween::kForever, Loop::Yoyo);
}

/// Two mossy rocks that the pebbles bank against, so that the floor has a shape.
MeshPtr RocksMesh() {
  kit::Sculpt rocks(Color::Hex(0xB9C4D6));
  rocks.Add(sdf::Ellipsoid({-0.95f, 0, 0}, {0.62f, 0.48f, 0.3f}))
      .Add(sdf::Ellipsoid({-0.4f, -0.1f, 0.05f}, {0.38f, 0.3f, 0.25f}), 0.15f)
      .Add(sdf::Ellipsoid({1.05f, -0.08f, 0}, {0.42f, 0.34f, 0.26f}), 0.1f)
      .Paint(sdf::Box({0, 0.42f, 0}, {3, 0.2f, 1}, 0.1f), Color::Hex(0x8FCB9B), 0.12f);
  return rocks.Build({.triangles = 2200});
}

/// Soft shafts of light slanting down from the surface, fading as the water deepens.
Sprite RaysArt() {
  return kit::Drawn("aquarium/rays", {256, 272}, [](kit::Sketch& s) {
    const struct {
      float x, width, alpha;
    } rays[] = {{40, 34, 0.22f}, {105, 22, 0.16f}, {150, 40, 0.2f}, {215, 26, 0.14f}};
    // Each shaft shifts left and doubles in width on its way down: the first spans 40 to 74 at the
    // top and -64 to 4 at the bottom.
    for (const auto& ray : rays) {
      s.Polygon({{ray.x, 0}, {ray.x + ray.width, 0}, {ray.x + ray.width - 70, 272}, {ray.x - 70 - ray.width, 272}})
          .Fill(kit::Shading::Linear(
              {0, 0}, {0, 272},
              {Color::Hex(0xFFFFFF, ray.alpha), Color::Hex(0xFFFFFF, ray.alpha * 0.4f), Color::Hex(0xFFFFFF, 0)}));
    }
  });
}

void Bubbles(Parent tank) {
  // Seven delays of 0.4 seconds add up to 2.8, the length of one rise, so the bubbles are spread
  // evenly through it; change count, delay and duration together.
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

/// Two soft rings of light, blurred at both edges, that fade as they spread.
Sprite RippleArt() {
  return kit::Drawn("aquarium/ripple", {256, 256}, [](kit::Sketch& s) {
    const Color clear = Color::Hex(0xFFFFFF, 0);
    s.Circle(s.center(), 126)
        .Fill(
            kit::Shading::Radial(s.center(), 126,
                                 {clear, clear, clear, Color::Hex(0xFFFFFF, 0.12f), clear, Color::Hex(0xFFFFFF, 0.25f),
                                  Color::Hex(0xFFFFFF, 0.75f), Color::Hex(0xFFFFFF, 0.2f), clear}));
  });
}

void Build(Scene& scene) {
  // The camera stands at z = -10 and AquariumActivity adds the same kDepth, so a press lands at z
  // = 0. That works because the view is level and orthographic: moving along z keeps the point
  // under the finger.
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
  const auto rays = kit::WorldSprite(tank, "Light rays", RaysArt(), kTank.x - 0.1f, {0, -0.2f, 0.97f});
  // The picture is 256 by 272, so at 4.2 wide it is 4.46 tall; the y scale trims that to the
  // water's 4.45.
  rays->SetLocalScale({1, (kTank.y - 0.45f) / ((kTank.x - 0.1f) * 272 / 256), 1});
  kit::Solid(tank, "Rocks", kit::Cached("aquarium rocks", RocksMesh), kit::Ceramic(kWhite),
             {0, kFloorY + 0.35f, 0.85f});
  // The mesh already holds kFloorY, so kTankY is taken off here to avoid counting it twice, and
  // the bed is raised by 0.12.
  kit::Solid(tank, "Pebbles", PebblesMesh(), kit::Ceramic(kWhite), {0, 0.12f - kTankY, 0});
  const Parent inside(tank);
  // A paler row at the back, half lost in the water, gives the tank depth.
  const Color far = Lerp(Color::Hex(0x4DBF8A), kDeep, 0.35f);
  Weed(inside, -0.6f, 1.9f, far, 5, 0.92f, 3);
  Weed(inside, 0.95f, 2.6f, far, 6, 0.92f, 3);
  Weed(inside, -1.45f, 2.3f, kit::kMint, 6);
  Weed(inside, -1.2f, 1.5f, Color::Hex(0x4DBF8A), 9, 0.7f, 3);
  Weed(inside, 0.35f, 1.3f, kit::kTeal, 8, 0.72f, 3);
  Weed(inside, 1.5f, 2.5f, Color::Hex(0x4DBF8A), 5);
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
  // Runs at each press, after Build has returned, so it captures the picture and the clips by
  // value.
  aquarium->splashRipple = [ring, drops](Parent parent) {
    const auto ripple = kit::WorldSprite(parent, "Splash", ring, 1.2f, {}, 10);
    // Growth and fade both last kLifeSeconds, so the ripple has just vanished when
    // AquariumActivity destroys it.
    Tween::Scale(ripple, 1.6f, AquariumActivity::kLifeSeconds).From(0.25f).Ease(Ease::OutCubic);
    Tween::Fade(ripple->Get<SpriteRenderer>(), 0, AquariumActivity::kLifeSeconds).Ease(Ease::InQuad);
    // The source goes on the ripple itself, since AquariumActivity looks for it there.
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
                              .icon = {.center = {0.5f, 0.52f}, .size = 1.14f}});

}  // namespace
}  // namespace dawdle::tap_toys
