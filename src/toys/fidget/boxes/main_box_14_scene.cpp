// A hexagonal fidget puck: a big knob and two bouncy buttons on top, and on its six sides a thumb roller, three keys,
// a squashy button, a honeycomb of soft cells, a springy button and a twist lever. A drag on the shell tumbles it.
#include "kit/sound/varied_source.h"
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"
#include "toys/fidget/boxes/rotate_object.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr float kRadius = 1.25f, kHeight = 1.3f;
// The distance from the axis to the middle of a flat side, about 1.083, where a sharp corner would
// be at 1.25.
const float kApothem = kRadius * std::cos(Radians(30.f));

/// The frame of side `index`: x along the side, y up, z out of it.
Ref<Object> Side(Ref<Object> box, int index) {
  // Two objects, so that the turn carries the offset: the outer one turns about the puck's axis
  // and the face is then pushed out along the turned z. Index 0 faces 30 degrees, index 1 faces 90
  // and index 5 faces 330; the first 30 put the faces on the flats instead of the corners.
  const auto side = box->Create(fmt::format("Side {}", index + 1));
  side->SetLocalEuler({0, 30.f + 60 * index, 0});
  return side->Create("Face", {0, 0, kApothem});
}

/// On a side, a frame whose y points out of it, for parts that sink along y.
Ref<Object> Outwards(Ref<Object> face, std::string name, Vec3 at) {
  // The quarter turn takes y to the side's z, so a well that lies on y = 0 comes to lie flat on
  // the side. The parts are instead mounted straight on the face and have their meshes turned,
  // which is why they move along z.
  const auto frame = face->Create(std::move(name), at);
  frame->SetLocalEuler({90, 0, 0});
  return frame;
}

void AddTop(Ref<Object> box) {
  const auto top = FaceFrame(box, "Top", kUp, kHeight / 2);
  kit::Solid(top, "Knob well", RoundWell(0.46f), kit::Plastic(kit::kCream));
  // Half of the thickness of 0.3 as the lift rests the knob on the top face. The pointer starts
  // 0.01 below the knob's upper edge, so no gap shows under it.
  const auto knob = Part(top, "Knob", KnurledDial(0.44f, 0.3f), kit::Plastic(kit::kYellow), {0, 0.15f, 0});
  kit::Solid(knob, "Knob pointer", KeyCap({0.09f, 0.3f}, 0.04f), kit::Plastic(kit::kCoral), {0, 0.14f, 0.22f});
  // Against the axis, so that the edge nearest the viewer follows the finger.
  knob->Add<rotate_object6>()->rotate_speed = -3;
  kit::Source(knob, sound::RatchetLoop(), {.volume = 0.5f, .pitch = 0.9f, .loop = true});
  const std::array colors{kit::kSky, kit::kPink};
  for (int i = 0; i < 2; ++i) {
    // The angles 200 and 340 lie 70 degrees to either side of 270, so the two pips mirror each
    // other. `Polar` works in a plane, and its y becomes z because the top lies flat.
    const Vec3 at(Polar(200.f + 140 * i, 0.78f).x, 0, Polar(200.f + 140 * i, 0.78f).y);
    kit::Solid(top, fmt::format("Pip well {}", i + 1), RoundWell(0.17f), kit::Plastic(kit::kCream), at);
    const auto pip = Part(top, fmt::format("Pip {}", i + 1), DomeCap(0.16f, 0.14f), kit::Plastic(colors[i]), at);
    // Height shrinks while both widths grow, so the pip looks squashed instead of merely smaller.
    Tween::PunchScale(pip, Vec3(0.25f, -0.4f, 0.25f), 0.35f, 3, 0.6f).Preset();
    pip->Add<RayCastController>();
    Varied(pip, sound::Plop, i, 1.2f, {.volume = 0.8f});
  }
}

void AddRoller(Ref<Object> face) {
  kit::Solid(Outwards(face, "Roller frame", {}), "Roller slot", OblongWell({0.36f, 0.9f}), kit::Plastic(kit::kCream));
  // Turned so that its left axis, about which it rolls, runs down the side.
  const MeshPtr mesh = kit::Lathe({{0, -0.4f}, {0.2f, -0.4f}, {0.2f, 0.4f}, {0, 0.4f}},
                                  {.round = 0.05f, .flutes = 16, .fluteDepth = 0.12f});
  // The mesh's turn of -90 and the part's of 90 cancel out for the shape, which stands upright on
  // the side, but not for the object's axes. Set back by 0.06, the roller of radius 0.2 stands out
  // by 0.14.
  const auto roller = Part(face, "Roller", kit::Placed(mesh, {.turn = {0, 0, -90}}), kit::Plastic(kit::kMint),
                           {0, 0, -0.06f}, {0, 0, 90});
  // Turned so that its height points outwards: it spans z = 0.185 to 0.215 and so breaks through
  // the roller's surface at 0.2.
  kit::Solid(roller, "Roller stripe", kit::Placed(KeyCap({0.78f, 0.06f}, 0.03f), {.turn = {90, 0, 0}}),
             kit::Plastic(kit::kCream), {0, 0, 0.185f});
  roller->Add<rotate_object5>()->rotate_speed = 12;
  kit::Source(roller, sound::RollLoop(), {.volume = 0.7f, .loop = true});
}

void AddKeys(Ref<Object> face) {
  for (int i = 0; i < 3; ++i) {
    // From the top down: y = 0.34, 0 and -0.34.
    const Vec3 at(0, (1 - i) * 0.34f, 0);
    kit::Solid(Outwards(face, fmt::format("Key well {}", i + 1), at), "Well", OblongWell({0.7f, 0.22f}),
               kit::Plastic(kit::kCream));
    const auto key =
        Part(face, fmt::format("Side key {}", i + 1), kit::Placed(KeyCap({0.64f, 0.18f}, 0.1f), {.turn = {90, 0, 0}}),
             kit::Plastic(kit::Rainbow(i + 4)), at + Vec3(0, 0, 0.0f));
    const auto press = key->Add<KorvelButtonPress>();
    // These keys sit on the face without a seat, and the face's z points outwards, so they move
    // along z. Both values are taken from `at.z`, so that the up value matches the place where the
    // key was put.
    press->buttonupval = at.z, press->buttondownval = at.z - 0.07f;
    press->audioSource = Varied(key, sound::Key, i, 1.1f);
  }
}

void AddSquashButton(Ref<Object> face) {
  kit::Solid(Outwards(face, "Squash well", {}), "Well", RoundWell(0.42f), kit::Plastic(kit::kCream));
  const auto button =
      Part(face, "Squash button", kit::Placed(DomeCap(0.4f, 0.32f), {.turn = {90, 0, 0}}), kit::Silicone(kit::kCoral));
  const auto squash = button->Add<ButtonScript>();
  squash->valueUp = 1, squash->valueDown = 0.35f;
  squash->Playsound = sound::Squish(2, 1.4f);
  kit::Source(button, {}, {.volume = 0.8f});
  // The source above starts without a clip; the three variants are kept here.
  button->Add<kit::Takes>()->clips = sound::Variants(sound::Squish, 3, 1.4f);
}

void AddHoneycomb(Ref<Object> face) {
  // One mesh, shared by all the cells.
  const MeshPtr cell = kit::Placed(kit::Extrude(kit::outline::Polygon(6, 0.12f, 0.03f), 0.3f, {.bevel = 0.05f}),
                                   {.at = {0, 0, 0.15f}, .turn = {0, 180, 0}});
  const auto pad = face->Create("Honeycomb");
  // The cells have a tag and a collider but no component of their own for presses; the pad holds
  // that and the sound for all of them.
  pad->Add<RayCastCount1>()->Playsound = sound::Squish(0, 1.6f);
  kit::Source(pad, {}, {.volume = 0.6f});
  pad->Add<kit::Takes>()->clips = sound::Variants(sound::Squish, 4, 1.6f);
  int n = 0;
  for (int row = -2; row <= 2; ++row) {
    // Rows of three and two alternate, 13 cells in all. The remainder is compared with zero
    // because it is -1 for row -1. Even rows lie at x = -0.23, 0 and 0.23 and odd rows half a step
    // aside, at -0.115 and 0.115, so that the hexagons nest.
    for (int column = -1; column <= 1 - (row % 2 != 0); ++column) {
      const Vec3 at((column + (row % 2 != 0 ? 0.5f : 0)) * 0.23f, row * 0.2f, -0.04f);
      const auto bee =
          Part(pad, fmt::format("Cell {}", ++n), cell, kit::Silicone(kit::Rainbow(row + 2)), at, {0, 0, 0});
      bee->tag = "Bee";
      // Makes the mesh, 0.3 deep, about 0.2 deep.
      bee->SetLocalScale({1, 1, 0.67f});
    }
  }
}

void AddSpringButton(Ref<Object> face) {
  kit::Solid(Outwards(face, "Spring well", {}), "Well", RoundWell(0.3f), kit::Plastic(kit::kCream));
  const auto button =
      Part(face, "Spring button", kit::Placed(DomeCap(0.28f, 0.2f), {.turn = {90, 0, 0}}), kit::Plastic(kit::kViolet));
  // The face's z points outwards, so back is into the puck; the push of 0.12 is a little over half
  // of the dome's height of 0.2.
  Tween::PunchPosition(button, kBack * 0.12f, 0.45f, 4, 0.7f).Preset();
  button->Add<BUttonPress>();
  Varied(button, sound::Boing, 0, 1.2f, {.volume = 0.6f});
}

void AddLever(Ref<Object> face) {
  kit::Solid(Outwards(face, "Lever well", {}), "Well", RoundWell(0.36f), kit::Plastic(kit::kCream));
  // The turn takes the rocker's y to the face's z. Its foot, where the pivot is, stays at the
  // level of the face.
  const auto lever = Part(face, "Lever", kit::Placed(RockerCap({0.66f, 0.2f}, 0.16f), {.turn = {90, 0, 0}}),
                          kit::Plastic(kit::kOrange));
  lever->Add<ButtonPressOne>();
  Varied(lever, sound::Switch, 2);
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                     .width = 3.25f,
                     .target = {0, 0, 0},
                     .pitch = 30,
                     .ground = kit::Ground::Floor,
                     .groundAt = -kHeight / 2});
  const auto box = scene.Create("Puck");
  box->SetLocalEuler({0, 10, 0});
  const MeshPtr hexagon =
      kit::Extrude(kit::outline::Polygon(6, kRadius, 0.35f), kHeight, {.bevel = 0.28f, .lying = true, .detail = 1.4f});
  const auto shell = kit::Solid(box, "Shell", hexagon, kit::Plastic(kit::kTeal));
  const auto colour = shell->Add<MaterialChanges>();  // A new shell colour each time.
  colour->Mat = {shell->Get<MeshRenderer>()};
  colour->TextureNumber = {kit::kTeal, kit::kSky, kit::kMint, kit::kViolet};
  // Kept 0.02 inside the flat sides, so that the shell does not cover the parts mounted there and
  // take their touches.
  shell->Add<CylinderCollider>(kApothem - 0.02f, kHeight);
  shell->Add<rotate_object1>()->chk = box;
  AddTop(box);
  // Each index from 0 to 5 is used once; two parts given the same one would sit in the same place.
  AddLever(Side(box, 0));
  AddRoller(Side(box, 1));
  AddKeys(Side(box, 2));
  AddSquashButton(Side(box, 3));
  AddHoneycomb(Side(box, 4));
  AddSpringButton(Side(box, 5));
  TurnHint(scene, {0.45f, 0.5f});
}

const Registration kMainBox14({.scene = "Main Box 14",
                               .title = "Fidget Puck",
                               .categories = {Category::Fidget},
                               .color = kit::kTeal,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.5f}, .size = 1}});

}  // namespace
}  // namespace dawdle::boxes
