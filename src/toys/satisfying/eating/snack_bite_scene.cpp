// A snack on a plate, seen from above. Each tap bites a piece out of it; the buttons below send the plate away and
// bring it back with another snack. One world unit is 100 logical pixels.
#include "toys/satisfying/eating/eating.h"

namespace dawdle::eating {
namespace {

constexpr Vec3 kPlateHome{0, 0.7f, 0};
constexpr float kPlateWidth = 8.6f, kSnackWidth = 6.4f, kBiteWidth = 1.9f;
constexpr float kPlateSeconds = 0.8f;
constexpr int kSnackMask = 1, kShadowMask = 2, kEdgeMask = 3;
constexpr Vec3 kShadowShift{0.08f, -0.12f, 0};  ///< Away from the light, which comes from the upper left.
constexpr float kEdgeInset = 0.84f;             ///< How far in from a bite's outline the bitten edge ends.
constexpr float kRingReach = 15;                ///< Logical pixels round the chosen snack's card.

enum Order { kPlate, kBiteEdge, kSnackShadow, kSnack };

struct Snack {
  const char* name;
  AudioClip (*sound)(int, float);
  float pitch;
};

constexpr std::array kCrumbs{Color::Hex(0xE8A862), Color::Hex(0xD9A05A), Color::Hex(0xF2555F), Color::Hex(0xE9B877)};

constexpr std::array kSnacks{
    Snack{"donut", kit::sound::Squish, 1.4f},
    Snack{"cookie", kit::sound::Crunch, 1.1f},
    Snack{"watermelon", kit::sound::Squish, 1.9f},
    Snack{"toast", kit::sound::Crunch, 0.85f},
};

Sprite SnackArt(int snack) {
  return kit::Svg(fmt::format("snack_bite/{}.svg", kSnacks[snack].name), {.pixels = 640}).WithWidth(kSnackWidth);
}

/// What a snack looks like where it is bitten through: its crumb, flesh or bread.
Sprite InsideArt(int snack) {
  return kit::Svg(fmt::format("snack_bite/{}_inside.svg", kSnacks[snack].name), {.pixels = 640}).WithWidth(kSnackWidth);
}

constexpr float kBiteReach = 0.75f;  ///< Round a bite's middle, what its hole surely takes away.
constexpr float kEatenUp = 0.98f;    ///< The share of the snack that, bitten away, leaves a bare plate.

/// Crumbs that skid across the plate, seen from above: nothing pulls them down the screen, and they soon stop.
ParticleSettings PlateCrumbs(Color color, int count) {
  ParticleSettings crumbs = kit::effects::Crumbs({.color = color, .scale = 2, .count = count, .flat = true});
  crumbs.gravity = {};
  crumbs.drag = 4;
  crumbs.speed = {1, 3.2f};
  crumbs.spread = {0, 180};
  return crumbs;
}

/// Crumbs fly from a fresh bite, in the colour of the snack. Near the rim they fly inwards, to stay on the plate.
class BiteCrumbs : public Component {
 public:
  Color color;
  Ref<Object> plate;

 private:
  void OnStart() override {
    ParticleSettings crumbs = PlateCrumbs(color, 16);
    const Vec3 at = object()->position(), inwards = plate ? plate->position() - at : Vec3();
    Vec3 up = kUp;
    if (Length(Vec2(inwards)) > 2.2f) {
      up = Normalized(Vec3(Vec2(inwards), 0));
      crumbs.spread = {0, 75};
    }
    kit::effects::Burst(at, crumbs, up);
  }
};

/// Once the snack is all but bitten away, leaves a few crumbs lying on the bare plate and a sparkle over it; they go
/// with the plate, and the next snack comes without them.
class EatenUp : public Component {
 public:
  Ref<Eating> eating;
  Ref<Object> snack;
  Ref<ParticleSystem> leftovers;  ///< On the plate, moving with it.

  /// The share of the snack's picture that the bites have taken.
  float Eaten() const {
    const Sprite sprite = eating->eatingObjectRenderer->sprite;
    if (!sprite) return 0;
    std::vector<Vec2> bites;
    for (const Ref<Object>& bite : eating->cutOutParent->children())
      bites.push_back(Vec2(snack->ToLocal(bite->position())));
    constexpr int kSteps = 40;
    int solid = 0, gone = 0;
    for (int row = 0; row < kSteps; ++row) {
      for (int column = 0; column < kSteps; ++column) {
        const Vec2 uv((column + 0.5f) / kSteps, (row + 0.5f) / kSteps);
        if (sprite.texture->Sample(sprite.region.min + uv * sprite.region.size()).a < 0.5f) continue;
        const Vec2 point = (uv - sprite.pivot) * sprite.size();
        ++solid;
        gone += std::ranges::any_of(bites, [&](Vec2 bite) { return Distance(bite, point) < kBiteReach; });
      }
    }
    return solid ? static_cast<float>(gone) / solid : 0;
  }

 private:
  void OnLateUpdate() override {
    const int bites = eating->bites();
    if (bites == _bites) return;
    if (bites < _bites) {
      leftovers->Clear();
      _finished = false;
    }
    _bites = bites;
    if (_finished || bites == 0 || Eaten() < kEatenUp) return;
    _finished = true;
    leftovers->settings.colors = kit::effects::Crumbs({.color = kCrumbs[eating->current()]}).colors;
    leftovers->Play();
    kit::effects::Burst(leftovers->object()->position(),
                        kit::effects::Glints({.color = kit::kYellow, .scale = 3, .count = 14, .flat = true}));
  }

  int _bites = 0;
  bool _finished = false;
};

/// Keeps the snack's shadow and bitten edge drawn from the snack on the plate, whichever it is.
class SnackLayers : public Component {
 public:
  Ref<Eating> eating;
  Ref<SpriteRenderer> shadow, edge;

 private:
  void OnLateUpdate() override {
    if (shown == eating->current()) return;
    shown = eating->current();
    shadow->sprite = eating->eatingObjectRenderer->sprite;
    edge->sprite = InsideArt(shown);
  }
  int shown = -1;
};

Template Bite(const Ref<Eating>& eating, const Ref<Object>& plate) {
  return [eating, plate](Parent parent) {
    const auto bite = parent.Create("Bite");
    const auto crumbs = bite->Add<BiteCrumbs>();
    crumbs->color = kCrumbs[eating ? eating->current() : 0];
    crumbs->plate = plate;
    const Sprite shape = kit::Svg("snack_bite/bite.svg", {.pixels = 190}).WithWidth(kBiteWidth);
    // The bite itself stands unturned where it is made; its three outlines turn together.
    const Vec3 turn{0, 0, Random::Float(0, 360)};
    auto outline = [&](const char* name, int group, Vec3 at, float scale) {
      const auto part = bite->Create(name);
      part->Add<SpriteMask>(shape)->maskGroup = group;
      part->SetLocalPosition(at);
      part->SetLocalEuler(turn);
      part->SetLocalScale(scale);
    };
    outline("Hole", kSnackMask, {}, 1);
    // The snack throws its shadow into the hole from the side towards the light: the hole moved with the shadow.
    outline("Lit Part", kShadowMask, kShadowShift, 1);
    // A band just inside the outline shows the bitten-through snack; the middle shows the plate.
    outline("Bitten Middle", kEdgeMask, {}, kEdgeInset);
    Tween::Scale(bite, 1, 0.12f).From(0.6f).Ease(Ease::OutBack);
    return bite;
  };
}

void Build(Scene& scene) {
  kit::FlatStage(scene, kit::Backdrop::Aqua);
  const auto plate = kit::Cutout(
      scene, "Plate", kit::Svg("snack_bite/plate.svg", {.pixels = 860}).WithWidth(kPlateWidth), kPlateHome, kPlate);
  Tween::LocalMove(plate, kPlateHome + Vec3(13, 0, 0), kPlateSeconds).Ease(Ease::InBack).Preset("Out");
  Tween::LocalMove(plate, kPlateHome, kPlateSeconds).Ease(Ease::OutBack).Preset("In");

  const auto food = kit::Cutout(plate, "Snack", SnackArt(0), {0, 0.15f, -0.1f}, kSnack);
  const auto renderer = food->Get<SpriteRenderer>();
  renderer->masking = Masking::Outside;
  renderer->maskGroup = kSnackMask;
  // Under the snack: its shadow on the plate, shown round its rim and inside the bites, and its inside, shown along
  // the edge of each bite.
  const auto shadow = kit::Cutout(food, "Snack Shadow", SnackArt(0), kShadowShift, kSnackShadow)->Get<SpriteRenderer>();
  shadow->color = Color(0.3f, 0.2f, 0.25f, 0.22f);
  shadow->masking = Masking::Outside;
  shadow->maskGroup = kShadowMask;
  const auto edge = kit::Cutout(food, "Bitten Edge", InsideArt(0), {}, kBiteEdge)->Get<SpriteRenderer>();
  edge->masking = Masking::Outside;
  edge->maskGroup = kEdgeMask;
  food->Add<BoxCollider>(Vec3(kSnackWidth * 0.9f, kSnackWidth * 0.8f, 0.2f));

  const auto eating = food->Add<Eating>();
  eating->eatSpriteCutOut = Bite(eating, plate);
  eating->audioSource = kit::Source(food);
  eating->eatingObjectRenderer = renderer;
  eating->platTweenAnimation = plate;
  eating->cutOutParent = food->Create("Bites");
  const auto layers = food->Add<SnackLayers>();
  layers->eating = eating;
  layers->shadow = shadow;
  layers->edge = edge;
  for (int snack = 0; snack < static_cast<int>(kSnacks.size()); ++snack) {
    eating->eatingObjectData.push_back(
        {.eatingObject = SnackArt(snack),
         .eatingObjectSound = kit::sound::Variants(kSnacks[snack].sound, 4, kSnacks[snack].pitch)});
  }
  ParticleSettings leftovers = PlateCrumbs(kCrumbs[0], 26);
  leftovers.local = true;
  leftovers.playOnEnable = false;
  leftovers.shape = ParticleSettings::Shape::Sphere;
  leftovers.extents = Vec3(1.9f);
  leftovers.speed = {0.2f, 1.2f};
  leftovers.spin = 0;
  leftovers.lifetime = 1e6f;
  leftovers.sizeOverLife = {};
  const auto finish = food->Add<EatenUp>();
  finish->eating = eating;
  finish->snack = food;
  finish->leftovers = kit::effects::Emitter(plate, "Leftover Crumbs", leftovers, {0, 0.15f, -0.2f});
  for (const Tween& out : Tween::Presets(plate, "Out")) out.OnComplete([eating] { eating->MovePlateInScene(); });

  const auto hud = kit::Hud(scene);
  const auto whoosh = kit::Source(plate, kit::sound::Whoosh(1), {.volume = 0.5f});
  std::vector<Ref<Object>> buttons;
  for (int snack = 0; snack < static_cast<int>(kSnacks.size()); ++snack) {
    const float x = (snack - 1.5f) * 220;
    const auto button = kit::PictureButton(hud, fmt::format("Snack {}", snack + 1), Place::Bottom({x, 460}, {180, 180}),
                                           SnackArt(snack));
    // The chosen snack's card is ringed, as in every row of choices.
    const Ref<Image> ring =
        kit::Plate(button, "Ring", Place::Fill(-kRingReach), kClear, button->Get<Image>()->radius + kRingReach);
    ring->border = 8;
    ring->borderColor = kit::kAccent;
    ring->object()->SetActive(snack == 0);
    buttons.push_back(button->object());
  }
  // The snack on the plate has the larger button. Its own button brings a fresh one.
  for (int snack = 0; snack < static_cast<int>(buttons.size()); ++snack) {
    buttons[snack]->Get<Button>()->onClick.Listen(eating, [eating, whoosh, buttons, snack] {
      if (!eating->readyToSwitch()) return;
      whoosh->Play();
      eating->SetCurrentEatItem(snack);
      for (const Ref<Object>& button : buttons) {
        Tween::Scale(button, button == buttons[snack] ? 1.12f : 1, 0.2f);
        button->FindChild("Ring")->SetActive(button == buttons[snack]);
      }
    });
  }
  buttons.front()->SetLocalScale(1.12f);
  kit::HintHand(hud, "Hint", Place::Center(), {.target = food});
}

const Registration kSnackBite({
    .scene = "SnackBite",
    .title = "Snack Bite",
    .categories = {Category::Satisfying},
    .color = kit::kPink,
    .build = Build,
    .icon = {.center = {0.5f, 0.46f}, .size = 0.8f, .script = "tap 0.74,0.4"},
});

}  // namespace
}  // namespace dawdle::eating
