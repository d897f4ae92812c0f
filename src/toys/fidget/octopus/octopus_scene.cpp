// A reversible plush octopus: a tap turns it inside out, from blue and sad to pink and happy, and back.
#include "kit/sound/synth.h"
#include "toys/fidget/octopus/octopus.h"
#include "toys/fidget/octopus/octopus_model.h"

namespace dawdle::octopus {
namespace {

// The moments of a turn, in seconds.
constexpr float kTakeOff = 0.1f, kInsideOut = 0.34f, kLanding = 0.74f, kSettled = 1;

Ref<Object> AddSide(Ref<Object> toy, const char* name, Mood mood) {
  const auto side = kit::Solid(toy, name, PlushMesh(mood), kit::Felt());
  side->Get<MeshRenderer>()->moreMaterials = {kit::Plastic()};
  return side;
}

/// The toy leaps and rolls over. On the way one head sinks between the arms and the other grows out beneath them.
void AnimateTurn(Animation& turn, Ref<Object> toy, Ref<Object> from, Ref<Object> to) {
  auto roll = [](float start) {
    return Curve<Vec3>{{kTakeOff, {0, 0, start}}, {kLanding - 0.06f, {0, 0, start + 180}, Ease::InOutSine}};
  };
  turn.Shown(from, 0, kInsideOut).Rotation(from, roll(0));
  turn.Shown(to, kInsideOut).Rotation(to, roll(-180));
  turn.BlendWeight(from, 0, {{0, 0}, {kInsideOut, 100, Ease::InOutSine}});
  turn.BlendWeight(to, 0, {{kInsideOut, 100}, {kLanding - 0.1f, 0, Ease::OutBack}});
  turn.Position(toy,
                {{kTakeOff, {}}, {(kTakeOff + kLanding) / 2, kUp * 1.5f, Ease::OutQuad}, {kLanding, {}, Ease::InQuad}});
  turn.Scale(toy, {{kLanding, Vec3(1)},
                   {kLanding + 0.07f, {1.08f, 0.84f, 1.08f}, Ease::OutQuad},
                   {kSettled, Vec3(1), Ease::OutBack}});
}

/// Cloth rubs as the head goes in, pops through, and lands softly.
AudioClip TurnSound() {
  using namespace kit::synth;
  return EffectClip("octopus turn", kSettled, [](Chance& dice) {
    return Popped(260, 170, 0.1f)
        .Gain(0.5f)
        .Add(Rubbed(dice, {.seconds = kInsideOut, .hz = Glide(900, 2200, kInsideOut)}).Shape(Swell(kInsideOut)), 0.45f)
        .Add(Popped(280, 720, 0.16f), 1, kInsideOut)
        .Add(Whooshed(dice, kLanding - kInsideOut, 300, 1100), 0.25f, kInsideOut)
        .Add(Popped(190, 80, 0.2f), 0.8f, kLanding);
  });
}

/// Floats over the toy, and swells into view each time it is shown.
Ref<Object> AddWeather(Scene& scene, const char* name, Mood mood) {
  const auto weather = kit::Solid(scene, name, WeatherMesh(mood), kit::Silicone(), {0, 3.45f, 1.2f}, {24, 0, 0});
  weather->Get<MeshRenderer>()->castShadows = false;
  Tween::Scale(weather, 1, 0.4f).From(Vec3(0)).Delay(kLanding - 0.15f).Ease(Ease::OutBack).Preset();
  weather->Add<TweenController>(true);
  return weather;
}

void Build(Scene& scene) {
  kit::Stage(
      scene,
      {.backdrop = kit::Backdrop::Lilac, .width = 4.6f, .target = {0, 1.5f, 0}, .pitch = 24, .groundAt = kFloor});

  const auto toy = scene.Create("Octopus");
  toy->tag = "octupus";
  toy->Add<BoxCollider>(Vec3(3.6f, 2.6f, 3), Vec3(0, 0.9f, -0.3f));
  const auto happySide = AddSide(toy, "Happy side", Mood::Happy), sadSide = AddSide(toy, "Sad side", Mood::Sad);
  happySide->SetActive(false);
  const auto animator = toy->Add<Animator>();
  AnimateTurn(animator->State("happy", kSettled), toy, sadSide, happySide);
  AnimateTurn(animator->State("sad", kSettled), toy, happySide, sadSide);

  const auto controller = toy->Add<octupuscontroller>();
  controller->octupus = toy;
  controller->happyimg = AddWeather(scene, "Sun", Mood::Happy);
  controller->sadimg = AddWeather(scene, "Cloud", Mood::Sad);
  controller->happyimg->SetActive(false);
  kit::Source(toy, TurnSound());
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({150, 20}), {.target = toy});
}

const Registration kOctopus({.scene = "Octopus",
                             .title = "Octopus",
                             .categories = {Category::Fidget, Category::Casual},
                             .color = kit::kPink,
                             .build = Build,
                             .showcase = true,
                             .icon = {
                                 .center = {0.5f, 0.61f}, .size = 0.96f, .wait = 1.2f, .script = R"(tap "Octopus")"}});

}  // namespace
}  // namespace dawdle::octopus
