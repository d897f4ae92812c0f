// Three drums in front of a stand of hanging chimes.
#include "toys/fidget/music/instruments.h"
#include "toys/fidget/music/notes.h"

namespace dawdle::music {
namespace {

// Shared by the stand and the chimes, so that the cords start at the beam.
constexpr float kBeamY = 4.1f, kStandZ = 1.9f;

/// Sounds its object when pressed, and lets each note ring on under the next.
class Voice : public Component {
 public:
  Voice(AudioClip clip, Ref<ParticleSystem> notes) : _clip(clip), _notes(notes) {}

 private:
  // The same press also reaches InstrumentObject, which replays the tween; MakePlayable adds both.
  void OnPointerDown() override {
    if (InputBlocked()) return;
    // The clip goes along with the call, as MakePlayable gives the source none.
    Get<AudioSource>()->PlayOneShot(_clip);
    // Taken from the collider, since a chime's own origin is up at the beam.
    _notes->PlayAt(Get<Collider>()->bounds().center() + kUp * 0.4f);
    VibrateMedium();
  }

  AudioClip _clip;
  Ref<ParticleSystem> _notes;
};

// The caller must add the collider, which Voice looks up at each press, and the tween.
void MakePlayable(Ref<Object> part, AudioClip clip, Ref<ParticleSystem> notes) {
  kit::Source(part);
  part->Add<InstrumentObject>();
  part->Add<Voice>(clip, notes);
}

/// Of radius 1, standing on its origin: a shell, two hoops, a skin and the cord that laces them.
MeshPtr DrumMesh(Color color) {
  constexpr float kHeight = 1.1f;
  constexpr int kLugs = 8;
  kit::Assembly drum;
  drum.Add(kit::Cylinder(0.95f, kHeight - 0.06f, 0.03f, 0.9f), {.at = {0, kHeight / 2, 0}, .color = color})
      .Add(kit::Cylinder(0.92f, 0.06f, 0.02f, 0.9f), {.at = {0, kHeight - 0.02f, 0}, .color = kit::kCream})
      .Add(kit::Extrude(kit::outline::Star(5, 0.36f, 0.19f, 0.05f), 0.02f, {.bevel = 0, .lying = true}),
           {.at = {0, kHeight + 0.01f, 0}, .color = color.Lighter(0.45f)});
  for (const float y : {0.09f, kHeight - 0.03f})
    drum.Add(kit::Torus(0.97f, 0.095f, 0.8f), {.at = {0, y, 0}, .color = kit::kYellow});
  // Half the 45 degrees between lugs. Each lug's two cords run down to 22.5 degrees on either
  // side, where the neighbour's cord also ends, so that together they make a zigzag.
  const Vec2 across = Polar(180.f / kLugs, 1.01f);
  for (const float way : {-1.f, 1.f}) {
    drum.AddAround(kLugs, kit::Tube({{1.01f, kHeight - 0.1f, 0}, {across.x, 0.15f, across.y * way}}, 0.03f,
                                    {.ends = kit::TubeEnds::Open, .detail = 0.5f}));
  }
  return drum.Baked({.floor = 0, .extraTriangles = 0.2f});
}

MeshPtr StandMesh() {
  return kit::Assembly()
      .Add(kit::Capsule(0.13f, 4.3f, 0.7f), {.at = {0, kBeamY, 0}, .turn = {0, 0, 90}})
      .AddPair(kit::Cylinder(0.1f, kBeamY, 0.02f, 0.5f), {.at = {1.9f, kBeamY / 2, 0}})
      .AddPair(kit::Sphere(0.21f, 0.6f), {.at = {1.9f, kBeamY, 0}})
      .AddPair(kit::Cone(0.42f, 0.14f, 0.24f, 0.06f, 0.6f), {.at = {1.9f, 0.12f, 0}})
      .Build();
}

void AddChime(Scene& scene, int index, Ref<ParticleSystem> notes) {
  constexpr float kCord = 0.45f;
  // From 2.3 for the first down to 1.25 for the sixth; the note rises with the index, so shorter
  // chimes sound higher.
  const float length = 2.3f - index * 0.21f;
  // Everything hangs below the origin, which makes the beam the pivot of the swing.
  const MeshPtr hanging =
      kit::Assembly()
          .Add(kit::Cylinder(0.018f, kCord, 0, 0.2f), {.at = kDown * (kCord / 2), .color = kit::kInk})
          .Add(kit::Sphere(0.11f, 0.5f), {.at = kDown * (kCord - 0.1f), .color = kit::Rainbow(index)})
          .Add(kit::Cylinder(0.15f, length, 0.05f, 0.5f), {.at = kDown * (kCord + length / 2), .material = 1})
          .Build();
  const auto chime = kit::Solid(scene, fmt::format("Chime {}", index + 1), hanging, kit::Plastic(),
                                {(index - 2.5f) * 0.54f, kBeamY, kStandZ});
  chime->Get<MeshRenderer>()->moreMaterials = {kit::Brass().WithEmission(kit::kYellow.Darker(0.55f))};
  // As wide as the spacing of 0.54, so that a press between two chimes still meets one, and long
  // enough to take in the cord.
  chime->Add<BoxCollider>(Vec3(0.54f, length + kCord, 0.3f), kDown * ((length + kCord) / 2));
  // The sideways part changes sign from one chime to the next, so that neighbours do not swing
  // alike.
  Tween::PunchRotation(chime, {-22, 0, index % 2 ? 5 : -5}, 2, 5).Preset();
  MakePlayable(chime, kit::sound::Bell(kit::sound::Pentatonic(index, 72)), notes);
}

void Build(Scene& scene) {
  kit::Stage(
      scene,
      {.backdrop = kit::Backdrop::Lilac, .width = 4.9f, .target = {0, 1.75f, 0}, .pitch = 34, .fieldOfView = 24});
  const auto notes = kit::effects::Emitter(scene, "Notes", FloatingNotes(0.55f, kUp));
  kit::Solid(scene, "Stand", StandMesh(), kit::Wood(), {0, 0, kStandZ})->Add<Chimes>();
  for (int i = 0; i < 6; ++i) AddChime(scene, i, notes);

  // Smaller drums get higher notes: 48 at radius 1, 55 at 0.85 and 60 at 0.75.
  const struct {
    Vec3 at;
    float radius;
    Color color;
    int note;
  } drums[] = {{{-0.05f, 0, -1.45f}, 1, kit::kCoral, 48},
               {{-1.15f, 0, 0.6f}, 0.85f, kit::kTeal, 55},
               {{1.2f, 0, 0.5f}, 0.75f, kit::kSky, 60}};
  for (int number = 1; const auto& [at, radius, color, note] : drums) {
    const auto drum =
        kit::Solid(scene, fmt::format("Drum {}", number++), DrumMesh(color), kit::Plastic(), at, {}, Vec3(radius));
    drum->Add<CylinderCollider>();
    // Multiplied by the radius, as the drum itself is, so that each size squashes in proportion:
    // at 0.75 the y punch is -0.15.
    Tween::PunchScale(drum, Vec3(0.1f, -0.2f, 0.1f) * radius, 0.35f).Preset();
    MakePlayable(drum, kit::sound::Drum(kit::sound::Note(note)), notes);
  }
}

const Registration kTapInstruments({.scene = "TapInstruments",
                                    .title = "Drums & Chimes",
                                    .categories = {Category::Casual},
                                    .color = kit::kTeal,
                                    .build = Build,
                                    .icon = {.center = {0.5f, 0.49f}, .size = 1.36f}});

}  // namespace
}  // namespace dawdle::music
