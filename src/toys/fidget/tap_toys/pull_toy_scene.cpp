// A wooden box with a face and two cords hanging from it. Pull a ring down: the cord ratchets out, and let go, it
// snaps back in. One world unit is 100 logical pixels, so the sliders lie exactly along the rings' travel.
#include "kit/sound/synth.h"
#include "toys/fidget/tap_toys/pull_toy.h"

namespace dawdle::tap_toys {
namespace {

constexpr float kBoxBottom = 0.9f, kRest = 0.9f, kReach = 4.3f, kRing = 0.68f;
constexpr float kCordX = 2.1f;
constexpr float kBoxHeight = 5.7f;  ///< Up to just under the top buttons, ears and all.
constexpr float kToyY = -0.2f;      ///< Where the toy stands, which the sliders follow.

/// The cord's length follows its animation while it is pulled, and springs back with a wobble when let go.
class Cord : public Component {
 public:
  float target = 0;  ///< 0..1, set by the animation.
  Ref<Object> ring;
  Ref<Object> rope;  ///< Its pivot is at the top, where the cord leaves the box.

 private:
  void OnLateUpdate() override {
    if (target >= _shown) {
      _shown = target, _speed = 0;
    } else {
      // A stiff, lightly damped spring.
      _speed += (-(_shown - target) * 900 - _speed * 22) * Time::Delta();
      _shown += _speed * Time::Delta();
    }
    const float length = kRest + kReach * _shown;
    ring->SetLocalPosition({0, -length - kRing, 0});
    ring->SetLocalEuler({90, 0, Clamp(_speed * 0.4f, -20.f, 20.f)});
    rope->SetLocalScale({1, length, 1});
  }
  float _shown = 0, _speed = 0;
};

/// A painted panel with a face, on the front of the box.
MeshPtr FaceMesh() {
  kit::Assembly box;
  box.Add(kit::RoundedBox({6.9f, kBoxHeight - 1.4f, 0.2f}, 0.55f), {.at = {0, 0.1f, -0.76f}, .color = kit::kMint});
  // Rosy cheeks; the eyes and the mouth move, and are apart.
  for (const float x : {-1.85f, 1.85f}) {
    box.Add(kit::Ellipsoid({0.46f, 0.27f, 0.06f}, 0.5f), {.at = {x, -0.25f, -0.86f}, .color = kit::kPink});
  }
  // A grommet where each cord comes out.
  for (const float x : {-kCordX, kCordX}) {
    box.Add(kit::Washer(0.3f, 0.14f, 0.16f, 0.05f), {.at = {x, -kBoxHeight / 2, -0.1f}, .color = kit::kGold});
  }
  // Round ears on top, with a pink inside.
  for (const float x : {-2.7f, 2.7f}) {
    box.Add(kit::Cylinder(0.78f, 1.2f, 0.35f),
            {.at = {x, kBoxHeight / 2 + 0.05f, 0.1f}, .turn = {90, 0, 0}, .color = Color::Hex(0xD9A46C)});
    box.Add(kit::Cylinder(0.45f, 0.1f, 0.05f),
            {.at = {x, kBoxHeight / 2 + 0.1f, -0.52f}, .turn = {90, 0, 0}, .color = kit::kPink});
  }
  return box.Build();
}

MeshPtr EyeMesh() {
  return kit::Assembly()
      .Add(kit::Ellipsoid({0.36f, 0.46f, 0.14f}, 0.6f), {.color = kit::kInk})
      .Add(kit::Sphere(0.1f, 0.4f), {.at = {0.1f, 0.17f, -0.12f}, .color = kWhite})
      .Build();
}

/// The eyes follow a pulled cord, and the smile turns into a round "oh" while one is out.
class Face : public Component {
 public:
  Ref<Cord> left, right;
  Ref<Object> eyes, smile, oh;

 private:
  void OnLateUpdate() override {
    const float pulled = std::max(left->target, right->target);
    eyes->SetLocalPosition({0.35f * (right->target - left->target), -0.25f * pulled, 0});
    smile->SetActive(pulled < 0.15f);
    oh->SetActive(pulled >= 0.15f);
    oh->SetLocalScale(Vec3(0.7f + 0.5f * pulled));
  }
};

/// A tick of the ratchet inside as the cord comes out.
AudioClip TickSound() {
  using namespace kit::synth;
  return EffectClip(
      "pull toy tick", 0.06f,
      [](Chance& dice) {
        return Struck(dice, {.body = Body::Wood, .hz = 1500, .seconds = 0.04f, .hardness = 0.9f})
            .Add(Burst(dice, 0.01f, 5000), 0.4f);
      },
      0.3f);
}

/// The cord whips back in and the ring knocks against the box.
AudioClip SnapSound() {
  using namespace kit::synth;
  return EffectClip(
      "pull toy snap", 0.5f,
      [](Chance& dice) {
        return Whooshed(dice, 0.16f, 600, 2600, 0.7f)
            .Gain(0.6f)
            .Add(Struck(dice, {.body = Body::Wood, .hz = 380, .seconds = 0.18f, .hardness = 0.7f}), 1, 0.15f)
            .Add(Struck(dice, {.body = Body::Wood, .hz = 520, .seconds = 0.1f, .hardness = 0.6f}), 0.4f, 0.24f);
      },
      0.42f);
}

Ref<Cord> AddCord(Parent toy, const char* name, float x, Color ring) {
  const auto anchor = toy.Create(name, {x, kBoxBottom, -0.1f});
  const auto pivot = anchor->Create("Rope pivot");
  kit::Solid(pivot, "Rope", kit::Cylinder(0.07f, 1, 0.02f, 0.5f), kit::Felt(kit::kCream), {0, -0.5f, 0});
  const auto handle =
      kit::Solid(anchor, "Ring", kit::Torus(kRing - 0.14f, 0.16f, 0.8f), kit::Plastic(ring), {}, {90, 0, 0});
  const auto cord = anchor->Add<Cord>();
  cord->ring = handle;
  cord->rope = pivot;
  return cord;
}

Ref<Slider> AddSlider(Parent hud, const char* name, float x, Ref<Pull1Manager> rules) {
  const float ring = kToyY + kBoxBottom - kRest - kRing;
  const float top = ring * 100 + 60, bottom = (ring - kReach) * 100 - 60;
  const Ref<Slider> slider =
      kit::SliderBar(hud, name, Place::Center({x * 100, (top + bottom) / 2}, {240, top - bottom}),
                     {.direction = SlideDirection::Downwards});
  slider->object()->Add<PointerEvents>()->onRelease.Listen([rules, object = slider->object()](const PointerEvent&) {
    rules->pullSound->pitch = Random::Float(0.9f, 1.1f);  // No two snaps quite alike.
    rules->OnSliderReleased(object);
  });
  return slider;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                     .width = 10.8f,
                     .pitch = 0,
                     .ground = kit::Ground::Wall,
                     .groundAt = 1.2f,
                     .orthographic = true,
                     .position = Vec3(0, 0, -10)});
  const auto toy = scene.Create("Pull Toy", {0, kToyY, 0});
  const auto box = kit::Solid(toy, "Box", kit::Occluded(kit::RoundedBox({8.2f, kBoxHeight, 1.6f}, 0.7f, 1.2f)),
                              kit::Wood(), {0, kBoxBottom + kBoxHeight / 2, 0});
  kit::Solid(box, "Face", FaceMesh(), kit::Plastic());
  const Parent parent(toy);
  const auto left = AddCord(parent, "Left Cord", -kCordX, kit::kCoral);
  const auto right = AddCord(parent, "Right Cord", kCordX, kit::kSky);

  const auto eyes = box->Create("Eyes");
  for (const float x : {-1.3f, 1.3f}) kit::Solid(eyes, "Eye", EyeMesh(), kit::Plastic(), {x, 0.75f, -0.86f});
  const auto face = box->Add<Face>();
  face->left = left, face->right = right, face->eyes = eyes;
  face->smile = kit::Solid(box, "Smile", kit::Tube(kit::path::Upright(kit::outline::Arc(0.72f, 205, 335)), 0.09f),
                           kit::Plastic(kit::kInk), {0, 0.15f, -0.88f});
  face->oh =
      kit::Solid(box, "Oh", kit::Torus(0.26f, 0.09f, 0.5f), kit::Plastic(kit::kInk), {0, -0.5f, -0.88f}, {90, 0, 0});

  const auto rules = toy->Add<Pull1Manager>();
  const auto hud = kit::Hud(scene);
  rules->slider1 = AddSlider(hud, "Slider1", -kCordX, rules);
  rules->slider2 = AddSlider(hud, "Slider2", kCordX, rules);
  rules->pull1HandleAnim = toy->Add<Animator>();
  rules->pull1HandleAnim->State("pull1HandleAnim", 1, [left](float pulled) { left->target = pulled; });
  rules->pull2HandleAnim = left->object()->Add<Animator>();
  rules->pull2HandleAnim->State("pull2HandleAnim", 1, [right](float pulled) { right->target = pulled; });
  // No two ticks of the ratchet quite alike.
  const auto tick = [rules] { rules->pullSound1->pitch = Random::Float(0.9f, 1.1f); };
  rules->slider1->onChanged.Listen([rules, tick](float value) { tick(), rules->UpdateHandle1AnimZip(value); });
  rules->slider2->onChanged.Listen([rules, tick](float value) { tick(), rules->UpdateAnimZip(value); });
  rules->pullSound1 = kit::Source(scene, "PullSound1", TickSound());
  rules->pullSound = kit::Source(scene, "PullSound", SnapSound());
  kit::MixCeiling(toy);  // Both cords can snap home over each other's ratchet.
  kit::HintHand(hud, "Hint", Place::Center({kCordX * 100 + 30, (kToyY + kBoxBottom - kRest - kRing + 0.6f) * 100}),
                {.path = {{0, -300}}, .seconds = 0.8f});
}

const Registration kPullToy({.scene = "PullToy",
                             .title = "Pull Toy",
                             .categories = {Category::Fidget, Category::Casual},
                             .color = kit::kOrange,
                             .build = Build,
                             .icon = {.center = {0.5f, 0.44f}, .size = 1.22f, .script = R"(down 0 "Slider2")"}});

}  // namespace
}  // namespace dawdle::tap_toys
