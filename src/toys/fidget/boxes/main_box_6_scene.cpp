// A gearbox: a thumb wheel on top drives a roller beside it, a small gear on top and a big gear on the front, all
// linked. Around its sides a crank knob, a squashy pad, a silicone ball and a bouncy button.
#include "kit/sound/varied_source.h"
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"
#include "toys/fidget/boxes/rotate_object.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr Vec3 kSize{2.4f, 1.5f, 1.6f};
constexpr float kTop = kSize.y / 2;
const Color kShell = Color::Hex(0x8FE0C0);

/// A ribbed roller along x, half sunk in a slot in the top.
MeshPtr RollerMesh(float radius, float length) {
  const float half = length / 2;
  return kit::Placed(
      kit::Lathe(
          {{0, -half}, {radius, -half}, {radius, half}, {0, half}},
          {.round = 0.05f, .flutes = 18, .fluteDepth = 0.1f, .fluteFrom = -half * 0.85f, .fluteTo = half * 0.85f}),
      {.turn = {0, 0, 90}});
}

MeshPtr SlotMesh(Vec2 size) { return OblongWell(size); }

void AddGears(Ref<Object> box) {
  const auto top = FaceFrame(box, "Top", kUp, kTop);
  kit::Solid(top, "Wheel slot", SlotMesh({0.8f, 0.62f}), kit::Plastic(kit::kCream), {-0.55f, 0, -0.2f});
  kit::Solid(top, "Roller slot", SlotMesh({0.8f, 0.5f}), kit::Plastic(kit::kCream), {-0.55f, 0, 0.38f});
  const auto wheel = Part(box, "Wheel", RollerMesh(0.3f, 0.72f), kit::Plastic(kit::kOrange), {-0.55f, kTop, -0.2f});
  const auto roller = Part(box, "Roller", RollerMesh(0.22f, 0.72f), kit::Plastic(kit::kYellow), {-0.55f, kTop, 0.38f});
  // A rib inlaid along each roller, half sunk into it, so that a turn is seen.
  const MeshPtr rib = kit::Placed(kit::Capsule(0.035f, 0.66f, 0.5f), {.turn = {0, 0, 90}});
  kit::Solid(wheel, "Wheel stripe", rib, kit::Plastic(kit::kCream), {0, 0.28f, 0});
  kit::Solid(roller, "Roller stripe", rib, kit::Plastic(kit::kCoral), {0, 0.2f, 0});

  const auto gears = wheel->Add<rotate_object2>();
  kit::Source(wheel, sound::RatchetLoop(), {.volume = 0.6f, .loop = true});
  kit::Solid(top, "Top gear base", RoundWell(0.42f), kit::Plastic(kit::kCream), {0.55f, 0, 0.05f});
  gears->Second = kit::Solid(box, "Top gear", kit::Placed(kit::Gear(12, 0.42f, 0.12f, 0.1f), {.turn = {90, 0, 0}}),
                             kit::Plastic(kit::kSky), {0.55f, kTop + 0.06f, 0.05f});
  kit::Solid(gears->Second, "Top gear cap", DomeCap(0.12f, 0.1f), kit::Plastic(kit::kCream), {0, 0.06f, 0});
  gears->Third = roller;

  const float front = -kSize.z / 2;
  kit::Solid(box, "Front gear well", RoundWell(0.56f), kit::Plastic(kit::kCream), {0.3f, -0.05f, front}, {-90, 0, 0});
  gears->NewGear = kit::Solid(box, "Front gear", kit::Gear(16, 0.54f, 0.14f, 0.12f), kit::Plastic(kit::kViolet),
                              {0.3f, -0.05f, front - 0.08f});
  kit::Solid(gears->NewGear, "Front gear cap", kit::Placed(DomeCap(0.16f, 0.12f), {.turn = {-90, 0, 0}}),
             kit::Plastic(kit::kCream), {0, 0, -0.07f});
  kit::Solid(gears->NewGear, "Front gear dot", kit::Placed(Dot(0.06f), {.turn = {-90, 0, 0}}),
             kit::Plastic(kit::kYellow), {0, 0.36f, -0.075f});
}

void AddSides(Ref<Object> box) {
  const auto front = FaceFrame(box, "Front", kBack, kSize.z / 2);
  kit::Solid(front, "Crank well", RoundWell(0.27f), kit::Plastic(kit::kCream), {-0.62f, 0, 0.05f});
  const auto crank = Part(front, "Crank", KnurledDial(0.26f, 0.12f), kit::Plastic(kit::kCoral), {-0.62f, 0.06f, 0.05f});
  kit::Solid(crank, "Crank handle", kit::Capsule(0.06f, 0.26f, 0.5f), kit::Plastic(kit::kCream), {0, 0.17f, 0.15f});
  crank->Add<rotate_object>();
  kit::Source(crank, sound::RatchetLoop(), {.volume = 0.5f, .pitch = 0.8f, .loop = true});

  const auto left = FaceFrame(box, "Left", kLeft, kSize.x / 2);
  kit::Solid(left, "Pad well", OblongWell({0.6f, 0.6f}), kit::Plastic(kit::kCream), {0, 0, 0.3f});
  // The squash of a part by these names runs along its y, or its z.
  const auto pad = Part(left, "pCube12", KeyCap({0.56f, 0.56f}, 0.18f), kit::Silicone(kit::kPink), {0, 0, 0.3f});
  pad->Add<BumpScript4>();
  Varied(pad, sound::Squish, 1, 1.3f, {.volume = 0.7f});
  kit::Solid(left, "Ball well", RoundWell(0.26f), kit::Plastic(kit::kCream), {0, 0, -0.4f});
  const auto ball = Part(left, "pSphere1", kit::Placed(DomeCap(0.25f, 0.34f), {.turn = {90, 0, 0}}),
                         kit::Silicone(kit::kYellow), {0, 0, -0.4f}, {-90, 0, 0});
  ball->SetLocalScale({1, 1, 0.6075707f});
  ball->Add<BumpScript4>();
  Varied(ball, sound::Squeak, 0, 1, {.volume = 0.7f});

  const auto top = box->FindChild("Top");
  kit::Solid(top, "Bell well", RoundWell(0.22f), kit::Plastic(kit::kCream), {0.55f, 0, -0.55f});
  const auto bell = Part(top, "Bell button", DomeCap(0.21f, 0.16f), kit::Plastic(kit::kCoral), {0.55f, 0, -0.55f});
  // Its bounce sounds the spring through an event at the start of the animation.
  const auto spring = bell->Create("Spring");
  kit::Source(spring, {}, {.volume = 0.6f});
  spring->Add<kit::Takes>()->clips = sound::Variants(sound::Boing, 3, 1.4f);
  const auto ring = spring->Add<Anicontroller>();
  ring->ClipSmall = sound::Boing(1, 1.4f);
  Tween::PunchPosition(bell, kDown * 0.08f, 0.3f, 3, 0.6f).OnStart([ring] { ring->ClickAni(); }).Preset();
  bell->Add<BUttonPress>();
}

/// A rocker on the right and three buttons on the back, for when the box is seen from round the side.
void AddHiddenSides(Ref<Object> box) {
  const auto right = FaceFrame(box, "Right", kRight, kSize.x / 2);
  kit::Solid(right, "Rocker well", OblongWell({0.82f, 0.5f}), kit::Plastic(kit::kCream));
  const auto rocker = Part(right, "Rocker", RockerCap({0.74f, 0.42f}, 0.2f), kit::Plastic(kit::kSky), {0, 0.02f, 0});
  rocker->Add<ButtonPressOne>();
  Varied(rocker, sound::Switch, 1);

  const auto back = FaceFrame(box, "Back", kForward, kSize.z / 2);
  const std::array colors{kit::kCoral, kit::kYellow, kit::kViolet};
  for (int i = 0; i < 3; ++i) {
    const Vec3 at((i - 1) * 0.6f, 0, 0);
    kit::Solid(back, fmt::format("Back well {}", i + 1), RoundWell(0.22f), kit::Plastic(kit::kCream), at);
    const auto seat = back->Create(fmt::format("Back seat {}", i + 1), at);
    Part(seat, fmt::format("Back button {}", i + 1), DomeCap(0.21f, 0.16f), kit::Plastic(colors[i]))
        ->Add<ButtonPressOne1>()
        ->buttondownval = -0.09f;
  }
  Varied(box, "Cal", ClickOf, 0, 1.1f);
}

void Build(Scene& scene) {
  const auto stage = kit::Stage(
      scene, {.backdrop = kit::Backdrop::Mint, .width = 3.55f, .target = {0, kTop - 0.05f, 0}, .pitch = 34, .yaw = 30});
  const auto box = scene.Create("Gearbox", {0, kTop, 0});
  // The gears turn about the world's axes, so a drag on the shell swings the camera round the box instead of turning
  // the box itself.
  const auto orbit = scene.Create("Orbit", {0, kTop - 0.05f, 0});
  stage.camera->object()->SetParent(orbit);
  const auto shell = kit::Solid(box, "Shell", kit::RoundedBox(kSize, 0.3f, 1.4f), kit::Plastic(kShell));
  shell->Add<BoxCollider>(kSize);
  const auto swing = shell->Add<rotate_object1>();
  swing->chk = orbit;
  swing->swingsView = true;
  swing->tiltLimit = 28;
  // A cushioned cream lid over the shell's shoulders, and a darker foot that it stands on.
  kit::Solid(box, "Lid", Plate({kSize.x - 0.08f, kSize.z - 0.08f}, 0.16f, 0.32f), kit::Plastic(kit::kCream),
             {0, kTop - 0.1f, 0});
  kit::Solid(box, "Foot", Plate({kSize.x - 0.1f, kSize.z - 0.1f}, 0.16f, 0.34f), kit::Plastic(kShell.Darker(0.25f)),
             {0, -kTop, 0});
  AddGears(box);
  AddSides(box);
  AddHiddenSides(box);
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(),
                {.gesture = kit::HintGesture::Drag, .path = {{0, -260}}, .target = Scene::Find("Wheel")});
}

const Registration kMainBox6({.scene = "Main Box 6",
                              .title = "Gear Box",
                              .categories = {Category::Fidget},
                              .color = kit::kMint,
                              .build = Build,
                              .icon = {.center = {0.5f, 0.5f}, .size = 1}});

}  // namespace
}  // namespace dawdle::boxes
