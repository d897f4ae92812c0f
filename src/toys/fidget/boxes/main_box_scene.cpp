// The classic fidget cube: five buttons on top, a knurled dial, a rocker, a knob and a squashy dome round its sides.
// A drag on the shell turns the cube about its upright axis.
#include "kit/sound/varied_source.h"
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"
#include "toys/fidget/boxes/rotate_object.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr float kHalf = 1;  // Of the cube's side.

void AddTopButtons(Ref<Object> top) {
  const std::array colors{kit::kYellow, kit::kOrange, kit::kCoral, kit::kMint, kit::kSky};
  const std::array<Vec2, 5> spots{{{-0.45f, -0.45f}, {0.45f, 0.45f}, {0, 0}, {0.45f, -0.45f}, {-0.45f, 0.45f}}};
  for (int i = 0; i < 5; ++i) {
    const Vec3 at(spots[i].x, 0, spots[i].y);
    kit::Solid(top, fmt::format("Well {}", i + 1), RoundWell(0.2f), kit::Plastic(kit::kCream), at);
    // The cap has no offset inside its seat, so it rests at local y 0. That is the default
    // `buttonupval`, and the press cycle brings it back there.
    const auto seat = top->Create(fmt::format("Seat {}", i + 1), at);
    const auto cap = Part(seat, fmt::format("Button {}", i + 1), DomeCap(0.2f, 0.17f), kit::Plastic(colors[i]));
    // Caps 0, 2 and 4 click "Cal", as their `onoffcheck` starts at 0 and stays there; caps 1 and 3
    // click "Cal1".
    if (i % 2 == 0) {
      const auto press = cap->Add<ButtonPressOne1>();
      press->buttondownval = -0.09f;
    } else {
      cap->Add<ButtonPressOne2>()->buttondownval = -0.09f;
    }
  }
}

void AddDial(Ref<Object> front) {
  kit::Solid(front, "Dial well", RoundWell(0.57f), kit::Plastic(kit::kCream));
  // The mesh is turned by -90 about z and the part by +90, so the dial looks unturned while its
  // own x axis points out of the face. Offsets on it follow that: the dot at (0.09, 0.36) lies
  // 0.09 out from the dial's origin and 0.36 to the side.
  const auto dial = Part(front, "Dial", kit::Placed(KnurledDial(0.55f, 0.16f), {.turn = {0, 0, -90}}),
                         kit::Plastic(Color::Hex(0xC3C9D4)), {0, 0.06f, 0}, {0, 0, 90});
  kit::Solid(dial, "Dial dot", kit::Placed(Dot(0.07f), {.turn = {0, 0, -90}}), kit::Plastic(kit::kSky),
             {0.09f, 0.36f, 0});
  dial->Add<rotate_object3>();
  kit::Source(dial, sound::RatchetLoop(), {.volume = 0.6f, .loop = true});
}

void AddRocker(Ref<Object> side) {
  kit::Solid(side, "Rocker well", OblongWell({0.82f, 0.5f}), kit::Plastic(kit::kCream));
  // The facing comes from `side`, not from the rocker, because a press overwrites the rocker's
  // whole local rotation. It starts level, and the first press tips it to -20 degrees.
  const auto rocker = Part(side, "Rocker", RockerCap({0.74f, 0.42f}, 0.2f), kit::Plastic(kit::kCoral), {0, 0.02f, 0});
  rocker->Add<ButtonPressOne>();
  Varied(rocker, sound::Switch, 1);
}

void AddKnob(Ref<Object> side) {
  kit::Solid(side, "Knob well", RoundWell(0.34f), kit::Plastic(kit::kCream));
  const MeshPtr knob = kit::Lathe({{0, 0}, {0.33f, 0}, {0.31f, 0.2f}, {0.27f, 0.24f}, {0, 0.24f}},
                                  {.round = 0.04f, .flutes = 12, .fluteDepth = 0.08f, .fluteTo = 0.2f});
  const auto part = Part(side, "Knob", knob, kit::Plastic(kit::kViolet));
  // Set off the knob's axis, so that a turn can be seen.
  kit::Solid(part, "Knob mark", KeyCap({0.05f, 0.2f}, 0.03f), kit::Plastic(kit::kCream), {0, 0.235f, 0.14f});
  part->Add<rotate_object>();
  kit::Source(part, sound::RatchetLoop(), {.volume = 0.5f, .pitch = 1.3f, .loop = true});
}

void AddDome(Ref<Object> back) {
  kit::Solid(back, "Dome well", RoundWell(0.45f), kit::Plastic(kit::kCream));
  // Its squash runs along z, so the dome stands out of the face along its own z.
  const auto dome = Part(back, "Dome", kit::Placed(DomeCap(0.44f, 0.45f), {.turn = {90, 0, 0}}),
                         kit::Silicone(kit::kMint), {}, {-90, 0, 0});
  // Has to match the z scale that BumpScript restores on release, or the dome would keep another
  // height after its first press.
  dome->SetLocalScale({1, 1, 0.67f});
  const auto bump = dome->Add<BumpScript>();
  // Played only when the object has no takes. The four set below take precedence.
  bump->Playsound = sound::Pop(2, 0.8f);
  kit::Source(dome);
  dome->Add<kit::Takes>()->clips = sound::Variants(sound::Pop, 4, 0.8f);
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky, .width = 3.25f, .target = {0, 0.95f, 0}, .pitch = 28});
  // Raised by half a side, so that the cube spans y from 0 to 2.
  const auto box = scene.Create("Box", {0, kHalf, 0});
  box->SetLocalEuler({0, -32, 0});
  const auto body = kit::Solid(box, "Shell", kit::RoundedBox(Vec3(2 * kHalf), 0.34f, 1.4f), kit::Plastic(kWhite));
  body->Add<BoxCollider>(Vec3(2 * kHalf));
  // The drag is caught by the shell but turns its parent, so the faces and their parts go round
  // with it.
  body->Add<rotate_object1>()->chk = box;

  // The top buttons find these holders by name at each press. A renamed holder gives no error,
  // only a silent button.
  Varied(scene, "Cal", ClickOf, 0);
  Varied(scene, "Cal1", ClickOf, 3, 0.85f);
  Varied(scene, "Cal2", ClickOf, 1, 1.15f);
  AddTopButtons(FaceFrame(box, "Top", kUp, kHalf));
  AddDial(FaceFrame(box, "Front", kBack, kHalf));
  AddRocker(FaceFrame(box, "Right", kRight, kHalf));
  AddKnob(FaceFrame(box, "Left", kLeft, kHalf));
  AddDome(FaceFrame(box, "Back", kForward, kHalf));
  TurnHint(scene, {0.3f, 0.63f});
}

const Registration kMainBox({.scene = "Main Box",
                             .title = "Fidget Cube",
                             .categories = {Category::Fidget},
                             .color = kit::kSky,
                             .build = Build,
                             .icon = {.center = {0.5f, 0.5f}, .size = 1}});

}  // namespace
}  // namespace dawdle::boxes
