// What hides in the soaps. Each is low and narrow enough to stay inside its own.
#include "toys/satisfying/soap/models.h"

namespace dawdle::soap {
namespace {

namespace outline = kit::outline;
namespace sdf = kit::sdf;

constexpr Color kRed = Color::Hex(0xF8505E), kLeaf = Color::Hex(0x4CC483), kBlue = Color::Hex(0x58C8F5);

/// Eyes and a smile that look up from the plane y = 0.
MeshPtr UpturnedFace() {
  // The arc from 200 to 340 degrees is the lower part of a circle, which makes a smile once it is
  // laid flat.
  const kit::Path smile = kit::path::Lying(outline::Arc(0.17f, 200, 340));
  return kit::Assembly()
      .AddPair(kit::Ellipsoid({0.08f, 0.05f, 0.11f}, 0.5f), {.at = {0.29f, 0, 0.12f}, .color = kit::kInk})
      .Add(kit::Tube(smile, 0.032f, {.detail = 0.5f}), {.color = kit::kInk})
      .Build();
}

MeshPtr Duck() {
  kit::Sculpt duck(kit::kYellow);
  // The bird looks along -z: the beak is at -0.92 and the tail at 1.15. Each number after a shape
  // is how softly it blends into the rest, wide for the head and narrow for wings and beak.
  duck.Add(sdf::Ellipsoid({0, -0.35f, 0.15f}, {0.8f, 0.5f, 0.95f}))
      .Add(sdf::Sphere({0, 0.3f, -0.38f}, 0.5f), 0.15f)
      .Add(sdf::Capsule({0, -0.3f, 0.7f}, {0, 0.1f, 1.15f}, 0.35f, 0.1f), 0.15f)
      .Add(sdf::Ellipsoid({0.72f, -0.25f, 0.25f}, {0.2f, 0.28f, 0.5f}).Mirrored(), 0.04f)
      .Add(sdf::Ellipsoid({0, 0.22f, -0.92f}, {0.28f, 0.11f, 0.27f}), 0.04f, Color::Hex(0xFF8040));
  // The eyes ask the sculpt for a point on its surface, so they stay on the head if its shape
  // changes.
  return kit::Assembly()
      .Add(duck.Build({.triangles = 2500}))
      .AddPair(kit::Sphere(0.075f, 0.5f), {.at = duck.Front(0.23f, 0.5f).point, .color = kit::kInk})
      .Build();
}

MeshPtr Starfish() {
  // Half of the 0.7 thickness, lowered by 0.15, puts the upper side at 0.2, which is where the
  // face lies.
  const MeshPtr star = kit::Extrude(outline::Star(5, 1.45f, 0.72f, 0.2f), 0.7f, {.bevel = 0.24f, .lying = true});
  return kit::Assembly()
      .Add(star, {.at = kDown * 0.15f, .color = kit::kOrange})
      .AddAround(5, kit::Sphere(0.09f, 0.4f), {.at = {0, 0.17f, 0.8f}, .color = kit::kCream})
      .Add(UpturnedFace(), {.at = kUp * 0.2f})
      .Build();
}

MeshPtr Ring() {
  // Each facet has vertices and a shade of its own.
  Mesh cut;
  auto facet = [&](Vec3 a, Vec3 b, Vec3 c, float shine) {
    for (const Vec3 corner : {a, b, c}) {
      // Pushed before the position, so the size is the index of the corner about to be added.
      cut.indices.push_back(cut.positions.size());
      cut.positions.push_back(corner);
      cut.colors.push_back(kBlue.Lighter(shine));
    }
  };
  auto corner = [](float degrees, float radius, float y) {
    return Vec3(Polar(degrees, radius).x, y, Polar(degrees, radius).y);
  };
  // Eight steps of four facets each. The upper rim is turned by half a step, 22.5 degrees, so the
  // sides zigzag. In the last step `nextTop` is at 382.5 degrees, which is 22.5 again and closes
  // the stone.
  for (float angle = 0; angle < 360; angle += 45) {
    const Vec3 left = corner(angle, 0.6f, 0.1f), right = corner(angle + 45, 0.6f, 0.1f);
    const Vec3 top = corner(angle + 22.5f, 0.38f, 0.38f), nextTop = corner(angle + 67.5f, 0.38f, 0.38f);
    facet(kDown * 0.5f, left, right, 0);
    facet(left, top, right, 0);
    facet(right, top, nextTop, 0.35f);
    facet(top, kUp * 0.38f, nextTop, 0.6f);
  }
  // As no two facets share a vertex, each gets a flat normal and a sharp edge.
  cut.RecalculateNormals();
  const MeshPtr gem = kit::Share(std::move(cut));
  return kit::Assembly()
      .Add(kit::Torus(0.72f, 0.19f), {.at = {0, -0.2f, -0.35f}, .color = kit::kGold})
      .Add(kit::Cone(0.2f, 0.48f, 0.4f, 0.06f, 0.6f),
           {.at = {0, -0.15f, 0.55f}, .turn = {60, 0, 0}, .color = kit::kGold})
      .Add(gem, {.at = {0, 0.02f, 0.82f}, .turn = {60, 0, 0}})
      .Build();
}

MeshPtr Turtle() {
  const Color skin = Color::Hex(0xB4E68A), plate = Color::Hex(0x2FA56C);
  kit::Assembly turtle;
  turtle.Add(kit::Ellipsoid({0.85f, 0.6f, 0.9f}), {.at = kDown * 0.2f, .color = kLeaf})
      .Add(kit::Torus(0.85f, 0.11f, 0.8f), {.at = kDown * 0.28f, .color = kit::kYellow})
      .Add(kit::Ellipsoid({0.26f, 0.08f, 0.26f}, 0.5f), {.at = kUp * 0.35f, .color = plate})
      .AddAround(6, kit::Ellipsoid({0.22f, 0.08f, 0.2f}, 0.5f),
                 {.at = {0, 0.21f, 0.55f}, .turn = {30, 0, 0}, .color = plate})
      .Add(kit::Sphere(0.38f, 0.7f), {.at = {0, -0.1f, -1.12f}, .color = skin})
      .AddPair(kit::Sphere(0.07f, 0.4f), {.at = {0.19f, 0.12f, -1.32f}, .color = kit::kInk});
  // A pair of flippers at each end. The turn follows the sign of z, about 34 degrees in front and
  // -36 behind, so they splay in opposite directions.
  for (const float z : {-0.62f, 0.66f}) {
    turtle.AddPair(kit::Ellipsoid({0.42f, 0.14f, 0.24f}, 0.6f),
                   {.at = {0.85f, -0.4f, z}, .turn = {0, -z * 55, 0}, .color = skin});
  }
  return turtle.Build();
}

MeshPtr Ladybird() {
  // Shell, spots and seam are worked out from the same radii and centre, so they still fit
  // together if these change.
  const Vec3 radii(1, 0.7f, 1.1f), center(0, -0.15f, 0.1f);
  MeshPtr shell = kit::Placed(kit::Ellipsoid(radii, 1.2f), {.at = center, .color = kRed});
  for (const Vec3 spot : {Vec3(0.45f, 0.8f, -0.3f), Vec3(0.4f, 0.75f, 0.5f), Vec3(0.9f, 0.42f, 0.1f)}) {
    // A direction of length 1 times the radii is a point on the shell. Mirroring makes six spots
    // of the three.
    shell = kit::Painted(shell, sdf::Sphere(center + Normalized(spot) * radii, 0.2f).Mirrored(), kit::kInk);
  }
  kit::Path seam;
  // A half circle stretched by the radii, running over the top of the shell from one end to the
  // other at x = 0.
  for (const Vec2 p : outline::Arc(1, 0, 180)) seam.push_back(center + Vec3(0, p.y, p.x) * radii);
  return kit::Assembly()
      .Add(shell)
      .Add(kit::Tube(seam, 0.03f, {.detail = 0.5f}), {.color = kit::kInk})
      .Add(kit::Sphere(0.48f, 0.7f), {.at = {0, -0.2f, -0.95f}, .color = kit::kInk})
      .AddPair(kit::Sphere(0.13f, 0.5f), {.at = {0.2f, 0.05f, -1.22f}})
      .Build();
}

MeshPtr Doughnut() {
  kit::Assembly doughnut;
  const MeshPtr dough = kit::Placed(kit::Torus(0.78f, 0.46f, 1.2f), {.color = kit::kBeech});
  // Colours only what lies above y = 0.05, so the icing ends a little over the middle of the
  // dough.
  doughnut.Add(kit::Painted(dough, sdf::Beyond(kUp * 0.05f, kUp), kit::kPink));
  Dice dice;
  for (int i = 0; i < 21; ++i) {
    // Three rows, at 55, 87 and 119 degrees round the tube, on the iced side. The first sprinkle
    // is 0.26 out and 0.38 up from the tube's centre line, so it sits about 1.04 from the middle
    // of the doughnut.
    const Vec2 across = Polar(55 + i % 3 * 32.f, 0.46f), around = Polar(i * 360.f / 21, 0.78f + across.x);
    doughnut.Add(kit::Capsule(0.04f, 0.22f, 0.3f),
                 {.at = {around.x, across.y, around.y}, .turn = {90, dice.Float(0, 180), 0}, .color = kit::Rainbow(i)});
  }
  return doughnut.Build();
}

}  // namespace

// Each mesh is modelled on first use and then shared. The array's order ties a treasure to its
// soap, so a wide one must not move to a narrow bar, and a number outside the array throws.
MeshPtr TreasureMesh(int soap) {
  return kit::Cached({"SoapTreasure", soap}, std::array{Duck, Starfish, Ring, Turtle, Ladybird, Doughnut}.at(soap));
}

}  // namespace dawdle::soap
