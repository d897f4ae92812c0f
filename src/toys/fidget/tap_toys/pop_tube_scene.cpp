// A ribbed pop tube standing on end. Pull its top cap up or its bottom cap down and the ribs pop open one by one.
// One world unit is 100 logical pixels, so the sliders can lie exactly over the caps' travel.
#include "kit/sound/synth.h"
#include "toys/fidget/tap_toys/pop_tube.h"

namespace dawdle::tap_toys {
namespace {

constexpr float kHalf = 2.2f;    ///< Half the tube's length when it is pushed together.
constexpr float kReach = 2.9f;   ///< How much longer each half grows at 100.
constexpr float kRadius = 3.7f;  ///< To the middle of the ribs.
constexpr float kRibDepth = 0.34f;
constexpr int kRibs = 26;
constexpr float kCapHeight = 0.55f;

MeshPtr TubeMesh() {
  kit::Outline profile;
  constexpr int kSteps = kRibs * 6;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    profile.push_back({kRadius + kRibDepth * std::cos(t * kRibs * 2 * kPi), -kHalf + 2 * kHalf * t});
  }
  const MeshPtr ribbed = kit::Lathe(profile, {.round = 0, .detail = 0.8f});
  const MeshPtr banded = kit::Recolored(ribbed, [](Vec3 p, Vec3) {
    const int band = std::clamp(static_cast<int>((p.y + kHalf) / (2 * kHalf) * 6), 0, 5);
    return std::array{kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint, kit::kSky, kit::kViolet}[band];
  });
  // Each half draws out its own ribs, which open up flatter as they go.
  auto stretched = [](float sign) {
    return [sign](Vec3 p) {
      const float share = SmoothStep(-0.1f, 0.1f, p.y * sign);
      const float radial = Length(Vec2(p.x, p.z)), flatter = kRadius + (radial - kRadius) * (1 - 0.55f * share);
      const float y = p.y * sign > 0 ? p.y * (kHalf + kReach) / kHalf : p.y;
      return Vec3(p.x * flatter / radial, y, p.z * flatter / radial);
    };
  };
  return kit::WithBlendShape(kit::WithBlendShape(banded, stretched(1)), stretched(-1));
}

MeshPtr CapMesh() {
  kit::Assembly cap;
  cap.Add(kit::Lathe({{0, 0}, {kRadius + 0.28f, 0}, {kRadius + 0.3f, kCapHeight}, {0, kCapHeight}},
                     {.round = 0.14f, .flutes = 36, .fluteDepth = 0.025f, .fluteFrom = 0.12f, .fluteTo = 0.43f}),
          {.color = kit::kCream});
  // A domed pink grip in the middle, in a groove, to pull it by.
  cap.Add(kit::Washer(1.45f, 1.25f, 0.04f, 0.015f), {.at = {0, kCapHeight, 0}, .color = kit::kPink.Darker(0.1f)});
  cap.Add(kit::Lathe({{0, 0}, {1.15f, 0}, {1.12f, 0.1f}, {0.75f, 0.2f}, {0, 0.24f}}, {.round = 0.05f, .detail = 0.6f}),
          {.at = {0, kCapHeight - 0.02f, 0}, .color = kit::kPink});
  return cap.Build();
}

/// A rib snaps open: a small plastic pop.
AudioClip PopSound(int variant) {
  using namespace kit::synth;
  return EffectClip(fmt::format("pop tube {}", variant), 0.12f, [](Chance& dice) {
    return Popped(dice.Near(1100), dice.Near(520), 0.04f)
        .Add(Struck(dice, {.body = Body::Plastic, .hz = dice.Near(1900), .seconds = 0.05f, .hardness = 0.8f}), 0.5f)
        .Add(Burst(dice, 0.015f, 4000), 0.3f);
  });
}

/// Keeps the caps at the ends of the tube.
class Caps : public Component {
 public:
  Ref<MeshRenderer> tube;
  Ref<Object> top, bottom;

 private:
  void OnLateUpdate() override {
    top->SetLocalPosition({0, kHalf + kReach * tube->blendWeight(0) / 100, 0});
    bottom->SetLocalPosition({0, -kHalf - kReach * tube->blendWeight(1) / 100, 0});
  }
};

/// An unseen slider lying along one cap's travel, its value 0 where the cap rests.
Ref<Slider> Handle(Parent hud, std::string name, float sign) {
  const float rest = (kHalf + kCapHeight / 2) * 100, far = rest + kReach * 100;
  const Ref<Image> area = kit::Plate(
      hud, std::move(name), Place::Center({0, sign * (rest + far) / 2}, {(kRadius + 0.5f) * 200, far - rest}), kClear);
  const auto slider = area->object()->Add<Slider>();
  slider->max = 100;
  slider->wholeNumbers = true;
  slider->direction = sign > 0 ? SlideDirection::Upwards : SlideDirection::Downwards;
  return slider;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach,
                     .width = 10.8f,
                     .pitch = 0,
                     .ground = kit::Ground::Wall,
                     .groundAt = kRadius + 0.5f,
                     .orthographic = true,
                     .position = Vec3(0, 0, -10),
                     // Nearly along the view, so that the deep tube casts its shadow close behind it.
                     .light = Vec3(0.3f, -0.38f, 0.87f)});
  const auto toy = scene.Create("Pop Tube", {0, 0, 0});
  toy->SetLocalEuler({-10, 0, 0});
  const auto tube = kit::Solid(toy, "Tube", TubeMesh(), kit::Plastic());
  tube->Get<MeshRenderer>()->material.doubleSided = true;
  const auto top = kit::Solid(toy, "Top", CapMesh(), kit::Plastic(), {0, kHalf, 0});
  const auto bottom = kit::Solid(toy, "Bottom", CapMesh(), kit::Plastic(), {0, -kHalf, 0}, {180, 0, 0});
  const auto caps = toy->Add<Caps>();
  caps->tube = tube->Get<MeshRenderer>(), caps->top = top, caps->bottom = bottom;

  const auto rules = toy->Add<PipeActivity>();
  rules->pipe = tube;
  for (int i = 0; i < 5; ++i) rules->popTakes.push_back(PopSound(i));
  kit::Source(scene, "Popout", rules->popTakes[0]);

  const auto hud = kit::Hud(scene);
  const auto up = Handle(hud, "Slider Up", 1), down = Handle(hud, "Slider Down", -1);
  up->onChanged.Listen([rules, up](float) { rules->ChangeSliderUp(up->object()); });
  down->onChanged.Listen([rules, down](float) { rules->ChangeSliderDown(down->object()); });
  kit::HintHand(hud, "Hint", Place::Center({60, (kHalf + kCapHeight / 2) * 100}), {.path = {{0, 260}}});
}

const Registration kPopTube({.scene = "PopTube",
                             .title = "Pop Tube",
                             .categories = {Category::Fidget, Category::Satisfying},
                             .color = kit::kOrange,
                             .build = Build,
                             .icon = {
                                 .center = {0.5f, 0.44f}, .size = 1.3f, .script = R"(drag 0.5,0.36 0.5,0.26 0.4)"}});

}  // namespace
}  // namespace dawdle::tap_toys
