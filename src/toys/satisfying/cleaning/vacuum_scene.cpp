// A dusty rug seen from above, and a stick vacuum whose head leaves clean stripes. One world unit is 100 units of the
// art; the camera shows 8.6 units across, so the rug fills about 80 % of the width.
#include "toys/satisfying/cleaning/cleaning.h"

namespace dawdle::cleaning {
namespace {

constexpr float kViewWidth = 8.6f;
constexpr float kCameraStart = 6;  ///< The camera slides in from the right.
constexpr float kCameraRise =
    0.7f;  ///< Lowers the rug on screen, so that the vacuum at its top edge clears the caption and the buttons.
constexpr Vec3 kToolStart{-2, -5.3f,
                          0};        ///< Off the rug, so that it takes nothing in before a touch, and left of "Next".
constexpr float kJoint = 1.2f;       ///< From the tool's pivot to the middle of its head, which keeps the
                                     ///< fixed drag rectangle even about the rug.
constexpr Vec2 kNozzle{2.3f, 1.4f};  ///< What the head takes in.
constexpr float kStripe = 2.3f;      ///< Width of a clean stripe.
constexpr int kColumns = 8, kRows = 12;
constexpr Vec2 kDirtSpread{6.2f, 8.4f};
constexpr std::array kDirtLooks{"fluff", "crumb", "hair"};
constexpr int kClean = 1;  ///< The mask group of the stripes.

enum Order { kRugShadow = -1, kRug, kDust, kDirt, kHeadShadow, kHead, kBody };

Template Stripe() {
  return [](Parent parent) {
    const Ref<Object> stripe = parent.Create("Stripe");
    const auto band = stripe->Add<LineRenderer>(kStripe, kWhite);
    band->masking = Masking::Mask;
    band->maskGroup = kClean;
    return stripe;
  };
}

/// The rug, its dust, and the dirt to pick up. Returns the dust film.
Ref<Object> AddRug(Scene& scene, std::vector<Ref<Object>>& dirt) {
  const Ref<Object> rug = scene.Create("Rug");
  kit::Cutout(rug, "Rug Shadow", Art("rug.svg", "shadow", 240), {}, kRugShadow);
  kit::Cutout(rug, "Rug Pile", Art("rug.svg", "rug", 960), {}, kRug);
  const Ref<Object> film = kit::Cutout(rug, "Dust Image", Art("rug.svg", "dust", 480), {}, kDust);
  const auto filmSprite = film->Get<SpriteRenderer>();
  filmSprite->masking = Masking::Outside;
  filmSprite->maskGroup = kClean;

  // Under the film, so that what is left of the dirt goes with it when the rug is clean.
  const Ref<Object> pieces = film->Create("Dirt");
  const Vec2 cell = kDirtSpread / Vec2(kColumns - 1, kRows - 1);
  for (int i = 0; i < kColumns * kRows; ++i) {
    const Vec2 at = Vec2(i % kColumns, i / kColumns) * cell - kDirtSpread / 2.f +
                    Vec2(Random::Float(-0.3f, 0.3f), Random::Float(-0.25f, 0.25f)) * cell;
    const Ref<Object> piece = kit::Cutout(pieces, fmt::format("Dirt {}", i + 1),
                                          Art("dirt.svg", Random::Pick(kDirtLooks), 96), Vec3(at, 0), kDirt);
    piece->tag = kDirtTag;
    piece->SetLocalEuler({0, 0, Random::Float(0, 360)});
    piece->SetLocalScale(Random::Float(0.95f, 1.3f));
    piece->Add<BoxCollider2D>(Vec2(0.36f));
    dirt.push_back(piece);
  }
  return film;
}

/// A part that turns on screen about its own middle, though its angles are those of a head tipped toward the viewer.
Ref<Object> Swivel(Ref<Object> tool, std::string name, float tip, float rest, const Sprite& art, int order) {
  const Ref<Object> mount = tool->Create(name + " Mount", {kJoint, 0, 0});
  mount->SetLocalEuler({-tip, 0, 0});
  const Ref<Object> swivel = mount->Create(std::move(name));
  swivel->SetLocalEuler({tip, 0, rest});
  kit::Cutout(swivel, "Art", art, {}, order)->SetLocalEuler({0, 0, -rest});
  return swivel;
}

Ref<DragDrop2D> AddVacuum(Scene& scene, const Ref<Object>& area) {
  const Ref<Object> tool = scene.Create("Vacuum", kToolStart);
  tool->Add<BoxCollider>(Vec3(2.7f, 3.3f, 0.4f), Vec3(kJoint, 0.95f, 0));
  tool->Add<RigidBody2D>()->isKinematic = true;
  const Ref<Object> looks = tool->Create("Vacuum Looks");
  kit::Cutout(looks, "Body", Art("vacuum.svg", "body", 400), {kJoint, 0, 0}, kBody)->SetLocalScale(1.25f);

  const auto vacuum = tool->Add<DragDrop2D>();
  vacuum->HeadShadow = Swivel(looks, "HeadShadow", 57.925f, -179.142f, Art("vacuum.svg", "shadow", 150), kHeadShadow);
  vacuum->Head = Swivel(looks, "Head", 57.96f, -177.753f, Art("vacuum.svg", "head", 300), kHead);
  vacuum->startingPoint = tool->Create("Tip", {kJoint, 0, 0});
  vacuum->line = Stripe();
  vacuum->lineParent = scene.Create("Stripes");
  vacuum->lineDrawArea = area;
  vacuum->startWidth = vacuum->endWidth = kStripe;
  vacuum->vacuumSound = kit::Source(tool, kit::sound::VacuumLoop(), {.volume = 0.5f, .loop = true});
  vacuum->dust = kit::effects::Emitter(
      vacuum->startingPoint, "Puffs",
      kit::effects::Dust({.color = Color::Hex(0xC9BCAA), .scale = 0.7f, .count = 2, .flat = true}), {0, -0.3f, 0});

  const Ref<Object> nozzle = tool->Create("Nozzle", {kJoint, 0, 0});
  nozzle->Add<BoxCollider2D>(kNozzle)->isTrigger = true;
  return vacuum;
}

/// The tool's pivot may go a little past the rectangle it is held to, so that only a finger off the rug ends a stripe.
Ref<Object> AddArea(Scene& scene) {
  const Ref<Object> area = scene.Create("Draw Area");
  area->Create("BL", Vec3(DragDrop2D::kMin - 0.05f, 0));
  area->Create("TR", Vec3(DragDrop2D::kMax + 0.05f, 0));
  return area;
}

void Build(Scene& scene) {
  const kit::StageParts stage = kit::FlatStage(scene, kit::Backdrop::Butter, kViewWidth);
  stage.camera->object()->SetPosition({kCameraStart, kCameraRise, -10});

  std::vector<Ref<Object>> dirt;
  const Ref<Object> film = AddRug(scene, dirt);
  const Ref<DragDrop2D> vacuum = AddVacuum(scene, AddArea(scene));

  const auto progress = vacuum->object()->FindChild("Nozzle")->Add<CompleteCheck>();
  progress->completeobj = dirt;
  progress->dragDrop2D = vacuum;
  progress->vacuumObject = vacuum->object()->FindChild("Vacuum Looks");
  progress->dustImage = film;
  progress->sparkle = kit::effects::Emitter(
      scene, "Sparkle", kit::effects::Glints({.color = kit::kCream, .scale = 2.2f, .count = 40, .flat = true}));
  progress->finished = kit::sound::Sparkle(1);

  const Ref<Object> hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -117}), "Vacuum the rug", {.size = 44});
  kit::HintHand(hud, "Hand", Place::Center(),
                {.path = {{0, 520}, {0, 0}}, .seconds = 1.6f, .target = vacuum->object()->FindChild("Tip")});
}

const Registration kVacuum({
    .scene = kVacuumScene,
    .title = "Vacuum",
    .categories = {Category::Satisfying, Category::Casual},
    .color = kit::kSky,
    .build = Build,
    .icon = {.center = {0.5f, 0.575f},
             .size = 0.95f,
             .wait = 1.5f,
             .script = "wait 1.2\ndown 1 \"Tip\"\nmove 1 0.3,0.35 0.5\nmove 1 0.45,0.85 0.5\nmove 1 0.6,0.35 0.5\n"
                       "move 1 0.72,0.8 0.5\nup 1"},
});

}  // namespace
}  // namespace dawdle::cleaning
