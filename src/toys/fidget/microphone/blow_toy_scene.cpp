// An ice-cream kiosk with its shutter down. Blowing into the microphone lifts the shutter; one blow strong enough
// throws it open on an ice cream, with confetti, and the kiosk closes again for the next.
#include "toys/fidget/microphone/loudness.h"

namespace dawdle::microphone {
namespace {

namespace sdf = kit::sdf;

constexpr Vec2 kWindow{3.1f, 3.1f};
constexpr float kWindowY = 0.25f, kFront = -0.25f;
constexpr float kFirstSensitivity = 5;  ///< Where an ordinary blow, about 0.2 at the microphone, succeeds.

MeshPtr KioskMesh() {
  const kit::Outline window = kit::outline::Moved(kit::outline::RoundedRect(kWindow, 0.3f), {0, kWindowY});
  kit::Assembly kiosk;
  kiosk
      .Add(kit::Extrude(kit::outline::RoundedRect({4.3f, 5.3f}, 0.5f), 0.5f, {.bevel = 0.16f, .holes = {window}}),
           {.color = kit::kPink})
      // The counter under the window and the sign over it.
      .Add(kit::RoundedBox({3.8f, 0.32f, 1.1f}, 0.13f),
           {.at = {0, kWindowY - kWindow.y / 2 - 0.1f, -0.35f}, .color = kit::kCream})
      .Add(kit::RoundedBox({2.4f, 0.55f, 0.2f}, 0.12f), {.at = {0, 2.18f, kFront - 0.1f}, .color = kit::kCream});
  // A scalloped awning in two colours.
  const auto tongue = [](Vec2 p) {
    const float box = std::max(std::abs(p.x) - 0.3f, std::abs(p.y - 0.25f) - 0.35f);
    return std::min(box, Length(p - Vec2(0, -0.1f)) - 0.3f);
  };
  const MeshPtr stripe = kit::Extrude(kit::outline::Trace(tongue, {Vec2(-0.6f), Vec2(0.8f)}, 40).at(0), 0.16f,
                                      {.bevel = 0.06f, .detail = 0.7f});
  for (int i = 0; i < 7; ++i) {
    kiosk.Add(
        stripe,
        {.at = {-1.8f + i * 0.6f, 1.75f, -0.55f}, .turn = {-22, 0, 0}, .color = i % 2 ? kit::kCream : kit::kCoral});
  }
  return kiosk.Baked();
}

/// What the open window shows: a striped back wall with two shelves of tubs, cones and a jar of sprinkles, as a
/// kiosk keeps them.
MeshPtr KioskInsideMesh() {
  kit::Assembly inside;
  inside.Add(kit::RoundedBox({kWindow.x + 0.2f, kWindow.y + 0.2f, 0.2f}, 0.08f),
             {.at = {0, kWindowY, 0.55f}, .color = kit::kYellow.Lighter(0.7f)});
  for (int i = 0; i < 8; ++i) {
    if (i % 2) continue;
    inside.Add(
        kit::RoundedBox({kWindow.x / 8, kWindow.y, 0.04f}, 0.02f),
        {.at = {-kWindow.x / 2 + (i + 0.5f) * kWindow.x / 8, kWindowY, 0.44f}, .color = kit::kOrange.Lighter(0.72f)});
  }
  const Color tubs[] = {kit::kPink, kit::kMint, kit::kYellow, kit::kSky, kit::kViolet, kit::kCoral};
  int tub = 0;
  for (const float y : {0.8f, -0.45f}) {
    inside.Add(kit::RoundedBox({kWindow.x - 0.1f, 0.09f, 0.42f}, 0.04f),
               {.at = {0, y, 0.24f}, .color = kit::kBeech.Lighter(0.15f)});
    for (const float x : {-1.15f, -0.72f, 0.72f, 1.15f}) {
      const Color color = tubs[tub++ % std::size(tubs)];
      inside.Add(kit::Cylinder(0.19f, 0.26f, 0.05f, 0.5f), {.at = {x, y + 0.17f, 0.25f}, .color = kit::kCream})
          .Add(kit::Sphere(0.2f, 0.4f), {.at = {x, y + 0.34f, 0.25f}, .scale = Vec3(1, 0.75f, 1), .color = color});
    }
  }
  // A stack of cones upside down on the top shelf, and a jar of sprinkles on the lower one.
  for (int i = 0; i < 3; ++i) {
    inside.Add(kit::Cone(0.02f, 0.13f, 0.42f, 0.02f, 0.5f),
               {.at = {-0.36f, 1.07f + i * 0.07f, 0.25f}, .turn = {180, 0, 0}, .color = kit::kBeech});
  }
  inside.Add(kit::Cylinder(0.16f, 0.38f, 0.06f, 0.5f), {.at = {0.36f, -0.21f, 0.25f}, .color = kit::kSky.Lighter(0.6f)})
      .Add(kit::Cylinder(0.17f, 0.07f, 0.03f, 0.5f), {.at = {0.36f, 0.0f, 0.25f}, .color = kit::kCoral});
  return inside.Baked();
}

MeshPtr IceCreamMesh() {
  kit::Sculpt ice(kit::kPink);
  ice.Add(sdf::Capsule({0, -1.15f, 0}, {0, -0.05f, 0}, 0.06f, 0.5f), 0.02f, kit::kBeech)
      .Paint(sdf::Box({0, -0.6f, 0}, {2, 0.04f, 2}, 0), kit::kWalnut.Lighter(0.2f))
      .Paint(sdf::Box({0, -0.3f, 0}, {2, 0.04f, 2}, 0), kit::kWalnut.Lighter(0.2f))
      .Add(sdf::Sphere({0, 0.25f, 0}, 0.58f), 0.12f, kit::kPink)
      .Add(sdf::Ellipsoid({0.25f, 0.0f, -0.35f}, {0.14f, 0.3f, 0.14f}), 0.1f, kit::kPink)
      .Add(sdf::Sphere({0.05f, 0.9f, 0}, 0.48f), 0.1f, kit::kMint)
      .Add(sdf::Sphere({0.08f, 1.45f, -0.05f}, 0.15f), 0.03f, kit::kCoral);
  return kit::Assembly()
      .Add(ice.Build({.triangles = 5000}))
      .Add(kit::Tube({{0.08f, 1.55f, -0.05f}, {0.14f, 1.75f, 0}, {0.25f, 1.85f, 0.05f}}, 0.025f, {.smooth = true}),
           {.color = kit::kWalnut})
      .Build();
}

/// Lifts the bar along the shutter's foot with its edge.
class ShutterFoot : public Component {
 public:
  Ref<Image> shutter;
  float height = 0;  ///< Of the shutter, in logical pixels.

 private:
  void OnLateUpdate() override {
    Get<UiRect>()->SetAnchoredPosition(_rest + Vec2(0, (1 - shutter->fillAmount) * height));
  }
  void OnStart() override { _rest = Get<UiRect>()->anchoredPosition(); }

  Vec2 _rest;
};

/// The breath is heard as wind in the slats, and success as a cheer.
class BlowSounds : public Component {
 public:
  Ref<AudioLoudnessDetection> detector;
  Ref<FillValueFromMicrophone> toy;
  Ref<AudioSource> wind;

 private:
  void OnUpdate() override {
    // Only what the toy itself counts, so that the wind from the speaker cannot keep itself going through the
    // microphone.
    const float heard = toy->completed() ? 0 : detector->GetLoudnessFromMicrophone();
    const float raw = heard >= toy->threshold ? heard : 0;
    _breath = Lerp(_breath, raw, raw > _breath ? 0.3f : 0.08f);
    wind->volume = Clamp01(_breath * 3);
    wind->pitch = 0.8f + _breath;
    if (_breath > 0.02f) wind->PlayIfIdle();
    if (toy->completed() && !_cheered) {
      kit::PlaySound(kit::sound::Success(Random::Int(0, 3)));
      kit::PlaySound(kit::sound::Sparkle(), {.volume = 0.6f});
    }
    _cheered = toy->completed();
  }

  float _breath = 0;
  bool _cheered = false;
};

/// Springs into sight each time it is shown.
class PopIn : public Component {
  void OnEnable() override { Tween::Scale(object(), object()->localScale(), 0.45f).From(0.4f).Ease(Ease::OutBack); }
};

/// A cream sheet that comes and goes, and hides itself after.
class SheetFlash : public Component {
  void OnEnable() override {
    const auto sheet = Get<Image>();
    sheet->color.a = 0;
    Tween::Fade(sheet, 1, 0.3f).Ease(Ease::Linear);
    Tween::Fade(sheet, 0, 0.35f).Delay(0.35f).Ease(Ease::Linear).ThenHide();
  }
};

void Build(Scene& scene) {
  const auto stage = kit::Stage(scene, {.backdrop = kit::Backdrop::Sky,
                                        .width = 5.6f,
                                        .target = {0, -0.2f, 0},
                                        .pitch = -8,
                                        .ground = kit::Ground::Wall,
                                        .groundAt = 0.7f,
                                        .fieldOfView = 24});
  kit::Solid(scene, "Kiosk", kit::Cached("Ice cream kiosk", KioskMesh), kit::Plastic());
  // The inside glows a little, as under a lamp, so that it reads as lit behind the frame's shadow.
  Material inside = kit::Plastic();
  inside.emission = kit::kYellow.Lighter(0.6f).WithAlpha(0.18f);
  kit::Solid(scene, "Kiosk inside", kit::Cached("Ice cream kiosk inside", KioskInsideMesh), inside);
  const auto iceCream = kit::Solid(scene, "Ice cream", kit::Cached("Ice cream", IceCreamMesh), kit::Silicone(),
                                   {0, kWindowY - 0.1f, 0.1f}, {0, -20, 0}, Vec3(1.1f));
  iceCream->Add<PopIn>();
  iceCream->SetActive(false);

  const auto toy = scene.Create("Blow toy")->Add<FillValueFromMicrophone>();
  toy->iceCreamFbx = iceCream;
  toy->detector = toy->object()->Add<AudioLoudnessDetection>();
  toy->detector->sampleWindow = 1024;

  // The shutter covers the window exactly as the camera shows it.
  const auto hud = kit::Hud(scene);
  const Vec2 low(stage.camera->WorldToScreen({-kWindow.x / 2 - 0.05f, kWindowY - kWindow.y / 2 - 0.05f, kFront}));
  const Vec2 high(stage.camera->WorldToScreen({kWindow.x / 2 + 0.05f, kWindowY + kWindow.y / 2 + 0.05f, kFront}));
  const Vec2 size = high - low;
  const auto art = [&](const char* element) {
    return kit::Svg("blow_toy/shutter.svg", {.pixels = static_cast<int>(size.x), .element = element});
  };
  toy->shutter = kit::Picture(hud, "Shutter", Place::BottomLeft((low + high) / 2, size), art("slats"));
  toy->shutter->fill = FillMode::FromTop;
  const auto foot = kit::Picture(hud, "Shutter foot", Place::BottomLeft((low + high) / 2, size), art("foot"));
  foot->object()->Add<ShutterFoot>()->shutter = toy->shutter;
  foot->object()->Get<ShutterFoot>()->height = size.y * (536.f / 600);

  toy->confetti = kit::effects::ScreenConfettiWhenShown("Confetti");
  const auto flash =
      kit::Plate(kit::Hud(scene, "Transition canvas", kit::kHudOrder + 1), "Transition", Place::Fill(), kit::kCream);
  flash->object()->Add<SheetFlash>();
  flash->object()->SetActive(false);
  toy->uiTransition = flash->object();

  kit::Label(hud, "Caption", Place::Top({0, -260}),
             Microphone::HasDevice() ? "Blow to lift the shutter" : "Hold Space to blow", {.size = 52});
  const auto card = kit::Card(hud, "Sensitivity card", Place::Bottom({-185, 330}, {600, 200}));
  kit::Label(card, "Sensitivity label", Place::TopLeft({60, -42}), "Sensitivity",
             {.size = 40, .align = TextAlign::Left});
  toy->value =
      kit::Label(card, "Sensitivity", Place::TopRight({-60, -42}), "", {.size = 40, .align = TextAlign::Right});
  toy->slider = kit::SliderBar(card, "Slider", Place::Bottom({0, 62}, {480, 70}),
                               {.min = 0.2f, .max = 10, .value = kFirstSensitivity});
  toy->slider->onChanged.Listen([toy](float) { toy->OnValueChange(); });

  const auto sounds = toy->object()->Add<BlowSounds>();
  sounds->detector = toy->detector;
  sounds->toy = toy;
  sounds->wind = kit::Source(toy->object(), kit::sound::WindLoop(), {.loop = true});
}

const Registration kBlowToy({.scene = "BlowToy",
                             .title = "Blow the Shutter",
                             .categories = {Category::Casual},
                             .color = kit::kPink,
                             .build = Build,
                             .icon = {
                                 .center = {0.5f, 0.47f}, .size = 0.95f, .wait = 0.2f, .script = "mic 0.5\nwait 0.3"}});

}  // namespace
}  // namespace dawdle::microphone
