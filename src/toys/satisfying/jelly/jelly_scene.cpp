// A moulded fruit jelly on its plate, over a gingham cloth. The two are picked up together.
#include "kit/sound/synth.h"
#include "toys/satisfying/jelly/jelly.h"

namespace dawdle::jelly {
namespace {

constexpr float kViewWidth = 5.2f, kPitch = 24;
constexpr float kBase = 0.14f, kTop = 2.5f;  // Of the jelly, above the plate's foot.
// Indices of a mesh part's material: 0 is the renderer's own, and these two follow the order of
// `moreMaterials` in Build.
constexpr int kGlowing = 1, kClearJelly = 2;
const Curve<Color> kLayers{{0.2f, Color::Hex(0xFF1F55)}, {1.3f, Color::Hex(0xFF4A48)}, {kTop, Color::Hex(0xFF9428)}};

// Faces that look up are lightened and the walls keep their layer's colour: a normal with y 0.6 is
// midway between 0.3 and 0.9, so it gets 0.5 * 0.3 = 0.15.
MeshPtr Mould() {
  const kit::Outline tiers{{1.5f, kBase},  {1.6f, 0.3f},  {1.55f, 0.7f},  {1.46f, 1},     {1.2f, 1.05f},
                           {1.17f, 1.17f}, {1.17f, 1.5f}, {1.07f, 1.78f}, {0.82f, 1.83f}, {0.78f, 1.95f},
                           {0.78f, 2.25f}, {0.66f, 2.5f}, {0.35f, 2.53f}, {0, kTop}};
  const MeshPtr mould = kit::Lathe(kit::outline::Spline(tiers, false, 3),
                                   {.round = 0, .flutes = 12, .fluteDepth = 0.11f, .detail = 1.6f});
  return kit::Recolored(kit::Occluded(mould, {.strength = 1.3f, .extraTriangles = 0}), [](Vec3 p, Vec3 normal) {
    return kLayers(p.y).Lighter(0.3f * SmoothStep(0.3f, 0.9f, normal.y));
  });
}

/// Stands for the depth of the jelly, which would otherwise be as clear in its middle as at its edges.
MeshPtr Core() {
  // Narrower and lower than the mould, 1.15 against 1.5 at the base and 2.4 against 2.5 at the
  // top, which leaves room for the fruit between the two.
  const MeshPtr core = kit::Lathe({{1.15f, kBase}, {1.05f, 0.8f}, {0.78f, 1.4f}, {0.55f, 2.1f}, {0, 2.4f}},
                                  {.smooth = true, .detail = 0.6f});
  return kit::Recolored(core, [](Vec3 p, Vec3 normal) {
    // The limits run downwards, so the weight rises as the normal turns towards negative z: 0 from
    // 0.2 up, 0.5 at -0.35 and 1 from -0.9 down. That side gets the darker shade.
    return Lerp(kLayers(p.y).Lighter(0.6f), kLayers(p.y).Darker(0.1f), SmoothStep(0.2f, -0.9f, normal.z));
  });
}

void AddFruit(kit::Assembly& dessert) {
  const MeshPtr berry = kit::Sphere(0.17f, 0.4f),
                slice = kit::Extrude(kit::outline::Heart(0.5f), 0.14f, {.detail = 0.4f});
  const MeshPtr star = kit::Extrude(kit::outline::Star(5, 0.26f, 0.14f, 0.04f), 0.12f, {.detail = 0.4f});
  for (const float degrees : {-150, -90, -30}) {
    // The fruit sits between core and skin: at 1.28 out the slices lie within the lower tier's
    // 1.55, the stars at 0.95 within the upper one's 1.17.
    const Vec2 low = Polar(degrees, 1.28f), between = Polar(degrees + 30, 1.3f), high = Polar(degrees, 0.95f);
    dessert.Add(slice, {.at = {low.x, 0.62f, low.y},
                        .turn = {15, -90 - degrees, 12},
                        .color = Color::Hex(0xFFF0F4),
                        .material = kGlowing});
    if (degrees < -30) dessert.Add(berry, {.at = {between.x, 0.55f, between.y}, .color = Color::Hex(0x35208C)});
    dessert.Add(
        star,
        {.at = {high.x, 1.44f, high.y}, .turn = {15, -90 - degrees, degrees}, .color = kWhite, .material = kGlowing});
  }
}

void AddTopping(kit::Assembly& dessert) {
  const MeshPtr dollop = kit::Lathe({{0, 0}, {0.42f, 0.02f}, {0.5f, 0.16f}, {0.34f, 0.36f}, {0.14f, 0.5f}, {0, 0.54f}},
                                    {.smooth = true, .flutes = 8, .fluteDepth = 0.24f, .detail = 0.8f});
  // The turn grows with height, from 0 at the base to 110 * 0.54 = 59.4 at the tip, and so winds
  // the eight flutes into a swirl.
  auto piped = [](Vec3 p) { return AngleAxis(110 * p.y, kUp) * p; };
  dessert.Add(kit::Deformed(dollop, piped), {.at = kUp * kTop})
      .Add(kit::Ellipsoid({0.26f, 0.24f, 0.26f}, 0.7f), {.at = kUp * (kTop + 0.64f), .color = Color::Hex(0xD81E4A)})
      .Add(kit::Tube({{0, 0.8f, 0}, {0.05f, 1.05f, 0}, {0.22f, 1.26f, 0}}, 0.025f, {.smooth = true, .detail = 0.5f}),
           {.at = kUp * kTop, .color = Color::Hex(0x5DA85A)})
      .Add(kit::Ellipsoid({0.2f, 0.09f, 0.03f}, 0.4f),
           {.at = {0.36f, kTop + 1.2f, 0}, .turn = {25, 0, -20}, .color = kit::kMint});
}

/// One mesh, so that the fruit and the cream wobble with the jelly.
MeshPtr Dessert() {
  return kit::Cached("JellyDessert", [] {
    kit::Assembly dessert;
    AddFruit(dessert);
    AddTopping(dessert);
    return dessert.Add(Core(), {.material = kGlowing}).Add(Mould(), {.material = kClearJelly}).Build();
  });
}

MeshPtr Plate() {
  // The outline climbs to the rim and comes back to `kBase`, the height where the jelly's own
  // outline begins, so that the jelly rests on the plate without a gap.
  const kit::Outline profile{{0, 0},        {1.5f, 0},      {2.08f, 0.22f}, {2.08f, 0.3f},
                             {1.95f, 0.3f}, {1.66f, kBase}, {0, kBase}};
  return kit::Assembly()
      .Add(kit::Lathe(profile, {.round = 0.05f, .detail = 1.4f}))
      .Add(kit::Tube(kit::path::Lying(kit::outline::Circle(2.06f, 56)), 0.055f, {.closed = true, .detail = 0.6f}),
           {.at = kUp * 0.27f, .color = kit::kGold})
      .Build();
}

void AddTable(Scene& scene) {
  const Sprite gingham = kit::Drawn("jelly/gingham", {660, 660}, [](kit::Sketch& s) {
    s.Background(kWhite);
    // Six bands each way, centred on 30 to 630, 60 wide with 60 of white between them. Where two
    // cross, the 0.45 is laid on twice, which covers 1 - 0.55 * 0.55 = 0.7 and gives the darker
    // squares.
    for (float at = 30; at < 660; at += 120) {
      s.RoundedRect({at, 330}, {60, 660}, 0).Fill(kit::kSky.WithAlpha(0.45f));
      s.RoundedRect({330, at}, {660, 60}, 0).Fill(kit::kSky.WithAlpha(0.45f));
    }
  });
  const MeshPtr cloth = kit::Extrude(kit::outline::RoundedRect({5.6f, 5.6f}, 0.3f), 0.06f, {.lying = true});
  kit::Solid(scene, "Cloth", cloth, kit::Matte().WithTexture(gingham.texture), {0, -0.03f, -0.2f}, {0, 32, 0});

  const MeshPtr spoon = kit::Assembly()
                            .Add(kit::Lathe({{0, 0}, {0.2f, 0.03f}, {0.3f, 0.13f}, {0.19f, 0.07f}, {0, 0.04f}},
                                            {.smooth = true, .detail = 0.6f}),
                                 {.at = {-0.85f, 0, 0}, .scale = {1.45f, 1, 1}})
                            .Add(kit::Tube({{-0.45f, 0.16f, 0}, {0.2f, 0.24f, 0}, {1.2f, 0.1f, 0}}, 0.12f,
                                           {.taper = {0.45f, 0.55f, 1.1f}, .smooth = true}),
                                 {.scale = {1, 0.6f, 1}})
                            .Build();
  kit::Solid(scene, "Spoon", spoon, kit::Brass(), {-0.45f, 0, -2.75f}, {0, 8, 0});

  // Two high and centred at -1, the box ends at y = 0, where the jelly's lowest position is too.
  // The tag lets a landing sound however soon it follows the last.
  const auto table = scene.Create("Table", {0, -1, 0});
  table->tag = "Finish";
  table->Add<BoxCollider>(Vec3(20, 2, 20));
}

AudioClip Splat(int variant) {
  using namespace kit::synth;
  return EffectClip(fmt::format("jelly landing {}", variant), 0.7f, [](Chance& dice) {
    // The pitch starts at 170 * 1.3 = 221 and swings nine times a second about 170, less and less:
    // after half a second the 0.3 has shrunk to 0.11.
    const Contour wobble = [](float t) { return 170 * (1 + 0.3f * std::cos(kTau * 9 * t) * std::exp(-2 * t)); };
    return Popped(dice.Near(180, 0.12f), dice.Near(70, 0.12f), dice.Near(0.2f, 0.1f))
        .Add(Struck(dice, {Body::Glass, 1150, 0.18f, 0.3f}), 0.18f)
        .Add(Grains(dice, {0.18f, 140, 400, 1800, 0.02f, true}), 0.45f)
        .Add(Tone(0.65f, wobble, {1, 0.35f, 0.1f}).Shape(Fall(0.02f, 0.9f)), 0.5f, 0.03f);
  });
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                     .width = kViewWidth,
                     .target = {0, 2, 0},
                     .pitch = kPitch,
                     .groundAt = -0.06f});
  Physics::SetGravity({0, -22, 0});
  AddTable(scene);

  // It starts just above the cloth, and so arrives wobbling.
  const auto jelly = kit::Solid(scene, "Jelly", Dessert(), kit::Plastic(), kUp * 0.3f);
  jelly->Get<MeshRenderer>()->moreMaterials = {
      kit::Flat(), kit::Jelly(kWhite.WithAlpha(0.7f)).WithGloss(0.8f).WithEmission(Color::Hex(0x401410))};
  kit::Solid(jelly, "Plate", Plate(), kit::Ceramic(kWhite));
  jelly->Add<BoxCollider>(Vec3(3.8f, 0.3f, 3.6f), kUp * 0.15f);
  jelly->Add<CylinderCollider>(1.45f, 3)->center = kUp * 1.7f;
  // Physics moves it only up and down and cannot tip it; sideways it goes by the controller's own
  // setting of the position.
  jelly->Add<RigidBody>()->freeze = Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation;

  const auto controller = jelly->Add<JellyController>();
  controller->target = jelly;
  controller->minX = -0.9f, controller->maxX = 0.9f;
  controller->maxY = 2.2f;
  controller->moveSpeedCoefX = kViewWidth;
  // Seen from 24 degrees above, a rise looks shorter by the cosine, so it takes 5.2 / 0.914 = 5.69
  // units to keep up with the finger.
  controller->moveSpeedCoefY = kViewWidth / std::cos(Radians(kPitch));
  controller->pickSounds = kit::sound::Variants(kit::sound::Squish, 3, 1.2f);
  controller->ShakeSound = kit::sound::Wobble();
  controller->collisionSounds = {Splat(0), Splat(1), Splat(2), Splat(3)};
  controller->ac = kit::Source(jelly);

  const auto springs = jelly->Add<JellyMesh2>();
  // Stiffness stays 1, so a vertex at rest closes 1 / 6.5 * 0.945 = 0.145 of its gap in the first
  // step. Full weight begins at 1 / 1.15 = 0.87 of the height.
  springs->Intensity = 1.15f;
  springs->mass = 6.5f;
  springs->damping = 0.945f;

  kit::HintHand(kit::Hud(scene), "Hand", Place::Center({60, -60}),
                {.path = {{0, 300}, {-150, 320}, {150, 320}}, .seconds = 1.6f});
}

const Registration kJelly({.scene = "Jelly",
                           .title = "Wobbly Jelly",
                           .categories = {Category::Satisfying, Category::Casual},
                           .color = kit::kCoral,
                           .build = Build,
                           .showcase = true,
                           .icon = {.center = {0.5f, 0.56f}, .size = 0.94f, .wait = 4}});

}  // namespace
}  // namespace dawdle::jelly
