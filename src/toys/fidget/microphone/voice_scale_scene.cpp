// A puffer fish that swells as the microphone hears a voice, and sinks back in the quiet.
#include "toys/fidget/microphone/loudness.h"

namespace dawdle::microphone {
namespace {

namespace sdf = kit::sdf;

// The body, the spikes' distance and the collider all derive from this; the fins, tail and belly
// patch have sizes of their own and need adjusting by hand.
constexpr float kRadius = 1.15f;
constexpr float kFirstSensitivity = 6;

MeshPtr FishMesh() {
  kit::Sculpt fish(kit::kYellow);
  // The fish looks towards negative x, with its tail at positive x and the visible flank at
  // negative z. The body is 5% longer than it is high, a stretch that the spikes below must
  // repeat.
  fish.Add(sdf::Ellipsoid({0, 0, 0}, {kRadius * 1.05f, kRadius, kRadius}))
      .Paint(sdf::Ellipsoid({-0.1f, -0.75f, -0.2f}, {1.3f, 0.65f, 1.2f}), kit::kCream, 0.25f)
      // The tail, the fins and the lips.
      .Add(sdf::Ellipsoid({1.35f, 0.05f, 0}, {0.2f, 0.55f, 0.42f}), 0.25f, kit::kOrange)
      .Add(sdf::Ellipsoid({0.45f, -0.25f, -0.95f}, {0.26f, 0.15f, 0.1f}).Turned({0, 0, -35}), 0.1f, kit::kOrange)
      .Add(sdf::Ellipsoid({0.1f, 1.05f, 0}, {0.45f, 0.22f, 0.08f}), 0.15f, kit::kOrange)
      .Add(sdf::Torus({0, 0, 0}, 0.12f, 0.065f).Turned({90, 0, 0}).Turned({0, -50, 0}).At({-0.86f, -0.28f, -0.72f}),
           0.05f, kit::kCoral)
      .Paint(sdf::Sphere({-0.55f, -0.15f, -0.95f}, 0.2f), kit::kPink.WithAlpha(0.7f), 0.15f);
  // Takes the eye's place and direction from the sculpted surface, so that the white and the pupil
  // sit on the body and face outwards.
  const kit::Spot eye = fish.Front(-0.42f, 0.28f);
  kit::Assembly whole;
  whole.Add(fish.Build({.triangles = 5000}));
  // Spikes all over, but not on the face, the tail or the fins.
  const MeshPtr spike = kit::Cone(0.075f, 0, 0.32f, kit::kAutoBevel, 0.35f);
  for (int i = 0; i < 70; ++i) {
    // Spreads directions evenly over a sphere: equal steps in height, each turned by the golden
    // angle, about 137.5 degrees. The half step keeps clear of the poles: the first y is 1 - 1/70,
    // about 0.986, with a ring of about 0.17.
    const float y = 1 - 2 * (i + 0.5f) / 70, ring = std::sqrt(1 - y * y), turn = 2.39996f * i;
    const Vec3 out(ring * std::cos(turn), y, ring * std::sin(turn));
    // These limits apply to the unit direction, not to the place on the body. The first clears the
    // face, the second the tail, and the third the front around the eye.
    if (out.x < -0.55f || out.x > 0.75f || (out.z < -0.5f && out.x < 0.2f && out.y > -0.45f)) continue;
    // Follows the stretched body, then moves 0.12 outwards. For a spike pointing straight up that
    // is 1.15 * 0.98 + 0.12, about 1.25 from the centre. The rotation from up to the direction
    // makes its tip point away from the body.
    whole.Add(spike, {.at = out * kRadius * 0.98f * Vec3(1.05f, 1, 1) + out * 0.12f,
                      .turn = ToEuler(FromToRotation(kUp, out)),
                      .color = kit::kOrange.Lighter(0.3f)});
  }
  // The two minus signs in the pupil's offset cancel, so it lies 0.12 out along the normal, in
  // front of the white, and then shifts slightly forward and down. Both parts use material 1, the
  // plastic that Build adds, while the body keeps the silicone.
  return whole
      .Add(kit::Ellipsoid({0.27f, 0.3f, 0.16f}, 0.8f),
           {.at = eye.point, .turn = eye.turn(), .color = kWhite, .material = 1})
      .Add(kit::Ellipsoid({0.14f, 0.17f, 0.1f}, 0.6f), {.at = eye.point - eye.normal * -0.12f + Vec3(-0.05f, -0.02f, 0),
                                                        .turn = eye.turn(),
                                                        .color = kit::kInk,
                                                        .material = 1})
      .Build();
}

/// A frond of weed, rooted at its origin.
MeshPtr WeedMesh(float height, float lean) {
  // Both the lean and the wave are zero at the first point, which keeps the root at the origin so
  // that a rotation sways the frond from its foot. With lean 0.3 and height 2.6 the tip is at
  // about x 0.35, y 2.6.
  kit::Path spine;
  for (int step = 0; step <= 8; ++step) {
    const float t = step / 8.f;
    spine.push_back({lean * t + 0.12f * std::sin(t * 9), height * t, 0});
  }
  return kit::Tube(spine, 0.13f, {.taper = {1, 0.8f, 0.25f}, .smooth = true, .detail = 0.8f});
}

/// The sandy bed that the weed grows from, with pebbles and a starfish.
MeshPtr SeabedMesh() {
  const Color tint = Color::Hex(0xF8E7C2);
  kit::Sculpt sand(tint);
  // The bed's crest is at y = -3.8 + 0.95 = -2.85, at z 1.6, and falls away towards the camera.
  // The pebbles, the starfish and the weeds have their heights written out, so moving the bed
  // means moving them too.
  sand.Add(sdf::Ellipsoid({0, -3.8f, 1.6f}, {5.6f, 0.95f, 1.6f}))
      .Paint(sdf::Ellipsoid({1.2f, -2.9f, 0.6f}, {1.6f, 0.3f, 1}), tint.Lighter(0.3f), 0.4f);
  return kit::Assembly()
      .Add(sand.Build({.triangles = 1800}))
      .Add(kit::Ellipsoid({0.32f, 0.2f, 0.26f}, 0.6f), {.at = {1.25f, -2.95f, 0.75f}, .color = Color::Hex(0xB8BFD6)})
      .Add(kit::Ellipsoid({0.2f, 0.13f, 0.18f}, 0.5f), {.at = {0.8f, -3.02f, 0.6f}, .color = Color::Hex(0xD9D2F2)})
      .Add(kit::Ellipsoid({0.24f, 0.15f, 0.2f}, 0.5f), {.at = {2.35f, -2.72f, 0.9f}, .color = Color::Hex(0xC9E2DA)})
      .Add(
          kit::Placed(kit::Extrude(kit::outline::Star(5, 0.38f, 0.17f, 0.06f), 0.12f, {.bevel = 0.05f, .detail = 0.6f}),
                      {.turn = {-62, 0, 12}}),
          {.at = {1.75f, -2.92f, 0.45f}, .color = kit::kCoral})
      .Build();
}

/// Eases the fish to the size that the voice sets on its parent's twin, so that it swells like a fish and not a meter.
class Swell : public Component {
 public:
  // The object whose scale the microphone sets. It has no mesh, so its sudden jumps are not seen.
  Ref<Object> breath;

 private:
  void OnUpdate() override {
    const Vec3 target = breath->localScale();
    // A share of the remaining gap per update, larger for swelling than for sinking: from 1
    // towards 1.6 the first step reaches 1.15, but from 1.6 back towards 1 just 1.564. Comparing x
    // is enough because both sizes are uniform.
    const float rate = target.x > object()->localScale().x ? 0.25f : 0.06f;
    object()->SetLocalScale(Lerp(object()->localScale(), target, rate));
    // Rocks by 6 degrees either way, about once in 4.8 seconds. It replaces the whole rotation on
    // each update, so a turn set elsewhere would be lost.
    object()->SetLocalEuler({0, 0, 6 * std::sin(static_cast<float>(Time::Now()) * 1.3f)});
  }
};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Aqua,
                     .width = 5.4f,
                     .target = {0, 0.2f, 0},
                     .pitch = -10,
                     .ground = kit::Ground::Wall,
                     .groundAt = 2.2f,
                     .fieldOfView = 26});
  const auto breath = scene.Create("Breath");
  const auto scale = breath->Add<ScaleFromMicrophone>();
  scale->minScale = Vec3(1);
  scale->maxScale = Vec3(1.6f);
  // Must agree with the slider's first value and the label's first text, as this toy does not read
  // the slider at the start. At 6, a reading of 0.05 becomes 0.3 and a target size of 1.18;
  // readings under about 0.017 leave it at 1.
  scale->loudnessSensitivity = kFirstSensitivity;
  scale->detector = breath->Add<AudioLoudnessDetection>();
  scale->detector->sampleWindow = 1024;

  const auto fish =
      kit::Solid(scene, "Puffer fish", kit::Cached("Puffer fish", FishMesh), kit::Silicone(), {0, 0.35f, 0});
  fish->Get<MeshRenderer>()->moreMaterials = {kit::Plastic()};
  fish->Add<Swell>()->breath = breath;
  fish->Add<SphereCollider>(kRadius * 1.3f);

  // The mesh carries its own colours, so the material is white.
  kit::Solid(scene, "Seabed", kit::Cached("Puffer seabed", SeabedMesh), kit::Sand(kWhite));
  // A few bubbles drift up behind it.
  for (const Vec4 bubble :
       {Vec4(1.95f, 2.1f, 1.1f, 0.16f), Vec4(2.2f, 2.6f, 1.1f, 0.11f), Vec4(1.9f, 3.0f, 1.1f, 0.08f),
        Vec4(-2.2f, 1.4f, 1.2f, 0.12f), Vec4(-2.0f, 1.85f, 1.2f, 0.08f)}) {
    // The first three numbers are the place and the fourth is the radius.
    kit::Solid(scene, "Bubble", kit::Sphere(bubble.w, 0.6f), kit::Glass(kWhite, 0.35f), Vec3(bubble));
  }

  // Weed sways at the foot of the picture, behind the fish.
  const struct {
    Vec3 at;
    float height, lean;
    Color color;
  } weeds[] = {{{-2.25f, -2.9f, 1.2f}, 2.6f, 0.3f, kit::kMint},
               {{-1.75f, -2.9f, 1.4f}, 1.7f, -0.2f, kit::kTeal},
               {{2.1f, -2.9f, 1.2f}, 2.2f, -0.35f, kit::kMint.Darker(0.1f)}};
  for (int i = 0; i < std::ssize(weeds); ++i) {
    const auto& weed = weeds[i];
    const auto frond =
        kit::Solid(scene, fmt::format("Weed {}", i + 1),
                   kit::Cached(fmt::format("Puffer weed {}", i), [&] { return WeedMesh(weed.height, weed.lean); }),
                   kit::Silicone(weed.color), weed.at);
    // Neighbours swing to opposite sides and take 2.2, 2.6 and 3 seconds a swing, so they do not
    // move in step.
    Tween::LocalRotate(frond, {0, 0, i % 2 ? 7.f : -7.f}, 2.2f + 0.4f * i)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
  }

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -260}),
             Microphone::HasDevice() ? "Talk or sing to puff it up" : "Hold Space to puff it up", {.size = 52});
  const auto card = kit::Card(hud, "Sensitivity card", Place::Bottom({-185, 330}, {600, 200}));
  kit::Label(card, "Sensitivity label", Place::TopLeft({60, -42}), "Sensitivity",
             {.size = 40, .align = TextAlign::Left});
  scale->value = kit::Label(card, "Sensitivity", Place::TopRight({-60, -42}), fmt::format("{:.2f}", kFirstSensitivity),
                            {.size = 40, .align = TextAlign::Right});
  // At 1 a reading must reach 0.1 before the fish stirs; at 20 a reading of 0.05 already asks for
  // the full size.
  scale->slider = kit::SliderBar(card, "Slider", Place::Bottom({0, 62}, {480, 70}),
                                 {.min = 1, .max = 20, .value = kFirstSensitivity});
  // The handler writes to the label and reads the slider, so both are set before it is attached.
  // It holds its own reference because it runs after Build has returned.
  scale->slider->onChanged.Listen([scale](float) { scale->OnValueChange(); });
}

const Registration kVoiceScale({.scene = "VoiceScale",
                                .title = "Puffer Fish",
                                .categories = {Category::Casual},
                                .color = kit::kYellow,
                                .build = Build,
                                .icon = {.center = {0.52f, 0.45f}, .size = 0.85f}});

}  // namespace
}  // namespace dawdle::microphone
