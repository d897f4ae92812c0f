// Three pop-it spinners lying on a table: a silicone sheet of bubbles round a metal bearing with a gold cap. Holding a
// finger down spins one, and the bubbles that pass under the finger pop. The coins that the pops earn are shown above.
#include "toys/fidget/pop_it/bubble.h"
#include "toys/fidget/pop_it/spinner_pop_it.h"

namespace dawdle::pop_it {
namespace {

constexpr float kSheet = 0.24f, kRimWidth = 0.11f, kRimThickness = 0.32f;
constexpr float kHubRadius = 0.42f;

struct Bubble {
  Vec2 at;  ///< On the sheet, seen from above: x right, y away.
  float radius;
  Color color;
};

struct SpinnerShape {
  const char* name;
  kit::Outline outline;  ///< Of the sheet, seen from above.
  std::vector<Bubble> bubbles;
  Color sheet;
  std::vector<Color> stripes;  ///< Bands across the sheet, from the far edge to the near one; none for plain.
};

/// The sheet with a hole for each bubble and the hub, in a plump rim.
MeshPtr BodyMesh(const SpinnerShape& shape) {
  std::vector<kit::Outline> holes = {kit::outline::Circle(kHubRadius - 0.04f, 24)};
  for (const Bubble& bubble : shape.bubbles) holes.push_back(BubbleHole(bubble.radius, bubble.at));
  const MeshPtr sheet = kit::Extrude(shape.outline, kSheet, {.bevel = 0, .holes = holes, .lying = true});
  const MeshPtr rim = kit::Extrude(kit::outline::Offset(shape.outline, kRimWidth), kRimThickness,
                                   {.bevel = kRimWidth * 0.48f, .holes = {shape.outline}, .lying = true});
  MeshPtr body = kit::Assembly().Add(sheet).Add(rim).Build();
  if (!shape.stripes.empty()) {
    float far = 0;
    for (const Vec2 point : shape.outline) far = std::max(far, std::abs(point.y));
    body = kit::Striped(body, kForward * (far + kRimWidth), kBack * (far + kRimWidth), shape.stripes);
  }
  return kit::Occluded(body, {.strength = 0.7f, .extraTriangles = 0.2f});
}

/// A steel bearing ring round a domed gold cap, standing proud of the sheet.
MeshPtr HubMesh() {
  return kit::Assembly()
      .Add(kit::Washer(kHubRadius + 0.02f, kHubRadius - 0.1f, kRimThickness + 0.04f, 0.04f), {.color = kit::kSteel})
      .Add(kit::Lathe({{0, -0.2f}, {kHubRadius - 0.1f, -0.2f}, {kHubRadius - 0.1f, 0.2f}, {0, 0.27f}},
                      {.round = 0.08f, .detail = 0.8f}),
           {.color = kit::kGold})
      .Build();
}

/// The three shapes. Every bubble is on the top face.
SpinnerShape Shape(int model) {
  SpinnerShape shape;
  if (model == 0) {
    // The classic three lobes, each its own colour, with a ring of six round one.
    shape.name = "Trefoil";
    shape.sheet = kit::kSky;
    const std::array colors = {kit::kCoral, kit::kYellow, kit::kMint};
    shape.outline = kit::outline::Trace(
        [](Vec2 p) {
          float d = Length(p) - 0.62f;
          for (int lobe = 0; lobe < 3; ++lobe)
            d = kit::SmoothMin(d, Distance(p, Polar(90 + 120 * lobe, 1.08f)) - 0.7f, 0.4f);
          return d;
        },
        {{-2, -2}, {2, 2}}, 120)[0];
    for (int lobe = 0; lobe < 3; ++lobe) {
      const Vec2 center = Polar(90 + 120 * lobe, 1.08f);
      shape.bubbles.push_back({center, 0.19f, colors[lobe]});
      for (int i = 0; i < 6; ++i) shape.bubbles.push_back({center + Polar(60 * i + 30, 0.42f), 0.18f, colors[lobe]});
    }
  } else if (model == 1) {
    // A flower: a scalloped disc with a rainbow ring of petals round six bigger bubbles.
    shape.name = "Flower";
    shape.sheet = kit::kViolet.Lighter(0.35f);
    shape.outline = kit::outline::Trace(
        [](Vec2 p) {
          float d = Length(p) - 1.38f;
          for (int i = 0; i < 12; ++i) d = kit::SmoothMin(d, Distance(p, Polar(30 * i, 1.38f)) - 0.25f, 0.12f);
          return d;
        },
        {{-2, -2}, {2, 2}}, 120)[0];
    for (int i = 0; i < 12; ++i) shape.bubbles.push_back({Polar(30 * i, 1.29f), 0.195f, kit::Rainbow(i)});
    for (int i = 0; i < 6; ++i) shape.bubbles.push_back({Polar(60 * i + 30, 0.82f), 0.235f, kit::Rainbow(2 * i + 1)});
  } else {
    // A honeycomb in rainbow bands: two rings of a hexagonal grid round the hub.
    shape.name = "Hexagon";
    shape.outline = kit::outline::Moved(kit::outline::Polygon(6, 1.66f, 0.3f), {}, 30);
    const std::vector<Color> bands = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint, kit::kSky};
    shape.stripes = bands;
    const float step = 0.62f;
    for (int q = -2; q <= 2; ++q) {
      for (int r = -2; r <= 2; ++r) {
        const int s = -q - r;
        if (std::abs(s) > 2 || (q == 0 && r == 0)) continue;
        const Vec2 at = Vec2(step * (q + r * 0.5f), step * r * 0.866f);
        shape.bubbles.push_back({at, 0.21f, bands[2 - r]});
      }
    }
  }
  return shape;
}

template <class Press, class Model, class Touch>
void Build(Scene& scene, int model) {
  kit::Stage(scene, {.backdrop = std::array{kit::Backdrop::Butter, kit::Backdrop::Mint, kit::Backdrop::Sky}[model],
                     // The flower is the smallest across, so it is seen from closer; the others sit lower.
                     .width = std::array{4.1f, 4.05f, 4.35f}[model],
                     .target = {0, 0, model == 1 ? 0.55f : 1.1f},
                     .pitch = 58});
  const SpinnerShape shape = Shape(model);

  const auto spinner =
      kit::Solid(scene, "Spinner", BodyMesh(shape), kit::Silicone(shape.stripes.empty() ? shape.sheet : kWhite),
                 {0, kRimThickness / 2, 0});
  kit::Solid(spinner, "Hub", kit::Cached("PopItSpinnerHub", HubMesh), kit::Plastic());
  const auto body = spinner->Add<RigidBody>(12.f);
  body->useGravity = false;
  body->freeze = Freeze::Position | Freeze::RotationX | Freeze::RotationZ;
  body->centerOfMass = Vec3(0);
  body->angularDrag = 0.8f;
  body->maxSpin = 8;
  // Under the bubbles, so that a ray that misses them stops here.
  spinner->Add<BoxCollider>(Vec3(3.4f, 0.02f, 3.4f), Vec3(0, -kSheet / 2, 0));
  const auto whirr = kit::Source(spinner, kit::sound::WhirrLoop());
  whirr->loop = true;
  whirr->volume = 0;

  const auto rules = scene.Create("Rules");
  const auto manager = rules->Add<Model>();
  for (int i = 0; i < static_cast<int>(shape.bubbles.size()); ++i) {
    const Bubble& spec = shape.bubbles[i];
    const auto bubble = kit::Solid(spinner, fmt::format("Bubble {}", i + 1), BubbleMesh(spec.radius),
                                   kit::Silicone(spec.color), {spec.at.x, kSheet / 2 + 0.001f, spec.at.y}, {90, 0, 0});
    bubble->tag = "Pop";
    bubble->Add<BoxCollider>(Vec3(2.3f * spec.radius, 2.3f * spec.radius, 0.01f), Vec3(0, 0, -0.12f));
    const auto press = bubble->Add<Press>();
    press->blendInComValue = 100;
    press->blendInSpeed = 0.08f;
    press->blendOutSpeed = 0.35f;
    press->nextGameObj = rules;
    press->OnBlendInnCompleted = "IncrementCounter";
    if constexpr (std::is_same_v<Press, BlendShapeManagerKorvel1>) {
      // This press has no release of its own: its model lets the bubble out through the first spinner's.
      bubble->Add<BlendShapeManagerKorvel>()->blendOutSpeed = press->blendOutSpeed;
    }
    bubble->Add<SpinnerFidget>();
    manager->firstSide.push_back(bubble);
  }
  // Nothing turns the spinner over, so both faces are the top one, and every round lets all of it out.
  manager->secondSide = manager->firstSide;
  manager->totalBubbleCount = shape.bubbles.size();
  manager->rotateAudio = whirr;

  const auto touch = rules->Add<Touch>();
  touch->spiner = spinner;
  touch->singletouch = true;
  AddSoundManager<SoundManagerFidget_9Korvel>(scene)->popSound = kit::sound::Variants(kit::sound::Pop, 6);
  AddSoundManager<SoundManagerFidget_9Korvel1>(scene, "SoundManager1")->popSound =
      kit::sound::Variants(kit::sound::Pop, 6, 1.1f);
  BuildWhole([&] {
    const auto dial = scene.Create("DialSounds")->Add<SoundManagerDialActivity>();
    dial->CreateSources();
    dial->popSound = kit::sound::Variants(kit::sound::Pop, 6, 0.9f);
  });

  // Every pop earns a coin, and the last pop of a round throws confetti and stars off the spinner with a chime.
  struct CoinPerPop : Component {
    Ref<SpinnerTouch> touch;
    Ref<AudioSource> cheer;
    int total = 0, popped = 0;
    void OnMessage(std::string_view message) override {
      if (message != "IncrementCounter") return;
      touch->AddCoin(touch->spiner->position());
      if (++popped < total) return;
      popped = 0;
      const Vec3 hub = touch->spiner->position() + Vec3(0, 0.3f, 0);
      kit::effects::Burst(hub, kit::effects::Confetti({.scale = 0.7f}));
      kit::effects::Burst(hub, kit::effects::Stars({.color = kWhite, .scale = 1.6f}));
      if (SoundOn()) cheer->Play();
    }
  };
  const auto coins = rules->Add<CoinPerPop>();
  coins->touch = touch;
  coins->total = static_cast<int>(shape.bubbles.size());
  coins->cheer = kit::Source(rules, kit::sound::Success(0), {.volume = 0.5f});

  const auto hud = kit::Hud(scene);
  kit::ScoreChip(hud, "TxtCoins", Place::Top({0, -290}), std::to_string(SpinnerTouch::Coins()),
                 {.picture = kit::art::Coin()});
  kit::HintHand(hud, "Hint", Place::Center(),
                {.gesture = kit::HintGesture::Hold,
                 .target = manager->firstSide[1],
                 .caption = "Hold to spin",
                 // Each caption goes below its board, clear of the bubbles, from where the hand points.
                 .captionDrop = std::array{780.f, 700.f, 600.f}.at(model)});
}

const IconShot kIcon{.center = {0.5f, 0.545f}, .size = 1.02f, .script = "down 0 0.5,0.4\nwait 0.6\nup 0"};
/// The two that sit lower in their frames.
const IconShot kLowIcon{.center = {0.5f, 0.61f}, .size = 1.02f, .script = "down 0 0.5,0.453\nwait 0.6\nup 0"};

const Registration kSpinnerPopIt1(
    {.scene = "SpinnerPopIt1",
     .title = "Pop Spinner",
     .categories = {Category::Fidget},
     .color = kit::kSky,
     .build = [](Scene& scene) { Build<BlendShapeManagerKorvel, ModelManagerKorvel, MultiTouchKorvel>(scene, 0); },
     .icon = kLowIcon});

const Registration kSpinnerPopIt2(
    {.scene = "SpinnerPopIt2",
     .title = "Flower Spinner",
     .categories = {Category::Fidget},
     .color = kit::kViolet,
     .build = [](Scene& scene) { Build<BlendShapeManagerKorvel1, ModelManagerKorvel1, MultiTouchKorvel1>(scene, 1); },
     .icon = kIcon});

const Registration kSpinnerPopIt3(
    {.scene = "SpinnerPopIt3",
     .title = "Hex Spinner",
     .categories = {Category::Fidget},
     .color = kit::kYellow,
     .build = [](Scene& scene) { Build<BlendShapeManagerKorvel2, ModelManagerKorvel2, MultiTouchKorvel2>(scene, 2); },
     .icon = kLowIcon});

}  // namespace
}  // namespace dawdle::pop_it
