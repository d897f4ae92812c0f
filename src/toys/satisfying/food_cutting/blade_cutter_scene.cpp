// A carrot or a cucumber on a board, fed end first into a rotor of two knives that turns in the plane x = kBladeX.
// Held down, the rotor spins and the food creeps in; each slice that reaches the knives flies off onto the plate.
#include "toys/satisfying/food_cutting/food_cutting.h"

namespace dawdle::food_cutting {
namespace {

constexpr float kBoardTop = 0.3f, kBladeX = -0.5f, kFoodStart = -0.42f;
constexpr float kFeed = 0.55f;  ///< World units a second toward the knives while they spin.
constexpr int kCarrotSlices = 12, kCucumberSlices = 14;
constexpr float kFoodLength = 2.1f;

struct Vegetable {
  std::string name;
  int slices;
  float radius;
  Material skin, flesh;
};

const Vegetable kCarrot{"Carrot", kCarrotSlices, 0.3f, kit::Matte(kit::kOrange), kit::Matte(Color::Hex(0xFFB874))};
const Vegetable kCucumber{"Cucumber", kCucumberSlices, 0.33f, kit::Plastic(Color::Hex(0x3E9E5C)),
                          kit::Matte(Color::Hex(0xD8F2B8))};

/// Faint lengthwise streaks of a deeper orange, and fine pale-brown rings part of the way round, on a carrot standing
/// along +y.
MeshPtr CarrotSkin(const MeshPtr& carrot) {
  const MeshPtr streaked = kit::Recolored(carrot, [](Vec3 at, Vec3) {
    const float angle = std::atan2(at.z, at.x);
    const float streak = 0.5f + 0.5f * std::sin(angle * 7 + 2 * std::sin(angle * 3));
    const float shade = 1 - 0.16f * streak * streak;
    return Color(shade, shade * 0.92f + 0.08f * (1 - streak), shade * 0.88f + 0.12f * (1 - streak));
  });
  static constexpr std::array kRings{0.22f, 0.41f, 0.57f, 0.76f, 0.93f, 1.12f, 1.28f, 1.47f, 1.66f, 1.83f};
  constexpr float kHalfWidth = 0.008f;
  const kit::Field rings("Carrot rings", Bounds{Vec3(-1, 0, -1), Vec3(1, kFoodLength, 1)}, [](Vec3 at) {
    const float angle = std::atan2(at.z, at.x);
    float distance = kInfinity;
    for (size_t i = 0; i < kRings.size(); ++i) {
      const float middle = i * 2.4f, halfArc = 1.2f + 0.5f * std::sin(i * 1.7f);
      const float off = std::abs(std::remainder(angle - middle, 2 * kPi));
      distance = std::min(distance, std::max(std::abs(at.y - kRings[i]) - kHalfWidth, (off - halfArc) * 0.25f));
    }
    return distance;
  });
  return kit::Painted(streaked, rings, Color(0.84f, 0.7f, 0.62f, 0.7f), 0.006f);
}

/// Lying along +x from the origin.
MeshPtr VegetableMesh(const Vegetable& kind) {
  const float r = kind.radius, l = kFoodLength;
  kit::Outline profile;
  if (kind.name == "Carrot") {
    profile = {{0, 0}, {r * 0.55f, 0.02f}, {r * 0.8f, l * 0.45f}, {r, l * 0.92f}, {r * 0.9f, l}, {0, l}};
  } else {
    profile = {{0, 0}, {r * 0.8f, 0.03f}, {r, 0.18f}, {r, l - 0.18f}, {r * 0.8f, l - 0.03f}, {0, l}};
  }
  // The cucumber's rows of little bumps, each row a little round from the last.
  kit::Assembly food;
  food.Add(kit::Lathe(profile, {.smooth = true, .detail = 0.8f}));
  if (kind.name == "Cucumber") {
    for (int row = 0; row < 6; ++row) {
      const Vec2 start = Polar(row * 25.f, r * 0.98f);
      food.AddAround(7, kit::Sphere(0.04f, 0.25f),
                     {.at = {start.x, 0.3f + row * 0.3f, start.y}, .scale = kit::Stretch(1, 1.4f, 1)});
    }
  }
  MeshPtr mesh = food.Build();
  if (kind.name == "Carrot") mesh = CarrotSkin(mesh);
  return kit::Placed(mesh, {.turn = {0, 0, -90}});
}

/// Cut across x into slices of even thickness.
const std::vector<Slice>& Slices(const Vegetable& kind) {
  static std::map<std::string, std::vector<Slice>> made;
  auto& slices = made[kind.name];
  if (slices.empty()) {
    slices = EvenSlices(kit::Cached("Blade " + kind.name, [&] { return VegetableMesh(kind); }), kind.slices, 0,
                        kFoodLength / kind.slices, kRight);
  }
  return slices;
}

/// The whole food, made of slices that the knives take one at a time.
Template Food(const Vegetable& kind) {
  return [&kind](Parent parent) {
    const Ref<Object> food = parent.Create(kind.name);
    int number = 0;
    for (const auto& [mesh, middle] : Slices(kind)) {
      const Ref<Object> slice = kit::Solid(food, fmt::format("{} Slice {}", kind.name, ++number), mesh, kind.skin,
                                           middle + Vec3(0, kind.radius, 0));
      slice->Get<MeshRenderer>()->moreMaterials = {kind.flesh};
      slice->Add<BoxCollider>(mesh->bounds().size());
    }
    if (kind.name == "Carrot") {
      for (const float turn : {-30.f, 0.f, 30.f}) {
        kit::Solid(food, "Leaf", kit::Capsule(0.06f, 0.7f, 0.5f), kit::Matte(Color::Hex(0x4FBF6A)),
                   {kFoodLength + 0.28f, kind.radius + 0.05f, 0}, {turn, 0, -80});
      }
    }
    return food;
  };
}

/// A deep ceramic plate: a well, a raised rim with a teal band, and a coral line round the well.
MeshPtr PlateMesh() {
  const MeshPtr plate = kit::Lathe({{0, 0.05f},
                                    {0.66f, 0.05f},
                                    {0.699f, 0.052f},
                                    {0.701f, 0.052f},
                                    {0.739f, 0.055f},
                                    {0.741f, 0.055f},
                                    {0.8f, 0.075f},
                                    {0.879f, 0.105f},
                                    {0.881f, 0.106f},
                                    {0.979f, 0.138f},
                                    {0.981f, 0.139f},
                                    {1.05f, 0.155f},
                                    {1.09f, 0.14f},
                                    {1.0f, 0.08f},
                                    {0.78f, 0.02f},
                                    {0.74f, 0},
                                    {0, 0}},
                                   {.round = 0.015f, .detail = 0.9f});
  return kit::Recolored(plate, [](Vec3 at, Vec3) {
    const float r = Length(Vec2(at.x, at.z));
    if (at.y > 0.045f && r > 0.7f && r < 0.74f) return kit::kCoral;
    if (at.y > 0.1f && r > 0.88f && r < 0.98f) return kit::kTeal;
    return kWhite;
  });
}

/// A round that flies off the knives.
Template Piece(const Vegetable& kind) {
  return [&kind](Parent parent) {
    const Ref<Object> piece = parent.Create(kind.name + " Round");
    const float r = kind.radius * 0.9f;
    kit::Solid(piece, "Skin", kit::Cylinder(r, 0.1f, 0.02f, 0.5f), kind.skin, {}, {0, 0, 90});
    kit::Solid(piece, "Flesh", kit::Cylinder(r * 0.86f, 0.104f, 0.02f, 0.5f), kind.flesh, {}, {0, 0, 90});
    piece->Add<BoxCollider>(Vec3(0.1f, r * 2, r * 2));
    piece->Add<Orvek_DestroyPieces>();
    return piece;
  };
}

/// Brings the food up to the knives while they spin.
class Feeder : public Component {
 public:
  Ref<Object> foodParent;
  Ref<TweenController> spin;

 private:
  void OnUpdate() override {
    if (!spin->enabled()) return;
    for (const Ref<Object>& food : foodParent->children()) food->Move({-kFeed * Time::Delta(), 0, 0});
  }
};

/// Two knives on a hub: a paring knife or a cleaver, each once with an orange and once with a green handle.
Ref<Object> AddKnives(Ref<Object> rotor, const char* name, bool big, Color handle, float turn) {
  const Ref<Object> knife = rotor->Create(name);
  knife->SetLocalEuler({turn, 0, 0});
  knife->SetLocalScale(Vec3(1.3f));
  const kit::Outline blade = big ? kit::Outline{{0, -0.1f}, {0, 0.12f}, {0.3f, 0.16f}, {0.36f, 0.08f}, {0.34f, -0.11f}}
                                 : kit::Outline{{0, -0.05f}, {0, 0.06f}, {0.24f, 0.06f}, {0.34f, 0}, {0.24f, -0.05f}};
  // The outline runs along the knife; the extrusion's depth is the blade's thickness, across the plane of turning.
  kit::Solid(knife, "Blade", kit::Extrude(blade, 0.025f, {.bevel = 0.01f}), kit::Metal(), {0, 0.16f, 0}, {0, 90, 90});
  kit::Solid(knife, "Handle", kit::Capsule(0.05f, 0.2f, 0.5f), kit::Plastic(handle), {0, 0.08f, 0});
  return knife;
}

void Build(Scene& scene) {
  kit::Stage(scene,
             {.backdrop = kit::Backdrop::Mint, .width = 3.4f, .target = {0.1f, 0.3f, 0.1f}, .pitch = 40, .yaw = 72});
  // The food hangs over the board's end, where the knives turn.
  kit::Solid(scene, "Board", kit::RoundedBox({3.5f, kBoardTop, 1.6f}, 0.08f), kit::Wood(kit::kBeech),
             {1.45f, kBoardTop / 2, 0})
      ->Add<BoxCollider>();
  // A juice groove round the board's top, and a hole to hang it by.
  const Ref<Object> groove = kit::Solid(
      scene, "Juice Groove",
      kit::Extrude(kit::outline::RoundedRect({3.2f, 1.3f}, 0.2f), 0.012f,
                   {.bevel = 0.004f, .holes = {kit::outline::RoundedRect({3.1f, 1.2f}, 0.16f)}, .lying = true}),
      kit::Wood(Color::Hex(0xC8915C)), {1.45f, kBoardTop + 0.002f, 0});
  groove->Get<MeshRenderer>()->castShadows = false;
  kit::Solid(scene, "Hanging Hole", kit::Cylinder(0.07f, 0.012f, 0.004f, 0.4f), kit::Matte(Color::Hex(0x9C6644)),
             {2.95f, kBoardTop + 0.002f, 0})
      ->Get<MeshRenderer>()
      ->castShadows = false;
  kit::Solid(scene, "Plate", kit::Cached("Blade Cutter Plate", PlateMesh), kit::Ceramic(kit::kCream),
             {-1.5f, 0, -0.55f})
      ->Add<BoxCollider>(Vec3(2.1f, 0.08f, 2.1f), Vec3(0, 0.04f, 0));
  scene.Create("Table")->Add<BoxCollider>(Vec3(30, 1, 30), Vec3(0, -0.5f, 0));

  // The rotor, in a frame on the board.
  const Ref<Object> frame = scene.Create("Rotor Frame", {kBladeX, kBoardTop + kCarrot.radius, 0});
  kit::Solid(frame, "Axle", kit::Cylinder(0.09f, 0.5f), kit::Metal(kit::kGold), {-0.2f, 0, 0}, {0, 0, 90});
  // A slim motor on a post, so that the knives are seen turning past it: a can with a domed end, steel bands, a
  // steel bell round the shaft and a switch on top.
  kit::Assembly motor;
  motor.Add(kit::Cylinder(0.18f, 0.4f, 0.07f, 0.7f), {.at = {-0.55f, 0, 0}, .turn = {0, 0, 90}, .color = kit::kSky});
  motor.Add(kit::Ellipsoid({0.1f, 0.16f, 0.16f}, 0.5f), {.at = {-0.75f, 0, 0}, .color = kit::kSky});
  for (const float x : {-0.66f, -0.44f}) {
    motor.Add(kit::Torus(0.18f, 0.022f, 0.4f), {.at = {x, 0, 0}, .turn = {0, 0, 90}, .color = kit::kSteel});
  }
  motor.Add(kit::Cylinder(0.13f, 0.08f, 0.03f, 0.6f), {.at = {-0.33f, 0, 0}, .turn = {0, 0, 90}, .color = kit::kSteel});
  motor.Add(kit::Cylinder(0.05f, 0.05f, 0.02f, 0.5f), {.at = {-0.58f, 0.18f, 0}, .color = kit::kCoral});
  motor.Add(kit::RoundedBox({0.14f, 0.5f, 0.18f}, 0.05f, 0.6f), {.at = {-0.55f, -0.36f, 0}, .color = kit::kSky});
  kit::Solid(frame, "Motor", motor.Baked({.strength = 0.5f, .extraTriangles = 0}), kit::Plastic());
  const Ref<Object> rotor = frame->Create("Rotor");
  Tween::LocalRotate(rotor, {360, 0, 0}, 0.3f, Turn::Added)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, Loop::Incremental)
      .Preset();
  const auto spin = rotor->Add<TweenController>();
  spin->SetEnabled(false);
  kit::Solid(rotor, "Hub", kit::Cylinder(0.13f, 0.12f), kit::Metal(), {}, {0, 0, 90});
  const auto choice = scene.Create("Knives")->Add<eventAddition>();
  choice->houseKnifeCarrot = AddKnives(rotor, "House Knife", false, kit::kOrange, 0);
  choice->houseKnifeCucumber = AddKnives(rotor, "House Knife 2", false, kit::kMint, 180);
  choice->bigKnifeCarrot = AddKnives(rotor, "Big Knife", true, kit::kOrange, 0);
  choice->bigKnifeCucumber = AddKnives(rotor, "Big Knife 2", true, kit::kMint, 180);
  choice->bigKnifeSingle();

  const Ref<Object> blade = scene.Create("Blade", {kBladeX, kBoardTop + kCarrot.radius, 0});
  blade->Add<RigidBody>()->isKinematic = true;
  // Clear of the board, which would be taken for a slice.
  blade->Add<BoxCollider>(Vec3(0.12f, 0.5f, 0.7f), Vec3(0, 0.02f, 0))->isTrigger = true;
  const auto cutter = blade->Add<Orvek_PiecesCollisionDetector>();
  cutter->carrotPiecePrefab = Piece(kCarrot);
  cutter->cucumberPiecePrefab = Piece(kCucumber);
  cutter->carrotPrefab = Food(kCarrot);
  cutter->cucumberPrefab = Food(kCucumber);
  for (const Vec3& aim : {Vec3(-1, 0.35f, -0.9f), Vec3(-1, 0.45f, -0.45f), Vec3(-1, 0.3f, 0.05f)}) {
    const Ref<Object> from = blade->Create("Launch", {-0.32f, 0.1f, aim.z * 0.4f});
    from->SetRotation(LookRotation(Normalized(aim)));
    cutter->pieceInitPos.push_back(from);
  }
  cutter->foodInitPos = scene.Create("Food Start", {kFoodStart + 0.5f, kBoardTop, 0});
  cutter->carrotPiecesNum = kCarrotSlices;
  cutter->cucumberPiecesNum = kCucumberSlices;
  cutter->foodParent = scene.Create("Food");
  dawdle::Spawn(cutter->carrotPrefab, {kFoodStart, kBoardTop, 0}, Quat(), cutter->foodParent);
  cutter->rotator = rotor;

  const auto feeder = scene.Create("Feeder")->Add<Feeder>();
  feeder->foodParent = cutter->foodParent;
  feeder->spin = spin;

  const auto sounds = AddSoundManager<FoodCutterSoundManager>(scene);
  sounds->foodCutterSound = kit::sound::ScrapeLoop();
  sounds->BackgroundmusicSource->clip = sounds->foodCutterSound;
  sounds->BackgroundmusicSource->loop = true;
  sounds->sliceSound = kit::sound::Slice(2);

  const Ref<Object> hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -117}), "Hold to slice", {.size = 52});
  cutter->handIndicator =
      kit::HintHand(hud, "Hand", Place::Center({0, -200}), {.gesture = kit::HintGesture::Hold})->object();
  const Ref<Object> buttons = kit::Panel(hud, "Knife Buttons", Place::Top({0, -300}, {500, 140}));
  const auto knife = kit::Pill(buttons, "Knife", Place::Left({120, 0}, {230, 126}), "Knife", {}, {.textSize = 44});
  const auto cleaver =
      kit::Pill(buttons, "Cleaver", Place::Right({-120, 0}, {230, 126}), "Cleaver", {}, {.textSize = 44});
  // The chosen one is filled in.
  const auto mark = [knife, cleaver](bool big) {
    for (const auto& [button, chosen] : {std::pair(knife, !big), std::pair(cleaver, big)}) {
      button->object()->Get<Image>()->color = chosen ? kit::kAccent : kWhite;
      button->object()->FindChild("Label")->Get<Text>()->color = chosen ? kWhite : kit::kInk;
    }
  };
  knife->onClick.Listen(choice, [choice, mark] { choice->knifesingle(), mark(false); });
  cleaver->onClick.Listen(choice, [choice, mark] { choice->bigKnifeSingle(), mark(true); });
  mark(true);
}

const Registration kBladeCutter({
    .scene = "BladeCutter",
    .title = "Blade Cutter",
    .categories = {Category::Satisfying},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.52f, 0.56f}, .size = 1, .wait = 0.1f, .script = "down 0 0.6,0.35\nwait 1.6"},
});

}  // namespace
}  // namespace dawdle::food_cutting
