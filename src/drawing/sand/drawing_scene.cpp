// The beach to draw on, seen from above with the sea at the top. One world unit is 100 logical pixels.
#include "drawing/sand/drawing_tools.h"
#include "drawing/sand/relief.h"
#include "drawing/sand/sand_art.h"
#include "drawing/sand/sand_parts.h"
#include "drawing/sand/scene_flow.h"
#include "drawing/sand/sticker_views.h"

namespace dawdle::sand {
namespace {

// Heights of the wave's front in world units: it rests at 7.1 and runs down to -12.6, a way of
// 19.7. The wave's brush follows 4.2 behind, so at the turn it stands at -8.4, near the canvas's
// lower edge at -9.6.
constexpr float kShore = 7.1f, kWaveReach = -12.6f;
// Both are in the slider's units. Erasing multiplies them by ten, so the usual 7 erases at 70 and
// the largest at 140.
constexpr int kLargestBrush = 14, kUsualBrush = 7;

// Fills three parallel lists in the order of `Sands()`, so that one sand index fits all of them.
void AddSandLoader(Scene& scene) {
  const auto loader = scene.Create("SandLoader")->Add<SandLoaderScript>();
  for (const SandLook& sand : Sands()) {
    loader->brushSprite.push_back(sand.hollow);
    loader->brushEdge.push_back(sand.ridge);
    loader->sandBG.push_back(sand.surface);
  }
}

/// The square canvas covers the screen's height. It lies on its side, so that the wave's band runs across the screen.
Ref<PaintEngineSetup> AddPaintPanel(Ref<Object> area) {
  constexpr float kSide = 19.2f;
  // This must stay the first child of the area: the wave takes its engine from child 0 and treats
  // the later children as stickers to destroy. `PaintEngineSetup::Find` depends on the names of
  // both objects.
  const Ref<Object> panel = kit::Solid(area, "PaintPanel", kit::Quad(Vec2(kSide)), kit::Flat(), {}, {0, 0, 90});
  panel->Add<MeshCollider>();
  const auto engine = panel->Add<paint::Brushwork>();
  engine->tex = Texture::Create(kCanvasSide, kCanvasSide);
  engine->clearColor = {0, 0, 0, 0};
  // The manager is used as soon as it is found, so it has to be in the scene before the panel is
  // built.
  engine->paintingSound = Scene::Find<SoundManagerSand>()->sandPainting;

  // What is seen is not the flat paint but a lit copy of it.
  panel->Get<MeshRenderer>()->SetEnabled(false);
  const TexturePtr lit = Texture::Create(kCanvasSide, kCanvasSide);
  kit::WorldSprite(panel, "Strokes", {lit}, kSide, {}, kStrokesOrder);
  // Relights just the rectangle that changed. The panel is turned by 90 degrees, so the sun's
  // direction is turned back into the canvas's own axes: world up (0, 1) becomes (1, 0).
  // `engine->tex` is read at each upload instead of being captured, because `ResetTexture` hands
  // the engine another texture later.
  engine->uploaded.Listen([engine, lit](PixelRect changed) {
    LightStrokes(*engine->tex, changed, {kToSun.y, -kToSun.x}, *lit);
  });

  const auto setup = panel->Add<PaintEngineSetup>();
  setup->paintEngine = engine;
  setup->pencilTool = kit::Svg("sand/tools.svg", {.element = "Pencil"});
  setup->eraseTool = kit::Svg("sand/tools.svg", {.element = "Eraser"});
  return setup;
}

Ref<WaveManagerScript> AddWave(Scene& scene) {
  const Ref<Object> front = scene.Create("Wave", {0, kShore, 0});
  front->Add<RigidBody2D>()->isKinematic = true;
  const auto wave = front->Add<WaveManagerScript>();
  const Ref<Animator> sea = AddSea(front);

  wave->waveHolder = front->Create("WaveHolder");
  const auto edge = wave->waveHolder->Add<BoxCollider2D>(Vec2(14, 0.6f), Vec2(0, 0.6f));
  edge->isTrigger = edge->ignoreRays = true;
  const Ref<Object> crest = kit::Cutout(wave->waveHolder, "Crest", Crest(), {}, kCrestOrder);
  // Far enough behind the edge for the erasing to be hidden by deep water.
  wave->brushTransform = wave->waveHolder->Create("WaveBrush", {0, 4.2f, 0});

  // The front is deepest at 2 s and back at 3.35 s; halfway in, at 1 s, it stands at -2.75.
  // `WaveClear` stops erasing at 2.1 s and `GiveBack` waits 3.35 s, so a change of these times has
  // to be made there too. The last key returns to `kShore`, where the next wave starts.
  sea->State("WaterPlane", 3.35f)
      .Position(
          front,
          {{0, {0, kShore, 0}}, {2, {0, kWaveReach, 0}, Ease::InOutSine}, {3.35f, {0, kShore, 0}, Ease::InOutSine}})
      .Position(crest, {{0, {0, 5.5f, 0}}, {2, {0, 2, 0}}, {3.35f, {0, 6, 0}}})
      .Fade(crest, {{0, 0.9f}, {2.4f, 0.8f}, {3.1f, 0}})
      .Then("Lap");
  return wave;
}

void AddSizeSlider(Ref<Object> column, Ref<MenuManager> menus) {
  const auto card = kit::Card(column, "SizeCard", Place::Bottom({0, 580}, {110, 560}), kWhite, kFullyRound);
  kit::Plate(card, "Large", Place::Top({0, -54}, Vec2(44)), kit::kInk, kFullyRound);
  kit::Plate(card, "Small", Place::Bottom({0, 42}, Vec2(16)), kit::kInk, kFullyRound);
  const kit::SliderStyle style{.min = 1, .max = kLargestBrush, .value = 1, .direction = SlideDirection::Upwards};
  const auto slider = menus->slider = kit::SliderBar(card, "BrushSize", Place::Center({0, -12}, {100, 410}), style);
  // `UpdateBrushSize` takes no value but reads `menus->slider`, which is why that field is filled
  // before the slider can report a change.
  slider->onChanged.Listen(menus, &MenuManager::UpdateBrushSize);
  // The brush starts as a hairline. The slider shows what it is for by gliding up to a fingertip.
  Tween::Value(slider, 1, kUsualBrush, 0.2f, [slider](float size) { slider->SetValue(size); }).Delay(0.05f);
}

// Builds the two columns of buttons and the animator that slides them away. The left column is
// created first because `SetMenuButtonsActive` reaches the columns as children 0 and 1.
void AddMainMenu(Ref<MenuManager> menus, Ref<PaintEngineSetup> setup, Ref<WaveManagerScript> wave) {
  const Ref<Object> menu = kit::Panel(menus->object()->FindChild("Menus"), "MainMenu");
  setup->mainMenu = wave->mainMenu = menu;
  const Ref<Object> left = kit::Panel(menu, "LeftButtonsHolder", Place::BottomLeft({95, 700}, {150, 1000}));
  const Ref<Object> right = kit::Panel(menu, "RightButtonsHolder", Place::BottomRight({-95, 700}, {150, 1000}));
  // Rows count from the bottom: 0, 1 and 2 lie at heights 225, 381 and 537.
  const auto slot = [](int row) { return Place::Bottom({0, 225 + 156 * row}, Vec2(132)); };
  const auto tool = [&](const char* name, int row, Sprite picture, kit::ClickAction onClick) {
    const Ref<Object> button = kit::Card(right, name, slot(row), kWhite, kFullyRound)->object();
    // The icon has to be the button's first child, since `ToggleClearDraw` swaps the sprite of
    // child 0.
    kit::Picture(button, "Icon", Place::Fill(16), picture);
    kit::Clickable(button, std::move(onClick));
  };

  tool("ButtonWave", 0, kit::Svg("sand/tools.svg", {.element = "Wave"}), [wave] { wave->WaveClear(); });
  // Created second although it sits in the top row: `PaintEngineSetup::OnStart` finds this button
  // as child 1 of the right column. The row sets only where it is seen.
  tool("ButtonDrawClear", 2, setup->pencilTool, [setup] { setup->ToggleClearDraw(); });
  tool("ButtonStickers", 1, StickerArt(1, 0), [menus] {
    // `itemSelectMenu` is read at the click, so it may be filled after this button is made.
    menus->ShowMenu(menus->itemSelectMenu);
    menus->PanelShownState(true);
  });
  kit::RoundButton(left, "ButtonBack", Place::Bottom({0, 69}), "arrow_back", [menus] {
    menus->ShowPopUpDialog("Choose another sand?", "This picture will be left to the tide.");
  });
  kit::RoundButton(left, "ButtonHelp", Place::Bottom({0, 215}), "help_outline", [menus] {
    menus->ShowPopUpMessage("Draw in the sand",
                            "The slider sets how wide you draw.\nThe pencil turns into an eraser.\n"
                            "The starfish brings beach finds.\nThe wave washes it all away.");
  });
  AddSizeSlider(left, menus);

  // Each state is a pose with a single key, taken from where the columns stand now, so they must
  // be in their final places by this point. "Away" moves them 220 outwards, more than their width
  // of 150.
  const auto animator = menu->Add<Animator>();
  for (const auto& [state, away] : {std::pair("Shown", 0.f), std::pair("Away", 220.f)}) {
    animator->State(state, 0.25f)
        .Position(left, {{0, left->localPosition() - Vec3(away, 0, 0)}})
        .Position(right, {{0, right->localPosition() + Vec3(away, 0, 0)}});
  }
  animator->SetFlag("MenuShown", true);
  animator->OnFlag("MenuShown", "Shown", "Away", 0.25f);
}

// The order matters: the panel needs the sound manager, the main menu needs the setup, the wave
// and the canvas's "Menus" object, and the menus get the paint area before stickers are added.
void Build(Scene& scene) {
  AddBeach(scene, GlobalVariables::SandIndex);
  AddSandLoader(scene);
  const Ref<Object> area = scene.Create("PaintArea");
  const Ref<PaintEngineSetup> setup = AddPaintPanel(area);
  const Ref<WaveManagerScript> wave = AddWave(scene);

  const Ref<MenuManager> menus = AddCanvas(scene);
  menus->paintArea = wave->paintArea = area;
  // This is the panel object, not the component; `MenuManager` gets the `Brushwork` from it
  // whenever a popup turns drawing off or on.
  menus->paintEngine = setup->object();
  const kit::HintOptions stroke{.path = {{110, 130}, {220, 0}, {330, -130}, {440, 0}}, .seconds = 1.6f};
  kit::HintHand(menus->object()->FindChild("Menus"), "Hand", Place::Center({-220, 220}), stroke);
  AddMainMenu(menus, setup, wave);
  AddStickers(scene, menus);
  AddMessagePopUp(menus);
  AddDialogPopUp(menus, [menus] { menus->SetSandIndex(0); });
  AddClickSounds(menus->object(), menus);
  menus->After(0.1f, [] { SoundManagerSand::Instance->Play_GameplayMusic(); });
}

const InnerScene kDrawing({.scene = kDrawingScene, .activity = kEntryScene, .build = Build, .usesBackKey = true});

}  // namespace
}  // namespace dawdle::sand
