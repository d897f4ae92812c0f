// A round picture cut into three rings, which are turned until their studs line up under the pointer.
#include "games/puzzle/circle_puzzle/circle_puzzle.h"

namespace dawdle::circle_puzzle {
namespace {

// Ring `i` lies between edges `i` and `i + 1`, so four edges make three rings, and ring 0 is a
// full disc.
constexpr std::array kEdges{0.f, 0.84f, 1.42f, 2.f};
constexpr float kRadius = kEdges.back();
constexpr float kSlotDegrees = 8;  ///< How far from home a marker still touches its slot.
constexpr int kClicksPerTurn = 18;
constexpr Vec3 kFacingCamera{90, 0, 0};

struct Design {
  // Names both the model and its picture's file.
  const char* name;
  Color petals;
};
constexpr Design kDesigns[] = {
    {"fox", kit::kCoral}, {"owl", kit::kYellow}, {"panda", kit::kPink}, {"fish", kit::kViolet}};

/// Draws a ring that was let go within its slot the rest of the way.
class Detent : public Component {
  void OnUpdate() override {
    const Ref<gesture::Dial> dial = Get<gesture::Dial>();
    const float off = DeltaAngle(dial->angle(), 0);
    // Waits for the release, which disables the dial. A ring further off than the slot stays where
    // it was left, and one within 0.01 degrees counts as home.
    if (dial->enabled() || std::abs(off) > kSlotDegrees || std::abs(off) < 0.01f) return;
    // Adds a step instead of setting 0, so that full turns are kept: a dial at 365 has `off` at -5
    // and comes to rest at 360. At 60 frames a second a step is 1.5 degrees.
    dial->SetAngle(dial->angle() + MoveTowards(0, off, 90 * Time::Delta()));
  }
};

MeshPtr RingMesh(int ring) {
  return kit::Cached({"CirclePuzzleRing", ring}, [ring] {
    // Each edge gives up 0.008, which leaves a gap of 0.016 between neighbouring rings.
    const float outer = kEdges.at(ring + 1) - 0.008f;
    const MeshPtr lying = ring == 0 ? kit::Cylinder(outer, 0.3f, 0.045f, 1.2f)
                                    : kit::Washer(outer, kEdges.at(ring) + 0.008f, 0.3f, 0.045f, 1.6f);
    // The mapping reads x and y, so the ring must face the camera before it. Dividing by the full
    // width of 4 takes x = -2 to 0 and x = 2 to 1, so all three rings share one picture, which is
    // whole when they are all home.
    return kit::Remapped(kit::Placed(lying, {.turn = kFacingCamera}),
                         [](Vec3 p) { return Vec2(p) / (2 * kRadius) + 0.5f; });
  });
}

MeshPtr FrameMesh(Color petals) {
  // Stands straight above the centre, in line with the slots that `AddRing` puts at `{0, track}`.
  const MeshPtr pointer = kit::Extrude(kit::outline::Polygon(3, 0.27f, 0.05f), 0.14f);
  return kit::Assembly()
      .Add(kit::Washer(2.2f, kRadius + 0.01f, 0.44f, 0.08f, 1.6f), {.turn = kFacingCamera, .color = kit::kCream})
      .Add(kit::Disc(2.1f), {.at = {0, 0, 0.1f}, .color = kit::kWalnut})
      .AddAround(20, kit::Ellipsoid({0.36f, 0.34f, 0.15f}, 0.7f), {.at = {0, 2.17f, 0.08f}, .color = petals}, kForward)
      .Add(pointer, {.at = {0, 2.17f, -0.26f}, .turn = {0, 0, 180}, .color = kit::kGold})
      .Build();
}

MeshPtr StudMesh() {
  return kit::Assembly()
      .Add(kit::Torus(0.085f, 0.028f, 0.5f), {.turn = kFacingCamera})
      .Add(kit::Sphere(0.075f, 0.5f), {.color = kit::kGold})
      .Build();
}

Ref<Object> AddTrigger(Ref<Object> parent, std::string name, Vec2 at, float radius) {
  const Ref<Object> trigger = parent->Create(std::move(name), {at, 0});
  const auto collider = trigger->Add<SphereCollider>(radius);
  // A ray that stopped at one of these would find an object without a dial, and the touch would
  // not turn the ring.
  collider->isTrigger = collider->ignoreRays = true;
  return trigger;
}

void AddRing(Ref<CompleteModel> model, int index, const TexturePtr& picture) {
  const Ref<Object> ring =
      kit::Solid(model, fmt::format("Ring {}", index), RingMesh(index), kit::Matte().WithTexture(picture));
  // Whole discs, each smaller one a little nearer, so that a ray meets the ring that is seen.
  ring->Add<CylinderCollider>(kEdges.at(index + 1), 0.4f - 0.05f * index, LongAxis::Z);
  ring->Add<RigidBody>()->isKinematic = true;
  // Two spheres touch when their centres are two radii apart, so each gets half the arc of
  // `kSlotDegrees`. On the outer ring the track is 1.87, the arc about 0.26 and the reach about
  // 0.13.
  const float track = kEdges.at(index + 1) - 0.13f, reach = track * Radians(kSlotDegrees) / 2;
  kit::Solid(AddTrigger(ring, "TargetCube", {0, track}, reach), "Stud", StudMesh(), kit::Plastic(), {0, 0, -0.15f});
  // Starts at 1 because place 0, straight up, belongs to the stud. The others follow every 20
  // degrees.
  for (int click = 1; click < kClicksPerTurn; ++click) {
    AddTrigger(ring, "Click", Polar(90 + click * 360.f / kClicksPerTurn, track), reach / 2)->tag = "AudioColliders";
  }
  // The start angle set below is an odd multiple of 10 degrees, such as 2 * 20 + 10 = 50. That is
  // midway between two clicks and well outside the slot, which therefore touches nothing at first.
  const auto dial = ring->Add<gesture::Dial>();
  dial->SetEnabled(false);
  // Neighbours start on opposite sides of home, so that no two happen to match.
  dial->SetAngle((Random::Int(2, 7) * 20 + 10) * (index == 1 ? -1 : 1));
  ring->Add<Detent>();
  model->circles.push_back(ring);

  // A child of the model and not of the ring, so it stays at the top while the ring turns. It
  // shares the marker's track and reach, which the touching angle depends on.
  model->colliders.push_back(AddTrigger(model->object(), "Slot", {0, track}, reach));
  model->colliders.back()->Add<InPlace>();
}

Ref<Object> AddModel(Ref<Object> holder, const Design& design, const TexturePtr& picture) {
  const Ref<Object> model = kit::Solid(holder, design.name, FrameMesh(design.petals), kit::Plastic());
  // `ModelController_CirclePuzzle` shows the one whose number is stored.
  model->SetActive(false);
  const auto rules = model->Add<CompleteModel>();
  rules->ModelController_CirclePuzzle = holder;
  for (int ring = 0; ring < 3; ++ring) AddRing(rules, ring, picture);

  const Ref<Object> goal = kit::Solid(model, "Goal", kit::Disc(0.58f), kit::Flat(picture), {0, 3.35f, 0.1f});
  kit::Solid(goal, "Rim", kit::Torus(0.6f, 0.07f), kit::Plastic(kit::kCream), {}, kFacingCamera);
  return model;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Aqua,
                     .width = 5.6f,
                     .target = {0, 0.45f, 0},
                     .pitch = -8,
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.24f});
  const auto sounds = AddSoundManager<SoundManagerFidget_CirclePuzzle>(scene);
  sounds->click = kit::sound::Tick();
  sounds->slide = kit::sound::Latch();
  // Played when a puzzle is solved; the ticks of a turning ring come from `click`.
  sounds->tick = kit::sound::Success();

  const auto sequence = scene.Create("Models")->Add<ModelController_CirclePuzzle>();
  const std::vector<Sprite> pictures = kit::Pictures(std::size(kDesigns), [](int i) {
    return kit::Svg(fmt::format("circle_puzzle/{}.svg", kDesigns[i].name), {.pixels = 640});
  });
  // The stored number is an index into this list, so the order of `kDesigns` is the order of play.
  for (size_t i = 0; i < pictures.size(); ++i) {
    sequence->models.push_back(AddModel(sequence->object(), kDesigns[i], pictures.at(i).texture));
  }
  sequence->confetti = kit::effects::ScreenConfettiEmitter("Confetti");

  const Ref<Object> hud = kit::Hud(scene);
  std::vector<Vec2> arc;
  // The path is relative to the hand's place at x = 330, so subtracting that point makes the hand
  // circle the middle of the screen, from 10 to 70 degrees below the horizontal.
  for (int degrees = -10; degrees >= -70; degrees -= 10) arc.push_back(Polar(degrees, 330) - Vec2(330, 0));
  kit::HintHand(hud, "Hint", Place::Center({330, 0}), {.path = arc, .target = sequence->object()});
  const auto next = [=] { sequence->ModelSwitch(); };
  sequence->panel =
      kit::Dialog(hud, "Solved", {.title = "Well done!", .icon = "auto_awesome", .buttons = {{"Next picture", next}}})
          ->object();
}

const Registration kCirclePuzzle({.scene = "CirclePuzzle",
                                  .title = "Circle Puzzle",
                                  .categories = {Category::Puzzle},
                                  .color = kit::kTeal,
                                  .build = Build,
                                  .icon = {.center = {0.5f, 0.545f}, .size = 0.92f}});

}  // namespace
}  // namespace dawdle::circle_puzzle
