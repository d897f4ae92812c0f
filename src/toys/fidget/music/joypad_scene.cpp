// A game pad on its cable. Each of its parts bounces and has a sound of its own.
#include "kit/sound/synth.h"
#include "toys/fidget/music/instruments.h"
#include "toys/fidget/music/notes.h"

namespace dawdle::music {
namespace {

namespace sound = kit::sound;

// The height of the shell's upper face: the shell is this thick and centred at half of it, so it
// spans 0 to 0.7 above the floor.
constexpr float kTop = 0.7f;
// Centres of the arrow cross, the four buttons and the right stick. The shell's fittings and the
// loose parts both use them, so a change moves the two together.
constexpr Vec3 kCross{-1.28f, kTop, 0.42f}, kDiamond{1.28f, kTop, 0.42f}, kStick{0.6f, kTop, -0.5f};

MeshPtr ShellMesh() {
  // Only the half with x from 0 up is listed. Its first and last points lie on x = 0, where the
  // mirrored half joins on.
  const kit::Outline shape = kit::outline::Spline(kit::outline::Mirrored({{0, 1.3f},
                                                                          {0.9f, 1.36f},
                                                                          {1.75f, 1.3f},
                                                                          {2.2f, 0.7f},
                                                                          {2.4f, -0.6f},
                                                                          {2.35f, -1.6f},
                                                                          {1.85f, -1.95f},
                                                                          {1.35f, -1.5f},
                                                                          {0.9f, -1.15f},
                                                                          {0, -1.1f}}),
                                                  true, 5);
  // The long run lies at 0.08, just over the tube's 0.075, so that the cable rests on the floor.
  const kit::Path cable = {{0, 0.3f, 1.3f},     {0, 0.15f, 2.1f},    {-0.7f, 0.08f, 2.9f}, {-0.4f, 0.08f, 3.7f},
                           {0.7f, 0.08f, 3.5f}, {1.7f, 0.08f, 4.1f}, {1.9f, 0.08f, 5.6f},  {2.6f, 0.08f, 8}};
  return kit::Assembly()
      .Add(kit::Extrude(shape, kTop, {.bevel = 0.33f, .lying = true, .detail = 1.6f}),
           {.at = {0, kTop / 2, 0}, .color = kit::kViolet})
      .AddPair(kit::Cylinder(0.74f, 0.08f, 0.03f), {.at = kDiamond - kUp * 0.01f, .color = kit::kViolet.Lighter(0.55f)})
      .AddPair(kit::Torus(0.4f, 0.055f, 0.7f), {.at = kStick, .color = kit::kCream})
      .Add(kit::RoundedBox({0.36f, 0.24f, 0.36f}, 0.03f), {.at = kCross + kUp * 0.06f, .color = kit::kInk})
      .Add(kit::Capsule(0.16f, 0.7f, 0.6f), {.at = {0, 0.3f, 1.45f}, .turn = {90, 0, 0}, .color = kit::kCream})
      .Add(kit::Tube(cable, 0.075f, {.smooth = true}), {.color = kit::kCream})
      .Baked({.floor = 0});
}

/// Takes of a shoulder button on its soft rubber dome: a muffled give as the dome folds, the cap settling dully on the
/// board, and a fainter tap as the dome springs back. A bigger `size` is lower.
std::vector<AudioClip> DomeTakes(float size) {
  std::vector<AudioClip> takes;
  for (int take = 0; take < 3; ++take) {
    takes.push_back(kit::synth::EffectClip(fmt::format("joypad dome {} {}", size, take), 0.2f, [size](auto& dice) {
      using namespace kit::synth;
      // Both are drawn once and shared, so that the two pops stay related in pitch and the return
      // pop and its tap start together. For the right shoulder, of size 1.15, the pitch is near
      // 374 instead of 430.
      const float hz = dice.Near(430 / size, 0.1f), back = dice.Near(0.095f, 0.12f);
      // For a pitch of 430 the first pop goes from 430 to about 237 and the return from 344 to
      // 473. The low-pass comes last, to muffle all that was added.
      return Popped(hz, hz * 0.55f, 0.04f)
          .Trim(0.2f)  // Room for the shell to ring out.
          .Add(Burst(dice, 0.014f, 750 / size, 1.2f), 0.3f)
          .Add(Struck(dice, {Body::Plastic, dice.Near(950 / size), 0.035f, 0.3f}), 0.55f, dice.Float(0.006f, 0.01f))
          .Ring(dice.Near(330 / size), 0.05f, 0.25f)
          .Add(Popped(hz * 0.8f, hz * 1.1f, 0.025f), 0.3f, back)
          .Add(Struck(dice, {Body::Plastic, dice.Near(1300 / size), 0.02f, 0.35f}), 0.15f, back)
          .LowPass(2400);
    }));
  }
  return takes;
}

/// A part that sounds one of `takes`, another each time, so that a part pressed again does not sound stamped.
Ref<Object> AddPart(Ref<Object> pad, std::string name, MeshPtr mesh, Color color, Vec3 at,
                    std::vector<AudioClip> takes) {
  const auto part = kit::Solid(pad, std::move(name), mesh, kit::Plastic(color), at);
  // Taken from the mesh's bounds, as some meshes lie off their origin, and 0.03 wider on each side
  // than what is seen. JoyPadController finds the part through this box.
  part->Add<BoxCollider>(mesh->bounds().size() + 0.06f, mesh->bounds().center());
  // Needs at least one take. The first press plays the first; later ones play what the callback
  // below has picked.
  const auto source = kit::Source(part, takes[0]);
  // Runs after JoyPadController has started the source, so the clip picked here is for the next
  // press. The takes are captured by copy, as the parameter ends with this call. The emitter is
  // found by type, which relies on Build making just one.
  part->Add<WhenSounded>([=] {
    Scene::Find<ParticleSystem>()->PlayAt(part->position());
    source->clip = Random::Pick(takes);
  });
  return part;
}

// Leaves the tween on the part for JoyPadController to restart at each press.
void Bounces(Ref<Object> part, Vec3 push) { Tween::PunchPosition(part, push, 0.4f, 3, 0.7f).Preset(); }

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach, .width = 5.7f, .target = {0.14f, 0.4f, 0.2f}, .pitch = 64});
  kit::MixCeiling(scene.Create("Mix"));  // Buttons pressed together sound at once.
  kit::effects::Emitter(scene, "Notes", FloatingNotes(0.55f, kForward));
  // Parts are children of the pad, so their places are in its space and they share its turn of -10
  // degrees.
  const auto pad = kit::Solid(scene, "Pad", kit::Cached("Joypad shell", ShellMesh), kit::Plastic(), {}, {0, -10, 0});
  pad->Add<JoyPadController>();

  const std::array colors = {kit::kCoral, kit::kYellow, kit::kSky, kit::kMint};
  const kit::Outline arm =
      kit::outline::Rounded({{0.17f, -0.18f}, {0.62f, -0.18f}, {0.62f, 0.18f}, {0.17f, 0.18f}}, 0.06f);
  for (int i = 0; i < 4; ++i) {
    // Steps of 90 degrees put the caps at +x, +z, -x and -z of the centre: Button 2 lands at z =
    // 0.42 + 0.42 = 0.84.
    const Vec2 way = Polar(90 * i);
    const MeshPtr cap =
        kit::Lathe({{0, -0.1f}, {0.235f, -0.1f}, {0.235f, 0.2f}, {0, 0.24f}}, {.round = 0.1f, .detail = 0.7f});
    Bounces(AddPart(pad, fmt::format("Button {}", i + 1), cap, colors[i], kDiamond + Vec3(way.x, 0, way.y) * 0.42f,
                    {sound::Blip(sound::Pentatonic(i + 1, 72))}),
            kDown * 0.2f);
    // The turn is in the mesh, not the object: each arrow is placed at the cross's centre, and its
    // bounds carry the offset to the collider.
    const MeshPtr key = kit::Extrude(kit::outline::Moved(arm, {}, 90 * i), 0.3f, {.bevel = 0.06f, .lying = true});
    Bounces(AddPart(pad, fmt::format("Arrow {}", i + 1), key, kit::kInk.Lighter(0.1f), kCross + kUp * 0.06f,
                    {sound::Pluck(sound::Pentatonic(i, 60))}),
            kDown * 0.16f);
  }
  for (const int side : {-1, 1}) {
    const std::string hand = side < 0 ? "Left " : "Right ";
    // Flips x alone. The places below are written for the right side, so the left stick goes from
    // x = 0.6 to -0.6.
    const Vec3 mirror(side, 1, 1);
    const MeshPtr stick = kit::Lathe({{0, -0.1f},
                                      {0.34f, -0.1f},
                                      {0.3f, 0.1f},
                                      {0.12f, 0.16f},
                                      {0.12f, 0.34f},
                                      {0.33f, 0.36f},
                                      {0.33f, 0.5f},
                                      {0.24f, 0.52f},
                                      {0.18f, 0.47f},
                                      {0, 0.46f}},
                                     {.round = 0.05f, .detail = 0.8f});
    Tween::PunchRotation(
        AddPart(pad, hand + "stick", stick, kit::kTeal, kStick * mirror, sound::Variants(sound::Boing, 3)),
        {30, 0, 30 * side}, 0.6f, 6)
        .Preset();
    Bounces(AddPart(pad, hand + "shoulder", kit::RoundedBox({1, 0.4f, 0.6f}, 0.17f), kit::kPink,
                    Vec3(1.25f, 0.36f, 1.4f) * mirror, DomeTakes(side < 0 ? 1 : 1.15f)),
            kBack * 0.2f);
    Bounces(AddPart(pad, hand + "pill", kit::RoundedBox({0.38f, 0.2f, 0.2f}, 0.09f), kit::kCream,
                    Vec3(0.25f, kTop, 0.22f) * mirror,
                    side < 0 ? sound::Variants(sound::Coin, 3) : sound::Variants(sound::Sparkle, 3)),
            kDown * 0.1f);
  }
  const MeshPtr heart = kit::Extrude(kit::outline::Heart(0.5f), 0.22f, {.bevel = 0.08f, .lying = true});
  Tween::PunchScale(AddPart(pad, "Heart", heart, kit::kCoral, {0, kTop, 0.75f}, sound::Variants(sound::Success, 3)),
                    Vec3(0.5f), 0.5f)
      .Preset();
}

// Constructed at static initialization, this hands over Build; no code here calls Build directly.
const Registration kJoypad({.scene = "Joypad",
                            .title = "Joypad",
                            .categories = {Category::Casual, Category::Fidget},
                            .color = kit::kViolet,
                            .build = Build,
                            .icon = {.center = {0.5f, 0.52f}, .size = 1}});

}  // namespace
}  // namespace dawdle::music
