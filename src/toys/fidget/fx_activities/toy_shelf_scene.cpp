// A shelf of small toys: a row chooses one, which comes back on the next visit.
#include "toys/fidget/fx_activities/small_toys.h"

namespace dawdle::fx {
namespace {

// Each chip is a flat drawing of its toy, in the model's own colours, on a 120-pixel square.
void DrawDuck(kit::Sketch& s) {
  // Shapes are painted in order, each over the last. Only the body casts a shadow, so none falls
  // between the parts of the duck.
  s.Ellipse({62, 78}, {38, 25}).Shadow(4, {0, 3}).Fill(kit::kYellow);
  s.Polygon({{90, 70}, {104, 52}, {100, 78}}).Fill(kit::kYellow);
  s.Circle({48, 46}, 21).Fill(kit::kYellow);
  s.Ellipse({24, 50}, {12, 6}).Fill(kit::kOrange);
  s.Circle({44, 40}, 4).Fill(kit::kInk);
  s.Ellipse({70, 76}, {18, 10}, -12).Fill(kit::kYellow.Darker(0.08f));
}

void DrawBell(kit::Sketch& s) {
  s.RoundedRect({60, 92}, {88, 16}, 7).Shadow(4, {0, 3}).Fill(Color::Hex(0x8A5A3C));
  s.Ellipse({60, 82}, {40, 6}).Fill(Color::Hex(0xF4D7A8));
  s.Polygon({{24, 80}, {28, 58}, {44, 42}, {60, 38}, {76, 42}, {92, 58}, {96, 80}})
      .Fill(kit::Shading::Radial({48, 52}, 50, {kit::kGold.Lighter(0.4f), kit::kGold}));
  s.RoundedRect({60, 33}, {8, 10}, 3).Fill(kit::kSteel);
  s.Ellipse({60, 27}, {11, 4}).Fill(kit::kSteel);
}

void DrawYoYo(kit::Sketch& s) {
  // The string goes first: it ends at 36, and the spool, whose top edge is at 70 - 38 = 32, covers
  // the end.
  s.Line({{60, 8}, {60, 36}}).Stroke(Color::Hex(0xB89B7A), 3);
  s.Circle({60, 12}, 6).Stroke(Color::Hex(0xB89B7A), 3);
  s.Circle({60, 70}, 38).Shadow(4, {0, 3}).Fill(kit::kCoral);
  s.Circle({60, 70}, 31).Stroke(kit::kCoral.Lighter(0.35f), 5);
  s.Circle({60, 70}, 20).Fill(kit::kCream);
  s.Circle({60, 70}, 9).Fill(kit::kYellow);
}

void DrawRolyPoly(kit::Sketch& s) {
  // The ears go under the head, which hides their inner parts; the cream patches must follow the
  // pink they lie on.
  s.Circle({36, 26}, 11).Fill(kit::kPink);
  s.Circle({84, 26}, 11).Fill(kit::kPink);
  s.Ellipse({60, 80}, {36, 32}).Shadow(4, {0, 3}).Fill(kit::kPink);
  s.Circle({60, 42}, 28).Fill(kit::kPink);
  s.Ellipse({60, 84}, {22, 22}).Fill(kit::kCream);
  s.Ellipse({60, 46}, {17, 14}).Fill(kit::kCream);
  s.Circle({52, 42}, 3.5f).Fill(kit::kInk);
  s.Circle({68, 42}, 3.5f).Fill(kit::kInk);
  s.Circle({60, 50}, 3.5f).Fill(kit::kCoral);
}

// Keeps a toy's builder, name and picture together, so that one index stands for all three.
struct ShelfToy {
  Template make;
  const char* name;
  void (*draw)(kit::Sketch&);
};
// The stored choice is an index into this list, so reordering it makes a saved number bring back a
// different toy.
const std::array<ShelfToy, 4> kToys{{{RubberDuck, "duck", DrawDuck},
                                     {DeskBell, "bell", DrawBell},
                                     {YoYo, "yo-yo", DrawYoYo},
                                     {RolyPoly, "roly-poly", DrawRolyPoly}}};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter, .width = 3.8f, .target = {0, 1.5f, 0}, .pitch = 16});

  const auto shelf = scene.Create("Toy Shelf");
  const auto controller = shelf->Add<ToyActivityController>();
  std::vector<kit::Choice> choices;
  // One pass fills both lists, so chip i always belongs to toy i in the controller.
  for (const ShelfToy& toy : kToys) {
    controller->toys.push_back(toy.make);
    choices.push_back(
        {.picture = kit::Drawn(fmt::format("shelf chip {}", toy.name), {120, 120}, toy.draw), .color = kit::kCream});
  }
  // A first visit gets toy 0. The bounds, 0 to 3 here, follow the length of the list, so a number
  // saved for a longer one cannot point past its end.
  const int stored = Store::GetInt(ToyActivityController::kToyKey, 0, 0, kToys.size() - 1);
  // The row starts on the stored toy, and a choice goes to the controller as the same index.
  kit::ChooserRow(
      kit::Hud(scene), "Toys", Place::Top({0, -305}), choices, [controller](int i) { controller->SelectToy(i); },
      stored);
  kit::HintHand(kit::Hud(scene, "Hint Canvas", kit::kHintOrder), "Hint", Place::Center({0, -60}),
                {.caption = "Tap the toy"});
}

// Nothing here calls Build; it is handed over as a function, to be run when the scene is wanted.
const Registration kToyShelf({.scene = "ToyShelf",
                              .title = "Toy Shelf",
                              .categories = {Category::Casual, Category::Fidget},
                              .color = kit::kYellow,
                              .build = Build,
                              .icon = {.center = {0.49f, 0.55f}, .size = 0.95f}});

}  // namespace
}  // namespace dawdle::fx
