// A chunky keypad: twelve keys that each click a little differently, a thumb wheel on top, two side keys and a
// glowing display. A drag on the shell tilts and turns it.
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"
#include "toys/fidget/boxes/rotate_object.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr Vec3 kSize{2.3f, 3.3f, 0.8f};
constexpr Vec2 kKey{0.52f, 0.4f};
constexpr float kKeyHeight = 0.14f;
// In reading order, three to a row; the index also gives the key's place.
const char* const kLabels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};

void AddKeys(Ref<Object> front) {
  // Sized by the same steps of 0.64 and 0.5 that space the keys below, and centred on the same
  // -0.2, so the steps have to change together.
  kit::Solid(front, "Key bed", OblongWell({3 * 0.64f, 4 * 0.5f}), kit::Plastic(kit::kCream), {0, 0, -0.2f});
  for (int i = 0; i < 12; ++i) {
    const int row = i / 3, column = i % 3;
    // In the face's frame z runs up the face.
    const Vec3 at((column - 1) * 0.64f, 0, -0.2f + (1.5f - row) * 0.5f);
    // With the place held by the seat, the key rests at a local y of 0, and its down value of
    // -0.08 is the plain distance it sinks. That leaves 0.06 of the 0.14 cap above the face.
    const auto seat = front->Create(fmt::format("Seat {}", kLabels[i]), at);
    const bool edge = i >= 9;
    const auto key = Part(seat, fmt::format("Key {}", kLabels[i]), KeyCap(kKey, kKeyHeight),
                          kit::Plastic(edge ? kit::kYellow : kit::kCream));
    key->Add<ButtonPressOne1>()->buttondownval = -0.08f;
    // Lies 0.004 above the cap so that the two surfaces do not flicker through each other, and
    // belongs to the key so that it moves with it.
    const auto label = key->Create("Label", {0, kKeyHeight + 0.004f, 0});
    label->SetLocalEuler({90, 0, 0});
    label->Add<WorldText>(kLabels[i], 0.3f, kit::kInk);
  }
}

void AddDisplay(Ref<Object> front) {
  kit::Solid(front, "Display frame", OblongWell({1.8f, 0.5f}), kit::Plastic(kit::kCream), {0, 0, 1.0f});
  // 0.04 smaller than its frame in both directions, which leaves 0.02 free on each side.
  kit::Solid(front, "Display", KeyCap({1.76f, 0.46f}, 0.03f), kit::Glow(Color::Hex(0xBFEFD9)), {0, 0, 1.0f});
}

void AddWheel(Ref<Object> box) {
  const auto top = FaceFrame(box, "Top", kUp, kSize.y / 2);
  kit::Solid(top, "Wheel well", RoundWell(0.3f), kit::Plastic(kit::kCream), {0.55f, 0, 0});
  // The dial is 0.2 thick and centred, so lifting it by 0.1 sets its underside on the face. The
  // dot sits on its top, 0.17 off the axis, and so travels round with it.
  const auto wheel = Part(top, "Wheel", KnurledDial(0.28f, 0.2f), kit::Plastic(kit::kCoral), {0.55f, 0.1f, 0});
  kit::Solid(wheel, "Wheel dot", Dot(0.05f), kit::Plastic(kit::kCream), {0, 0.1f, 0.17f});
  // Against the axis, so that the edge nearest the viewer follows the finger.
  wheel->Add<rotate_object4>()->rotate_speed = -4;
  kit::Source(wheel, sound::RatchetLoop(), {.volume = 0.5f, .pitch = 1.2f, .loop = true});
}

void AddSideKeys(Ref<Object> box) {
  const auto side = FaceFrame(box, "Right", kRight, kSize.x / 2);
  for (int i = 0; i < 2; ++i) {
    // The keys sit at -0.5 and 0.25, that is 0.5 above the middle of the box and 0.25 below it.
    const Vec3 at(-0.5f + i * 0.75f, 0, 0);  // Face x runs down the box.
    kit::Solid(side, fmt::format("Side well {}", i + 1), OblongWell({0.55f, 0.3f}), kit::Plastic(kit::kCream), at);
    const auto seat = side->Create(fmt::format("Side seat {}", i + 1), at);
    Part(seat, fmt::format("Side key {}", i + 1), KeyCap({0.5f, 0.26f}, 0.12f), kit::Plastic(kit::kSky))
        ->Add<ButtonPressOne2>()
        ->buttondownval = -0.07f;
  }
}

/// A battery hatch that clicks and a heart that chimes, on the back.
void AddBack(Ref<Object> box) {
  // On this face z runs down the box, so the hatch at -0.3 is above the middle and the heart at
  // 0.95 is near the bottom.
  const auto back = FaceFrame(box, "Back", kForward, kSize.z / 2);
  kit::Solid(back, "Hatch", OblongWell({1.5f, 1.9f}), kit::Plastic(kit::kCream), {0, 0, -0.3f});
  const auto lid = Part(back, "Hatch lid", Plate({1.46f, 1.86f}, 0.05f, 0.2f), kit::Plastic(kit::kViolet.Lighter(0.2f)),
                        {0, 0, -0.3f});
  // Grip ridges at its top end and a battery embossed below them, which ride with the lid as it clicks.
  kit::Assembly marks;
  // The ridges lie at z = -0.72, -0.6, -0.48 and -0.36. Their y of 0.05 is the thickness of the
  // lid, so they stand on its surface.
  for (int ridge = 0; ridge < 4; ++ridge) {
    marks.Add(KeyCap({0.8f, 0.055f}, 0.03f), {.at = {0, 0.05f, -0.72f + 0.12f * ridge}, .color = kit::kViolet});
  }
  constexpr float kBattery = 0.22f;
  marks.Add(KeyCap({0.38f, 0.7f}, 0.03f), {.at = {0, 0.05f, kBattery}, .color = kit::kCream});
  // The terminal spans -0.2 to -0.12 and the battery's body begins at -0.13, so the two overlap by
  // 0.01 and read as one shape.
  marks.Add(KeyCap({0.16f, 0.08f}, 0.03f), {.at = {0, 0.05f, kBattery - 0.38f}, .color = kit::kCream});
  // The same bar laid twice, the second time a quarter turn round, makes the plus; the single bar
  // after the loop is the minus. At 0.078 they are sunk 0.002 into the body, whose top is at 0.08.
  for (const float turn : {0.f, 90.f}) {
    marks.Add(KeyCap({0.18f, 0.045f}, 0.015f),
              {.at = {0, 0.078f, kBattery - 0.14f}, .turn = {0, turn, 0}, .color = kit::kViolet});
  }
  marks.Add(KeyCap({0.18f, 0.045f}, 0.015f), {.at = {0, 0.078f, kBattery + 0.17f}, .color = kit::kViolet});
  kit::Solid(lid, "Hatch marks", marks.Build(), kit::Plastic());
  // In the frame of the back, down points into the box, so the lid knocks inwards by 0.05.
  Tween::PunchPosition(lid, kDown * 0.05f, 0.25f, 2, 0.5f).Preset();
  lid->Add<BUttonPress>();
  lid->Add<ButtonDown>()->SoundClick = Varied(lid->Create("Latch"), sound::Latch, 0, 1.2f, {.volume = 0.7f});

  const auto heart =
      Part(back, "Heart", kit::Extrude(kit::outline::Heart(0.5f), 0.06f, {.bevel = 0.025f, .lying = true}),
           kit::Plastic(kit::kPink), {0, 0.04f, 0.95f}, {0, 180, 0});  // The face runs upside down.
  Tween::PunchScale(heart, Vec3(0.3f), 0.4f, 3, 0.6f).Preset();
  heart->Add<BUttonPress>();
  heart->Add<PlaySoundFX>()->DownSound = Varied(heart->Create("Chime"), sound::Sparkle, 0, 1, {.volume = 0.6f});
}

void Build(Scene& scene) {
  // The box is centred on the origin, so the floor belongs half its height below, at -1.65.
  kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                     .width = 3.3f,
                     .target = {0, 0, 0},
                     .pitch = 12,
                     .ground = kit::Ground::Floor,
                     .groundAt = -kSize.y / 2});
  const auto box = scene.Create("Keypad");
  box->SetLocalEuler({0, -22, 0});
  const auto shell = kit::Solid(box, "Shell", kit::RoundedBox(kSize, 0.3f, 1.4f), kit::Plastic(kit::kViolet));
  shell->Add<BoxCollider>(kSize);
  // The shell has the collider that takes the drag, but the component is given the whole box, so
  // that the faces and their parts turn along with it.
  shell->Add<rotate_object1>()->chk = box;

  // Each source gets four takes from its own number on: "Cal0" has variants 0 to 3 and "Cal2" has
  // 2 to 5.
  for (int i = 0; i < 3; ++i) Varied(scene, fmt::format("Cal{}", i), sound::Key, i);
  Varied(scene, "Cal", sound::Key, 3);
  Varied(scene, "Cal1", sound::Click, 2, 0.9f);
  Varied(scene, "Cal2", sound::Click, 1, 1.1f);
  const auto front = FaceFrame(box, "Front", kBack, kSize.z / 2);
  AddKeys(front);
  AddDisplay(front);
  AddWheel(box);
  AddSideKeys(box);
  AddBack(box);
  TurnHint(scene, {0.4f, 0.767f}, {300, 0});
}

const Registration kMainBox10({.scene = "Main Box 10",
                               .title = "Keypad Box",
                               .categories = {Category::Fidget},
                               .color = kit::kViolet,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.49f}, .size = 1.2f}});

}  // namespace
}  // namespace dawdle::boxes
