// A hand laid flat, seen from above, and a bottle brush of polish beside it. Hold the brush over a nail and stroke up
// and down: the polish goes on where the tip passes. The buttons below choose the colour.
#include "toys/satisfying/shaping/nail_painting.h"

namespace dawdle::shaping {
namespace {

namespace sdf = kit::sdf;

constexpr Color kSkin = Color::Hex(0xF6C7A8), kNail = Color::Hex(0xF9DDD6);
constexpr float kWall = 0.7f;  ///< The table under the hand, facing the camera.
/// The brush's rig, placed so that the brush parks at the right of the hand, beside the buttons and below the
/// nails, so that on its way to any nail it passes over none.
constexpr Vec3 kRig = Vec3(1.5f, -1.55f, -0.8f) - NailPaintingController::kParked;
constexpr float kTipBelow = 1.05f;  ///< From the brush's origin (the finger) down to the tip of its bristles.

struct Finger {
  Vec2 base, tip;
  float radius;
};

constexpr std::array kFingers{
    Finger{{-0.95f, -0.45f}, {-1.12f, 1.45f}, 0.29f},  // index
    Finger{{-0.3f, -0.3f}, {-0.32f, 1.85f}, 0.3f},     // middle
    Finger{{0.38f, -0.35f}, {0.5f, 1.6f}, 0.29f},      // ring
    Finger{{1.0f, -0.6f}, {1.2f, 0.9f}, 0.25f},        // little
    Finger{{-1.3f, -1.7f}, {-1.95f, -0.4f}, 0.32f},    // thumb
};

kit::Sculpt HandSculpt() {
  kit::Sculpt hand(kSkin);
  hand.Add(sdf::Ellipsoid({-0.05f, -1.2f, 0}, {1.45f, 1.25f, 0.42f}))
      .Add(sdf::Capsule({0, -2.2f, 0.05f}, {0, -4.2f, 0.1f}, 0.95f, 0.85f), 0.4f);
  for (const Finger& finger : kFingers) {
    const Vec2 middle = Lerp(finger.base, finger.tip, 0.55f);
    hand.Add(sdf::Limb({{finger.base, -0.02f, finger.radius * 1.15f},
                        {middle, -0.04f, finger.radius},
                        {finger.tip, 0, finger.radius * 0.92f}}),
             0.22f);
  }
  for (const Finger& finger : kFingers) {
    const Vec2 knuckle = Lerp(finger.base, finger.tip, 0.52f);
    hand.Paint(sdf::Sphere({knuckle, -0.3f}, 0.12f), Color::Hex(0xEBB294, 0.5f), 0.1f);
  }
  return hand;
}

MeshPtr HandMesh() {
  return kit::Cached("NailPaintHand", [] { return HandSculpt().Build({.triangles = 5000}); });
}

MeshPtr NailMesh(float radius) {
  return kit::Cached({"NailPaintNail", radius}, [radius] {
    return kit::Subdivided(kit::Placed(kit::Ellipsoid({radius * 0.72f, radius * 1.1f, 0.05f}, 0.8f), {.color = kNail}),
                           0.045f);
  });
}

MeshPtr BrushMesh() {
  return kit::Cached("NailPaintBrush", [] {
    kit::Assembly brush;
    // The cap is the handle; the stem and bristles hang below the finger.
    brush.Add(kit::Lathe({{0, 0}, {0.2f, 0}, {0.23f, 0.08f}, {0.23f, 1.1f}, {0.16f, 1.2f}, {0, 1.22f}},
                         {.round = 0.05f, .flutes = 8, .fluteDepth = 0.03f, .detail = 0.6f}),
              {.at = {0, 0.1f, 0}, .color = kit::kInk});
    brush.Add(kit::Cylinder(0.25f, 0.1f, 0.03f, 0.6f), {.at = {0, 0.12f, 0}, .color = kit::kGold});
    brush.Add(kit::Cylinder(0.05f, 0.7f, 0.02f, 0.5f), {.at = {0, -0.25f, 0}, .color = Color::Hex(0xE6E2EA)});
    brush.Add(kit::Cone(0.11f, 0, 0.45f, 0.04f, 0.7f), {.at = {0, -0.55f, 0}, .turn = {180, 0, 0}, .material = 1});
    const MeshPtr straight = kit::Subdivided(brush.Build(), 0.12f);
    // Bent: the bristles swing back under the stem, more towards their tip.
    return kit::WithBlendShape(straight, [](Vec3 p) {
      const float below = std::max(0.f, -0.45f - p.y);
      return p + Vec3(-0.5f * below * below * 4, 0.1f * below, 0);
    });
  });
}

Ref<Object> AddBrush(Scene& scene) {
  const auto rig = scene.Create("Brush Rig", kRig);
  const auto brush = kit::Solid(rig, "NailPolish", BrushMesh(), kit::Plastic());
  brush->Get<MeshRenderer>()->moreMaterials = {kit::Plastic(kit::kCoral)};
  const auto tip = brush->Create("Brush Tip", {0, -kTipBelow, 0});
  tip->tag = kBrushTipTag;
  tip->Add<SphereCollider>(0.1f)->isTrigger = true;
  tip->Add<RigidBody>()->isKinematic = true;
  // The bristles paint a little above the finger, where it does not hide them.
  brush->Add<gesture::MultiSet>()->screenOffset = {0, 400};
  brush->Add<gesture::Chase>(30);
  return brush;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac,
                     .width = 4.4f,
                     .target = {-0.25f, 0, 0},
                     .pitch = 0,
                     .ground = kit::Ground::Wall,
                     .groundAt = kWall});
  kit::Solid(scene, "Hand", HandMesh(), kit::Silicone());

  const auto brush = AddBrush(scene);
  const auto painter = scene.Create("Painter");
  const auto sphere = painter->Add<SphereBrush>();
  sphere->tip = brush->FindChild("Brush Tip");

  const kit::Sculpt hand = HandSculpt();
  int number = 0;
  for (const Finger& finger : kFingers) {
    const Vec2 along = glm::normalize(finger.tip - finger.base);
    const kit::Spot spot = hand.Front(finger.tip.x - along.x * 0.2f, finger.tip.y - along.y * 0.2f);
    const float angle = glm::degrees(std::atan2(-along.x, along.y));
    const auto nail = kit::Solid(scene, fmt::format("Nail {}", ++number), NailMesh(finger.radius), kit::Plastic(),
                                 spot.point + Vec3(0, 0, 0.02f), spot.turn() + Vec3(0, 0, angle));
    nail->Add<BoxCollider>(Vec3(finger.radius * 1.5f, finger.radius * 2, 4))->isTrigger = true;
    kit::Source(nail, kit::sound::Brush(number % 4, 0.9f + 0.06f * number), {.volume = 1});
    nail->Add<NailPaintActivityController>();
    sphere->surfaces.push_back(nail->Get<MeshRenderer>());
  }

  const auto controller = scene.Create("Nail Painting")->Add<NailPaintingController>();
  controller->Painter = painter;
  controller->NailPolish = brush;

  const auto hud = kit::Hud(scene);
  constexpr std::array kColors{kit::kCoral, kit::kViolet, kit::kTeal, kit::kPink, kit::kYellow};
  std::vector<Ref<Object>> buttons;
  for (int i = 0; i < static_cast<int>(kColors.size()); ++i) {
    buttons.push_back(kit::RoundButton(hud, fmt::format("Polish {}", i + 1), Place::Bottom({(i - 2) * 170.f, 430}),
                                       "water_drop", {}, {.color = kColors[i]})
                          ->object());
  }
  // The chosen colour stands out from the rest.
  for (const Ref<Object>& button : buttons) {
    button->Get<Button>()->onClick.Listen(controller, [controller, button, buttons] {
      controller->NailColorSelector(button);
      for (const Ref<Object>& other : buttons) Tween::Scale(other, other == button ? 1.2f : 1, 0.2f);
    });
  }
  buttons.front()->SetLocalScale(1.2f);
  sphere->color = kColors[0];
  // Touching anywhere brings the brush; strokes up and down over a nail paint it.
  kit::HintHand(hud, "Hint", Place::Center({0, -130}),
                {.path = {{0, 70}, {0, -10}, {0, 70}}, .seconds = 1.4f, .target = Scene::Find("Nail 2")});
}

const Registration kNailPaint({
    .scene = "NailPaint",
    .title = "Nail Paint",
    .categories = {Category::Satisfying},
    .color = kit::kPink,
    .build = Build,
    .icon = {.center = {0.42f, 0.37f},
             .size = 0.86f,
             .script = "down 0 0.3,0.39\nmove 0 0.3,0.37 0.3\nmove 0 0.305,0.41 0.3\nup 0\ntap \"Polish 2\"\n"
                       "down 0 0.485,0.338\nmove 0 0.485,0.318 0.3\nmove 0 0.49,0.358 0.3\nup 0\ntap \"Polish 3\"\n"
                       "down 0 0.67,0.373\nmove 0 0.67,0.353 0.3\nmove 0 0.675,0.393 0.3\nup 0\nwait 0.3"},
});

}  // namespace
}  // namespace dawdle::shaping
