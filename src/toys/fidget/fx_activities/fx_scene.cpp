// Desk gadgets on a table: a row chooses one, a palette recolours it, and holding a part turns it.
#include "toys/fidget/fx_activities/gadgets.h"

namespace dawdle::fx {
namespace {

const std::vector<Color> kPalette = {kit::kSky,   kit::kCoral,          kit::kOrange, kit::kYellow,
                                     kit::kMint,  kit::kTeal,           kit::kViolet, kit::kPink,
                                     kit::kCream, Color::Hex(0x8C93AD), kit::kInk,    Color::Hex(0xB5E27C)};
const std::array kIcons = {"smart_toy", "emoji_objects", "flutter_dash", "public"};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky, .width = 3.7f, .target = {0, 2.15f, 0}, .pitch = 14});

  const auto shelf = scene.Create("Gadgets");
  // The chooser starts first, so that a gadget chosen on an earlier visit is not shown beside the first's palette.
  const auto handler = shelf->Add<Orvek_FXActivitiesModelHandler>();
  const auto play = shelf->Add<Playscene>();
  for (int i = 0; i < std::ssize(kGadgetNames); ++i) {
    const Gadget gadget = MakeGadget(i, shelf);
    gadget.root->SetActive(false);
    play->FxObjects.push_back(gadget.root);
    play->MainMaterials.push_back(gadget.body);
    handler->MainMaterials.push_back(gadget.body);
  }
  handler->playScene = play;

  const auto hud = kit::Hud(scene);
  std::vector<kit::Choice> gadgets;
  for (const char* icon : kIcons) gadgets.push_back({.color = kit::kCream, .icon = icon});
  // The colours scroll in a tray inset from the screen's edges, so that a dot cut at either end plainly goes on under
  // it.
  const Ref<Image> tray =
      kit::Plate(hud, "Palette Tray", Place::Top({0, -480}, {1060, 136}), kWhite.WithAlpha(0.55f), 68);
  tray->border = 4;
  tray->borderColor = kWhite.WithAlpha(0.9f);
  const auto palette = kit::ChooserRow(hud, "Palette", Place::Top({0, -480}, {1000, 136}), kit::Swatches(kPalette));
  kit::ChooserRow(hud, "Gadgets", Place::Top({0, -305}), gadgets, [handler, palette](int i) {
    handler->ModelActivator(i);
    // The ring goes to the colour that this gadget wears.
    const auto worn = std::ranges::find(kPalette, handler->MainMaterials.at(i)->color());
    palette->Select(worn == kPalette.end() ? -1 : static_cast<int>(worn - kPalette.begin()));
  });
  const auto recolour = palette->object()->Add<ColorChangeScript>();
  palette->onChosen.Listen(
      [recolour, palette](int i) { recolour->SelectColor(palette->buttons.at(i)->object()->Get<Image>()); });
  handler->colorChangeScript = recolour;

  // The caption lies below the gadget, clear of its body.
  kit::HintHand(hud, "Hint", Place::Center({30, 110}),
                {.gesture = kit::HintGesture::Hold,
                 .target = play->FxObjects[0]->FindChild("Robot Head"),
                 .caption = "Hold it to turn it",
                 .captionDrop = 790});
}

const Registration kFxActivities({.scene = "FXactivities",
                                  .title = "Desk Gadgets",
                                  .categories = {Category::Fidget, Category::Casual},
                                  .color = kit::kSky,
                                  .build = Build,
                                  .icon = {.center = {0.5f, 0.56f}, .size = 1.02f, .wait = 2.6f}});

}  // namespace
}  // namespace dawdle::fx
