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

MeshPtr PotMesh() {
  return kit::Cached("PotteryPot", [] {
    const kit::Outline profile{{0, 0},         {0.85f, 0},     {1.02f, 0.22f}, {1.16f, 0.8f},  {1.08f, 1.45f},
                               {0.84f, 1.95f}, {0.8f, 2.28f},  {0.88f, 2.42f}, {0.76f, 2.46f}, {0.69f, 2.3f},
                               {0.71f, 1.98f}, {0.95f, 1.46f}, {1.03f, 0.82f}, {0.88f, 0.34f}, {0, 0.3f}};
    MeshPtr pot = kit::Subdivided(kit::Lathe(profile, {.round = 0.05f, .detail = 1.1f}), 0.3f);
    pot = kit::Striped(pot, {0, 0, 0}, {0, 2.46f, 0}, {kClay, kRing, kClay, kRing, kClay, kRing, kClay, kRing, kClay});
    auto radial = [](std::function<float(float)> factor) {
      return [factor](Vec3 p) { return Vec3(p.x * factor(p.y), p.y, p.z * factor(p.y)); };
    };
    // Narrowed, the upper body is drawn in to a neck; widened, the belly swells.
    pot = kit::WithBlendShape(pot, radial([](float y) { return 1 - 0.5f * Bump(y, 1.6f, 0.75f); }));
    pot = kit::WithBlendShape(pot, radial([](float y) { return 1 + 0.42f * Bump(y, 1.05f, 0.8f); }));
    return pot;
  });
}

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
  kit::Label(hud, "Speed Caption", Place::Bottom({-160, 500}), "Shaping speed", {.size = 44});
  const auto value = kit::Label(hud, "Speed Value", Place::Bottom({250, 500}), "0.90", {.size = 44});
  const auto slider = kit::SliderBar(hud, "Speed", Place::Bottom({-40, 390}, {720, 90}), {.min = 0.3f, .max = 3});

  const auto vertical = touch->Add<PotteryVerticleMovement>();
  vertical->pottery = pot;
  vertical->yMin = pot->position().y;
  vertical->yMax = pot->position().y + kLift;
  const auto pottery = touch->Add<Pottery>();
  pottery->potteryCloseSensitivity = slider;
  pottery->sensitivityValue = value;
  pottery->handSound = kit::Source(pot, kit::sound::SquishLoop(), {.volume = 0.55f, .loop = true});
  pottery->pottery = pot;
  pottery->skinMeshRenderer = pot->Get<MeshRenderer>();
  pottery->potteryVM = vertical;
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
