// A toy piano with its two octaves one above the other, so that the keys are wide enough on a tall screen.
#include "toys/fidget/music/instruments.h"
#include "toys/fidget/music/notes.h"

namespace dawdle::music {
namespace {

constexpr float kKeyPitch = 0.5f, kKeyLength = 2, kTierDepth = 2.3f, kTierRise = 0.35f;
// Adding the key index gives the pitch, up to 60 + 24 = 84 at the top.
constexpr int kLowestNote = 60;
constexpr Color kCase = kit::kCoral;

/// Where each semitone of an octave lies, in white keys; the black ones are between.
constexpr std::array<float, 13> kKeyPlaces = {0, 0.45f, 1, 1.55f, 2, 3, 3.42f, 4, 4.5f, 5, 5.58f, 6, 7};

// The centre of a tier's white keys. The upper tier lies 0.35 higher and 2.3 further back, at {0,
// 0.85, 0.3}.
Vec3 TierOrigin(int tier) { return {0, 0.5f + tier * kTierRise, -2 + tier * kTierDepth}; }

MeshPtr CaseMesh() {
  kit::Assembly body;
  for (const int tier : {0, 1}) {
    const Vec3 at = TierOrigin(tier);
    // The base stops 0.2 below the keys' centres. A white key is 0.36 high, so its underside is
    // 0.02 above the base.
    body.Add(kit::RoundedBox({4.4f, at.y - 0.2f, kTierDepth + 0.2f}, 0.1f),
             {.at = {0, (at.y - 0.2f) / 2, at.z}, .color = kCase.Darker(0.12f)})
        .AddPair(kit::RoundedBox({0.3f, at.y + 0.3f, kTierDepth + 0.3f}, 0.14f),
                 {.at = {2.18f, (at.y + 0.3f) / 2, at.z}, .color = kCase})
        .Add(kit::RoundedBox({4.3f, 0.5f, 0.26f}, 0.1f),
             {.at = at + Vec3(0, 0.08f, kKeyLength / 2 + 0.14f), .color = kCase});
  }
  constexpr float kTop = 1.3f, kHeadZ = 2.3f;
  body.Add(kit::RoundedBox({4.66f, kTop, 1.7f}, 0.3f), {.at = {0, kTop / 2, kHeadZ}, .color = kCase})
      .AddPair(kit::Torus(0.5f, 0.07f, 0.8f), {.at = {1.42f, kTop, kHeadZ}, .color = kit::kCream})
      .AddPair(kit::Cylinder(0.5f, 0.06f, 0.02f, 0.7f), {.at = {1.42f, kTop, kHeadZ}, .color = kit::kYellow})
      .Add(kit::Extrude(kit::outline::Star(5, 0.5f, 0.27f, 0.07f), 0.18f, {.lying = true}),
           {.at = {0, kTop + 0.02f, kHeadZ}, .color = kit::kYellow});
  // Lengths fall from 0.76 in the middle to 0.48 at the ends, to stay within the disc of radius
  // 0.5.
  for (int slot = -2; slot <= 2; ++slot) {
    body.AddPair(
        kit::Capsule(0.04f, 0.76f - 0.07f * slot * slot, 0.35f),
        {.at = {1.42f, kTop + 0.02f, kHeadZ + slot * 0.16f}, .turn = {0, 0, 90}, .color = kit::kOrange.Darker(0.3f)});
  }
  return body.Baked({.floor = 0, .extraTriangles = 0.3f});
}

MeshPtr WhiteKeyMesh(Color dot) {
  return kit::Assembly()
      .Add(kit::RoundedBox({kKeyPitch - 0.035f, 0.36f, kKeyLength}, 0.07f, 0.5f))
      .Add(kit::Cylinder(0.12f, 0.03f, 0.012f, 0.3f), {.at = {0, 0.18f, -0.72f}, .color = dot})
      .Build();
}

void AddKey(Scene& scene, int tier, int semitone, Ref<ParticleSystem> notes) {
  const float place = kKeyPlaces[semitone];
  // A place with a fraction is a black key: 3.42 is one, 4 is not.
  const bool black = place != std::floor(place);
  // The last key of the lower tier and the first of the upper both get 12, and so the same note,
  // 72; the index is not unique.
  const int index = tier * 12 + semitone;
  // Subtracting 3.5 centres the eight white keys: places 0 and 7 go to x = -1.75 and 1.75.
  const Vec3 at = TierOrigin(tier) + Vec3((place - 3.5f) * kKeyPitch, black ? 0.18f : 0, black ? 0.42f : 0);
  const auto key = kit::Solid(
      scene, fmt::format("Key {}-{}", tier + 1, semitone),
      black ? kit::RoundedBox({0.31f, 0.36f, 1.16f}, 0.08f, 0.5f) : WhiteKeyMesh(kit::Rainbow(static_cast<int>(place))),
      kit::Plastic(black ? kit::kInk.Lighter(0.06f) : kWhite), at);
  // PianoController presses only what carries this tag and is hit through a collider.
  key->tag = "button";
  // A white key's box is the full pitch wide, while its mesh is 0.035 narrower, so a finger
  // sliding along the front finds no gap between keys.
  key->Add<BoxCollider>(black ? Vec3(0.33f, 0.36f, 1.16f) : Vec3(kKeyPitch, 0.36f, kKeyLength));
  key->Add<PianoKeyInfo>()->keyIndex = index;
  kit::Source(key, kit::sound::Piano(kit::sound::Note(kLowestNote + index)), {.volume = 0.8f});
  // The colour at rest is captured before any flash. Reading it in the callback could catch a fade
  // halfway, and repeated presses would then leave the key tinted.
  key->Add<WhenSounded>([=, rest = kit::MaterialOf(key).color] {
    notes->PlayAt(key->position());
    Tween::Kill(key);
    Tween::Color(key, rest, 0.6f).From(black ? kit::kViolet : kit::kYellow.Lighter(0.35f)).Ease(Ease::InQuad);
  });
}

void Build(Scene& scene) {
  kit::Stage(
      scene,
      {.backdrop = kit::Backdrop::Aqua, .width = 5.35f, .target = {0, 0.6f, -0.1f}, .pitch = 66, .fieldOfView = 20});
  kit::Solid(scene, "Case", kit::Cached("Piano case", CaseMesh), kit::Plastic());
  const auto notes = kit::effects::Emitter(scene, "Notes", FloatingNotes(0.6f, kForward));
  for (const int tier : {0, 1}) {
    for (int semitone = 0; semitone < std::ssize(kKeyPlaces); ++semitone) AddKey(scene, tier, semitone, notes);
  }
  const auto keyboard = scene.Create("Keyboard");
  // One controller serves all the keys, as it finds them by picking and tracks them by finger.
  keyboard->Add<PianoController>();
  kit::MixCeiling(keyboard);  // A chord of four keys would sum to full scale.
}

const Registration kPiano({.scene = "Piano",
                           .title = "Piano",
                           .categories = {Category::Casual},
                           .color = kit::kCoral,
                           .build = Build,
                           .icon = {.center = {0.5f, 0.51f}, .size = 1.3f}});

}  // namespace
}  // namespace dawdle::music
