// A grimy mirror on the wall: spray it with foam, then wipe the foam off with a squeegee. One world unit is 100 units
// of the art. The foam shows where the spray has been, and the glass where the blade has been, through masks.
#include "kit/sound/varied_source.h"
#include "toys/satisfying/cleaning/cleaning.h"

namespace dawdle::cleaning {
namespace {

constexpr float kViewWidth = 8.6f;
constexpr float kCameraStart =
    0;  ///< Where the camera's opening slide to x = 0 begins: the mirror is whole from the start.
constexpr Vec3 kMirror{0, 1.2f, 0};
constexpr float kPaneHalfWidth = 2.9f, kArchCenter = 2.4f, kPaneBottom = -2.9f;  ///< Of the glass, in the world.
constexpr Vec3 kToolStart{-0.9f, -3.6f,
                          0};       ///< Below the glass, so that it cleans nothing before a touch, left of "Next".
constexpr float kBand = 1.8f;       ///< Width of the foam and of the wiped stripe.
constexpr Vec2 kReach{1.8f, 1.0f};  ///< What the spray or the blade covers at once.
constexpr float kGrimeSpacing = 0.62f, kFilmSpacing = 0.34f;
constexpr std::array kGrimeLooks{"smear", "spots", "smear", "spots", "print"};
constexpr int kFoamMask = 1, kWipedMask = 2;

enum Order { kShadow = -3, kFrame, kGlass, kGrime, kFoam, kCover, kShine, kWiper = 6, kBottle, kTrigger };

bool OnPane(Vec2 point, float margin) {
  if (std::abs(point.x) > kPaneHalfWidth - margin || point.y < kPaneBottom + margin) return false;
  return point.y < kArchCenter || Length(point - Vec2(0, kArchCenter)) < kPaneHalfWidth - margin;
}

/// Points over the glass on a grid, shaken a little. `jitter` is a share of the spacing.
std::vector<Vec2> Scatter(float spacing, float margin, float jitter) {
  std::vector<Vec2> points;
  for (float y = kPaneBottom + margin; y < kArchCenter + kPaneHalfWidth; y += spacing) {
    for (float x = -kPaneHalfWidth + margin; x < kPaneHalfWidth; x += spacing) {
      const Vec2 point = Vec2(x, y) + Vec2(Random::Float(-1, 1), Random::Float(-1, 1)) * spacing * jitter;
      if (OnPane(point, margin)) points.push_back(point);
    }
  }
  return points;
}

/// The spray leaves foam and the blade leaves glass: which, goes by the tool that is out.
Template Band() {
  return [](Parent parent) {
    const Ref<Object> band = parent.Create("Band");
    const auto line = band->Add<LineRenderer>(kBand, kWhite);
    line->masking = Masking::Mask;
    line->maskGroup = Scene::Find("Wiper") ? kWipedMask : kFoamMask;
    return band;
  };
}

struct Mirror {
  Ref<Object> nextObj, secondColliders, cover;
  std::vector<Ref<Object>> grime, pieces;
};

Mirror AddMirror(Scene& scene) {
  Mirror mirror;
  const Ref<Object> root = scene.Create("Mirror", kMirror);
  kit::Cutout(root, "Mirror Shadow", Art("mirror.svg", "shadow", 240), {}, kShadow);
  kit::Cutout(root, "Frame", Art("mirror.svg", "frame", 960), {}, kFrame);
  kit::Cutout(root, "Glass", Art("mirror.svg", "glass", 480), {}, kGlass);
  const auto foam = kit::Cutout(root, "Foam", Art("mirror.svg", "foam", 720), {}, kFoam)->Get<SpriteRenderer>();
  foam->masking = Masking::Inside;
  foam->maskGroup = kFoamMask;
  kit::Cutout(root, "Shine", Art("mirror.svg", "shine", 480), {}, kShine);

  mirror.cover = kit::Cutout(root, "Foam Cover", Art("mirror.svg", "foam", 720), {}, kCover);
  const auto cover = mirror.cover->Get<SpriteRenderer>();
  cover->masking = Masking::Outside;
  cover->maskGroup = kWipedMask;
  mirror.cover->SetActive(false);

  // The pieces are placed in the world, which is where the tool's reach is measured.
  const Ref<Object> grime = scene.Create("Grime");
  int number = 0;
  for (const Vec2 at : Scatter(kGrimeSpacing, 0.3f, 0.3f)) {
    const Ref<Object> piece = kit::Cutout(grime, fmt::format("Grime {}", ++number),
                                          Art("grime.svg", Random::Pick(kGrimeLooks), 120), Vec3(at, 0), kGrime);
    piece->tag = kDirtTag;
    piece->SetLocalEuler({0, 0, Random::Float(0, 360)});
    piece->SetLocalScale(Random::Float(0.8f, 1.3f));
    piece->Get<SpriteRenderer>()->color = kWhite.WithAlpha(0.55f);  // Grimy, yet the glass shows through.
    piece->Add<BoxCollider2D>(Vec2(0.5f));
    mirror.grime.push_back(piece);
  }
  mirror.secondColliders = scene.Create("Film");
  number = 0;
  for (const Vec2 at : Scatter(kFilmSpacing, 0.2f, 0.15f)) {
    const Ref<Object> piece = mirror.secondColliders->Create(fmt::format("Film {}", ++number), Vec3(at, 0));
    piece->tag = kDirtTag;
    piece->Add<BoxCollider2D>(Vec2(0.2f));
    mirror.pieces.push_back(piece);
  }
  mirror.secondColliders->SetActive(false);
  mirror.nextObj = scene.Create("Trails");
  return mirror;
}

/// The spray bottle, whose animator works its trigger and whose first child is the mist.
Ref<Object> AddBottle(Ref<Object> tool) {
  const Ref<Object> bottle = tool->Create("Bottle");
  bottle->SetLocalScale(0.8f);
  const Ref<Object> mist = bottle->Create("Spray", {0.45f, 0.1f, 0});
  mist->SetLocalEuler({0, 0, 90});  // Along -x, toward the tip.
  auto settings =
      kit::effects::Stream(kit::effects::Dust({.color = kit::kCream, .scale = 0.45f, .count = 3, .flat = true}), 40);
  settings.speed = {2.5f, 4};
  settings.spread = {0, 14};
  mist->Add<ParticleSystem>(settings);
  mist->SetActive(false);

  kit::Cutout(bottle, "Bottle Art", Art("spray.svg", "bottle", 300), {1.4f, -1.2f, 0}, kBottle);
  const Ref<Object> trigger = bottle->Create("Trigger", {1.22f, -0.12f, 0});
  kit::Cutout(trigger, "Trigger Art", Art("spray.svg", "trigger", 300), {0.18f, -1.08f, 0}, kTrigger);

  const auto animator = bottle->Add<Animator>();
  animator->State("Squeeze", 0.32f).Rotation(trigger, {{0, {}}, {0.12f, {0, 0, 14}}, {0.32f, {}}}).Loop();
  animator->SetDefault("Squeeze");
  animator->SetEnabled(false);

  kit::Source(bottle, "VacumSound", kit::sound::SprayLoop(), {.volume = 0.45f, .loop = true});
  kit::TakesSource(bottle, "cream_s", kit::sound::Variants(kit::sound::Squish, 4, 1.3f), 0.5f);
  return bottle;
}

Ref<Object> AddWiper(Ref<Object> tool) {
  const Ref<Object> wiper = tool->Create("Wiper", {5, -1.2f, 0});
  kit::Cutout(wiper, "Wiper Art", Art("wiper.svg", "wiper", 400), {}, kWiper);
  kit::Source(wiper, "VacumSound1", kit::sound::RubLoop(), {.volume = 0.6f, .pitch = 1.25f, .loop = true});
  wiper->SetActive(false);
  return wiper;
}

Ref<Object> AddArea(Scene& scene) {
  const Ref<Object> area = scene.Create("Draw Area");
  area->Create("BL", {-kPaneHalfWidth, kPaneBottom, 0});
  area->Create("TR", {kPaneHalfWidth, kArchCenter + kPaneHalfWidth, 0});
  return area;
}

void Build(Scene& scene) {
  const kit::StageParts stage = kit::FlatStage(scene, kit::Backdrop::Lilac, kViewWidth);
  stage.camera->object()->SetPosition({kCameraStart, 0, -10});
  const Mirror mirror = AddMirror(scene);

  const Ref<Object> tool = scene.Create("Cleaner", kToolStart);
  tool->Add<BoxCollider>(Vec3(3.2f, 3.0f, 0.4f), Vec3(0.5f, -1.0f, 0));
  tool->Add<RigidBody2D>()->isKinematic = true;
  tool->Create("Reach")->Add<BoxCollider2D>(kReach)->isTrigger = true;

  const auto cleaner = tool->Add<kr_DragDrop2D>();
  cleaner->Bottel = AddBottle(tool);
  cleaner->wiper = AddWiper(tool);
  cleaner->startingPoint = tool->Create("Tip");
  cleaner->line = Band();
  cleaner->lineParent = mirror.nextObj;
  cleaner->lineDrawArea = AddArea(scene);
  cleaner->startWidth = cleaner->endWidth = kBand;
  cleaner->vacuumAudioSource = cleaner->Bottel->FindChild("VacumSound")->Get<AudioSource>();
  cleaner->vacuumAudioSource1 = cleaner->wiper->FindChild("VacumSound1")->Get<AudioSource>();

  const Ref<Object> hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -117}), "Clean the mirror", {.size = 44});
  const auto progress = tool->Add<kr_Completecheck>();
  progress->completeobj = mirror.grime;
  progress->completeobj.insert(progress->completeobj.end(), mirror.pieces.begin(), mirror.pieces.end());
  progress->nextObj = mirror.nextObj;
  progress->secondColliders = mirror.secondColliders;
  progress->bottel = cleaner->Bottel;
  progress->Wiprer = cleaner->wiper;
  progress->dust1 = mirror.grime;
  progress->dust2 = {mirror.cover};
  progress->CleanerBtn = kit::Pill(hud, "Skip", Place::BottomLeft({210, kit::kBannerHeight + 87}), "Skip", [progress] {
                           progress->nextStep();
                         })->object();
  progress->sparkle = kit::effects::Emitter(
      scene, "Sparkle", kit::effects::Glints({.color = kit::kYellow, .scale = 4.5f, .count = 40, .flat = true}),
      kMirror);
  progress->finished = kit::sound::Sparkle(2);

  kit::HintHand(hud, "Hand", Place::Center(),
                {.path = {{-420, 500}, {0, 1000}}, .seconds = 1.8f, .target = cleaner->startingPoint});
}

/// The whole mirror, half wiped, with the squeegee at the edge of the foam.
constexpr const char* kIconScript = R"(wait 2.2
tap "Skip"
wait 2.5
down 0 "Tip"
move 0 0.27,0.70 0.4
move 0 0.27,0.16 0.6
move 0 0.47,0.16 0.3
move 0 0.47,0.43 0.4)";

const Registration kMirrorClean({
    .scene = kMirrorScene,
    .title = "Mirror Clean",
    .categories = {Category::Satisfying, Category::Casual},
    .color = kit::kTeal,
    .build = Build,
    .icon = {.center = {0.5f, 0.418f}, .size = 1.12f, .wait = 0.3f, .script = kIconScript},
});

}  // namespace
}  // namespace dawdle::cleaning
