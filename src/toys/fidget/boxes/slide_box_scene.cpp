// A sloping console: three slide buttons that nudge along their slots, four round buttons that bob, and a rocker.
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr float kWidth = 3.2f, kDepth = 2.2f, kFront = 0.7f, kBack = 1.3f;
/// The slide buttons move in a rail, to the right of them, whose unit is a little over a third of the world's.
constexpr float kRailScale = 0.35f;
constexpr Vec3 kRail{0.9f, 0, 0};

MeshPtr ConsoleMesh() {
  const kit::Outline side =
      kit::outline::Rounded({{-kDepth / 2, 0}, {kDepth / 2, 0}, {kDepth / 2, kFront}, {-kDepth / 2, kBack}}, 0.3f);
  return kit::Placed(kit::Extrude(side, kWidth, {.bevel = 0.28f, .detail = 1.3f}), {.turn = {0, 90, 0}});
}

void AddSlides(Ref<Object> top, BoxActivity& rules) {
  const auto rail = top->Create("Rail", kRail);
  rail->SetLocalScale(kRailScale);
  const std::array colors{kit::kCoral, kit::kYellow, kit::kMint};
  for (int i = 0; i < 3; ++i) {
    const float z = (i - 1) * 0.58f;
    kit::Solid(top, fmt::format("Slot {}", i + 1), OblongWell({0.62f, 0.3f}), kit::Plastic(kit::kCream),
               {kRail.x + BoxActivity::kSlideOut * kRailScale + 0.09f, 0, z});
    const auto slide =
        Part(rail, fmt::format("Slide {}", i + 1), kit::Placed(KeyCap({0.4f, 0.26f}, 0.14f), {.scale = 1 / kRailScale}),
             kit::Plastic(colors[i]), {BoxActivity::kSlideOut, 0, z / kRailScale});
    slide->tag = "button";
    kit::Solid(slide, "Grip", kit::Placed(KeyCap({0.04f, 0.2f}, 0.03f), {.scale = 1 / kRailScale}),
               kit::Plastic(kWhite), {0, 0.14f / kRailScale, 0});
  }
  rules.buttonAudioSource = Varied(top, "Slide click", sound::Latch, 1, 1.4f, {.volume = 0.7f});
}

void AddRoundButtons(Ref<Object> top, BoxActivity& rules) {
  const std::array colors{kit::kSky, kit::kPink, kit::kViolet, kit::kOrange};
  for (int i = 0; i < 4; ++i) {
    const Vec3 at{-0.15f + 0.58f * (i % 2), 0, 0.3f - 0.6f * (i / 2)};
    kit::Solid(top, fmt::format("Round well {}", i + 1), RoundWell(0.22f), kit::Plastic(kit::kCream), at);
    const auto seat = top->Create(fmt::format("Round seat {}", i + 1), at);
    const auto button = Part(seat, fmt::format("Round {}", i + 1), DomeCap(0.21f, 0.16f), kit::Plastic(colors[i]));
    button->tag = "Circle";
    Tween::LocalY(button, -0.08f, 0.09f).Ease(Ease::Linear).Loops(2, Loop::Yoyo).Preset();
  }
  rules.roundButtonAudioSource = Varied(top, "Round pop", sound::Pop, 3, 1.2f);
}

void AddRocker(Ref<Object> top, BoxActivity& rules) {
  const Vec3 at{1.08f, 0, 0};
  kit::Solid(top, "Rocker well", OblongWell({0.56f, 1.1f}), kit::Plastic(kit::kCream), at);
  // Long across the slope, so that tilting it about z rocks its ends up and down.
  const auto frame = top->Create("Rocker frame", at + Vec3(0, 0.02f, 0));
  frame->SetLocalEuler({0, 90, 0});
  const auto rocker = kit::Solid(frame, "Rocker", RockerCap({1, 0.46f}, 0.32f), kit::Plastic(kit::kTeal));
  rocker->SetLocalEuler({0, 0, -10});
  kit::Solid(rocker, "Rocker dot", Dot(0.06f), kit::Plastic(kWhite), {0.34f, 0.29f, 0});
  const auto off = rocker->Create("Rocker back", {-0.25f, 0.14f, 0});
  off->Add<BoxCollider>(Vec3(0.5f, 0.28f, 0.5f));
  off->tag = "OffButton";
  const auto on = rocker->Create("Rocker front", {0.25f, 0.14f, 0});
  on->Add<BoxCollider>(Vec3(0.5f, 0.28f, 0.5f))->SetEnabled(false);
  on->tag = "OnButton";
  rules.onOffButton = rocker, rules.offButton = off, rules.onButton = on;
  rules.onOffButtonAudioSource = Varied(rocker, sound::Switch, 1, 0.9f);
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Aqua, .width = 3.9f, .target = {0, 0.75f, 0}, .pitch = 30});
  const auto console = scene.Create("Console");
  kit::Solid(console, "Shell", ConsoleMesh(), kit::Plastic(kit::kSky.Lighter(0.35f)));
  const float slope = Degrees(std::atan2(kBack - kFront, kDepth));
  const auto top = console->Create("Top", {0, (kFront + kBack) / 2, 0});
  top->SetLocalEuler({-slope, 0, 0});
  kit::Solid(top, "Face plate", Plate({kWidth - 0.36f, kDepth - 0.5f}, 0.04f, 0.16f), kit::Plastic(kit::kCream),
             {0, -0.036f, 0});
  const auto rules = console->Add<BoxActivity>();
  AddSlides(top, *rules);
  AddRoundButtons(top, *rules);
  AddRocker(top, *rules);
}

const Registration kSlideBox({.scene = "SlideBox",
                              .title = "Slide Box",
                              .categories = {Category::Fidget},
                              .color = kit::kTeal,
                              .build = Build,
                              .icon = {.center = {0.5f, 0.5f}, .size = 1}});

}  // namespace
}  // namespace dawdle::boxes
