/*
 * Assembles the objects that the sand scenes share: stage, sounds, sea, canvas and popups.
 * AddBeach comes before AddCanvas, because the canvas fades by the transition object that AddBeach
 * makes sure exists. AddCanvas in turn creates the parent under which the popups are hung. Popups
 * go through MakePanel, whose animator opens and closes them by the flag "IsOpen". Names and child
 * positions set here matter, since other code finds the padlock, the cover and the menus by them.
 */
#include "drawing/sand/sand_parts.h"

#include "drawing/sand/sand_art.h"
#include "drawing/sand/scene_flow.h"
#include "services/settings.h"

namespace dawdle::sand {
namespace {

// The screen in world units. The dissolve shader spells out the height 19.2 again, so the two have
// to change together.
constexpr Vec2 kView{10.8f, 19.2f};

/// Pale sand blows in from the top, grain by grain, in drifts.
constexpr const char* kDissolve = R"(
uniform float _Cutoff;
vec4 Surface(vec4 color) {
  vec2 cell = fract(floor(vUv * vec2(360.0, 640.0)) * vec2(0.1031, 0.1137));
  cell += dot(cell, cell.yx + 31.32);
  float grain = fract((cell.x + cell.y) * cell.x);
  float drift = 0.5 + 0.5 * sin(vLocal.x * 0.9 + vLocal.y * 0.5);
  float height = vLocal.y / 19.2 + 0.5;
  float here = step(_Cutoff, 0.001 + 0.998 * (0.56 * height + 0.08 * drift + 0.36 * grain));
  return vec4(mix(color.rgb, vec3(1.0, 0.98, 0.94), 0.55), here);
})";

// Keeps 50 texture pixels to a world unit, as the sea has. A 512 pixel tile thus repeats about
// 1.05 times across and 1.875 times down the screen.
Material SandMaterial(int sand) {
  Material material = kit::Flat().WithTexture(Sands().at(sand).surface.texture);
  material.textureScale = kView * 50 / material.texture->size();
  return material;
}

/// A mesh that fills the screen has no outline to smooth, and saying so spares the whole picture its multisampling.
class ScreenFiller : public MeshRenderer {
 public:
  explicit ScreenFiller(Material material) : MeshRenderer(kit::Quad(kView), std::move(material)) {}

 private:
  // Only the items that the base class has just appended are changed. Those before `first` were
  // there already and keep their own setting.
  void Collect(const Camera& camera, std::vector<DrawItem>& items) override {
    const size_t first = items.size();
    MeshRenderer::Collect(camera, items);
    for (DrawItem& item : std::span(items).subspan(first)) item.smoothEdges = false;
  }
};

// GlobalVariables outlives its scene, so finding it means an earlier scene has been here. That one
// test stands for the cover as well, so both have to be created together.
void AddKeptObjects(Scene& scene) {
  if (Scene::Find<GlobalVariables>()) return;
  scene.Create("GlobalVariables")->Add<GlobalVariables>();

  static const ShaderPtr shader = Shader::Create(kDissolve);
  Material material = SandMaterial(0).WithBlend(Blend::Alpha).WithShader(shader);
  // The shader's heights run from 0.001 to below 1, so a cutoff of 1 hides all the grains and 0
  // shows them all. Lowering it brings the cover in.
  material.Set("_Cutoff", 1.f);
  const Ref<Object> holder = scene.Create("TransScreenHolder");
  // Has to stay the holder's first child, because FadesUnderCover reads child 0 to learn whether
  // the cover is up.
  const Ref<Object> cover = holder->Create("TransScreen", {0, 0, -5});
  cover->Add<ScreenFiller>(material)->sortingOrder = 10000;
  cover->SetActive(false);
  holder->Add<TransitionScreenScript>();
}

/// Makes the looping hiss follow the finger's speed, and ends it when the finger lifts.
class Hiss : public Component {
  // Steers a source that something else starts. A pointer movement of 0.5 gives a speed of 5, a
  // wanted volume of 0.5 and, once that is reached, a pitch of 1. The square root keeps slow
  // strokes audible.
  void OnUpdate() override {
    const Ref<AudioSource> source = Get<AudioSource>();
    const float speed = Input::PointerHeld() ? 10 * Length(Vec2(Input::MouseX(), Input::MouseY())) : 0;
    const float wanted = source->isPlaying() ? std::sqrt(Clamp01(speed / 20)) : 0;
    // At 9 a second, a full swing from silence takes a ninth of a second, which hides jumps in the
    // finger's speed.
    source->volume = MoveTowards(source->volume, wanted, 9 * Time::Delta());
    source->pitch = 0.85f + 0.3f * source->volume;
    // A finger that rests leaves the loop running in silence, so the hiss can return when it moves
    // on. Only lifting it ends the loop, and not before the volume has reached 0.
    if (source->volume == 0 && !Input::PointerHeld()) source->Stop();
  }
};

void AddSounds(Scene& scene) {
  namespace sound = kit::sound;
  const Ref<Object> holder = scene.Create("SoundManager");
  const auto sounds = holder->Add<SoundManagerSand>();
  // Zero means on for both flags, as the tests in SoundManagerSand show.
  sounds->musicOn = sounds->soundOn = 0;
  sounds->buttonClick = kit::Source(holder, "ButtonClick", sound::Tap(), {.volume = 0.6f});
  sounds->gameplayMusic =
      kit::Source(holder, "Music", sound::Music(sound::Mood::Calm), {.volume = 0.55f, .loop = true});
  sounds->waveSound = kit::Source(holder, "WaveSound", sound::Wave());
  // Starts silent, since Hiss raises the volume from the finger's speed.
  sounds->sandPainting = kit::Source(holder, "SandPainting", sound::SandLoop(), {.volume = 0, .loop = true});
  sounds->sandPainting->object()->Add<Hiss>();
}

/// Canvases are drawn over the cover, so this fades one away as the cover arrives.
class FadesUnderCover : public Component {
  // Sets the alpha at once, so that a canvas enabled under the cover does not flash at full
  // strength before its first late update.
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    if (!_transition) _transition = TransitionScreenScript::Find();
    const bool covered = _transition->object()->child(0)->active();
    // The canvas is gone at a cutoff of 0.3 and whole at 0.9. At 0.6 the alpha is 0.5, which the
    // next line already counts as too faint to take taps.
    Get<CanvasGroup>()->alpha = covered ? SmoothStep(0.3f, 0.9f, TransitionScreenScript::cutoff) : 1;
    Get<CanvasGroup>()->interactable = Get<CanvasGroup>()->alpha > 0.5f;
  }

  Ref<TransitionScreenScript> _transition;
};

// Handles to the parts that callers fill in. The panel is what gets opened and closed, while the
// body is the card itself.
struct PopUp {
  Ref<Object> panel, body, content, buttons;
};

// Builds the frame common to the popups and leaves it hidden. The content and button strips come
// back for the caller to fill.
PopUp AddPopUp(Ref<MenuManager> menus, std::string name, std::string title, std::string text, float height) {
  const Ref<Object> panel = kit::Panel(menus->popups, std::move(name));
  panel->SetActive(false);
  // The dimmer hangs on the panel and not on the holder, so it fades with the popup but does not
  // shrink with the card.
  kit::Dimmer(panel);
  const Ref<Object> holder = kit::Panel(panel, "AnimationHolder");
  const Ref<Object> body = kit::Card(holder, "Body", Place::Center({}, {860, height}), kWhite, 72)->object();

  const Ref<Object> header = kit::Panel(body, "HeaderHolder", Place::TopStrip(0, 300));
  kit::Picture(header, "Shell", Place::Top({-170, -85}, Vec2(150)), StickerArt(0, 0))
      ->object()
      ->SetLocalEuler({0, 0, 18});
  kit::Picture(header, "Spiral", Place::Top({170, -85}, Vec2(140)), StickerArt(0, 1));
  kit::Picture(header, "Starfish", Place::Top({0, -40}, Vec2(250)), StickerArt(1, 0));
  kit::Plate(header, "Rule", Place::Bottom({0, 8}, {120, 8}), kit::kYellow, kFullyRound);
  kit::Label(header, "TextHeader", Place::Bottom({0, 75}, {780, 90}), std::move(title), {.size = kit::kTitleText});

  const Ref<Object> content = kit::Panel(body, "ContentHolder", Place::Fill(60, 320, 60, 220));
  kit::Label(kit::Panel(content, "TextBG"), "TextMessage", Place::Fill(), std::move(text),
             {.size = kit::kBodyText, .color = kit::kMutedInk})
      ->valign = TextVAlign::Top;
  MakePanel(panel, holder);
  return {panel, body, content, kit::Panel(body, "ButtonsHolder", Place::BottomStrip(56, 126))};
}

}  // namespace

// The stage takes its margin colour from one grain of the chosen sand. The cover from
// AddKeptObjects uses sand 0 whatever is passed here.
void AddBeach(Scene& scene, int sand) {
  const Color margin = Sands().at(sand).surface.texture->GetPixel(0, 0);
  kit::FlatStage(scene, {margin, margin});
  AddSounds(scene);
  AddKeptObjects(scene);
  scene.Create("BackgroundPlane", {0, 0, 1})->Add<ScreenFiller>(SandMaterial(sand));
}

Ref<Animator> AddSea(Parent parent) {
  const Ref<Object> sea = kit::Cutout(parent, "WaterPlane", Sea(), {}, kSeaOrder);
  const auto animator = sea->Add<Animator>();
  // Both sines finish whole turns as t goes from 0 to 1, so the loop closes without a jump. The
  // sea is 11.6 wide on a view of 10.8, which leaves 0.4 at either side for a sway of 0.25.
  animator
      ->State("Lap", 7,
              [sea](float t) {
                sea->SetLocalPosition({0.25f * std::sin(t * kTau), 0.14f * std::sin(2 * t * kTau), 0});
              })
      .Loop();
  animator->SetDefault("Lap");
  return animator;
}

Ref<MenuManager> AddCanvas(Scene& scene) {
  const Ref<Object> canvas = kit::Hud(scene);
  // The group has to come before FadesUnderCover, which reads it as soon as it is enabled.
  canvas->Add<CanvasGroup>();
  canvas->Add<FadesUnderCover>();
  const auto menus = canvas->Add<MenuManager>();
  // The name is part of the paths by which GlobalVariables finds the sand and sticker buttons.
  kit::Panel(canvas, "Menus");
  menus->popups = kit::Panel(canvas, "PopUps");
  return menus;
}

// The fade works on the panel and the scaling on the holder, so whatever lies outside the holder
// keeps its size. Closing takes input away while the panel is still visible, so a second tap
// cannot land on it, and opening gives it back. The holder is gone after 0.35 of the 0.9 seconds.
void MakePanel(Ref<Object> panel, Ref<Object> holder) {
  const auto group = panel->Add<CanvasGroup>();
  const auto animator = panel->Add<Animator>();
  animator->State("Open", 0.3f, [group](float) { group->interactable = true; })
      .Fade(group, {{0, 0}, {0.2f, 1}})
      .Size(holder, {{0, 0.85f}, {0.3f, 1, Ease::OutBack}});
  animator->State("Close", 0.9f, [group](float) { group->interactable = false; })
      .Fade(group, {{0, 1}, {0.9f, 0, Ease::InOutSine}})
      .Size(holder, {{0, 1}, {0.35f, 0, Ease::InBack}});
  animator->OnFlag("IsOpen", "Open", "Close");
  panel->Add<MenuSand>();
}

void AddPadlock(Ref<Object> item) {
  const Ref<Object> padlock = kit::Plate(item, "Lock", Place::Fill(), kit::kDimmer, 40)->object();
  kit::Symbol(padlock, "Padlock", Place::Center(), "lock", 80, kWhite);
  padlock->Add<LockButtonScript>();
  // Locking code switches child 0 on and off, so the padlock moves in front of children the item
  // already has. It starts hidden, which leaves the item looking unlocked.
  padlock->SetSiblingIndex(0);
  padlock->SetActive(false);
}

// Reaches only the buttons that exist when it is called, so it belongs after the menus and popups
// under `root` have been built.
void AddClickSounds(Ref<Object> root, Ref<MenuManager> menus) {
  kit::SilenceTaps(root);
  for (const Ref<Button>& button : root->GetAllInChildren<Button>(true)) {
    button->onClick.Listen(menus, &MenuManager::ButtonClickSound);
  }
}

void AddRatePopUp(Ref<MenuManager> menus) {
  const PopUp popup = AddPopUp(menus, "PopUpRate", "Enjoying the beach?", "Tap a star to rate Dawdle.", 770);
  const auto rate = popup.panel->Add<Rate>();
  rate->rateUrlAndroid = Settings::Current().links.storePage;

  const Sprite star = kit::IconSprite(Icon("star"), 160);
  const Ref<Object> stars = kit::Panel(popup.content, "StarsHolder", Place::BottomStrip(10, 140));
  // The offsets run -288, -144, 0, 144, 288, which centres the row on the third star.
  for (int i = 1; i <= 5; ++i) {
    const auto empty =
        kit::Picture(stars, fmt::format("StarBG{}", i), Place::Center({(i - 3) * 144, 0}, Vec2(140)), star);
    empty->color = kit::kTrack;
    const auto lit = kit::Picture(empty, fmt::format("Star{}", i), Place::Fill(), star);
    lit->color = kit::kYellow;
    // Only the picture is switched off, so the yellow star stays in place over its grey one until
    // it is enabled. The tap goes to the grey star's object, which passes on its number from 1 to
    // 5.
    lit->SetEnabled(false);
    kit::Clickable(empty->object(), [rate, i] { rate->RateClicked(i); });
  }
  kit::Pill(popup.buttons, "ButtonNoThanks", Place::Center({}, {480, 126}), "No, thanks", [rate] { rate->NoThanks(); },
            {.color = kit::kTrack});
  kit::RoundButton(popup.body, "ButtonExit", Place::TopRight({-80, -80}), "close",
                   [rate] { rate->HideRateMenu(rate->object()); });
}

void AddMessagePopUp(Ref<MenuManager> menus) {
  const PopUp popup = AddPopUp(menus, "PopUpMessage", "", "", 800);
  // The lambda copies the handles, because `popup` itself ends with this function.
  kit::Pill(popup.buttons, "ButtonOk", Place::Center({}, {480, 126}), "OK",
            [menus, popup] { menus->ClosePopUpMenu(popup.panel); }, {.color = kit::kAccent});
}

void AddDialogPopUp(Ref<MenuManager> menus, kit::ClickAction onYes) {
  const PopUp popup = AddPopUp(menus, "PopUpDialog", "", "", 640);
  const auto close = [menus, popup] { menus->ClosePopUpMenu(popup.panel); };
  // Two buttons 350 wide at -190 and 190 leave a gap of 30 between them.
  kit::Pill(popup.buttons, "ButtonNo", Place::Center({-190, 0}, {350, 126}), "No", close, {.color = kit::kTrack});
  // Yes closes the dialog just as No does, and `onYes` is added as a further listener.
  kit::Pill(popup.buttons, "ButtonYes", Place::Center({190, 0}, {350, 126}), "Yes", close, {.color = kit::kAccent})
      ->onClick.Listen(std::move(onYes));
}

}  // namespace dawdle::sand
