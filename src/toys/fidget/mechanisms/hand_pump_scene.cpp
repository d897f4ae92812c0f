// A hand pump on the ground with a balloon tied to its nozzle, under a sky. One world unit is 100 logical pixels.
#include "kit/sound/synth.h"
#include "kit/sound/varied_source.h"
#include "toys/fidget/mechanisms/hand_pump.h"

namespace dawdle::mechanisms {
namespace {

constexpr Vec3 kPumpAt{-0.37f, -0.93f, 0};
constexpr float kPumpScale = 1.65f;
constexpr Vec3 kNozzle{1.9f, -0.72f, 0};     ///< On the pump.
constexpr float kBalloonWidth = 9;           ///< At scale 1.
constexpr Vec2 kKnot{0.5f, 150 / 640.f};     ///< In the balloon's picture.
constexpr Vec2 kGrip{0.5f, 1 - 40 / 480.f};  ///< In the handle's picture.

constexpr Vec2 kDial{149 / 600.f, 1 - 560 / 900.f};  ///< In the pump's picture.
constexpr Vec3 kDialAt{-1.51f, -1.1f, -0.01f};       ///< On the pump.

/// The gauge reads how full the balloon on the nozzle is.
class GaugeNeedle : public Component {
 public:
  Ref<Object> balloon;
  float fullTurn = -100;  ///< Degrees at the balloon's largest size.

 private:
  void OnUpdate() override {
    const float full = balloon->active() ? balloon->localScale().x / HandPump::kSizes.back() : 0;
    const float turn = std::remainder(object()->localEuler().z, 360.f);
    object()->SetLocalEuler({0, 0, Lerp(turn, full * fullTurn, 0.25f)});
  }
};

/// A puff of air from the nozzle when the full balloon is let go.
class ReleasePuff : public Component {
 public:
  Ref<HandPump> toy;
  Vec3 nozzle;

 private:
  void OnLateUpdate() override {
    if (_strokes == static_cast<int>(HandPump::kSizes.size()) && toy->count == 0) {
      kit::effects::Burst(nozzle, kit::effects::Dust({.color = kWhite, .scale = 3, .count = 14, .flat = true}));
    }
    _strokes = toy->count;
  }

  int _strokes = 0;
};

const std::array kBalloonColors{kit::kCoral, kit::kSky, kit::kYellow, kit::kMint, kit::kViolet, kit::kPink};

std::vector<Sprite> BalloonSprites() {
  return kit::Pictures(kBalloonColors.size(), [](int i) {
    const Color color = kBalloonColors[i];
    return kit::Svg("hand_pump/balloon.svg",
                    {.pixels = 420,
                     .colors = {{0xFF6B6B, color}, {0xFFA3A3, color.Lighter(0.4f)}, {0xD94A52, color.Darker(0.18f)}}})
        .WithWidth(kBalloonWidth)
        .WithPivot(kKnot);
  });
}

AudioClip StrokeSound(int variant) {
  using namespace kit::synth;
  return EffectClip(fmt::format("hand pump stroke {}", variant), 0.4f, [variant](Chance& dice) {
    const float tune = 1 + 0.07f * variant;
    return Whooshed(dice, 0.28f, 500 * tune, 2400 * tune, 0.5f)
        .Add(Rubbed(dice, {.seconds = 0.22f, .hz = Glide(700 * tune, 1100 * tune, 0.22f), .roughness = 0.6f})
                 .Shape(Swell(0.22f)),
             0.35f)
        .Add(Struck(dice, {.body = Body::Plastic, .hz = 300, .seconds = 0.08f}), 0.4f, 0.1f);
  });
}

/// Air rushes out and the rubber squeals as the balloon shoots up.
AudioClip ReleaseSound() {
  using namespace kit::synth;
  return EffectClip("hand pump release", 1.1f, [](Chance& dice) {
    return Rubbed(dice, {.seconds = 0.9f, .hz = Glide(520, 1500, 0.9f), .q = 2.5f, .roughness = 0.9f, .catches = 60})
        .Shape(Swell(0.9f, 0.1f))
        .Gain(0.7f)
        .Add(Whooshed(dice, 1, 300, 1800, 0.25f), 0.6f);
  });
}

void Build(Scene& scene) {
  kit::FlatStage(scene, kit::Backdrop::Sky);
  for (const auto& [at, width] :
       {std::pair{Vec3(-2.6f, 6.3f, 1), 3.6f}, {Vec3(3, 4.8f, 1), 3.0f}, {Vec3(0.9f, 7.3f, 1), 1.9f}}) {
    kit::WorldSprite(scene, "Cloud", kit::Svg("hand_pump/cloud.svg", {.pixels = 300}), width, at, -1);
  }

  const auto pump = scene.Create("Pump", kPumpAt);
  pump->SetLocalScale(kPumpScale);
  kit::Cutout(pump, "Body", kit::Svg("hand_pump/pump.svg", {.pixels = 820, .element = "body"}).WithWidth(6), {}, 1);
  const auto needle = kit::Cutout(
      pump, "Needle",
      kit::Svg("hand_pump/pump.svg", {.pixels = 820, .element = "needle"}).WithWidth(6).WithPivot(kDial), kDialAt, 1);
  const auto handle =
      kit::Cutout(pump, "Handle", kit::Svg("hand_pump/handle.svg", {.pixels = 410}).WithWidth(3).WithPivot(kGrip),
                  HandPump::kHandleUp, 0);
  // The whole pump, handle and all, takes the press.
  pump->Add<BoxCollider>(Vec3(3.2f, 6.6f, 0.2f), Vec3(-0.6f, -0.9f, 0));

  // An empty balloon is tied on from the start, as after every release.
  const auto balloon = kit::Cutout(scene, "Balloon", {}, pump->ToWorld(kNozzle), 2);
  balloon->SetLocalScale(HandPump::kEmpty);

  const auto toy = pump->Add<HandPump>();
  toy->Baloon = balloon;
  toy->pump = handle;
  toy->sound = kit::TakesSource(scene, "Stroke sound", {StrokeSound(0), StrokeSound(1), StrokeSound(2)});
  toy->sound1 = kit::Source(scene, "Release sound", ReleaseSound())->object();
  toy->baloons = BalloonSprites();
  needle->Add<GaugeNeedle>()->balloon = balloon;
  const auto puff = pump->Add<ReleasePuff>();
  puff->toy = toy;
  puff->nozzle = balloon->position() + Vec3(0, 0.3f, -0.1f);
  toy->handTutorialIcon = kit::HintHand(kit::Hud(scene), "Hint", Place::Center({0, -30}), {.target = handle})->object();
}

const Registration kHandPump({
    .scene = "HandPump",
    .title = "Hand Pump",
    .categories = {Category::Fidget, Category::Casual},
    .color = kit::kSky,
    .build = Build,
    .icon = {.center = {0.5f, 0.6f}, .size = 1.0f, .script = "tap \"Handle\"\nwait 0.4\ntap \"Handle\"\nwait 0.4"},
});

}  // namespace
}  // namespace dawdle::mechanisms
