// Four punching bags under one wooden beam, seen from in front; a column of buttons on the right picks the bag.
#include "kit/sound/synth.h"
#include "toys/fidget/mechanisms/boxing_bag.h"

namespace dawdle::mechanisms {
namespace {

constexpr float kBeam = 5.65f;
constexpr Vec3 kHook{0, 5.3f, 0};
constexpr std::array kBagNames{"heavy", "speed", "double", "teardrop"};
constexpr float kGirth = 1.4f;  ///< How much fuller the bags are than a plain gym's, so that they fill the view.

/// Keeps a cord, a cylinder one unit long along y, stretched between two points.
class Cord : public Component {
 public:
  Ref<Object> from, to;

 private:
  void OnLateUpdate() override {
    const Vec3 a = from->position(), b = to->position();
    object()->SetPosition((a + b) / 2);
    object()->SetRotation(FromToRotation(kUp, Normalized(b - a)));
    object()->SetLocalScale({1, Distance(a, b), 1});
  }
};

Ref<Object> AddZones(Ref<Object> swing, float top, float bottom, float radius) {
  const float height = top - bottom, middle = (top + bottom) / 2, third = 2 * radius / 3;
  for (const auto& [name, x] : {std::pair{"L", -third}, {"M", 0.f}, {"R", third}}) {
    swing->Create(name, {x, middle, -radius * 0.6f})->Add<BoxCollider>(Vec3(third, height, radius));
  }
  // The straps and the cap: a hit here puffs and sounds but does not swing the bag.
  swing->Create("Straps", {0, top / 2, 0})->Add<BoxCollider>(Vec3(2 * radius, -top, 2 * radius));
  return swing;
}

/// Straps from the hook to the rim of the bag's top.
void AddStraps(kit::Assembly& bag, float top, float radius) {
  for (int i = 0; i < 4; ++i) {
    const Vec2 rim = Polar(45 + 90.f * i, radius * 0.8f);
    bag.Add(kit::Tube({{0, -0.12f, 0}, {rim.x, top, rim.y}}, 0.025f, {.detail = 0.5f}), {.color = kit::kSteel});
  }
  bag.Add(kit::Torus(0.1f, 0.03f, 0.4f), {.at = {0, -0.08f, 0}, .turn = {90, 0, 0}, .color = kit::kSteel});
}

/// A tall cylinder of red vinyl with dark bands and a cream label.
Ref<Object> HeavyBag(Ref<Object> bags) {
  const auto bag = bags->Create("Bag 1");
  const auto swing = bag->Create("Swing", kHook);
  const float top = -1.0f, bottom = -4.85f, radius = 0.72f * kGirth;
  kit::Assembly model;
  model.Add(kit::Lathe({{0, top},
                        {radius - 0.1f, top},
                        {radius, top - 0.15f},
                        {radius, bottom + 0.15f},
                        {radius - 0.1f, bottom},
                        {0, bottom}},
                       {.round = 0.08f}),
            {.color = kit::kCoral});
  model.Add(kit::Cylinder(radius + 0.012f, 0.6f, 0.02f), {.at = {0, -2.95f, 0}, .color = kit::kCream});
  for (const float y : {top - 0.3f, bottom + 0.3f}) {
    model.Add(kit::Torus(radius, 0.035f, 0.6f), {.at = {0, y, 0}, .color = Color::Hex(0x8A2E3C)});
  }
  model.Add(kit::Cylinder(radius - 0.08f, 0.1f, 0.03f), {.at = {0, top + 0.02f, 0}, .color = kit::kInk});
  AddStraps(model, top, radius);
  kit::Solid(swing, "Heavy bag", model.Baked({.strength = 0.6f}), kit::Plastic());
  AddZones(swing, top, bottom, radius);
  return bag;
}

/// A blue pear-shaped bag with a star, for uppercuts.
Ref<Object> TeardropBag(Ref<Object> bags) {
  const auto bag = bags->Create("Bag 4");
  const auto swing = bag->Create("Swing", kHook);
  const float top = -1.05f, bottom = -4.75f, k = kGirth;
  kit::Assembly model;
  model.Add(kit::Lathe({{0, top},
                        {0.36f * k, top - 0.03f},
                        {0.5f * k, top - 0.25f},
                        {0.66f * k, -2.2f},
                        {0.84f * k, -3.5f},
                        {0.7f * k, -4.42f},
                        {0, bottom}},
                       {.smooth = true}),
            {.color = kit::kSky});
  model.Add(kit::Extrude(kit::outline::Star(5, 0.42f, 0.18f, 0.04f), 0.05f, {.bevel = 0.02f}),
            {.at = {0, -3.2f, -0.82f * k}, .turn = {-8, 0, 0}, .color = kit::kYellow});
  model.Add(kit::Torus(0.66f * k, 0.035f, 0.6f), {.at = {0, -2.2f, 0}, .color = Color::Hex(0x2F86C0)});
  AddStraps(model, top, 0.45f * k);
  kit::Solid(swing, "Teardrop bag", model.Baked({.strength = 0.6f}), kit::Plastic());
  AddZones(swing, top, bottom, 0.84f * k);
  return bag;
}

/// A small pear of leather under a round board, swinging freely on its swivel.
Ref<Object> SpeedBag(Ref<Object> bags) {
  const auto bag = bags->Create("Bag 2");
  const float board = 5.05f;
  const auto platform =
      kit::Solid(bag, "Platform",
                 kit::Assembly()
                     .Add(kit::Cylinder(1.8f, 0.24f, 0.08f), {.color = kit::kBeech})
                     .Add(kit::Cylinder(0.12f, kBeam - board, 0.03f, 0.5f),
                          {.at = {0, (kBeam - board) / 2, 0}, .color = kit::kSteel})
                     .Add(kit::Cylinder(0.1f, 0.2f, 0.03f, 0.5f), {.at = {0, -0.2f, 0}, .color = kit::kSteel})
                     .Baked({.strength = 0.6f}),
                 kit::Wood(), {0, board, 0});
  platform->Add<CylinderCollider>(1.8f, 0.24f);

  const Vec3 swivel{0, board - 0.3f, 0};
  // Leather panels sewn from the swivel down to a cream band round the widest part, and a steel ring at the swivel.
  const kit::Outline profile{{0, 0}, {0.15f, -0.06f}, {0.55f, -0.65f}, {0.8f, -1.55f}, {0.65f, -2.35f}, {0, -2.55f}};
  const kit::Stretch size(kGirth, 1.2f, kGirth);
  kit::Assembly pear;
  pear.Add(kit::Lathe(profile, {.smooth = true}), {.scale = size, .color = kit::kOrange});
  for (const float around : {-50.f, 0.f, 50.f}) {
    kit::Path seam;
    for (size_t i = 1; i <= 3; ++i) {  // From the neck to the widest part.
      const Vec2 at = profile[i];
      seam.push_back({at.x * size.x * std::sin(Radians(around)) * 1.035f, at.y * size.y,
                      -at.x * size.z * std::cos(Radians(around)) * 1.035f});
    }
    pear.Add(kit::Tube(seam, 0.026f, {.smooth = true, .detail = 0.5f}), {.color = Color::Hex(0xD9773A)});
  }
  pear.Add(kit::Torus(0.8f * kGirth * 0.985f, 0.07f, 0.8f), {.at = {0, -1.55f * 1.2f, 0}, .color = kit::kCream});
  pear.Add(kit::Torus(0.12f, 0.03f, 0.4f), {.at = {0, -0.02f, 0}, .color = kit::kSteel});
  const auto body = kit::Solid(bag, kPhysicsBagCollider, pear.Baked({.strength = 0.6f}), kit::Plastic(), swivel);
  body->Add<CapsuleCollider>(0.78f * kGirth, 3)->center = {0, -1.56f, 0};
  const auto rigid = body->Add<RigidBody>(4);
  rigid->angularDrag = 1.5f;
  rigid->drag = 0.4f;
  rigid->centerOfMass = Vec3(0, -1.7f, 0);
  body->Add<BallJoint>();  // At its origin: the swivel, tied to the world.
  return bag;
}

/// A leather ball of stitched panels with a cream band, held by a loop at each pole between a cord to the beam and
/// a cord to a weighted floor anchor.
Ref<Object> DoubleEndBag(Ref<Object> bags) {
  const auto bag = bags->Create("Bag 3");
  const Vec3 rest{0, 2.7f, 0};
  const float radius = 0.62f * kGirth;
  constexpr Color kSeam = Color::Hex(0x6A5AD0);
  const auto ceiling =
      kit::Solid(bag, "Ceiling hook", kit::Torus(0.1f, 0.03f, 0.4f), kit::Metal(), {0, kBeam - 0.2f, 0}, {90, 0, 0});
  const auto plate = kit::Solid(
      bag, "Floor plate",
      kit::Assembly()
          .Add(kit::Cylinder(0.42f, 0.1f, 0.04f), {.color = kit::kSteel})
          .Add(kit::Cylinder(0.3f, 0.04f, 0.015f), {.at = {0, 0.06f, 0}, .color = kit::kInk})
          .Add(kit::Torus(0.08f, 0.025f, 0.4f), {.at = {0, 0.14f, 0}, .turn = {90, 0, 0}, .color = kit::kSteel})
          .Baked({.strength = 0.5f, .floor = 0}),
      kit::Metal(), {0, 0.04f, 0});
  plate->Add<CylinderCollider>(0.35f, 0.08f);

  kit::Assembly model;
  model.Add(kit::Ellipsoid({radius, radius * 1.04f, radius}, 1.5f), {.color = kit::kViolet});
  // Panel seams from pole to pole, and a padded band round the middle.
  model.AddAround(3, kit::Torus(radius * 1.025f, 0.022f, 0.8f), {.turn = {0, 0, 90}, .color = kSeam});
  model.Add(kit::Torus(radius * 0.985f, 0.072f, 0.8f), {.color = kit::kCream});
  for (const float side : {1.f, -1.f}) {
    model.Add(kit::Cylinder(0.2f, 0.14f, 0.05f), {.at = {0, side * (radius * 1.04f - 0.02f), 0}, .color = kSeam});
    model.Add(kit::Torus(0.09f, 0.028f, 0.4f),
              {.at = {0, side * (radius * 1.04f + 0.1f), 0}, .turn = {90, 0, 0}, .color = kit::kSteel});
  }
  const auto ball = kit::Solid(bag, kPhysicsBagCollider, model.Baked({.strength = 0.6f}), kit::Plastic(), rest);
  ball->Add<SphereCollider>(radius);
  const auto rigid = ball->Add<RigidBody>(3);
  rigid->drag = 0.6f;
  rigid->angularDrag = 2;
  for (const auto& [end, anchor] : {std::pair{ceiling, Vec3(0, radius, 0)}, {plate, Vec3(0, -radius, 0)}}) {
    const auto spring = ball->Add<SpringJoint>();
    spring->anchor = anchor;
    spring->connectedAnchor = end->position();
    spring->stiffness = 120;
    spring->damping = 1.5f;
    const auto cord = kit::Solid(bag, "Cord", kit::Cylinder(0.03f, 1, 0, 0.4f), kit::Plastic(kit::kInk));
    cord->Add<Cord>()->from = end;
    cord->Get<Cord>()->to = ball->Create("Cord end", anchor);
  }
  return bag;
}

/// The gym around the bags: a padded mat on the floor, steel brackets that tie the beam to the ceiling, and wall
/// bars behind on the left.
void AddGym(Scene& scene) {
  kit::Assembly mat;
  mat.Add(kit::RoundedBox({6.2f, 0.05f, 3.2f}, 0.02f), {.color = kit::kTeal});
  for (const float x : {-1.55f, 0.f, 1.55f}) {
    mat.Add(kit::RoundedBox({0.03f, 0.012f, 3.1f}, 0.005f), {.at = {x, 0.026f, 0}, .color = Color::Hex(0x3AAFAD)});
  }
  mat.Add(kit::RoundedBox({5.9f, 0.012f, 0.06f}, 0.005f), {.at = {0, 0.026f, -1.4f}, .color = kit::kCream});
  kit::Solid(scene, "Mat", mat.Baked({.strength = 0.5f}), kit::Plastic(), {0, 0.025f, 0.3f})
      ->Get<MeshRenderer>()
      ->castShadows = false;

  kit::Assembly brackets;
  for (const float x : {-1.6f, 1.6f}) {
    brackets.Add(kit::RoundedBox({0.34f, 1.6f, 0.5f}, 0.06f), {.at = {x, kBeam + 1.1f, 0.1f}, .color = kit::kSteel});
    for (const float y : {kBeam + 0.55f, kBeam + 0.95f}) {
      brackets.Add(kit::Cylinder(0.06f, 0.06f, 0.02f), {.at = {x, y, -0.17f}, .turn = {90, 0, 0}, .color = kit::kInk});
    }
  }
  kit::Solid(scene, "Brackets", brackets.Baked({.strength = 0.5f}), kit::Metal());

  kit::Assembly bars;
  for (const float x : {-2.0f, -1.25f}) {
    bars.Add(kit::RoundedBox({0.16f, 6.4f, 0.16f}, 0.06f), {.at = {x, 3.2f, 0}});
  }
  for (int i = 0; i < 11; ++i) {
    bars.Add(kit::Cylinder(0.05f, 0.75f, 0.02f, 0.5f), {.at = {-1.625f, 0.45f + 0.5f * i, 0}, .turn = {0, 0, 90}});
  }
  kit::Solid(scene, "Wall bars", bars.Baked({.strength = 0.6f}), kit::Wood(kit::kBeech), {0, 0, 1.6f});
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach, .width = 4.2f, .target = {0.4f, 2.75f, 0}, .pitch = 6});
  const auto camera = Scene::Find("Main Camera");
  Tween::PunchPosition(camera, {0.05f, 0.035f, 0}, 0.28f, 5).Preset();

  AddGym(scene);
  kit::Solid(scene, "Beam", kit::RoundedBox({7, 0.4f, 0.6f}, 0.12f), kit::Wood(kit::kWalnut), {0, kBeam + 0.2f, 0.1f});
  const auto bags = scene.Create("Bags");
  const auto manager = scene.Create("Rules")->Add<BoxingBagManager>();
  manager->bagOneObj = {HeavyBag(bags), SpeedBag(bags), DoubleEndBag(bags), TeardropBag(bags)};
  for (size_t i = 1; i < manager->bagOneObj.size(); ++i) manager->bagOneObj[i]->SetActive(false);

  // Chalk dust of a soft grey-lilac, which shows on the white band as well as on the red.
  manager->Smoke =
      kit::effects::Emitter(scene, "Smoke", kit::effects::Dust({.color = Color::Hex(0xC9C0DC), .scale = 0.95f}));
  manager->Impact =
      kit::effects::Emitter(scene, "Impact", kit::effects::Stars({.color = kit::kYellow, .scale = 0.84f, .count = 6}));
  const auto sounds = scene.Create("Punch sounds");
  kit::Source(sounds);
  const auto audio = sounds->Add<Audioscript>();
  audio->Allaudio = kit::sound::Variants(kit::sound::Punch, 6);
  manager->audioScript = audio;

  const auto hud = kit::Hud(scene);
  const std::vector<Sprite> pictures = kit::Pictures(kBagNames.size(), [](int i) {
    return kit::Svg(fmt::format("boxing_bag/{}.svg", kBagNames[i]), {.pixels = 160});
  });
  const std::array<void (BoxingBagManager::*)(), 4> choose{&BoxingBagManager::BagOne, &BoxingBagManager::BagTwo,
                                                           &BoxingBagManager::BagThree, &BoxingBagManager::Bagfour};
  const auto row = kit::ChooserRow(hud, "Bags", Place::Right({-100, 120}, {170, 720}), kit::PictureChoices(pictures),
                                   [manager, choose](int bag) { (manager.get()->*choose.at(bag))(); });
  AddLocks(row, {3}, "bag");
  kit::HintHand(hud, "Hint", Place::Center(), {.target = Scene::Find("Bag 1/Swing/M")});
}

const Registration kBoxingBag({
    .scene = "BoxingBag",
    .title = "Boxing Bag",
    .categories = {Category::Fidget, Category::Arcade},
    .color = kit::kCoral,
    .build = Build,
    .icon = {.center = {0.44f, 0.49f}, .size = 1.3f},
});

}  // namespace
}  // namespace dawdle::mechanisms
