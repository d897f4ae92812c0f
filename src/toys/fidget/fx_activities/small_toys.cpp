/*
 * Builds four toys and handles the tap on them. While a toy is built, its movements are stored as
 * presets named "tap" on the pieces that move, and the toy's root gets a collider, a sound source
 * and a ToyReaction. A press then plays a random clip, pulses and restarts those presets on the
 * objects in `moves`. A piece moves only if its preset has that name and the piece is listed
 * there.
 */
#include "toys/fidget/fx_activities/small_toys.h"

namespace dawdle::fx {
namespace {

namespace sdf = kit::sdf;

/// Every toy takes the tap anywhere on it.
Ref<ToyReaction> Reacts(Ref<Object> toy, Vec3 size, Vec3 center, std::vector<AudioClip> clips) {
  // All three go on the same object: the press arrives where the collider is, and OnPointerDown
  // looks for the sound source on its own object.
  toy->Add<BoxCollider>(size, center);
  kit::Source(toy);
  const auto reaction = toy->Add<ToyReaction>();
  reaction->clips = std::move(clips);
  // Handed back so that the builder can fill in `moves`, which depends on the toy.
  return reaction;
}

}  // namespace

// Without clips only the sound is skipped, since there is nothing to pick from; the pulse and the
// movement still follow.
void ToyReaction::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  if (!clips.empty()) Get<AudioSource>()->PlayOneShot(Random::Pick(clips));
  VibrateMedium();
  for (const Ref<dawdle::Object>& part : moves) Tween::Restart(part, "tap");
}

Ref<Object> RubberDuck(Parent parent) {
  const auto toy = parent.Create("Rubber Duck");
  // The lambda captures nothing, so the mesh is the same for every duck and can be kept under its
  // key. Another mesh needs another key, as the roly-poly has.
  const MeshPtr mesh = kit::Cached("ToyShelfDuck", [] {
    kit::Sculpt duck(kit::kYellow);
    // The number after a shape is how softly it blends in: 0.3 melts the tail into the body, while
    // 0.05 keeps the beak distinct.
    duck.Add(sdf::Ellipsoid({0, 0.75f, 0.1f}, {1.05f, 0.72f, 1.25f}))
        .Add(sdf::Capsule({0, 1.1f, 1.05f}, {0, 1.45f, 1.35f}, 0.3f, 0.1f), 0.3f)
        .Add(sdf::Sphere({0, 1.85f, -0.45f}, 0.62f), 0.25f)
        .Add(sdf::Ellipsoid({0.78f, 0.95f, 0.2f}, {0.3f, 0.32f, 0.62f}).Turned({-12, 0, 8}).Mirrored(), 0.1f)
        .Add(sdf::Ellipsoid({0, 1.68f, -1.08f}, {0.36f, 0.12f, 0.28f}), 0.05f, kit::kOrange);
    // Asked for once all the shapes are in, so that the eyes land on the finished, blended
    // surface; eye.turn() lays them along it.
    const kit::Spot eye = duck.Front(0.3f, 2.0f);
    return kit::Assembly()
        .Add(duck.Build({.triangles = 5000, .floor = 0}))
        .AddPair(kit::Ellipsoid({0.09f, 0.12f, 0.06f}),
                 {.at = eye.point, .turn = eye.turn(), .color = kit::kInk, .material = 1})
        .Build();
  });
  // Turned a little, so that its beak and tail both show.
  const auto body = kit::Solid(toy, "Duck", mesh, kit::Silicone(), {}, {0, -38, 0});
  // This is material 1, which the eyes name, so they are plastic on a silicone body.
  body->Get<MeshRenderer>()->moreMaterials = {kit::Plastic()};
  // A squeeze: it squashes and springs back.
  Tween::PunchScale(body, {0.14f, -0.2f, 0.14f}, 0.45f, 3, 0.6f).Preset("tap");
  // The collider belongs to the toy and the tween to the body inside it, so the area that takes a
  // tap does not squash with the duck.
  Reacts(toy, {2.3f, 2.6f, 2.8f}, {0, 1.25f, 0}, kit::sound::Variants(kit::sound::Squeak, 4))->moves = {body};
  return toy;
}

Ref<Object> DeskBell(Parent parent) {
  const auto toy = parent.Create("Desk Bell");
  kit::Solid(toy, "Bell Base",
             kit::Assembly()
                 .Add(kit::Cylinder(1.25f, 0.3f, 0.1f), {.at = {0, 0.15f, 0}})
                 .Add(kit::Cylinder(1.1f, 0.02f, 0.01f), {.at = {0, 0.305f, 0}, .color = Color::Hex(0xF4D7A8)})
                 .Baked({.floor = 0}),
             kit::Wood(kit::kWalnut, Grain::WoodY));
  // The profile starts and ends on the axis, which closes the dome underneath at 0.3, level with
  // the top of the wooden base.
  const auto dome = kit::Solid(
      toy, "Bell Dome",
      kit::Lathe({{0, 1.3f}, {0.3f, 1.27f}, {0.75f, 1.0f}, {0.98f, 0.55f}, {1.05f, 0.32f}, {1.0f, 0.3f}, {0, 0.3f}},
                 {.smooth = true, .detail = 1.3f}),
      kit::Metal(kit::kGold));
  Tween::ShakePosition(dome, {0.02f, 0, 0.02f}, 0.4f).Preset("tap");
  const auto plunger = kit::Solid(toy, "Bell Plunger",
                                  kit::Assembly()
                                      .Add(kit::Cylinder(0.07f, 0.36f), {.at = {0, 1.45f, 0}})
                                      .Add(kit::Lathe({{0, 1.62f}, {0.2f, 1.64f}, {0.22f, 1.72f}, {0, 1.8f}}))
                                      .Build(),
                                  kit::Metal());
  // Two loops of a yoyo are one press and one release, 0.12 seconds in all, ending at the starting
  // height. The button's underside drops from 1.62 to 1.48, still clear of the dome's top at 1.3.
  Tween::LocalY(plunger, -0.14f, 0.06f).Relative().Loops(2, Loop::Yoyo).Preset("tap");
  Reacts(toy, {2.5f, 2, 2.5f}, {0, 0.9f, 0}, {kit::sound::Bell(1568), kit::sound::Bell(1480), kit::sound::Bell(1661)})
      ->moves = {dome, plunger};
  return toy;
}

Ref<Object> YoYo(Parent parent) {
  // The height follows from the drop: the spool falls 0.9 to a centre at 1.05 and has a radius of
  // 1, so it stops 0.05 above the floor.
  const auto toy = parent.Create("Yo-Yo", {0, 1.95f, 0});
  // Turned a little, so that the gap between its halves and the axle show.
  toy->SetLocalEuler({0, 30, 0});
  // The spool is an object of its own, so it can fall and spin while the loop stays where it is.
  const auto spool = toy->Create("Spool");
  const MeshPtr half = kit::Lathe({{0, 0.07f}, {0.85f, 0.07f}, {1, 0.17f}, {1, 0.3f}, {0.8f, 0.42f}, {0, 0.44f}});
  const Color rim = kit::kCoral.Lighter(0.35f);
  kit::Assembly body;
  // The same half serves both sides, turned a quarter one way or the other so that its flat face
  // looks inwards.
  for (const float side : {-1.f, 1.f}) {
    body.Add(half, {.turn = {side * 90, 0, 0}, .color = kit::kCoral})
        // A raised ring round each face, and a domed cap with a star in the middle.
        .Add(kit::Torus(0.74f, 0.045f), {.at = {0, 0, side * 0.41f}, .turn = {90, 0, 0}, .color = rim})
        .Add(kit::Ellipsoid({0.4f, 0.4f, 0.08f}), {.at = {0, 0, side * 0.44f}, .color = kit::kCream})
        .Add(kit::Extrude(kit::outline::Star(5, 0.2f, 0.09f, 0.02f), 0.03f, {.bevel = 0.01f}),
             {.at = {0, 0, side * 0.52f}, .color = kit::kYellow});
  }
  // The gap between the halves is 2 * 0.07 = 0.14, so an axle 0.16 long ends 0.01 inside each of
  // them.
  body.Add(kit::Cylinder(0.16f, 0.16f), {.turn = {90, 0, 0}, .color = kit::kSteel});
  const auto look = kit::Solid(spool, "Yo-Yo Body", body.Build(), kit::Plastic());
  (void)look;
  // The string hangs from a finger loop, and pays out as the spool falls.
  constexpr float kString = 1.2f, kDrop = 0.9f, kDropSeconds = 0.45f;
  const auto loop = kit::Solid(toy, "Finger Loop", kit::Torus(0.14f, 0.03f), kit::Felt(kit::kCream),
                               {0, kString + 0.14f, 0}, {90, 0, 0});
  (void)loop;
  // The mesh hangs down from its own origin, which is placed at the top, so scaling y moves only
  // the lower end. Stretched by (1.2 + 0.9) / 1.2 = 1.75 it is 2.1 long and ends at 1.2 - 2.1 =
  // -0.9, exactly where the spool is then. Its time, ease and loops must match those of the
  // spool's fall, or the two part on the way.
  const auto string =
      kit::Solid(toy, "String", kit::Tube({{0, 0, 0}, {0, -kString, 0}}, 0.025f, {.ends = kit::TubeEnds::Flat}),
                 kit::Felt(kit::kCream), {0, kString, 0});
  Tween::ScaleY(string, (kString + kDrop) / kString, kDropSeconds)
      .Ease(Ease::InOutSine)
      .Loops(2, Loop::Yoyo)
      .Preset("tap");
  // Down the string and back up, spinning all the way.
  Tween::LocalY(spool, -kDrop, kDropSeconds).Relative().Ease(Ease::InOutSine).Loops(2, Loop::Yoyo).Preset("tap");
  // Lasts 0.9 seconds, the way down and back at 0.45 each. Two whole turns bring the star back
  // upright, ready for the next tap.
  Tween::LocalRotate(spool, {0, 0, 720}, 0.9f, Turn::Added).Ease(Ease::InOutSine).Preset("tap");
  Reacts(toy, {2.2f, 2.2f, 1.2f}, {}, kit::sound::Variants(kit::sound::Zip, 3, 1.2f))->moves = {spool, string};
  return toy;
}

Ref<Object> RolyPoly(Parent parent) {
  const auto toy = parent.Create("Roly-Poly");
  const MeshPtr mesh = kit::Cached("ToyShelfRolyPoly", [] {
    kit::Sculpt doll(kit::kPink);
    // Add builds up the shape, while Paint only colours the surface inside its ellipsoid, here for
    // the face and the belly.
    doll.Add(sdf::Sphere({0, 0.95f, 0}, 0.95f))
        .Add(sdf::Sphere({0, 2.15f, 0}, 0.62f), 0.25f)
        .Add(sdf::Sphere({0.42f, 2.66f, 0}, 0.2f).Mirrored(), 0.08f)
        .Paint(sdf::Ellipsoid({0, 2.1f, -0.5f}, {0.45f, 0.38f, 0.3f}), kit::kCream, 0.02f)
        .Paint(sdf::Ellipsoid({0, 0.9f, -0.8f}, {0.55f, 0.6f, 0.4f}), kit::kCream, 0.02f);
    // Both spots are read from the finished shape, so the features follow if the spheres change.
    const kit::Spot eye = doll.Front(0.2f, 2.2f), cheek = doll.Front(0.34f, 2.02f);
    return kit::Assembly()
        .Add(doll.Build({.triangles = 5000, .floor = 0}))
        .AddPair(kit::Ellipsoid({0.07f, 0.09f, 0.05f}),
                 {.at = eye.point, .turn = eye.turn(), .color = kit::kInk, .material = 1})
        .AddPair(kit::Ellipsoid({0.1f, 0.06f, 0.03f}),
                 {.at = cheek.point, .turn = cheek.turn(), .color = Color::Hex(0xFF8FA8)})
        .Add(kit::Sphere(0.07f), {.at = doll.Front(0, 2.05f).point, .color = kit::kCoral, .material = 1})
        .Build();
  });
  const auto doll = kit::Solid(toy, "Doll", mesh, kit::Silicone());
  doll->Get<MeshRenderer>()->moreMaterials = {kit::Plastic()};
  // Weighted at the bottom, it rocks about the point where it touches the floor.
  Tween::PunchRotation(doll, {0, 0, 24}, 1.6f, 5, 0.8f).Preset("tap");
  // The box reaches y 2.9, just over the ears, which end at 2.86.
  Reacts(toy, {2, 3, 2}, {0, 1.4f, 0}, {kit::sound::Chime(2), kit::sound::Chime(4), kit::sound::Chime(6)})->moves = {
      doll};
  return toy;
}

}  // namespace dawdle::fx
