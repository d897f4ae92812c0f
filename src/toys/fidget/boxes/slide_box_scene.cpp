// A sloping console: three slide buttons that nudge along their slots, four round buttons that bob, and a rocker,
// under a row of level lights and a speaker grille.
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr float kWidth = 3.2f, kDepth = 3.4f, kFront = 0.85f, kBack = 1.6f;
constexpr float kControls = -0.5f;  ///< Where the buttons' rows sit on the top, in z: nearer the front than the lights.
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
    const float z = kControls + (i - 1) * 0.58f;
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
    const Vec3 at{-0.15f + 0.58f * (i % 2), 0, kControls + 0.3f - 0.6f * (i / 2)};
    kit::Solid(top, fmt::format("Round well {}", i + 1), RoundWell(0.22f), kit::Plastic(kit::kCream), at);
    const auto seat = top->Create(fmt::format("Round seat {}", i + 1), at);
    const auto button = Part(seat, fmt::format("Round {}", i + 1), DomeCap(0.21f, 0.16f), kit::Plastic(colors[i]));
    button->tag = "Circle";
    // It sinks and squashes out to its rim, which shows from above where the sinking alone would not.
    Tween::LocalY(button, -0.08f, 0.09f).Ease(Ease::Linear).Loops(2, Loop::Yoyo).Preset();
    Tween::Scale(button, Vec3(1.1f, 0.55f, 1.1f), 0.09f).From(Vec3(1)).Loops(2, Loop::Yoyo).Preset();
  }
  rules.roundButtonAudioSource = Varied(top, "Round pop", sound::Pop, 3, 1.2f);
}

void AddRocker(Ref<Object> top, BoxActivity& rules) {
  const Vec3 at{1.08f, 0, kControls};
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

/// Behind the buttons: a dark window of level lights in the slides' colours, and a speaker grille. Each is a few
/// merged meshes, since they are many small pieces.
void AddLightsAndGrille(Ref<Object> top) {
  const float z = kDepth / 2 - 0.75f;
  kit::Solid(top, "Window", Plate({1.9f, 0.56f}, 0.035f, 0.14f), kit::Plastic(Color::Hex(0x2E3350)), {-0.42f, 0, z});
  const std::array colors{kit::kCoral, kit::kYellow, kit::kMint};
  constexpr std::array kLit{5, 3, 6};
  // Each row is a level meter: a lit bar, and the dark rest of its track.
  constexpr float kTrack = 1.55f, kLeft = -1.24f;
  kit::Assembly tracks;
  for (int row = 0; row < 3; ++row) {
    const float lit = kTrack * kLit[row] / 7, rowZ = z + 0.15f - 0.15f * row;
    kit::Solid(top, fmt::format("Meter {}", row + 1), kit::RoundedBox({lit, 0.03f, 0.09f}, 0.014f, 0.5f),
               kit::Glow(colors[row]), {kLeft + lit / 2, 0.05f, rowZ});
    tracks.Add(kit::RoundedBox({kTrack - lit - 0.04f, 0.02f, 0.07f}, 0.01f, 0.5f),
               {.at = {kLeft + (kTrack + lit + 0.04f) / 2, 0.045f, rowZ}, .color = colors[row].Darker(0.6f)});
  }
  kit::Solid(top, "Tracks", tracks.Build(), kit::Plastic());

  kit::Solid(top, "Grille", RoundWell(0.3f), kit::Plastic(kit::kCream), {1.08f, 0, z});
  kit::Assembly holes;
  for (int hole = 0; hole < 7; ++hole) {
    const float angle = Radians(hole * 60.f), radius = hole == 0 ? 0 : 0.15f;
    holes.Add(Dot(0.045f), {.at = {radius * std::cos(angle), 0.01f, radius * std::sin(angle)}});
  }
  kit::Solid(top, "Holes", holes.Build(), kit::Plastic(Color::Hex(0x3A4468)), {1.08f, 0, z});
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach, .width = 3.9f, .target = {0, 0.95f, 0.1f}, .pitch = 55});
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
  AddLightsAndGrille(top);
}

const Registration kSlideBox({.scene = "SlideBox",
                              .title = "Slide Box",
                              .categories = {Category::Fidget},
                              .color = kit::kTeal,
                              .build = Build,
                              .icon = {.center = {0.5f, 0.535f}, .size = 1.04f}});

}  // namespace
}  // namespace dawdle::boxes
