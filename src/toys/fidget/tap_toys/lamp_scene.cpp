// A desk lamp on a wooden desk in a room at dusk. Its button, or its shade, switches it on, and the desk and the wall
// light up.
#include "kit/sound/synth.h"
#include "kit/sound/varied_source.h"
#include "toys/fidget/tap_toys/lamp.h"

namespace dawdle::tap_toys {
namespace {

constexpr Vec3 kBase{-0.9f, 0, 0.1f}, kElbow{-0.2f, 2.35f, 0.1f}, kHead{1.05f, 2.75f, 0.1f};
constexpr float kShadeTilt = 14;  ///< Degrees about z: the shade looks down and away from the arm.
constexpr Color kShadeColor = kit::kTeal, kWarm = Color::Hex(0xFFD98A);
/// A pastel evening: cooler and a little dimmer than the lit room, so that the lamp's light shows, yet still light.
constexpr kit::Backdrop kDusk{Color::Hex(0xCFD3F2), Color::Hex(0xDCD0EE)};
constexpr float kFadeSeconds = 0.18f;
constexpr float kButtonY = 0.3f;

/// Everything that the light changes, from 0 (off) to 1 (on).
class RoomLights : public Component {
 public:
  Ref<Camera> camera;
  Ref<KeyLight> daylight;
  Ref<dawdle::Lamp> bulbLight;
  Ref<MeshRenderer> bulb, beam;

  bool on() const { return _on; }
  void Switch(bool on) {
    _on = on;
    Tween::Kill(this);
    Tween::Value(this, _lit, on ? 1.f : 0.f, kFadeSeconds, [this](float lit) { Show(lit); }).Ease(Ease::OutQuad);
  }
  void Show(float lit) {
    _lit = lit;
    camera->backdropTop = Lerp(kDusk.top, kit::Backdrop::Butter.top, lit);
    camera->backdropBottom = Lerp(kDusk.bottom, kit::Backdrop::Butter.bottom, lit);
    daylight->intensity = Lerp(0.85f, 1.f, lit);
    daylight->ambient = Lerp(Color::Hex(0xD8D8EC), kWhite, lit);
    bulbLight->intensity = 2.2f * lit;
    bulb->material.emission = Lerp(kBlack, kWarm, lit);
    beam->material.color = kWarm.WithAlpha(0.14f * lit);
  }

 private:
  float _lit = 0;
  bool _on = false;
};

/// Takes of the latching push switch in the lamp's heavy base. Pressed on, the cap bottoms out and the latch catches
/// with a bright metal snap over the hollow base; pressed off, the latch lets go lower and the cap knocks back up.
std::vector<AudioClip> SwitchTakes(bool on) {
  using namespace kit::synth;
  std::vector<AudioClip> takes;
  for (int take = 0; take < 3; ++take) {
    takes.push_back(EffectClip(fmt::format("lamp switch {} {}", on ? "on" : "off", take), 0.2f, [on](Chance& dice) {
      const float pitch = on ? 1 : 0.8f;
      const float latch = on ? dice.Float(0.008f, 0.014f) : 0, cap = on ? 0 : dice.Float(0.018f, 0.028f);
      Signal sound(0.2f);
      return sound.Add(Struck(dice, {Body::Plastic, dice.Near(1100 * pitch), 0.04f, 0.7f}), 0.6f, cap)
          .Add(Struck(dice, {Body::Plate, dice.Near(2900 * pitch), 0.035f, 0.95f}), 0.9f, latch)
          .Add(Struck(dice, {Body::Plate, dice.Near(430 * pitch), 0.12f, 0.5f}), 0.4f, latch)
          .Ring(dice.Near(5600), 0.15f, 0.04f, latch)  // The latch's spring.
          .Reverb(0.08f, 0.12f)
          .Normalize();
    }));
  }
  return takes;
}

/// Turns the lamp on or off when its collider is pressed. The button and the shade share the room's state.
class LampSwitch : public Component {
 public:
  Ref<LampLights> lamp;
  Ref<RoomLights> room;
  Ref<Object> button;

 private:
  void OnPointerDown() override {
    if (InputBlocked()) return;
    const bool on = !room->on();
    for (const auto& click : {lamp->lightOnAudioSource, lamp->lightOffAudioSource}) {
      click->pitch = Random::Float(0.94f, 1.06f);
    }
    on ? lamp->OnLampOn() : lamp->OnLampOff();
    room->Switch(on);
    // The button dips and stays down while the lamp is on.
    Tween::LocalY(button, kButtonY - (on ? 0.05f : 0), 0.08f);
    Tween::PunchScale(button, {0.15f, -0.1f, 0.15f}, 0.2f, 2);
  }
};

MeshPtr BaseMesh() {
  return kit::Lathe({{0, 0}, {0.95f, 0}, {1, 0.1f}, {0.92f, 0.22f}, {0.55f, 0.3f}, {0.2f, 0.34f}, {0, 0.34f}},
                    {.round = 0.05f, .detail = 1.2f});
}

MeshPtr ArmMesh() {
  kit::Assembly arm;
  const MeshPtr knuckle = kit::Cylinder(0.15f, 0.26f, 0.05f);
  arm.Add(kit::Tube({kBase + Vec3(0, 0.3f, 0), kElbow}, 0.065f), {.color = kit::kCream});
  arm.Add(kit::Tube({kElbow, kHead}, 0.065f), {.color = kit::kCream});
  // The springs that hold the arms up, beside each of them.
  for (const auto& [from, to] : {std::pair{kBase + Vec3(0.2f, 0.5f, 0), kElbow + Vec3(0.16f, -0.3f, 0)},
                                 {kElbow + Vec3(0.3f, -0.05f, 0), kHead + Vec3(-0.35f, -0.2f, 0)}}) {
    const Vec3 along = to - from;
    const kit::Path coil = kit::path::Helix(0.05f, Length(along), Length(along) / 0.07f, 10);
    const Quat turn = FromToRotation(kUp, Normalized(along));
    kit::Path placed;
    for (const Vec3 p : coil) placed.push_back((from + to) / 2.f + turn * p);
    arm.Add(kit::Tube(placed, 0.012f, {.detail = 0.4f}), {.color = kit::kSteel});
  }
  for (const Vec3 joint : {kBase + Vec3(0, 0.32f, 0), kElbow, kHead}) {
    arm.Add(knuckle, {.at = joint, .turn = {90, 0, 0}, .color = kShadeColor});
    arm.Add(kit::Cylinder(0.06f, 0.32f, 0.02f, 0.5f), {.at = joint, .turn = {90, 0, 0}, .color = kit::kSteel});
  }
  return arm.Build();
}

/// Open below, with a rolled rim and a cap on top.
MeshPtr ShadeMesh() {
  kit::Assembly shade;
  shade.Add(kit::Lathe({{0.78f, -0.55f}, {0.74f, -0.4f}, {0.5f, 0.05f}, {0.3f, 0.3f}, {0.22f, 0.42f}, {0, 0.44f}},
                       {.round = 0.06f, .detail = 1.2f}),
            {.color = kShadeColor});
  shade.Add(kit::Torus(0.77f, 0.04f, 1.2f), {.at = {0, -0.55f, 0}, .color = kit::kCream});
  shade.Add(kit::Cylinder(0.12f, 0.18f, 0.05f), {.at = {0, 0.5f, 0}, .color = kit::kCream});
  return shade.Build();
}

void Desk(Scene& scene) {
  kit::Assembly desk;
  // A stack of two books and a mug on it.
  const Vec3 books{1.35f, 0, 0.35f};
  desk.Add(kit::RoundedBox({1.5f, 0.24f, 1.05f}, 0.05f), {.at = books + Vec3(0, 0.12f, 0), .color = kit::kCoral});
  desk.Add(kit::RoundedBox({1.4f, 0.17f, 0.96f}, 0.03f), {.at = books + Vec3(0.06f, 0.12f, 0), .color = kit::kCream});
  desk.Add(kit::RoundedBox({1.3f, 0.22f, 0.95f}, 0.05f),
           {.at = books + Vec3(-0.05f, 0.35f, 0), .turn = {0, 8, 0}, .color = kit::kViolet});
  desk.Add(kit::RoundedBox({1.2f, 0.15f, 0.86f}, 0.03f),
           {.at = books + Vec3(0, 0.35f, 0), .turn = {0, 8, 0}, .color = kit::kCream});
  const Vec3 mug = books + Vec3(0.2f, 0.46f, 0);
  desk.Add(kit::Lathe({{0, 0}, {0.3f, 0}, {0.32f, 0.55f}, {0.27f, 0.55f}, {0.26f, 0.1f}, {0, 0.1f}}, {.round = 0.03f}),
           {.at = mug, .color = kit::kSky});
  desk.Add(kit::Torus(0.15f, 0.04f, 0.6f), {.at = mug + Vec3(0.33f, 0.28f, 0), .turn = {90, 0, 0}, .color = kit::kSky});
  kit::Solid(scene, "Books", desk.Baked({.floor = 0}), kit::Ceramic(kWhite));
  // The desk top, with a rounded front edge, runs off both sides of the screen; a drawer hangs under it.
  kit::Assembly top;
  top.Add(kit::RoundedBox({7, 0.36f, 2.6f}, 0.12f), {.at = {0.2f, -0.18f, 0.5f}});
  top.Add(kit::RoundedBox({3.6f, 0.62f, 2.2f}, 0.08f), {.at = {0.2f, -0.6f, 0.6f}});
  top.Add(kit::RoundedBox({2.4f, 0.44f, 0.1f}, 0.06f), {.at = {0.2f, -0.62f, -0.52f}});
  kit::Solid(scene, "Desk", top.Build(), kit::Wood());
  kit::Solid(scene, "Knob", kit::Sphere(0.09f), kit::Metal(kit::kSteel), {0.2f, -0.62f, -0.6f});
}

void Build(Scene& scene) {
  const kit::StageParts stage =
      kit::Stage(scene, {.backdrop = kDusk, .width = 4.6f, .target = {0.2f, 1.55f, 0}, .pitch = 14});

  const auto lamp = scene.Create("Lamp");
  kit::Solid(lamp, "Base", kit::Occluded(BaseMesh(), {.floor = 0}), kit::Plastic(kShadeColor), kBase);
  kit::Solid(lamp, "Arm", ArmMesh(), kit::Plastic());
  const auto head = scene.Create("Head", kHead);
  head->SetLocalEuler({0, 0, kShadeTilt});
  head->SetParent(lamp);
  const auto shade = kit::Solid(head, "Shade", ShadeMesh(), kit::Plastic(), {0, -0.25f, 0});
  shade->Get<MeshRenderer>()->material.doubleSided = true;
  shade->Add<SphereCollider>(0.8f);
  const auto bulb = kit::Solid(head, "Bulb", kit::Sphere(0.26f), kit::Ceramic(kit::kCream), {0, -0.55f, 0});
  const auto beam =
      kit::Solid(head, "Beam", kit::Cone(1.55f, 0.62f, 2.4f, 0), kit::Flat(kWarm.WithAlpha(0)), {0, -1.85f, 0});
  beam->Get<MeshRenderer>()->material.blend = Blend::Alpha;
  beam->Get<MeshRenderer>()->castShadows = false;
  const auto glow = head->Create("Light", {0, -0.6f, 0});
  glow->SetLocalEuler({90, 0, 0});
  const auto light = glow->Add<dawdle::Lamp>();
  light->color = kWarm;
  light->range = 4.5f;
  light->spotAngle = 80;
  light->intensity = 0;
  Desk(scene);

  const auto button = kit::Solid(lamp, "Button", kit::Cylinder(0.17f, 0.14f, 0.05f), kit::Plastic(kit::kCoral),
                                 kBase + Vec3(0.45f, kButtonY, -0.35f));
  button->Add<CylinderCollider>();
  kit::Solid(lamp, "Collar", kit::Washer(0.26f, 0.16f, 0.08f, 0.03f), kit::Plastic(kit::kCream),
             kBase + Vec3(0.45f, 0.28f, -0.35f));

  const auto rules = scene.Create("Lamp Lights");
  const auto lights = rules->Add<LampLights>();
  lights->lightOnAudioSource = kit::TakesSource(rules, "On sound", SwitchTakes(true))->Get<AudioSource>();
  lights->lightOffAudioSource = kit::TakesSource(rules, "Off sound", SwitchTakes(false))->Get<AudioSource>();
  const auto room = rules->Add<RoomLights>();
  room->camera = stage.camera;
  room->daylight = stage.light;
  room->bulbLight = light;
  room->bulb = bulb->Get<MeshRenderer>();
  room->beam = beam->Get<MeshRenderer>();
  room->Show(0);
  for (const Ref<Object> part : {button, shade}) {
    const auto toggle = part->Add<LampSwitch>();
    toggle->lamp = lights, toggle->room = room, toggle->button = button;
  }
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = button});
}

const Registration kLamp({.scene = "Lamp",
                          .title = "Desk Lamp",
                          .categories = {Category::Casual, Category::Fidget},
                          .color = kit::kYellow,
                          .build = Build,
                          .icon = {.center = {0.5f, 0.5f}, .size = 1, .script = R"(tap "Button")"}});

}  // namespace
}  // namespace dawdle::tap_toys
