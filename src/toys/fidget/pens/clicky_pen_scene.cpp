// A fat clicky pen leaning across the screen: a cap that clicks down on its head, a push button and a rocker.
// The pen's own frame is in metres, as its cap's stops are; its root scales that up twentyfold for the world, and
// the meshes, made at world size, are scaled down to match.
#include "toys/fidget/pens/pens.h"

namespace dawdle::pens {
namespace {

namespace sound = kit::sound;

constexpr float kWorldPerMetre = 20;
constexpr float kBarrelRadius = 0.25f, kBarrelTop = 0.24f, kBarrelBottom = -2.2f;  ///< World units.

/// A point of the pen's frame, given in world units.
Vec3 At(float x, float y, float z = 0) { return Vec3(x, y, z) / kWorldPerMetre; }
/// A mesh made at world size, for the pen's frame.
MeshPtr InPen(MeshPtr mesh) { return kit::Placed(mesh, {.scale = 1 / kWorldPerMetre}); }

MeshPtr BarrelMesh() {
  const float r = kBarrelRadius;
  kit::Assembly pen;
  pen.Add(kit::Lathe({{0, kBarrelBottom},
                      {r * 0.96f, kBarrelBottom},
                      {r, kBarrelBottom + 0.1f},
                      {r, kBarrelTop - 0.05f},
                      {r * 0.9f, kBarrelTop},
                      {0, kBarrelTop}},
                     {.round = 0.05f, .detail = 1.2f}),
          {.color = kit::kSky});
  // A soft grip with rings, a metal cone and the ink tip.
  pen.Add(kit::Lathe({{0, -2.1f}, {r + 0.03f, -2.1f}, {r + 0.03f, -1.35f}, {0, -1.35f}},
                     {.round = 0.03f, .flutes = 24, .fluteDepth = 0.05f, .detail = 1.2f}),
          {.color = kit::kInk.Lighter(0.25f)});
  pen.Add(kit::Lathe({{0, kBarrelBottom - 0.02f}, {r * 0.9f, kBarrelBottom - 0.02f}, {0.06f, -2.72f}, {0, -2.74f}},
                     {.round = 0.03f}),
          {.color = kit::kSteel, .material = 1});
  pen.Add(kit::Sphere(0.035f, 0.4f), {.at = {0, -2.75f, 0}, .color = kit::kInk});
  // Metal bands at each end of the grip and under the head.
  for (const float y : {-2.12f, -1.33f, kBarrelTop - 0.12f})
    pen.Add(kit::Torus(r + 0.01f, 0.025f, 0.6f), {.at = {0, y, 0}, .color = kit::kSteel, .material = 1});
  // The clip, on the right.
  pen.Add(kit::Tube({{0.27f, 0.05f, 0}, {0.36f, 0.05f, 0}, {0.36f, -0.35f, 0}, {0.33f, -0.95f, 0}}, 0.045f,
                    {.smooth = true, .detail = 0.7f}),
          {.color = kit::kSteel, .material = 1});
  // Bezels around the button and the rocker.
  pen.Add(kit::Extrude(kit::outline::RoundedRect({0.26f, 0.5f}, 0.12f), 0.08f, {.bevel = 0.03f}),
          {.at = {0, -0.45f, -r + 0.02f}, .color = kit::kSky.Darker(0.15f)});
  pen.Add(kit::Extrude(kit::outline::RoundedRect({0.3f, 0.6f}, 0.08f), 0.08f, {.bevel = 0.03f}),
          {.at = {0, -1.0f, -r + 0.02f}, .color = kit::kInk.Lighter(0.2f)});
  return pen.Baked({.strength = 0.6f, .extraTriangles = 0.3f});
}

MeshPtr CapMesh() {
  return kit::Assembly()
      .Add(kit::Cylinder(0.15f, 0.3f, 0.02f, 0.7f), {.at = {0, -0.12f, 0}, .color = kit::kSteel})
      .Add(kit::Lathe({{0, 0.02f}, {0.23f, 0.02f}, {0.24f, 0.1f}, {0.2f, 0.24f}, {0, 0.28f}},
                      {.round = 0.06f, .flutes = 16, .fluteDepth = 0.04f, .fluteTo = 0.15f}),
           {.color = kit::kCoral})
      .Build();
}

MeshPtr PushButtonMesh() { return kit::Capsule(0.09f, 0.38f, 0.6f); }

MeshPtr RockerMesh() {
  // A paddle with a ridge at each end, so that its tilt shows.
  return kit::Assembly()
      .Add(kit::RoundedBox({0.2f, 0.48f, 0.1f}, 0.045f), {.color = kit::kYellow})
      .Add(kit::Capsule(0.04f, 0.2f, 0.4f), {.at = {0, 0.17f, -0.06f}, .turn = {0, 0, 90}, .color = kit::kYellow})
      .Add(kit::Sphere(0.035f, 0.4f), {.at = {0, -0.14f, -0.06f}, .color = kit::kCoral})
      .Build();
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                     .width = 2.55f,
                     .target = {0, -1.1f, 0},
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.6f,
                     .fieldOfView = 24});

  const auto rules = scene.Create("Clicky Pen");
  kit::Source(rules);
  const auto pen = rules->Add<Pen1Script>();
  pen->clickbtnTakes = sound::Variants(sound::PenClick, 4);
  pen->switchbtnTakes = RockerTakes(4);
  pen->pentopclickTakes = sound::Variants(sound::Latch, 4, 1.3f);
  pen->clickbtn = pen->clickbtnTakes[0];
  pen->switchbtn = pen->switchbtnTakes[0];
  pen->pentopclick = pen->pentopclickTakes[0];

  const auto root = scene.Create("Pen", {0.42f, -0.08f, 0});
  root->SetLocalEuler({0, -18, -28});
  root->SetLocalScale(kWorldPerMetre);
  const auto barrel = kit::Solid(root, "Barrel", InPen(kit::Cached("Clicky pen barrel", BarrelMesh)), kit::Plastic());
  barrel->Get<MeshRenderer>()->moreMaterials = {kit::Metal()};
  barrel->Add<CapsuleCollider>(kBarrelRadius / kWorldPerMetre, 3 / kWorldPerMetre, LongAxis::Y)->center = At(0, -1.2f);

  const auto cap = kit::Solid(root, "Cap", InPen(CapMesh()), kit::Plastic(), {0, Pen1Script::kCapUp, 0});
  cap->tag = "PenTop";
  cap->Add<SphereCollider>(0.3f / kWorldPerMetre, At(0, 0.1f));

  const auto button = kit::Solid(root, "Push Button", InPen(PushButtonMesh()), kit::Plastic(kit::kMint),
                                 At(0, -0.45f, -kBarrelRadius - 0.02f));
  button->tag = "Click";
  button->Add<BoxCollider>(At(0.3f, 0.5f, 0.25f));
  Tween::PunchPosition(button, At(0, 0, 0.07f), 0.25f, 2, 0.4f).Preset();

  const auto rocker =
      kit::Solid(root, "Rocker", InPen(RockerMesh()), kit::Plastic(), At(0, -1.0f, -kBarrelRadius - 0.04f));
  rocker->tag = "Switch";
  rocker->Add<BoxCollider>(At(0.32f, 0.6f, 0.25f));
}

const Registration kClickyPen({.scene = "ClickyPen",
                               .title = "Clicky Pen",
                               .categories = {Category::Fidget},
                               .color = kit::kSky,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.45f}, .size = 1.25f}});

}  // namespace
}  // namespace dawdle::pens
