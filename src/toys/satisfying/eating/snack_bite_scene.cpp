// A snack on a plate, seen from above. Each tap bites a piece out of it; the buttons below send the plate away and
// bring it back with another snack. One world unit is 100 logical pixels.
#include "toys/satisfying/eating/eating.h"

namespace dawdle::eating {
namespace {

constexpr Vec3 kPlateHome{0, 0.7f, 0};
constexpr float kPlateWidth = 8.6f, kSnackWidth = 6.4f, kBiteWidth = 1.9f;
constexpr float kPlateSeconds = 0.8f;
constexpr int kSnackMask = 1;

enum Order { kPlate, kSnack };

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

/// Crumbs fly from a fresh bite, in the colour of the snack.
class BiteCrumbs : public Component {
 public:
  Color color;

 private:
  void OnStart() override {
    kit::effects::Burst(object()->position(), kit::effects::Crumbs({.color = color, .scale = 2, .flat = true}));
  }
};

Template Bite(const Ref<Eating>& eating) {
  return [eating](Parent parent) {
    const auto bite = parent.Create("Bite");
    bite->Add<BiteCrumbs>()->color = kCrumbs[eating ? eating->current() : 0];
    const auto mask = bite->Add<SpriteMask>(kit::Svg("snack_bite/bite.svg", {.pixels = 190}).WithWidth(kBiteWidth));
    mask->maskGroup = kSnackMask;
    bite->SetLocalEuler({0, 0, Random::Float(0, 360)});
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
  food->Add<BoxCollider>(Vec3(kSnackWidth * 0.9f, kSnackWidth * 0.8f, 0.2f));

  const auto eating = food->Add<Eating>();
  eating->eatSpriteCutOut = Bite(eating);
  eating->audioSource = kit::Source(food);
  eating->eatingObjectRenderer = renderer;
  eating->platTweenAnimation = plate;
  eating->cutOutParent = food->Create("Bites");
  for (int snack = 0; snack < static_cast<int>(kSnacks.size()); ++snack) {
    eating->eatingObjectData.push_back(
        {.eatingObject = SnackArt(snack),
         .eatingObjectSound = kit::sound::Variants(kSnacks[snack].sound, 4, kSnacks[snack].pitch)});
  }
  for (const Tween& out : Tween::Presets(plate, "Out")) out.OnComplete([eating] { eating->MovePlateInScene(); });

  const auto hud = kit::Hud(scene);
  const auto whoosh = kit::Source(plate, kit::sound::Whoosh(1), {.volume = 0.5f});
  std::vector<Ref<Object>> buttons;
  for (int snack = 0; snack < static_cast<int>(kSnacks.size()); ++snack) {
    const float x = (snack - 1.5f) * 220;
    buttons.push_back(kit::PictureButton(hud, fmt::format("Snack {}", snack + 1), Place::Bottom({x, 440}, {180, 180}),
                                         SnackArt(snack))
                          ->object());
  }
  // The snack on the plate has the larger button. Its own button brings a fresh one.
  for (int snack = 0; snack < static_cast<int>(buttons.size()); ++snack) {
    buttons[snack]->Get<Button>()->onClick.Listen(eating, [eating, whoosh, buttons, snack] {
      if (!eating->readyToSwitch()) return;
      whoosh->Play();
      eating->SetCurrentEatItem(snack);
      for (const Ref<Object>& button : buttons) Tween::Scale(button, button == buttons[snack] ? 1.12f : 1, 0.2f);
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
