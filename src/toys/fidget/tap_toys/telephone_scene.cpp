// A toy telephone with a rotary dial. Hold the receiver to lift it and hear the tone; let go to hang up.
#include "kit/sound/synth.h"
#include "toys/fidget/tap_toys/telephone.h"

namespace dawdle::tap_toys {
namespace {

namespace sdf = kit::sdf;

constexpr Color kBody = kit::kCoral;
constexpr float kSlope = 32;           ///< Degrees by which the front leans back.
constexpr float kTop = 1.55f;          ///< Of the body, below the neck that carries the cradle.
constexpr Vec3 kRest{0, 2.28f, 0.3f};  ///< Of the receiver, on its cradle.
/// Held just above the cradle and tipped toward the viewer, as if picked up to listen.
constexpr Vec3 kLifted{-0.05f, 2.85f, 0.25f};
constexpr Vec3 kLiftedTurn{-20, 6, 7};
constexpr float kCupX = 1.2f;
constexpr float kForkX = 0.74f;  ///< Each fork holds the handle this far from the middle.

MeshPtr BodyMesh() {
  // A box whose front leans back toward the cradle.
  kit::Sculpt body(kBody);
  body.Add(sdf::Box({0, kTop / 2, 0}, {3.2f, kTop, 2.4f}, 0.32f));
  body.Carve(sdf::Beyond({0, 0, -1.2f}, {0, std::sin(Radians(kSlope)), -std::cos(Radians(kSlope))}), 0.25f);
  // A darker plinth that the shell sits on.
  body.Add(sdf::Box({0, 0.1f, 0}, {3.4f, 0.2f, 2.6f}, 0.08f), 0.02f);
  body.Paint(sdf::Box({0, 0.1f, 0}, {3.6f, 0.26f, 2.8f}, 0), kBody.Darker(0.2f), 0.02f);
  // A neck on top that raises two forks, each with a saddle for the handle between a post in front and one behind.
  body.Add(sdf::Box({0, kTop + 0.1f, kRest.z + 0.05f}, {2.0f, 0.5f, 1.1f}, 0.24f), 0.25f);
  for (const float x : {-kForkX, kForkX}) {
    body.Add(sdf::Box({x, kRest.y - 0.25f, kRest.z}, {0.34f, 0.7f, 0.72f}, 0.14f), 0.18f);
  }
  body.Carve(sdf::Capsule({-1.2f, kRest.y + 0.2f, kRest.z}, {1.2f, kRest.y + 0.2f, kRest.z}, 0.22f), 0.06f);
  return body.Build({.triangles = 5000, .floor = 0});
}

/// Finger holes around a cream dial, a stop, and a label in the middle.
MeshPtr DialMesh() {
  kit::Assembly dial;
  dial.Add(kit::Cylinder(0.72f, 0.1f, 0.04f, 1.2f), {.color = kit::kCream});
  dial.Add(kit::Cylinder(0.3f, 0.14f, 0.04f), {.color = kit::kYellow});
  for (int hole = 0; hole < 10; ++hole) {
    const Vec2 at = Polar(-60 + hole * 27.f, 0.52f);
    dial.Add(kit::Cylinder(0.1f, 0.12f, 0.04f, 0.5f), {.at = {at.x, 0.02f, at.y}, .color = Color::Hex(0xE9DCCB)});
    dial.Add(kit::Cylinder(0.07f, 0.125f, 0.02f, 0.4f),
             {.at = {at.x, 0.025f, at.y}, .color = kit::Rainbow(hole).Darker(0.15f)});
  }
  dial.Add(kit::Capsule(0.045f, 0.28f, 0.5f), {.at = {0.66f, 0.1f, -0.38f}, .turn = {0, 30, 90}, .color = kit::kSteel});
  return dial.Build();
}

MeshPtr ReceiverMesh() {
  kit::Sculpt receiver(kBody);
  receiver.Add(sdf::Capsule({-kCupX + 0.2f, 0.18f, 0}, {kCupX - 0.2f, 0.18f, 0}, 0.2f));
  for (const float x : {-kCupX, kCupX}) receiver.Add(sdf::Ellipsoid({x, 0, 0}, {0.42f, 0.26f, 0.46f}), 0.22f);
  receiver.Paint(sdf::Cylinder({0, 0.3f, 0}, 0.6f, 1), kBody.Lighter(0.12f), 0.3f);
  return receiver.Build({.triangles = 3000});
}

/// A coiled cord between two points, rebuilt whenever either moves.
class Cord : public Component {
 public:
  Ref<Object> from, to;
  Vec3 bow;  ///< How far its middle hangs out to the side, besides its sag.

 private:
  void OnLateUpdate() override {
    const Vec3 a = from->position(), b = to->position();
    if (a == _a && b == _b) return;
    _a = a, _b = b;
    const Vec3 along = b - a;
    const Vec3 side = Normalized(glm::cross(along, kBack));
    const Vec3 up = Normalized(glm::cross(side, along));
    const float sag = std::max(0.f, 0.9f - 0.25f * Length(along));
    constexpr int kTurns = 26, kSteps = kTurns * 8;
    kit::Path coil;
    for (int step = 0; step <= kSteps; ++step) {
      const float t = static_cast<float>(step) / kSteps, angle = t * kTurns * 360;
      const float radius = 0.075f * SmoothStep(0, 0.04f, t) * SmoothStep(1, 0.96f, t);
      const Vec3 middle = a + along * t + (kDown * sag + bow) * std::sin(t * kPi);
      coil.push_back(middle + (side * std::cos(Radians(angle)) + up * std::sin(Radians(angle))) * radius);
    }
    Get<MeshRenderer>()->mesh = std::make_shared<Mesh>(kit::TubeMesh(coil, 0.022f, {.detail = 0.5f}));
  }
  Vec3 _a{kInfinity}, _b;
};

AudioClip LiftSound(int variant) {
  using namespace kit::synth;
  return EffectClip(fmt::format("receiver up {}", variant), 0.35f, [](Chance& dice) {
    return Struck(dice, {.body = Body::Plastic, .hz = dice.Near(620), .seconds = 0.12f, .hardness = 0.6f})
        .Add(Struck(dice, {.body = Body::Plate, .hz = dice.Near(2300), .seconds = 0.08f, .hardness = 0.9f}), 0.35f,
             0.05f)
        .Add(Burst(dice, 0.03f, 3500), 0.3f, 0.05f);
  });
}

/// The receiver lands in its forks, and the bell inside answers faintly.
AudioClip HangUpSound(int variant) {
  using namespace kit::synth;
  return EffectClip(fmt::format("receiver down {}", variant), 0.9f, [](Chance& dice) {
    return Struck(dice, {.body = Body::Plastic, .hz = dice.Near(330), .seconds = 0.16f, .hardness = 0.5f})
        .Add(Popped(180, 90, 0.1f), 0.6f)
        .Add(Struck(dice, {.body = Body::Bell, .hz = dice.Near(1250, 0.03f), .seconds = 0.7f, .hardness = 0.7f}), 0.16f,
             0.01f);
  });
}

/// Two steady tones, heard through a small earpiece.
AudioClip DialTone() {
  using namespace kit::synth;
  return LoopClip(
      "dial tone", 2,
      [](Chance&) {
        return Tone(2, 350, {1, 0.12f, 0.05f}).Add(Tone(2, 440, {1, 0.1f, 0.04f})).BandPass(900, 0.5f);
      },
      0.05f);
}

void AnimateReceiver(Animator& animator, Ref<Object> receiver, Ref<Object> body) {
  animator.State("Lifted", 0.35f)
      .Position(receiver, {{0, kRest}, {0.35f, kLifted, Ease::OutBack}})
      .Rotation(receiver, {{0, {}}, {0.35f, kLiftedTurn, Ease::OutQuad}});
  animator.State("On cradle", 0.45f)
      .Position(receiver, {{0, kLifted}, {0.22f, kRest, Ease::InQuad}})
      .Rotation(receiver, {{0, kLiftedTurn}, {0.22f, {}, Ease::InQuad}})
      .Scale(body, {{0.2f, Vec3(1)}, {0.28f, {1.04f, 0.94f, 1.04f}, Ease::OutQuad}, {0.45f, Vec3(1), Ease::OutBack}});
  animator.OnTrigger(OnClickShake::Up, "Lifted", 0.08f);
  animator.OnTrigger(OnClickShake::Down, "On cradle", 0.08f);
}

void Build(Scene& scene) {
  kit::Stage(scene,
             {.backdrop = kit::Backdrop::Mint, .width = 4.25f, .target = {0, 0.95f, 0.1f}, .pitch = 45, .yaw = 16});
  // A round felt mat with a scalloped edge for the phone to stand on.
  const kit::Outline mat{{0, 0}, {2.05f, 0}, {2.05f, 0.06f}, {0, 0.06f}};
  kit::Solid(scene, "Mat", kit::Lathe(mat, {.round = 0.025f, .flutes = 22, .fluteDepth = 0.04f, .detail = 1}),
             kit::Felt(Color::Hex(0xFFE3B0)), {0, -0.06f, 0});

  const auto phone = scene.Create("Telephone");
  const auto body = kit::Solid(phone, "Body", BodyMesh(), kit::Plastic());
  const float lean = std::tan(Radians(kSlope));
  kit::Solid(body, "Dial", DialMesh(), kit::Plastic(), {0, 0.8f, -1.2f + 0.8f * lean - 0.03f}, {-90 + kSlope, 0, 0},
             Vec3(1.02f));
  for (const float x : {-1.1f, 1.1f}) {
    for (const float z : {-0.8f, 0.8f}) {
      kit::Solid(body, "Foot", kit::Cylinder(0.16f, 0.08f, 0.03f, 0.5f), kit::Silicone(kit::kInk), {x, 0.02f, z});
    }
  }

  const auto receiver = kit::Solid(phone, "Receiver", ReceiverMesh(), kit::Plastic(), kRest);
  receiver->Add<BoxCollider>(Vec3(2 * kCupX + 0.9f, 0.7f, 1.1f));
  const auto plug = receiver->Create("Plug", {-kCupX - 0.32f, -0.08f, 0});
  const auto socket = body->Create("Socket", {-1.68f, 0.4f, -0.35f});
  const auto cord = kit::Solid(phone, "Cord", kit::Sphere(0.01f), kit::Plastic(kBody.Darker(0.1f)));
  cord->Add<Cord>()->from = socket;
  cord->Get<Cord>()->to = plug;
  cord->Get<Cord>()->bow = {-0.4f, 0, -0.25f};

  const auto animator = receiver->Add<Animator>();
  AnimateReceiver(*animator, receiver, body);
  const auto shake = receiver->Add<OnClickShake>();
  shake->receiverAnimator = animator;
  shake->receiverSound = kit::Source(receiver);
  shake->toneSound = kit::Source(receiver, "Tone", DialTone(), {.volume = 0.8f, .loop = true});
  shake->upVariants = {LiftSound(0), LiftSound(1), LiftSound(2)};
  shake->downVariants = {HangUpSound(0), HangUpSound(1), HangUpSound(2)};
  shake->receiverUpClip = shake->upVariants[0];
  shake->receiverDownClip = shake->downVariants[0];
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.gesture = kit::HintGesture::Hold, .target = receiver});
}

const Registration kTelephone(
    {.scene = "Telephone",
     .title = "Telephone",
     .categories = {Category::Casual, Category::Fidget},
     .color = kit::kCoral,
     .build = Build,
     .icon = {.center = {0.5f, 0.48f}, .size = 1.16f, .wait = 0.6f, .script = R"(down 0 "Receiver")"}});

}  // namespace
}  // namespace dawdle::tap_toys
