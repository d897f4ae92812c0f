// A loaf, a swiss roll or a salami on a board, pre-cut into slices along z, under a knife hinged on a rail at its tip.
// The camera looks along +z at the cut end, and steps one slice nearer at each cut.
#include "platform/geometry/mesh_slicer.h"
#include "toys/satisfying/food_cutting/food_cutting.h"

namespace dawdle::food_cutting {
namespace {

constexpr int kSlices = 10;
constexpr float kThickness = 0.2f;  ///< The camera's step at each cut.
constexpr float kFoodZ = 3, kBoardTop = 0.2f, kHingeX = -1.55f;
constexpr float kSlideAway = 7;
constexpr Vec2 kBoardZ{-0.2f, 4.6f};  ///< The board's near and far edges in z.
constexpr float kFrontCut = -0.97f;   ///< Where the food's end is trimmed off, in its own z.

struct Food {
  std::string name;
  std::function<MeshPtr()> mesh;  ///< About the origin, standing on y = 0, 2 long in z.
  Material outside;
  std::function<void(kit::Sketch&)> face;
  int facePixels = 256;
};

/// A tin loaf seen end on: straight sides and a domed top that spreads a little over them.
kit::Outline LoafEnd() {
  kit::Outline end{{-0.8f, 0}, {0.8f, 0}, {0.8f, 0.62f}};
  for (int step = 0; step <= 12; ++step) {
    const float angle = 180.f * step / 12;
    end.push_back({0.84f * std::cos(glm::radians(angle)), 0.62f + 0.36f * std::sin(glm::radians(angle))});
  }
  end.push_back({-0.8f, 0.62f});
  return end;
}

MeshPtr LoafMesh() { return kit::Extrude(LoafEnd(), 2, {.bevel = 0.08f}); }

MeshPtr RollMesh() {
  return kit::Placed(kit::Cylinder(0.56f, 2, 0.05f, 1.2f), {.at = {0, 0.56f, 0}, .turn = {90, 0, 0}});
}

constexpr Color kCasing = Color::Hex(0xB4545C), kTwine = Color::Hex(0xF3E2C2);

/// A cured sausage: a slightly uneven casing, three rings of twine, and the far end gathered into a knot with a
/// hanging loop. The rings sit in the middle of slices, so that no cut goes through one.
MeshPtr SalamiMesh() {
  const kit::Outline body{{0, -1.2f},    {0.34f, -1.17f}, {0.52f, -1.07f}, {0.59f, -0.88f}, {0.61f, -0.5f},
                          {0.6f, 0.1f},  {0.61f, 0.55f},  {0.57f, 0.84f},  {0.45f, 0.99f},  {0.24f, 1.07f},
                          {0.1f, 1.11f}, {0.09f, 1.14f},  {0.12f, 1.17f},  {0.09f, 1.2f},   {0, 1.2f}};
  const Vec3 axis{0, 0.6f, 0}, turn{90, 0, 0};
  kit::Assembly salami;
  salami.Add(kit::Lathe(body, {.smooth = true, .detail = 1.2f}), {.at = axis, .turn = turn, .color = kCasing});
  for (const float z : {-0.5f, 0.1f, 0.7f})
    salami.Add(kit::Torus(0.603f, 0.024f, 1.2f), {.at = axis + Vec3(0, 0, z), .turn = turn, .color = kTwine});
  salami.Add(kit::Torus(0.11f, 0.035f, 0.6f), {.at = axis + Vec3(0, 0, 1.13f), .turn = turn, .color = kTwine});
  // The loop stands up from the knot, leaning back a little, and shows over the far end.
  const kit::Path loop{{0, 0.66f, 1.13f},    {-0.1f, 0.95f, 1.18f}, {-0.13f, 1.3f, 1.17f}, {0, 1.47f, 1.14f},
                       {0.13f, 1.3f, 1.11f}, {0.1f, 0.95f, 1.1f},   {0, 0.66f, 1.12f}};
  salami.Add(kit::Tube(loop, 0.022f, {.smooth = true, .detail = 0.6f}), {.color = kTwine});
  return salami.Baked({.strength = 0.5f, .floor = 0});
}

void CrumbFace(kit::Sketch& s) {
  s.Background(Color::Hex(0xFBEBCB));
  Dice dice(3);
  for (int i = 0; i < 110; ++i) {
    s.Ellipse({dice.Float(20, 492), dice.Float(20, 492)}, {dice.Float(3, 12), dice.Float(3, 8)}, dice.Float(0, 180))
        .Fill(Color::Hex(0xE8CF9E));
  }
  // The crust round the cut face: the loaf's end mapped onto the picture, which covers the face's bounds.
  kit::Outline crust;
  for (const Vec2 point : LoafEnd())
    crust.push_back({(point.x + 0.84f) / 1.68f * 512, (0.98f - point.y) / 0.98f * 512});
  s.Polygon(crust).Stroke(Color::Hex(0xF3D6A4), 40);
  s.Polygon(crust).Stroke(Color::Hex(0xD98E48), 20);
}

void RollFace(kit::Sketch& s) {
  s.Background(Color::Hex(0xF7B9D5));
  std::vector<Vec2> spiral;
  for (float t = 0; t < 4.2f * 360; t += 8) spiral.push_back(s.center() + Polar(t, 6 + t / 360 * 27));
  s.Line(spiral).Stroke(kit::kCream, 16);
}

void SalamiFace(kit::Sketch& s) {
  // Red meat marbled softly darker and lighter, flecks of fat and pepper, inside a thin rind and casing.
  const Vec2 middle = s.center();
  s.Background(Color::Hex(0xC23F4C));
  Dice dice(5);
  for (const Color tone : {Color::Hex(0xA32C3C), Color::Hex(0xD65E68)}) {
    for (int i = 0; i < 18; ++i) {
      s.Ellipse(middle + dice.InCircle() * 200.f, {dice.Float(20, 46), dice.Float(12, 28)}, dice.Float(0, 180));
    }
    s.Shadow(14, {}, tone);
  }
  for (int i = 0; i < 130; ++i) {
    // Each fleck is two or three overlapping blobs, so that none is a plain round.
    const Vec2 at = middle + dice.InCircle() * 214.f;
    const float size = i < 24 ? dice.Float(11, 18) : dice.Float(4, 10);
    const Color fat = dice.Float() < 0.75f ? Color::Hex(0xFCEDE6) : Color::Hex(0xF5CFC8);
    for (int blob = dice.Int(2, 4); blob > 0; --blob) {
      s.Ellipse(at + dice.InCircle() * size * 0.7f, {size * dice.Float(0.6f, 1), size * dice.Float(0.45f, 0.8f)},
                dice.Float(0, 180));
    }
    s.Fill(fat);
  }
  for (int i = 0; i < 18; ++i) {
    s.Circle(middle + dice.InCircle() * 205.f, dice.Float(2.5f, 4.5f)).Fill(Color::Hex(0x4A2630));
  }
  s.Circle(middle, 238).Stroke(Color::Hex(0xE9A3A3), 7);
  s.Circle(middle, 249).Stroke(Color::Hex(0x8C3A42), 14);
}

const std::vector<Food>& Foods() {
  static const std::vector<Food> all{
      {"Loaf", LoafMesh, kit::Matte(Color::Hex(0xE3A05A)), CrumbFace, 512},
      {"Roll", RollMesh, kit::Matte(Color::Hex(0xE9906B)), RollFace},
      {"Salami", SalamiMesh, kit::Silicone().With(&Material::grain, Grain::Speckle).With(&Material::grainScale, 38.f),
       SalamiFace, 512},
  };
  return all;
}

/// The food cut across z into slices, front first.
const std::vector<Slice>& Slices(const Food& food) {
  static std::map<std::string, std::vector<Slice>> made;
  auto& slices = made[food.name];
  if (slices.empty()) {
    // The end is cut off first, so that the face in view is a cut one rather than crust or casing.
    const MeshPtr whole = kit::Cached("Slicer " + food.name, food.mesh);
    slices = EvenSlices(SliceMesh(*whole, {0, 0, kFrontCut}, kForward, 1)->upper, kSlices, -1, kThickness, kForward);
  }
  return slices;
}

Ref<Object> AddFood(Scene& scene, const Food& food, std::vector<Ref<Object>>& slices) {
  const Ref<Object> items = scene.Create("Items");
  const Material face =
      kit::Matte().WithTexture(kit::Drawn("slicer/" + food.name, glm::ivec2(food.facePixels), food.face).texture);
  int number = 0;
  for (const auto& [mesh, middle] : Slices(food)) {
    const Ref<Object> slice =
        kit::Solid(items, fmt::format("Slice {}", ++number), mesh, food.outside, Vec3(0, kBoardTop, kFoodZ) + middle);
    slice->Get<MeshRenderer>()->moreMaterials = {face};
    slice->Add<BoxCollider>(mesh->bounds().size());
    const auto hull = slice->Add<MeshCollider>();
    hull->convex = true;
    hull->SetEnabled(false);
    slice->Add<RigidBody>()->isKinematic = true;
    slices.push_back(slice);
  }
  return items;
}

Ref<Object> AddKnife(Scene& scene, float firstCut) {
  const Ref<Object> rig = scene.Create("Knife Rig", {kHingeX, kBoardTop - 0.5f, 0});
  const Ref<Object> knife = rig->Create("Knife", {0, 0.57f, firstCut});
  knife->SetLocalEuler({0, 0, 40});
  const kit::Outline blade{{0, 0},       {2.9f, 0},    {3.05f, 0.18f}, {3.05f, 0.72f},
                           {0.6f, 0.8f}, {0.1f, 0.6f}, {-0.05f, 0.3f}};
  // A hole near the spine to hang it by.
  kit::Solid(
      knife, "Blade",
      kit::Extrude(blade, 0.05f,
                   {.bevel = 0.02f, .holes = {kit::outline::Moved(kit::outline::Circle(0.11f, 20), {0.55f, 0.5f})}}),
      kit::Metal(Color::Hex(0xE2E8F0)));
  kit::Solid(knife, "Hole rim", kit::Washer(0.14f, 0.11f, 0.07f, 0.02f), kit::Metal(kit::kSteel), {0.55f, 0.5f, 0},
             {90, 0, 0});
  // The ground edge, brighter than the flat, and the bolster where the blade meets the handle.
  const kit::Outline edge{{0.1f, 0.01f}, {2.9f, 0.01f}, {2.98f, 0.12f}, {0.12f, 0.13f}};
  kit::Solid(knife, "Edge", kit::Extrude(edge, 0.056f, {.bevel = 0.01f}), kit::Metal(Color::Hex(0xEEF2F7)));
  kit::Solid(knife, "Bolster", kit::RoundedBox({0.14f, 0.36f, 0.2f}, 0.05f), kit::Metal(), {3.08f, 0.45f, 0});
  kit::Solid(knife, "Handle", kit::Capsule(0.14f, 1.3f), kit::Plastic(kit::kCoral), {3.65f, 0.45f, 0}, {0, 0, 90});
  for (const float x : {3.3f, 3.65f, 4.f}) {
    kit::Solid(knife, "Rivet", kit::Cylinder(0.045f, 0.3f, 0.01f, 0.4f), kit::Metal(kit::kGold), {x, 0.45f, 0},
               {90, 0, 0});
  }
  kit::Solid(knife, "Pin", kit::Cylinder(0.09f, 0.14f), kit::Metal(kit::kGold), {0.12f, 0.5f, 0}, {90, 0, 0});
  return knife;
}

void AddBoard(Scene& scene) {
  // Deep enough in front of the food that the cut slices land and pile up on it.
  // The board reaches a little past the hinge on the left and leaves the knife's handle free on the right.
  const Ref<Object> board =
      kit::Solid(scene, "Board", kit::RoundedBox({3.0f, 0.2f, kBoardZ.y - kBoardZ.x}, 0.08f),
                 kit::Wood(kit::kBeech, Grain::WoodZ), {-0.15f, kBoardTop - 0.1f, (kBoardZ.x + kBoardZ.y) / 2});
  board->Add<BoxCollider>();
  // The rail runs nearly the board's length, held at each end by a small steel block.
  const Vec2 railZ{kBoardZ.x + 0.3f, kBoardZ.y - 0.2f};
  const float railX = kHingeX + 0.1f, railY = kBoardTop + 0.07f;
  kit::Solid(scene, "Rail", kit::Capsule(0.07f, railZ.y - railZ.x), kit::Metal(),
             {railX, railY, (railZ.x + railZ.y) / 2}, {90, 0, 0});
  for (const float z : {railZ.x + 0.05f, railZ.y - 0.05f}) {
    kit::Solid(scene, "Rail block", kit::RoundedBox({0.24f, 0.2f, 0.18f}, 0.06f), kit::Metal(kit::kSteel),
               {railX, kBoardTop + 0.08f, z});
  }
  scene.Create("Table")->Add<BoxCollider>(Vec3(30, 1, 30), Vec3(0, -0.5f, 0));
}

void Build(Scene& scene) {
  const kit::StageParts stage = kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                                                   .target = {-0.1f, 0.7f, 2.3f},
                                                   .fieldOfView = 42,
                                                   .position = Vec3(0, 3.4f, -7.18f)});
  AddBoard(scene);
  const Food& food = Random::Pick(Foods());
  std::vector<Ref<Object>> slices;
  const Ref<Object> items = AddFood(scene, food, slices);
  const Ref<Object> knife = AddKnife(scene, kFoodZ - 1 + kThickness);

  const Ref<Object> hud = kit::Hud(scene);
  const auto button =
      kit::Pill(hud, "Slice", Place::Bottom({0, 290}, {330, 140}), "Slice", {}, {.color = kit::kAccent});
  const auto manager = knife->Add<KnifeManager>();
  manager->fruit = slices;
  manager->finalCuttingSound = kit::Source(knife, kit::sound::Chop(1), {.volume = 0.9f});
  manager->panel =
      kit::HintHand(hud, "Hand", Place::Center(), {.target = button->object(), .untilTouch = false})->object();
  manager->knifeButton = button;
  manager->itemsParts = items;
  manager->movementOffset = kSlideAway;
  (void)stage;
}

const Registration kKnifeSlicer({
    .scene = "KnifeSlicer",
    .title = "Knife Slicer",
    .categories = {Category::Satisfying},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.5f, 0.42f}, .size = 1.0f, .wait = 0.6f, .script = "tap \"Slice\"\nwait 0.4\ntap \"Slice\""},
});

}  // namespace
}  // namespace dawdle::food_cutting
