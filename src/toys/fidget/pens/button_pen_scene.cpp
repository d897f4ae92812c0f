// A fat pen covered in controls: a head button, a middle button, four coloured keys, a toggle that lights a lamp,
// a small side button and two slides behind round windows, the goggles.
#include "toys/fidget/pens/pens.h"

namespace dawdle::pens {
namespace {

namespace sound = kit::sound;

constexpr float kRadius = 0.78f, kBodyTop = 1.6f, kBodyBottom = -2.15f;  ///< Half the width, and the ends.
constexpr float kFront = -0.62f;                                         ///< The z of the flat front.
constexpr float kPress = -0.07f;                                         ///< Of the keys, along their own axis.
constexpr Color kBody = kit::kCream;

MeshPtr BodyMesh() {
  constexpr float kDepth = -2 * kFront;
  const float height = kBodyTop - kBodyBottom;
  kit::Assembly body;
  body.Add(kit::Extrude(kit::outline::RoundedRect({2 * kRadius, height}, 0.62f, 10), kDepth,
                        {.bevel = 0.3f, .detail = 1.3f}),
           {.at = {0, (kBodyTop + kBodyBottom) / 2, 0}, .color = kBody});
  body.Add(kit::Lathe({{0, -1.8f}, {0.55f, -1.8f}, {0.12f, -2.55f}, {0, -2.6f}}, {.round = 0.05f}),
           {.color = kit::kSteel, .material = 1});
  body.Add(kit::Sphere(0.07f, 0.4f), {.at = {0, -2.6f, 0}, .color = kit::kInk});
  // Recesses: a plate behind the keys, the windows of the slides and a collar for the middle button.
  body.Add(kit::Extrude(kit::outline::RoundedRect({1.1f, 1.15f}, 0.3f), 0.1f, {.bevel = 0.04f}),
           {.at = {0, -0.45f, kFront}, .color = kit::kTeal.Lighter(0.35f)});
  for (const float x : {-0.32f, 0.32f}) {
    body.Add(kit::Washer(0.27f, 0.16f, 0.1f, 0.03f, 0.7f),
             {.at = {x, -1.74f, kFront - 0.01f}, .turn = {90, 0, 0}, .color = kit::kInk.Lighter(0.15f)});
    body.Add(kit::Extrude(kit::outline::RoundedRect({0.13f, 0.42f}, 0.06f), 0.03f, {.bevel = 0.01f}),
             {.at = {x, -1.74f, kFront}, .color = kit::kInk});
  }
  body.Add(kit::Washer(0.33f, 0.25f, 0.1f, 0.03f, 0.7f),
           {.at = {0, 0.48f, kFront}, .turn = {90, 0, 0}, .color = kit::kTeal});
  body.Add(kit::RoundedBox({0.5f, 0.34f, 0.14f}, 0.06f), {.at = {0, 1.05f, kFront}, .color = kit::kInk});
  // A collar for the head button to sink into.
  body.Add(kit::Cylinder(0.54f, 0.16f, 0.05f, 0.8f), {.at = {0, kBodyTop - 0.02f, 0}, .color = kit::kTeal});
  // The clip, on the left.
  body.Add(kit::Tube({{-0.72f, 1.3f, 0.2f}, {-0.9f, 1.3f, 0.2f}, {-0.92f, 0.6f, 0.2f}, {-0.86f, -0.4f, 0.2f}}, 0.07f,
                     {.smooth = true, .detail = 0.8f}),
           {.color = kit::kSteel, .material = 1});
  return body.Baked({.strength = 0.7f, .extraTriangles = 0.3f});
}

MeshPtr KeyMesh() {
  return kit::Lathe({{0, -0.12f}, {0.21f, -0.12f}, {0.21f, 0.08f}, {0.16f, 0.13f}, {0, 0.13f}},
                    {.round = 0.06f, .detail = 0.7f});
}

/// A frame whose +y is the way out of the barrel at `at` on its front, so that a key sinks along its local y.
Ref<Object> FrontSocket(Ref<Object> pen, std::string name, Vec3 at) {
  const auto socket = pen->Create(std::move(name), at);
  socket->SetLocalEuler({-90, 0, 0});
  return socket;
}

Ref<Object> Part(Ref<Object> parent, std::string name, MeshPtr mesh, Color color, Vec3 at, Vec3 box) {
  const auto part = kit::Solid(parent, std::move(name), mesh, kit::Plastic(color), at);
  part->Add<BoxCollider>(box);
  return part;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                     .width = 3.3f,
                     .target = {0, -0.36f, 0},
                     .pitch = 10,
                     .ground = kit::Ground::Wall,
                     .groundAt = 1.1f,
                     .fieldOfView = 24});
  const auto pen = kit::Solid(scene, "Button Pen", kit::Cached("Button pen body", BodyMesh), kit::Plastic());
  pen->SetLocalEuler({0, 0, -6});
  pen->Get<MeshRenderer>()->moreMaterials = {kit::Metal()};
  pen->Add<BoxCollider>(Vec3(2 * kRadius, kBodyTop - kBodyBottom + 0.5f, -2 * kFront), Vec3(0, -0.45f, 0));

  const auto rules = pen->Add<PenActicity>();
  rules->buttonDownOffset = kPress;
  const auto source = [&](const char* name, std::vector<AudioClip> takes) {
    return kit::TakesSource(pen, name, std::move(takes))->Get<AudioSource>();
  };
  rules->buttonAudioSource = source("Key sound", sound::Variants(sound::Click, 4));
  rules->roundButtonAudioSource = source("Round button sound", sound::Variants(sound::Key, 4));
  rules->onOffButtonAudioSource = source("Switch sound", RockerTakes(4, 1.25f));
  rules->upDownButtonAudioSource = source("Slide sound", sound::Variants(sound::Latch, 4, 1.4f));

  const auto head =
      Part(pen, "UpperHeadButton",
           kit::Lathe({{0, 0}, {0.44f, 0}, {0.44f, 0.2f}, {0.34f, 0.31f}, {0, 0.32f}},
                      {.round = 0.07f, .flutes = 24, .fluteDepth = 0.04f, .fluteTo = 0.19f, .detail = 1.3f}),
           kit::kCoral, {0, kBodyTop - 0.04f, 0}, {1.05f, 0.5f, 1.05f});
  head->Get<BoxCollider>()->center = {0, 0.18f, 0};
  Tween::PunchPosition(head, {0, -0.1f, 0}, 0.3f, 2, 0.4f).Preset();

  const auto middle = Part(FrontSocket(pen, "Middle socket", {0, 0.48f, kFront + 0.02f}), "MidButton",
                           kit::Lathe({{0, -0.1f}, {0.24f, -0.1f}, {0.24f, 0.08f}, {0.12f, 0.16f}, {0, 0.17f}},
                                      {.round = 0.07f, .detail = 0.8f}),
                           kit::kYellow, {}, {0.55f, 0.4f, 0.55f});
  Tween::PunchPosition(middle, {0, -0.09f, 0}, 0.3f, 2, 0.4f).Preset();

  using Key = std::pair<const char*, Color>;
  const std::array keys{Key{"Blue Button", kit::kSky}, Key{"Green Button", kit::kMint}, Key{"Red Button", kit::kCoral},
                        Key{"Pink Button", kit::kPink}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 at{i % 2 ? 0.27f : -0.27f, i < 2 ? -0.18f : -0.72f, kFront - 0.02f};
    Part(FrontSocket(pen, fmt::format("{} socket", keys[i].first), at), keys[i].first, KeyMesh(), keys[i].second, {},
         {0.5f, 0.35f, 0.5f});
  }

  const auto side = pen->Create("Side socket", {kRadius - 0.02f, 0.1f, 0});
  side->SetLocalEuler({0, 90, 0});
  // Seen almost edge on, so its touch area reaches forward past the front.
  Part(side, "SmallButton", kit::Placed(kit::Capsule(0.1f, 0.4f, 0.6f), {.at = {0, 0, 0.04f}}), kit::kViolet, {},
       {0.9f, 0.5f, 0.35f})
      ->Get<BoxCollider>()
      ->center = {0.35f, 0, 0.1f};

  const auto lever = Part(pen, "Light_switch",
                          kit::Assembly()
                              .Add(kit::Cylinder(0.06f, 0.3f, 0.02f, 0.5f), {.at = {0, 0, -0.15f}, .turn = {90, 0, 0}})
                              .Add(kit::Sphere(0.1f, 0.5f), {.at = {0, 0, -0.3f}})
                              .Build(),
                          kit::kSteel, {0, 1.05f, kFront - 0.02f}, {0.35f, 0.35f, 0.5f});
  kit::MaterialOf(lever) = kit::Metal();
  lever->SetLocalEuler({PenActicity::kSwitchDegrees, 0, 0});
  // The lamp sits in a dark bezel, so that lit and unlit tell apart at a glance.
  const auto lamp = kit::Solid(pen, "Lamp", kit::Sphere(0.1f, 0.5f), kit::Plastic(), {0.42f, 1.05f, kFront - 0.04f});
  kit::Solid(lamp, "Lamp bezel", kit::Washer(0.15f, 0.09f, 0.06f, 0.02f, 0.6f), kit::Plastic(kit::kInk.Lighter(0.15f)),
             {0, 0, 0.03f}, {90, 0, 0});
  lamp->Add<IndicatorLamp>()->lit = [=] { return rules->onOffButtonCheck; };

  for (const auto& [name, x, y] : {std::tuple{"LeftGogsButton", -0.32f, PenActicity::kLeftSlideUp},
                                   {"RightGogsButton", 0.32f, PenActicity::kRightSlideUp}}) {
    Part(pen, name, kit::RoundedBox({0.2f, 0.14f, 0.16f}, 0.06f, 0.7f), kit::kOrange, {x, y, kFront - 0.02f},
         {0.5f, 0.45f, 0.4f});
  }
}

const Registration kButtonPen({.scene = "ButtonPen",
                               .title = "Button Pen",
                               .categories = {Category::Fidget},
                               .color = kit::kMint,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.49f}, .size = 1.45f}});

}  // namespace
}  // namespace dawdle::pens
