// A pea pod lying open on a table. A finger on a pea squeezes the pod around it, and the pea peeks out with a face.
#include <cairo.h>

#include "kit/sound/synth.h"
#include "toys/fidget/pop_it/beans.h"

namespace dawdle::pop_it {
namespace {

namespace sdf = kit::sdf;

constexpr int kBeanCount = 5;
constexpr float kSpacing = 0.74f;
constexpr Color kPod = Color::Hex(0x7CCB7E), kPea = Color::Hex(0xB5E27C), kStem = Color::Hex(0x5FAF62);
constexpr Color kPodInside = Color::Hex(0xC9EBA8);
constexpr Color kBlush = Color::Hex(0xFF8FA8, 0.75f);
constexpr Vec3 kPeek{0, 0.5f, 0};  ///< How far a pressed pea rises out of the pod.

float BeanX(int n) { return (n - (kBeanCount - 1) / 2.f) * kSpacing; }
/// The pod narrows towards its ends, and so do the peas.
float BeanRadius(int n) { return 0.39f - 0.04f * std::abs(n - (kBeanCount - 1) / 2.f); }
float BeanY(int n) { return 0.22f + 0.03f * std::abs(n - (kBeanCount - 1) / 2.f); }

/// A canoe of a pod, open along the top, with a curled stem and a little crown of sepals at one end.
MeshPtr PodMesh() {
  return kit::Cached("BeanPod", [] {
    kit::Sculpt pod(kPod);
    const kit::Field body = sdf::Limb({{-2.3f, 0.3f, 0, 0.06f},
                                       {-1.85f, 0.1f, 0, 0.4f},
                                       {-1.05f, 0, 0, 0.56f},
                                       {0, -0.02f, 0, 0.6f},
                                       {1.05f, 0, 0, 0.56f},
                                       {1.85f, 0.1f, 0, 0.4f},
                                       {2.35f, 0.34f, 0, 0.05f}});
    // A trough along the top, deep enough to hold the peas, with thick soft lips.
    const kit::Field trough = sdf::Limb({{-1.75f, 0.42f, 0, 0.26f},
                                         {-1.05f, 0.36f, 0, 0.4f},
                                         {0, 0.34f, 0, 0.44f},
                                         {1.05f, 0.36f, 0, 0.4f},
                                         {1.75f, 0.42f, 0, 0.26f}});
    pod.Add(body)
        .Carve(trough, 0.12f, kPodInside)
        .Add(sdf::Capsule({2.3f, 0.32f, 0}, {2.55f, 0.62f, 0.05f}, 0.06f, 0.045f), 0.06f, kStem);
    for (const float turn : {-55.f, 0.f, 55.f}) {
      pod.Add(sdf::Ellipsoid({0, 0, 0}, {0.32f, 0.06f, 0.13f}).Turned({0, turn, -24}).At({2.05f, 0.3f, 0}), 0.06f,
              kStem);
    }
    const MeshPtr mesh = pod.Build({.triangles = 8000, .even = true, .floor = -0.6f});
    MeshPtr squeezed = mesh;
    for (int n = 0; n < kBeanCount; ++n) {
      // The walls close in around the pea and lift it.
      squeezed = kit::WithBlendShape(squeezed, [n](Vec3 p) {
        const float near = std::exp(-std::pow((p.x - BeanX(n)) / 0.42f, 2.f));
        return Vec3(p.x, p.y + 0.05f * near, p.z * (1 - 0.22f * near));
      });
    }
    return squeezed;
  });
}

/// A sprig of the plant the pod was picked from, lying on the table beside it: a stalk from the stem, two leaves and a
/// curled tendril. In the pod's own space, whose table is at y = -0.6.
MeshPtr SprigMesh() {
  return kit::Cached("BeanSprig", [] {
    constexpr Color kLeaf = Color::Hex(0x8AD487), kVein = Color::Hex(0xB4E6A6);
    const kit::Path stalk = {{2.42f, 0.3f, 0.05f},   {2.36f, -0.2f, 0.32f}, {1.95f, -0.5f, 0.72f},
                             {1.45f, -0.54f, 1.02f}, {0.7f, -0.54f, 1.2f},  {-0.1f, -0.54f, 1.28f},
                             {-0.7f, -0.54f, 1.3f}};
    // The tendril coils tighter towards its end.
    kit::Path tendril = {stalk.back()};
    constexpr int kSteps = 28;
    for (int i = 1; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps, angle = glm::radians(250 + 600 * t);
      tendril.push_back(Vec3(-1.15f, -0.54f, 1.5f) +
                        Vec3(glm::cos(angle), 0, glm::sin(angle)) * (0.28f * (1 - 0.65f * t)));
    }
    kit::Assembly sprig;
    sprig.Add(kit::Tube(stalk, 0.05f, {.taper = {1, 0.85f}, .smooth = true, .detail = 0.7f}), {.color = kStem})
        .Add(kit::Tube(tendril, 0.028f, {.taper = {1, 0.7f}, .smooth = true, .detail = 0.5f}), {.color = kStem});
    struct Leaf {
      Vec3 at;
      float turn, length;
    };
    for (const Leaf leaf : {Leaf{{1.2f, -0.52f, 1.45f}, -58, 0.44f}, Leaf{{-0.25f, -0.52f, 1.78f}, -100, 0.46f}}) {
      sprig.Add(kit::Sphere(1, 0.7f), {.at = leaf.at,
                                       .turn = {0, leaf.turn, 0},
                                       .scale = {{leaf.length, 0.045f, leaf.length * 0.55f}},
                                       .color = kLeaf});
      sprig.Add(kit::Tube({{-0.8f * leaf.length, 0, 0}, {0.75f * leaf.length, 0, 0}}, 0.022f, {.detail = 0.4f}),
                {.at = leaf.at + Vec3(0, 0.035f, 0), .turn = {0, leaf.turn, 0}, .color = kVein});
    }
    return sprig.Baked();
  });
}

/// A pea that faces the camera, with a blend shape that lifts it out of the pod.
MeshPtr BeanMesh(int n, float pitch, float yaw) {
  return kit::Cached({"Bean", n}, [=] {
    const MeshPtr ball = kit::Placed(kit::Sphere(BeanRadius(n), 1.2f), {.turn = {pitch, -yaw, 0}});
    return kit::WithBlendShape(ball, [](Vec3 p) { return p * 1.06f + kPeek; });
  });
}

enum class Face { Asleep, Happy, Grin, Surprised, Wink, Love, Tongue };

/// A face printed on a pea. The middle of the picture is the front of the ball, and half its width goes round it.
TexturePtr FaceTexture(Face face) {
  return kit::Drawn(
             fmt::format("bean face {}", static_cast<int>(face)), {512, 256},
             [face](kit::Sketch& s) {
               // Drawn at a third larger than its numbers say.
               cairo_translate(s.cairo(), s.center().x, s.center().y);
               cairo_scale(s.cairo(), 1.35, 1.35);
               const Vec2 c = Vec2(0, 6);
               const Vec2 left = c + Vec2(-24, -10), right = c + Vec2(24, -10);
               s.Ellipse(c + Vec2(-42, 14), {13, 8}).Fill(kBlush);
               s.Ellipse(c + Vec2(42, 14), {13, 8}).Fill(kBlush);
               auto dot = [&](Vec2 eye) {
                 s.Ellipse(eye, {7, 9}).Fill(kit::kInk);
                 s.Circle(eye + Vec2(-2, -3), 2.5f).Fill(kWhite);
               };
               auto arc = [&](Vec2 eye, bool up) {
                 s.Bow(eye + Vec2(-8, 0), eye + Vec2(0, up ? -11 : 9), eye + Vec2(8, 0)).Stroke(kit::kInk, 4.5f);
               };
               auto smile = [&](float width) {
                 s.Bow(c + Vec2(-width, 10), c + Vec2(0, 10 + width), c + Vec2(width, 10)).Stroke(kit::kInk, 4.5f);
               };
               switch (face) {
                 case Face::Asleep:
                   arc(left, false), arc(right, false);
                   s.Ellipse(c + Vec2(0, 14), {4, 3}).Fill(kit::kInk);
                   break;
                 case Face::Happy:
                   arc(left, true), arc(right, true), smile(12);
                   break;
                 case Face::Grin:
                   dot(left), dot(right);
                   s.Polygon(kit::outline::Arc(14, 180, 360, 10), c + Vec2(0, 9)).Fill(kit::kInk);
                   s.Ellipse(c + Vec2(0, 19), {7, 3.5f}).Fill(Color::Hex(0xFF6B8A));
                   break;
                 case Face::Surprised:
                   dot(left), dot(right);
                   s.Ellipse(c + Vec2(0, 17), {6, 8}).Fill(kit::kInk);
                   break;
                 case Face::Wink:
                   dot(left), arc(right, true), smile(10);
                   break;
                 case Face::Love:
                   for (const Vec2 eye : {left, right}) {
                     s.Polygon(kit::outline::Moved(kit::outline::Heart(20), {}, 180), eye).Fill(Color::Hex(0xFF4F6D));
                   }
                   smile(11);
                   break;
                 case Face::Tongue:
                   arc(left, true), arc(right, true);
                   s.Ellipse(c + Vec2(0, 21), {7, 8}).Fill(Color::Hex(0xFF6B8A));
                   smile(12);
                   break;
               }
             })
      .texture;
}

/// A pod squeezed: a soft rubbery squelch.
AudioClip SqueezeSound(int variant) {
  using namespace kit::synth;
  return EffectClip(fmt::format("pod squeeze {}", variant), 0.22f, [=](Chance& dice) {
    return Popped(210 + 25 * variant, 120, 0.1f)
        .Gain(0.55f)
        .Add(Rubbed(dice, {.seconds = 0.16f, .hz = Glide(700, 1500, 0.16f)}).Shape(Swell(0.16f)), 0.3f);
  });
}

void Build(Scene& scene) {
  constexpr float kPitch = 52, kYaw = 46;
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                     .width = 4.2f,
                     .target = {0.2f, 0.05f, 0.05f},
                     .pitch = kPitch,
                     .groundAt = -0.6f,
                     .fieldOfView = 26});

  // Turned, so that it lies across the screen from corner to corner.
  const auto pod = kit::Solid(scene, "Pod", PodMesh(), kit::Silicone(), {}, {0, kYaw, 0});
  kit::Solid(pod, "Sprig", SprigMesh(), kit::Silicone());
  const auto rules = pod->Add<BeanManager>();
  rules->beanParent = pod;
  for (int n = 0; n < kBeanCount; ++n) {
    const auto squeeze = pod->Add<BlendShapeManageBeans>();
    squeeze->index = n;
    squeeze->blendInComValue = 100, squeeze->blendInSpeed = 0.12f, squeeze->blendOutSpeed = 0.35f;
    squeeze->ease = Ease::OutBack;

    const auto bean = kit::Solid(pod, std::to_string(n), BeanMesh(n, kPitch, kYaw),
                                 kit::Silicone(kPea).WithDecal(FaceTexture(Face::Asleep)), {BeanX(n), BeanY(n), 0});
    // The whole width of its part of the pod takes the touch, walls included.
    bean->Add<BoxCollider>(Vec3(kSpacing, 1.1f, 1.2f), Vec3(0, 0.05f, 0));
    const auto peek = bean->Add<BlendShapeManageBeans>();
    peek->blendInComValue = 100, peek->blendInSpeed = 0.14f, peek->blendOutSpeed = 0.3f;
    peek->ease = Ease::OutBack;
    rules->beans.push_back(bean);
  }
  for (const Face face : {Face::Happy, Face::Grin, Face::Surprised, Face::Wink, Face::Love, Face::Tongue}) {
    rules->emojiTextures.push_back(FaceTexture(face));
  }

  kit::Source(scene, "Press", SqueezeSound(0), {.volume = 0.5f});
  for (int i = 0; i < 3; ++i)
    kit::Source(scene, fmt::format("Sound{}", i), kit::sound::Pop(i, 1 + 0.14f * i), {.volume = 0.5f});
  kit::Source(scene, "Popin", kit::sound::Plop(0, 0.8f), {.volume = 0.8f});
  kit::MixCeiling(scene.Create("Mix"));  // A squeeze and its pop start together, often over the last one's plop.

  rules->handTutorialIcon =
      kit::HintHand(kit::Hud(scene), "Hand", Place::Center({20, -20}),
                    {.gesture = kit::HintGesture::Hold, .target = rules->beans[2], .untilTouch = false})
          ->object();
}

const Registration kBeans({.scene = "Beans",
                           .title = "Pea Pod",
                           .categories = {Category::Fidget, Category::Casual},
                           .color = kit::kMint,
                           .build = Build,
                           .icon = {.center = {0.5f, 0.5f}, .size = 1.14f, .script = R"(down 0 "1"
down 1 "3"
wait 0.3)"}});

}  // namespace
}  // namespace dawdle::pop_it
