// A clay pot on a turning potter's wheel. Drag sideways over it to widen or narrow it, up or down to lift it on its
// clay, and set how fast it gives with the slider.
#include "toys/satisfying/shaping/pottery.h"

namespace dawdle::shaping {
namespace {

constexpr float kHeadTop = 0.62f;  ///< Where the pot stands on the wheel head.
constexpr float kLift = 0.7f;      ///< How far up its clay the pot may be drawn.
constexpr Color kClay = Color::Hex(0xC9825B), kWetClay = Color::Hex(0xB5694A), kRing = Color::Hex(0xC27A55);

float Bump(float y, float middle, float width) {
  const float t = (y - middle) / width;
  return std::exp(-t * t);
}

/// The pot's outline, up its outer wall to the lip and back down inside.
const kit::Outline kProfile{{0, 0},         {0.85f, 0},     {1.02f, 0.22f}, {1.16f, 0.8f},  {1.08f, 1.45f},
                            {0.84f, 1.95f}, {0.8f, 2.28f},  {0.88f, 2.42f}, {0.76f, 2.46f}, {0.69f, 2.3f},
                            {0.71f, 1.98f}, {0.95f, 1.46f}, {1.03f, 0.82f}, {0.88f, 0.34f}, {0, 0.3f}};
constexpr int kLip = 7;  ///< The last point of the outer wall.
constexpr float kPotHeight = 2.46f;

// Narrowed, the upper body is drawn in to a neck; widened, the belly swells.
float Narrowed(float y) { return 1 - 0.5f * Bump(y, 1.6f, 0.75f); }
float Widened(float y) { return 1 + 0.42f * Bump(y, 1.05f, 0.8f); }

/// The outer radius of the unshaped pot at a height above its foot.
float WallRadius(float y) {
  for (int i = 2; i <= kLip; ++i) {
    if (y <= kProfile[i].y || i == kLip)
      return Lerp(kProfile[i - 1].x, kProfile[i].x, Clamp(InverseLerp(kProfile[i - 1].y, kProfile[i].y, y), 0, 1));
  }
  return kProfile[kLip].x;
}

MeshPtr PotMesh() {
  return kit::Cached("PotteryPot", [] {
    MeshPtr pot = kit::Subdivided(kit::Lathe(kProfile, {.round = 0.05f, .detail = 1.1f}), 0.3f);
    pot = kit::Striped(pot, {0, 0, 0}, {0, kPotHeight, 0},
                       {kClay, kRing, kClay, kRing, kClay, kRing, kClay, kRing, kClay});
    auto radial = [](float (*factor)(float)) {
      return [factor](Vec3 p) { return Vec3(p.x * factor(p.y), p.y, p.z * factor(p.y)); };
    };
    pot = kit::WithBlendShape(pot, radial(Narrowed));
    pot = kit::WithBlendShape(pot, radial(Widened));
    return pot;
  });
}

/// Where the finger presses the clay: a wet, glossy ring round the pot at the finger's height, and a fine spray of
/// slip thrown off the turning wall beside it. It follows the pot's present shape and fades when the finger lifts.
class ShapingMark : public Component {
 public:
  Ref<Object> pot, ring;
  Ref<Pottery> shaping;
  Ref<ParticleSystem> slip;

 private:
  bool _pressed = false;
  float _strength = 0;

  void OnPointerDown() override { _pressed = true; }
  void OnPointerUp() override { _pressed = false; }

  void OnUpdate() override {
    if (_pressed && !Input::PointerHeld()) _pressed = false;
    _strength = MoveTowards(_strength, _pressed ? 1.f : 0.f, Time::Delta() / 0.12f);
    ring->SetActive(_strength > 0);
    if (_pressed != slip->emitting()) _pressed ? slip->Play() : slip->Stop();
    if (_strength <= 0) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 touch = camera->ScreenToPlane(Input::PointerPosition(), pot->position());
    const float y = Clamp(touch.y - pot->position().y, 0.12f, kPotHeight - 0.1f);
    const float radius = WallRadius(y) * Lerp(1.f, Narrowed(y), shaping->XNegative / 100) *
                         Lerp(1.f, Widened(y), shaping->XPositive / 100);
    const float spread = radius * (0.97f + 0.03f * _strength);
    ring->SetLocalPosition({0, y, 0});
    ring->SetLocalScale({spread, _strength, spread});
    // The spray leaves the wall on the finger's side, just in front of the pot's axis.
    const float side = Clamp(touch.x - pot->position().x, -radius, radius);
    slip->object()->SetPosition(pot->position() +
                                Vec3(side, y, -std::sqrt(std::max(radius * radius - side * side, 0.f)) - 0.02f));
  }
};

/// The column of clay between the wheel head and a lifted pot.
class ClayStem : public Component {
 public:
  Ref<Object> pot;

 private:
  void OnLateUpdate() override {
    const float gap = pot->localPosition().y - kHeadTop;
    object()->SetLocalScale({1, std::max(gap, 0.01f), 1});
  }
};

Ref<Object> AddWheel(Scene& scene) {
  const auto wheel = scene.Create("Wheel");
  kit::Solid(wheel, "Body",
             kit::Lathe({{0, 0}, {1.9f, 0}, {1.95f, 0.12f}, {1.5f, 0.3f}, {1.45f, 0.42f}, {0.3f, 0.44f}, {0, 0.44f}},
                        {.round = 0.08f, .detail = 1.2f}),
             kit::Plastic(kit::kTeal));
  const auto head = kit::Solid(wheel, "Wheel Head",
                               kit::Lathe({{0, 0.44f}, {1.55f, 0.44f}, {1.62f, 0.52f}, {1.6f, kHeadTop}, {0, kHeadTop}},
                                          {.round = 0.03f, .detail = 1.4f}),
                               kit::Metal());
  for (int mark = 0; mark < 6; ++mark) {
    const float angle = glm::radians(60.f * mark);
    kit::Solid(head, "Mark", kit::Cylinder(0.08f, 0.02f, 0.01f, 0.4f), kit::Plastic(kit::kInk),
               {1.3f * std::cos(angle), kHeadTop + 0.005f, 1.3f * std::sin(angle)});
  }
  Tween::LocalRotate(head, {0, 360, 0}, 1.6f, Turn::Added).Ease(Ease::Linear).Loops(Tween::kForever);
  return head;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky, .width = 4.8f, .target = {0, 1.25f, 0}, .pitch = 22});
  const auto head = AddWheel(scene);

  const auto pot = kit::Solid(head, "Pot", PotMesh(), kit::Silicone(), {0, kHeadTop, 0});
  const auto stem =
      kit::Solid(head, "Clay Stem", kit::Cylinder(0.72f, 1, 0.02f), kit::Silicone(kWetClay), {0, kHeadTop, 0});
  stem->Get<MeshRenderer>()->castShadows = false;
  stem->Add<ClayStem>()->pot = pot;
  const auto touch = scene.Create("Clay", {0, kHeadTop + 1.3f, 0});
  touch->Add<BoxCollider>(Vec3(3.6f, 3.4f, 2.6f));

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "Speed Caption", Place::Bottom({-250, 400}), "Shaping speed", {.size = 44});
  const auto value = kit::Label(hud, "Speed Value", Place::Bottom({60, 400}), "0.90", {.size = 44});
  const auto slider = kit::SliderBar(hud, "Speed", Place::Bottom({-170, 290}, {560, 90}), {.min = 0.3f, .max = 3});

  const auto vertical = touch->Add<PotteryVerticleMovement>();
  vertical->pottery = pot;
  vertical->yMin = pot->position().y;
  vertical->yMax = pot->position().y + kLift;
  const auto pottery = touch->Add<Pottery>();
  pottery->potteryCloseSensitivity = slider;
  pottery->sensitivityValue = value;
  pottery->handSound = kit::Source(pot, kit::sound::SquishLoop(), {.volume = 1, .loop = true});
  pottery->pottery = pot;
  pottery->skinMeshRenderer = pot->Get<MeshRenderer>();
  pottery->potteryVM = vertical;

  const auto mark = touch->Add<ShapingMark>();
  mark->pot = pot;
  mark->shaping = pottery;
  mark->ring = kit::Solid(pot, "Wet Ring", kit::Torus(1, 0.045f, 0.5f),
                          {.color = kWetClay.Darker(0.08f), .gloss = 0.95f, .specular = 0.9f});
  mark->ring->Get<MeshRenderer>()->castShadows = false;
  mark->ring->SetActive(false);
  mark->slip = kit::effects::Emitter(
      scene, "Slip", kit::effects::Stream(kit::effects::Splash({.color = kWetClay, .scale = 0.6f}), 55));
  kit::HintHand(hud, "Hint", Place::Center(), {.path = {{260, 0}, {-260, 0}}, .target = pot});
}

const Registration kPottery({
    .scene = "Pottery",
    .title = "Pottery",
    .categories = {Category::Satisfying},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.5f, 0.45f}, .size = 0.8f, .wait = 0.5f},
});

}  // namespace
}  // namespace dawdle::shaping
