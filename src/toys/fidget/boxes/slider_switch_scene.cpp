// A desk fan with a big slide switch. Slide it right and the blades light up yellow and whir; slide it back and it
// winds down. The switch is worked through a screen slider laid, unseen, over its track.
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr Vec3 kBase{2.9f, 0.8f, 1.7f};
constexpr float kTop = kBase.y;
/// The knob slides along its frame's y, which points to world -x: off at the left, on at the right.
constexpr Vec3 kTrack{0, kTop, -0.3f};
constexpr float kTravelMiddle = (ButtonOnOffActivity::kOnY + ButtonOnOffActivity::kOffY) / 2;
constexpr float kHub = 2.45f;
const Color kBladeOff = Color::Hex(0xDDE3EC), kBladeOn = Color::Hex(0xFFC93C);

/// The blades without their bevel or cap, for the faint trails that follow them.
MeshPtr TrailMesh() {
  const kit::Outline blade = kit::outline::Spline(
      {{0, 0.05f}, {0.22f, 0.25f}, {0.35f, 0.7f}, {0.22f, 1.05f}, {0, 1.1f}, {-0.18f, 0.8f}, {-0.1f, 0.3f}}, true, 3);
  return kit::Assembly().AddAround(4, kit::Extrude(blade, 0.02f, {.detail = 0.3f}), {}, kForward).Build();
}

MeshPtr RotorMesh() {
  const kit::Outline blade = kit::outline::Spline(
      {{0, 0.05f}, {0.22f, 0.25f}, {0.35f, 0.7f}, {0.22f, 1.05f}, {0, 1.1f}, {-0.18f, 0.8f}, {-0.1f, 0.3f}}, true, 5);
  return kit::Assembly()
      .AddAround(4, kit::Extrude(blade, 0.06f, {.bevel = 0.025f, .detail = 0.6f}), {}, kForward)
      .Add(kit::Placed(DomeCap(0.26f, 0.16f), {.turn = {-90, 0, 0}}), {.at = {0, 0, -0.04f}})
      .Build();
}

/// Faint copies of the blades trailing behind them, as the eye smears a fast fan; they fade as it slows.
class BladeBlur : public Component {
 public:
  std::vector<Ref<MeshRenderer>> trails;
  Ref<MeshRenderer> blades;

 private:
  static constexpr float kFullSpeed = 700;  ///< Degrees a second at which the blur is at its strongest.

  void OnLateUpdate() override {
    const float angle = object()->localEuler().z;
    const float speed = std::abs(DeltaAngle(_last, angle)) / std::max(Time::Delta(), 1e-4f);
    _last = angle;
    const float strength = Clamp01(speed / kFullSpeed);
    for (size_t i = 0; i < trails.size(); ++i) {
      trails[i]->SetEnabled(strength > 0.05f);
      trails[i]->material.color = blades->material.color.WithAlpha(strength * 0.42f / (1 + i));
    }
  }

  float _last = 0;
};

void AddFan(Ref<Object> base, ButtonOnOffActivity& rules) {
  kit::Solid(base, "Post", kit::Cylinder(0.1f, kHub - kTop + 0.1f, 0.04f), kit::Metal(), {0, (kHub + kTop) / 2, 0.35f});
  kit::Solid(base, "Motor", kit::Capsule(0.24f, 0.7f, 0.8f), kit::Plastic(kit::kSky), {0, kHub, 0.5f}, {90, 0, 0});
  const MeshPtr guard = kit::Assembly()
                            .Add(kit::Torus(1.28f, 0.045f, 1.2f), {.turn = {90, 0, 0}})
                            .Add(kit::Torus(0.7f, 0.03f, 0.8f), {.at = {0, 0, 0.12f}, .turn = {90, 0, 0}})
                            .AddAround(10, kit::Capsule(0.025f, 1.3f, 0.3f), {.at = {0, 0.64f, 0.14f}}, kForward)
                            .Build();
  kit::Solid(base, "Guard", guard, kit::Plastic(kit::kSky), {0, kHub, 0.08f});
  const auto rotor = kit::Solid(base, "Rotor", RotorMesh(), kit::Plastic(kBladeOff), {0, kHub, 0.1f});
  const MeshPtr trailMesh = TrailMesh();
  const auto blur = rotor->Add<BladeBlur>();
  blur->blades = rotor->Get<MeshRenderer>();
  for (int i = 1; i <= 3; ++i) {
    const auto trail = kit::Solid(rotor, fmt::format("Blade trail {}", i), trailMesh, kit::Plastic(kBladeOn),
                                  {0, 0, 0.012f * i}, {0, 0, 11.f * i});
    trail->Get<MeshRenderer>()->castShadows = false;
    trail->Get<MeshRenderer>()->SetEnabled(false);
    blur->trails.push_back(trail->Get<MeshRenderer>());
  }
  Tween::LocalRotate(rotor, {0, 0, -360}, 0.45f, Turn::Added)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, Loop::Incremental)
      .Preset("In");
  Tween::Color(rotor, kBladeOn, 0.3f).Preset("In");
  Tween::LocalRotate(rotor, {0, 0, -220}, 1.6f, Turn::Added).Ease(Ease::OutQuad).Preset("Out");
  Tween::Color(rotor, kBladeOff, 0.8f).Preset("Out");
  rules.li8 = rotor;
}

void AddSwitch(Ref<Object> base, ButtonOnOffActivity& rules) {
  kit::Solid(base, "Track", OblongWell({1.95f, 0.5f}), kit::Plastic(kit::kCream), kTrack);
  kit::Solid(base, "Off mark", Dot(0.07f), kit::Plastic(kit::kCoral), kTrack + Vec3(-1.2f, 0, 0));
  kit::Solid(base, "On mark", Dot(0.07f), kit::Plastic(kit::kMint), kTrack + Vec3(1.2f, 0, 0));
  const auto frame = base->Create("Knob frame", kTrack + Vec3(kTravelMiddle, 0.02f, 0));
  frame->SetLocalEuler({0, 0, 90});
  const auto knob = kit::Solid(frame, "Switch knob", kit::Placed(KeyCap({0.5f, 0.44f}, 0.3f), {.turn = {0, 0, -90}}),
                               kit::Plastic(kit::kCoral), {0, ButtonOnOffActivity::kOffY, 0});
  kit::Solid(knob, "Knob ridge", kit::Placed(KeyCap({0.08f, 0.4f}, 0.06f), {.turn = {0, 0, -90}}), kit::Plastic(kWhite),
             {0.29f, 0, 0});
  rules.button = knob;
  rules.sound = Varied(base, "Switch click", sound::Switch, 0, 0.85f)->object();
}

/// The screen slider, sized and placed over the track as the camera sees it.
Ref<Slider> AddSlider(Scene& scene, const Camera& camera, Ref<Object> base) {
  const Vec3 left = camera.WorldToScreen(base->ToWorld(kTrack + Vec3(-1, 0, 0)));
  const Vec3 right = camera.WorldToScreen(base->ToWorld(kTrack + Vec3(1, 0, 0)));
  const Vec2 middle = (Vec2(left) + Vec2(right)) / 2.f;
  const auto slider = kit::SliderBar(kit::Hud(scene), "Switch slider",
                                     Place::BottomLeft(middle, {right.x - left.x + 120, 190}), {.wholeNumbers = true});
  for (const Ref<Image> look : slider->object()->GetAllInChildren<Image>()) {
    look->color = look->color.WithAlpha(0);
    look->shadow = {};
  }
  return slider;
}

void Build(Scene& scene) {
  const auto stage =
      kit::Stage(scene, {.backdrop = kit::Backdrop::Sky, .width = 3.55f, .target = {0, 1.8f, 0}, .pitch = 22});
  const auto base = scene.Create("Fan");
  kit::Solid(base, "Base", kit::Placed(kit::RoundedBox(kBase, 0.3f, 1.3f), {.at = {0, kTop / 2, 0}}),
             kit::Plastic(kit::kCream));
  const auto rules = base->Add<ButtonOnOffActivity>();
  kit::Source(base, sound::MotorLoop(), {.volume = 0.45f, .pitch = 1.3f, .loop = true});
  AddFan(base, *rules);
  AddSwitch(base, *rules);
  rules->slider = AddSlider(scene, *stage.camera, base);
  rules->slider->onChanged.Listen([rules](float) { rules->OnSliderValueChanges(); });
}

const Registration kSliderSwitch(
    {.scene = "SliderSwitch",
     .title = "Fan Switch",
     .categories = {Category::Fidget, Category::Casual},
     .color = kit::kSky,
     .build = Build,
     .icon = {.center = {0.5f, 0.495f}, .size = 1.15f, .script = R"(drag "Switch knob" 0.8,0.66 0.3)"}});

}  // namespace
}  // namespace dawdle::boxes
