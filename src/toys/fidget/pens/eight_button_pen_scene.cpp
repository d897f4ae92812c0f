// A six-sided pen with eight buttons: four keys on its face, two slides near its tip and two keys on its head
// beside the round head button, and a rocker above the keys. Body and buttons take random colours each time.
#include "toys/fidget/pens/pens.h"

namespace dawdle::pens {
namespace {

namespace sound = kit::sound;

constexpr float kCorner = 0.92f;                           ///< Of the hexagon.
constexpr float kFlat = kCorner * 0.8660254f;              ///< From the axis to a face.
constexpr float kTop = 1.7f, kBottom = -2.1f;              ///< The ends of the barrel.
constexpr float kButtonUp = -0.84f, kButtonDown = -0.76f;  ///< Along each key's own axis: out of the pen is down.

const std::vector<Color> kBodyColours = {kit::kCream, kit::kSky.Lighter(0.5f), kit::kViolet.Lighter(0.55f),
                                         kit::kMint.Lighter(0.5f), kit::kYellow.Lighter(0.45f)};
const std::vector<Color> kButtonColours = {kit::kCoral, kit::kOrange, kit::kTeal, kit::kAccent, kit::kPink};

MeshPtr BodyMesh() {
  const kit::Outline hexagon = kit::outline::Moved(kit::outline::Polygon(6, kCorner, 0.12f), {}, 30);
  const MeshPtr prism = kit::Extrude(hexagon, kTop - kBottom, {.bevel = 0.14f, .detail = 1.2f});
  kit::Assembly body;
  body.Add(prism, {.at = {0, (kTop + kBottom) / 2, 0}, .turn = {90, 0, 0}});
  // The cone and tip, and a ribbed grip.
  body.Add(kit::Lathe({{0, kBottom + 0.05f}, {0.62f, kBottom + 0.05f}, {0.14f, -2.75f}, {0, -2.8f}}, {.round = 0.05f}),
           {.color = kit::kSteel, .material = 1});
  body.Add(kit::Sphere(0.07f, 0.4f), {.at = {0, -2.8f, 0}, .color = kit::kInk});
  for (int i = 0; i < 5; ++i) {
    body.Add(kit::Capsule(0.045f, 0.78f, 0.4f),
             {.at = {0, -0.55f - 0.17f * i, -kFlat - 0.01f}, .turn = {0, 0, 90}, .color = kit::kInk.Lighter(0.3f)});
  }
  // Metal collars at the head and above the grip, and a clip down the right.
  const MeshPtr collar = kit::Extrude(kit::outline::Offset(hexagon, 0.035f), 0.16f,
                                      {.bevel = 0.04f, .holes = {kit::outline::Offset(hexagon, -0.05f)}});
  for (const float y : {kTop - 0.2f, -0.35f})
    body.Add(collar, {.at = {0, y, 0}, .turn = {90, 0, 0}, .color = kit::kSteel, .material = 1});
  body.Add(kit::Tube({{0.75f, kTop - 0.2f, 0.2f}, {0.98f, kTop - 0.2f, 0.2f}, {1.0f, 0.4f, 0.2f}, {0.95f, -0.1f, 0.2f}},
                     0.06f, {.smooth = true, .detail = 0.7f}),
           {.color = kit::kSteel, .material = 1});
  // Slots for the slides, a plate behind the rocker and a collar for the head button.
  for (const float x : {-0.23f, 0.23f}) {
    body.Add(kit::Extrude(kit::outline::RoundedRect({0.2f, 0.5f}, 0.09f), 0.04f, {.bevel = 0.015f}),
             {.at = {x, -1.76f, -kFlat}, .color = kit::kInk});
  }
  body.Add(kit::Extrude(kit::outline::RoundedRect({0.62f, 0.42f}, 0.1f), 0.06f, {.bevel = 0.02f}),
           {.at = {0, 0.92f, -kFlat}, .color = kit::kInk.Lighter(0.15f)});
  body.Add(kit::Washer(0.32f, 0.24f, 0.08f, 0.03f, 0.7f),
           {.at = {0, kTop + 0.02f, 0}, .color = kit::kSteel, .material = 1});
  return body.Baked({.strength = 0.7f, .extraTriangles = 0.3f});
}

MeshPtr KeyMesh() {
  // Its axis is y, and its cap faces -y, out of the pen.
  return kit::Lathe({{0, 0.1f}, {0.17f, 0.1f}, {0.17f, -0.05f}, {0.13f, -0.1f}, {0, -0.1f}},
                    {.round = 0.05f, .detail = 0.7f});
}

/// A frame at the pen's axis whose -y points out through a face, with the key on it.
Ref<Object> Key(Ref<Object> pen, std::string name, Vec3 socketAt, Vec3 turn, Vec3 keyAt) {
  const auto socket = pen->Create(name + " socket", socketAt);
  socket->SetLocalEuler(turn);
  const auto key = kit::Solid(socket, std::move(name), KeyMesh(), kit::Plastic(), keyAt);
  key->Add<BoxCollider>(Vec3(0.4f, 0.34f, 0.4f), Vec3(0, -0.05f, 0));
  return key;
}

/// Shades a face key as it goes into the pen, as its recess would: the key faces the viewer, so its travel alone
/// hardly shows.
class KeyShade : public Component {
  void OnLateUpdate() override {
    const float depth = Clamp01((object()->localPosition().z - kButtonUp) / (kButtonDown - kButtonUp));
    Material& look = kit::MaterialOf(object());
    if (depth <= 0.001f) {
      if (_pressed) look.color = _rest;
      _pressed = false;
      return;
    }
    if (!_pressed) _rest = look.color;  // The colour this visit gave it.
    _pressed = true;
    look.color = _rest.Darker(0.22f * depth);
  }

  Color _rest;
  bool _pressed = false;
};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac,
                     .width = 3.9f,
                     .target = {0, -0.4f, 0},
                     .pitch = 12,
                     .ground = kit::Ground::Wall,
                     .groundAt = 1.2f,
                     .fieldOfView = 24});
  const auto pen = kit::Solid(scene, "Eight Button Pen", kit::Cached("Eight button pen body", BodyMesh), kit::Plastic(),
                              {0, 0, 0}, {0, 12, 7});
  pen->Get<MeshRenderer>()->moreMaterials = {kit::Metal()};
  pen->Add<BoxCollider>(Vec3(2 * kCorner, kTop - kBottom + 0.7f, 2 * kFlat), Vec3(0, (kTop + kBottom - 0.7f) / 2, 0));

  const auto rules = pen->Add<PenActicity1>();
  rules->buttonupval = kButtonUp;
  rules->buttondownval = kButtonDown;
  rules->BackColos = kBodyColours;
  rules->ButtonsMaterialColos = kButtonColours;
  rules->Back = pen;
  rules->btsound = kit::TakesSource(pen, "Key sound", sound::Variants(sound::Key, 4));
  rules->onoffsound = kit::TakesSource(pen, "Switch sound", RockerTakes(4, 1.15f));
  rules->upersound = kit::TakesSource(pen, "Head sound", sound::Variants(sound::PenClick, 4));
  rules->updownsound = kit::TakesSource(pen, "Slide sound", sound::Variants(sound::Latch, 4, 1.5f));

  // Keys 1 to 4 press along the pen's z, so their frame is the pen itself; turned (90, 0, 0), -y points at the front.
  const Vec3 toFront{-90 + 180, 0, 0};
  std::array<Ref<Object>, 8> keys;
  for (int i = 0; i < 4; ++i) {
    const Vec3 at{i % 2 ? 0.21f : -0.21f, i < 2 ? 0.35f : -0.08f, kButtonUp};
    keys[i] = kit::Solid(pen, fmt::format("button{}", i + 1), kit::Placed(KeyMesh(), {.turn = {toFront.x, 0, 0}}),
                         kit::Plastic(), at);
    keys[i]->Add<BoxCollider>(Vec3(0.4f, 0.4f, 0.34f), Vec3(0, 0, -0.05f));
    keys[i]->Add<KeyShade>();
  }
  // The slides run along the pen's y.
  for (const auto& [i, x, y] :
       {std::tuple{4, -0.23f, PenActicity1::kUpperSlideUp}, std::tuple{5, 0.23f, PenActicity1::kLowerSlideUp}}) {
    keys[i] = kit::Solid(pen, fmt::format("button{}", i + 1), kit::RoundedBox({0.15f, 0.13f, 0.16f}, 0.06f, 0.6f),
                         kit::Plastic(), {x, y, -kFlat - 0.06f});
    keys[i]->Add<BoxCollider>(Vec3(0.45f, 0.45f, 0.3f));
  }
  // Keys 7 and 8 stand on the head and press along their own y, pointing down into it.
  for (const auto& [i, x] : {std::pair{6, -0.5f}, std::pair{7, 0.5f}}) {
    keys[i] = Key(pen, fmt::format("button{}", i + 1), {x, kTop + kButtonUp + 0.1f, 0}, {180, 0, 0}, {0, kButtonUp, 0});
  }
  rules->c1 = keys[0], rules->c2 = keys[1], rules->c3 = keys[2], rules->c4 = keys[3];
  rules->c5 = keys[4], rules->c6 = keys[5], rules->c7 = keys[6], rules->c8 = keys[7];
  rules->Buttons = {keys.begin(), keys.end()};

  const auto rocker = kit::Solid(
      pen, "Switch",
      // A paddle with a ridge on its upper half, so that its tilt shows.
      kit::Assembly()
          .Add(kit::RoundedBox({0.46f, 0.3f, 0.1f}, 0.045f), {.color = kit::kCream})
          .Add(kit::Capsule(0.035f, 0.34f, 0.4f), {.at = {0, 0.07f, -0.055f}, .turn = {0, 0, 90}, .color = kit::kMint})
          .Add(kit::Washer(0.045f, 0.025f, 0.02f, 0.006f, 0.3f),
               {.at = {0, -0.07f, -0.05f}, .turn = {90, 0, 0}, .color = kit::kInk})
          .Build(),
      kit::Plastic(), {0, 0.92f, -kFlat - 0.06f});
  rocker->Add<BoxCollider>(Vec3(0.62f, 0.44f, 0.3f));
  rules->onoff = rocker;
  rocker->SetLocalEuler({PenActicity::kSwitchDegrees, 0, 0});
  const auto lamp = kit::Solid(pen, "Lamp", kit::Sphere(0.07f, 0.5f), kit::Plastic(), {0.42f, 0.92f, -kFlat - 0.03f});
  const auto lit = lamp->Add<IndicatorLamp>();
  lit->lit = [=] { return rules->onoffcheck; };
  lit->color = kit::kMint;

  const auto head = kit::Solid(
      pen, "HeadButton",
      kit::Lathe({{0, 0}, {0.25f, 0}, {0.25f, 0.12f}, {0.16f, 0.22f}, {0, 0.23f}}, {.round = 0.07f, .detail = 0.7f}),
      kit::Plastic(kit::kInk.Lighter(0.2f)), {0, kTop, 0});
  head->Add<BoxCollider>(Vec3(0.5f, 0.4f, 0.5f), Vec3(0, 0.15f, 0));
  Tween::PunchPosition(head, {0, -0.1f, 0}, 0.3f, 2, 0.4f).Preset();
  rules->uperbt = head;

  pen->Add<EightButtonTaps>()->pen = rules;
}

const Registration kEightButtonPen({.scene = "EightButtonPen",
                                    .title = "Eight Button Pen",
                                    .categories = {Category::Fidget},
                                    .color = kit::kViolet,
                                    .build = Build,
                                    .icon = {.center = {0.5f, 0.515f}, .size = 1.55f}});

}  // namespace
}  // namespace dawdle::pens
