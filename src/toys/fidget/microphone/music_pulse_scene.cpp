// A loudspeaker that plays a tune and pulses to it: the cone thumps, the cabinet breathes. Three tunes to choose from.
#include "toys/fidget/microphone/loudness.h"

namespace dawdle::microphone {
namespace {

namespace sound = kit::sound;

constexpr Vec3 kCabinet{2.9f, 4.1f, 1.9f};
// The front is the negative z side, so parts meant to stand out from it take a smaller z.
constexpr float kFront = -kCabinet.z / 2;
// Heights here are measured from the cabinet's middle, while its mesh stands on y = 0. Each use
// therefore adds half the cabinet's height: the woofer ends up at -0.55 + 2.05 = 1.5 and the
// tweeter at 3.3.
constexpr Vec3 kWoofer{0, -0.55f, kFront}, kTweeter{0, 1.25f, kFront};

struct Tune {
  const char* emoji;
  sound::Mood mood;
  int variant;
};
// The position in this list is the tune's index for the chooser, its handler and the tap, so the
// pictures must be made in the same order.
constexpr std::array kTunes = {Tune{"🥁", sound::Mood::Arcade, 0}, Tune{"🎸", sound::Mood::Playful, 1},
                               Tune{"🎹", sound::Mood::Calm, 2}};

MeshPtr CabinetMesh() {
  kit::Assembly cabinet;
  cabinet.Add(kit::RoundedBox(kCabinet, 0.32f, 1.2f), {.at = {0, kCabinet.y / 2, 0}, .color = kit::kCoral})
      .Add(kit::RoundedBox({kCabinet.x - 0.3f, kCabinet.y - 0.3f, 0.1f}, 0.22f),
           {.at = {0, kCabinet.y / 2, kFront - 0.01f}, .color = kit::kCream})
      // The rims that hold the two drivers, and the port below them.
      .Add(kit::Torus(1.08f, 0.09f, 1.2f), {.at = kWoofer + Vec3(0, kCabinet.y / 2, -0.06f),
                                            .turn = {90, 0, 0},
                                            .color = kit::kInk.Lighter(0.25f),
                                            .material = 1})
      .Add(kit::Torus(0.48f, 0.07f, 0.8f), {.at = kTweeter + Vec3(0, kCabinet.y / 2, -0.06f),
                                            .turn = {90, 0, 0},
                                            .color = kit::kInk.Lighter(0.25f),
                                            .material = 1})
      .Add(kit::Capsule(0.12f, 1.1f, 0.6f),
           {.at = {0, 0.35f, kFront - 0.05f}, .turn = {0, 0, 90}, .color = kit::kInk.Lighter(0.1f)})
      .AddPair(kit::Sphere(0.2f, 0.5f), {.at = {1.05f, 0.05f, 0.6f}, .color = kit::kInk.Lighter(0.2f)})
      .AddPair(kit::Sphere(0.2f, 0.5f), {.at = {1.05f, 0.05f, -0.6f}, .color = kit::kInk.Lighter(0.2f)});
  return cabinet.Baked({.floor = 0});
}

/// A cone and its dust cap, facing the camera from its rim.
MeshPtr DriverMesh(float radius, Color cone) {
  // The widths follow the radius but the depths of the cone are fixed, so the small tweeter is as
  // deep as the woofer. The quarter turn is baked into the mesh, which leaves z as the depth axis
  // that the pulse stretches.
  return kit::Assembly()
      .Add(kit::Lathe({{0, 0}, {radius, 0}, {radius * 0.92f, -0.12f}, {radius * 0.35f, -0.02f}, {0, 0.02f}},
                      {.round = 0.03f, .smooth = true, .detail = 1.2f}),
           {.turn = {90, 0, 0}, .color = cone})
      .Add(kit::Lathe({{0, -radius * 0.36f}, {radius * 0.34f, 0}, {0, 0}}, {.round = 0.02f, .smooth = true}),
           {.at = {0, 0, -0.02f}, .turn = {90, 0, 0}, .color = cone.Lighter(0.25f)})
      .Build();
}

/// A tap on the speaker rocks it and moves on to the next tune.
class NextTuneOnTap : public Component {
 public:
  Ref<kit::Chooser> tunes;

 private:
  void OnPointerDown() override {
    if (InputBlocked()) return;
    // Wraps after the last tune: from index 2 of three, the next is 0.
    const int next = (tunes->selected() + 1) % std::ssize(kTunes);
    tunes->Select(next);
    // Runs the handler that Build gives to the row, so the music changes along with the selection.
    tunes->onChosen(next);
    // Ends a rock still running from an earlier tap, so that two do not turn the cabinet at once.
    Tween::Kill(object());
    Tween::PunchRotation(object(), {0, 0, 4}, 0.45f, 5);
    VibrateMedium();
  }
};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Mint, .width = 4.3f, .target = {0, 1.8f, 0}, .pitch = 8, .yaw = -14});
  const auto cabinet = kit::Solid(scene, "Speaker", kit::Cached("Speaker cabinet", CabinetMesh), kit::Plastic());
  cabinet->Get<MeshRenderer>()->moreMaterials = {kit::Matte()};
  const auto music =
      kit::Source(cabinet, sound::Music(kTunes[0].mood, kTunes[0].variant), {.loop = true, .playOnWake = true});

  const auto meter = cabinet->Add<AudioLoudnessDetection>();
  // A wider window than the default 64 steadies the pulse. Until the tune is 2400 samples in, the
  // reading is 0 and the parts keep their smallest size.
  meter->sampleWindow = 2400;
  const auto pulse = [&](Ref<Object> part, Vec3 most, float sensitivity) {
    const auto scale = part->Add<ScaleFromAudioClip>();
    scale->source = music;
    scale->detector = meter;
    // The size at this moment becomes the resting size, so a part must have its final scale before
    // it is passed in. The largest size is a multiple of it, axis by axis.
    scale->minScale = part->localScale();
    scale->maxScale = part->localScale() * most;
    scale->loudnessSensitivity = sensitivity;
  };
  const Vec3 up(0, kCabinet.y / 2, 0);
  const auto woofer = kit::Solid(
      cabinet, "Woofer", kit::Cached("Speaker woofer", [] { return DriverMesh(1.02f, kit::kInk.Lighter(0.35f)); }),
      kit::Matte(), kWoofer + up);
  const auto tweeter =
      kit::Solid(cabinet, "Tweeter", kit::Cached("Speaker tweeter", [] { return DriverMesh(0.44f, kit::kSteel); }),
                 kit::Metal(), kTweeter + up);
  // The woofer reaches full size at a mean sample of 1/9, about 0.11, the tweeter at 1/6 and the
  // cabinet at 1/5. A reading of 0.05 gives the woofer 0.45 of its range, a depth of 1 + 1.2 *
  // 0.45 = 1.54.
  pulse(woofer, {1.06f, 1.06f, 2.2f}, 9);
  pulse(tweeter, {1.05f, 1.05f, 1.6f}, 6);
  pulse(cabinet, {1.02f, 1.03f, 1.02f}, 5);

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -260}), "Tap the speaker or pick a tune", {.size = 52});
  std::vector<Sprite> pictures;
  for (const Tune& tune : kTunes) pictures.push_back(kit::Emoji(tune.emoji));
  const auto tunes =
      kit::ChooserRow(hud, "Tunes", Place::Bottom({0, 300}), kit::PictureChoices(pictures), [music](int index) {
        const AudioClip clip = sound::Music(kTunes[index].mood, kTunes[index].variant);
        // Lets a repeated choice of the playing tune pass without a restart, but starts it again
        // if it has stopped. This relies on equal clips for the same mood and variant.
        if (music->clip != clip || !music->isPlaying()) music->Play(clip);
      });
  // Matches the cabinet's box, raised by half its height because the object's origin is at the
  // foot.
  cabinet->Add<BoxCollider>(kCabinet, up);
  cabinet->Add<NextTuneOnTap>()->tunes = tunes;
}

const Registration kMusicPulse({.scene = "MusicPulse",
                                .title = "Loudspeaker",
                                .categories = {Category::Casual, Category::Meditation},
                                .color = kit::kCoral,
                                .build = Build,
                                .icon = {.center = {0.5f, 0.48f}, .size = 1.22f, .wait = 1}});

}  // namespace
}  // namespace dawdle::microphone
