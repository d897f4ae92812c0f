// A shelf of small toys: a row chooses one, which comes back on the next visit.
#include "toys/fidget/fx_activities/small_toys.h"

namespace dawdle::fx {
namespace {

struct ShelfToy {
  Template make;
  const char* emoji;
};
const std::array<ShelfToy, 4> kToys{{{RubberDuck, "🦆"}, {DeskBell, "🛎"}, {YoYo, "🪀"}, {RolyPoly, "🪆"}}};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter, .width = 3.8f, .target = {0, 1.5f, 0}, .pitch = 16});

  const auto shelf = scene.Create("Toy Shelf");
  const auto controller = shelf->Add<ToyActivityController>();
  std::vector<kit::Choice> choices;
  for (const ShelfToy& toy : kToys) {
    controller->toys.push_back(toy.make);
    choices.push_back({.picture = kit::Emoji(toy.emoji), .color = kit::kCream});
  }
  const int stored = Store::GetInt(ToyActivityController::kToyKey, 0, 0, kToys.size() - 1);
  kit::ChooserRow(
      kit::Hud(scene), "Toys", Place::Top({0, -305}), choices, [controller](int i) { controller->SelectToy(i); },
      stored);
  kit::HintHand(kit::Hud(scene, "Hint Canvas", kit::kHintOrder), "Hint", Place::Center({0, -60}),
                {.caption = "Tap the toy"});
}

const Registration kToyShelf({.scene = "ToyShelf",
                              .title = "Toy Shelf",
                              .categories = {Category::Casual, Category::Fidget},
                              .color = kit::kYellow,
                              .build = Build,
                              .icon = {.center = {0.49f, 0.55f}, .size = 0.95f}});

}  // namespace
}  // namespace dawdle::fx
