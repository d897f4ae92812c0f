/*
 * Makes the meshes of the 3D table and paints the picture on its floor. Places come from layout.h,
 * so moving a bumper, target or rollover there moves its marking here too. Outlines are given in
 * table units with y up the table; Printed and OnPicture turn them into pixels for the painting,
 * while Slab and Rail lay them flat as solids, where height becomes the mesh's y. The cabinet
 * gathers the fixed parts into one mesh, and parts such as the flippers and bumpers get meshes of
 * their own.
 */
#include "games/arcade/pinball_3d/pinball_3d_models.h"

namespace dawdle::pinball_3d {
namespace {

namespace outline = kit::outline;
using kit::Shading;

constexpr float kPixelsPerUnit = 110;
constexpr float kFloorMargin = 0.1f, kRimHeight = 0.45f;
// The floor is 6.6 by 11.6 units, the bounds of Perimeter(kFloorMargin) in PlayfieldMesh. Both
// have to use the same margin, or the painted places would drift from the real ones.
constexpr Rect kFloor{{-kHalfWidth - kFloorMargin, kBottom - kFloorMargin},
                      {kHalfWidth + kFloorMargin, kArchY + kHalfWidth + kFloorMargin}};
constexpr Color kSpace = Color::Hex(0x3B3D96), kDusk = Color::Hex(0x7A66DC), kDawn = Color::Hex(0xC98BDD);

// The picture's y runs down from the far end, so the table's (0, 0) falls on pixel (363, 638).
Vec2 OnPicture(Vec2 place) { return Vec2(place.x - kFloor.min.x, kFloor.max.y - place.y) * kPixelsPerUnit; }

/// An outline as it lies on the table, about `center`.
kit::Outline Printed(const kit::Outline& shape, Vec2 center, float degrees = 0) {
  kit::Outline points = outline::Moved(shape, center, degrees);
  std::ranges::transform(points, points.begin(), OnPicture);
  return points;
}

void DrawRocket(kit::Sketch& sketch, Vec2 place) {
  // Takes the right half of a shape, completes it by mirroring and smooths it into a curve. The
  // fins skip this step to keep their straight edges.
  const auto mirrored = [&](const kit::Outline& half) {
    return Printed(outline::Spline(outline::Mirrored(half)), place);
  };
  sketch.Polygon(mirrored({{0, -0.5f}, {0.27f, -0.85f}, {0, -1.65f}})).Fill(kit::kOrange);
  sketch.Polygon(mirrored({{0, -0.5f}, {0.15f, -0.8f}, {0, -1.25f}})).Fill(kit::kYellow.Lighter(0.3f));
  const kit::Outline fins = outline::Mirrored({{0, 0.3f}, {0.68f, -0.4f}, {0.68f, -0.95f}, {0.3f, -0.6f}, {0, -0.6f}});
  sketch.Polygon(Printed(outline::Rounded(fins, 0.08f), place)).Fill(kit::kCoral);
  const kit::Outline hull = mirrored({{0, 1.1f}, {0.3f, 0.68f}, {0.43f, 0.05f}, {0.3f, -0.62f}, {0, -0.7f}});
  const Vec2 center = OnPicture(place);
  sketch.Polygon(hull).Fill(
      Shading::Linear(center - Vec2(20, 0), center + Vec2(50, 0), {kWhite, Color::Hex(0xD5D3F2)}));
  // The nose is a large circle cut to the hull. Its radius of 76 pixels is 0.69 units, so it
  // colours the hull from about 0.61 above `place` to the tip.
  sketch.Polygon(hull).Clip().Circle(OnPicture(place + Vec2(0, 1.3f)), 76).Fill(kit::kCoral).Unclip();
  sketch.Circle(OnPicture(place + Vec2(0, 0.15f)), 22).Fill(kit::kSky).Stroke(kit::kYellow, 8);
}

void DrawPlayfield(kit::Sketch& sketch) {
  sketch.Background(Shading::Linear({}, {0, sketch.size().y}, {kSpace, kSpace.Lighter(0.08f), kDusk, kDawn}));
  Dice dice(7);
  for (int i = 0; i < 110; ++i) {
    // The stars stop at x = 2.5, short of the divider at 2.6, which keeps them out of the launch
    // lane.
    const Vec2 place{dice.Float(-3.1f, 2.5f), dice.Float(-4.5f, 5.6f)};
    const float size = dice.Float(0.012f, 0.03f);
    // Every fifth one is a four-pointed star and the others are dots. They gather up for the
    // single Fill after the loop.
    sketch.Polygon(Printed(i % 5 ? outline::Circle(size, 8) : outline::Star(4, 5 * size, 1.4f * size), place));
  }
  sketch.Fill(kWhite.WithAlpha(0.6f));

  for (const Vec2 bumper : kBumpers) {
    const Vec2 center = OnPicture(bumper);
    // The glow reaches 105 pixels, or 0.95 units, so it shows well beyond the bumper's radius of
    // 0.45.
    sketch.Circle(center, 105)
        .Fill(Shading::Radial(center, 105, {kit::kPink, kit::kPink.WithAlpha(0.6f), kit::kPink.WithAlpha(0)}));
  }
  for (const Vec2 target : kTargets)
    sketch.RoundedRect(OnPicture(target), {72, 30}, 12).Fill(kit::kInk.WithAlpha(0.6f));
  for (const Vec2 lane : kRollovers) {
    sketch.Polygon(Printed(outline::Star(5, 0.22f, 0.11f, 0.02f), lane)).Fill(kit::kYellow);
  }
  for (const float side : {-1.f, 1.f}) {
    for (const float y : {-1.2f, -1.55f, -1.9f}) {
      // The middle point is the lowest, so these arrows point down the table toward the inlanes.
      // The Stroke after the loops paints all six.
      sketch.Line(Printed({{-0.13f, 0.1f}, {0, -0.05f}, {0.13f, 0.1f}}, OnField(2.55f, y, side)));
    }
  }
  sketch.Stroke(kit::kTeal.Lighter(0.3f), 7);
  // 900 pixels are 8.2 units, so the strip runs from the foot of the lane at about -5.7 up to the
  // start of the arch at 2.5.
  sketch.RoundedRect(OnPicture({kLaneX, -1.6f}), {60, 900}, 20).Fill(kit::kInk.WithAlpha(0.3f));
  for (int i = 0; i < 7; ++i) {
    sketch.Line(Printed({{-0.13f, 0}, {0, 0.15f}, {0.13f, 0}}, {kLaneX, -1.6f + 0.55f * i})).Stroke(kit::Rainbow(i), 7);
  }

  // The centre lies below the floor's edge at -5.8, so only the upper part of the moon shows.
  const Vec2 moon = OnPicture(OnField(0, -6.1f));
  sketch.Circle(moon, 300).Fill(kWhite.WithAlpha(0.1f)).Circle(moon, 250).Fill(kWhite.WithAlpha(0.14f));
  DrawRocket(sketch, OnField(0, -1.85f));
}

// A slab is centred on its thickness, so it stands on the floor when placed at half of it, as the
// apron does with 0.42 and 0.21.
MeshPtr Slab(const kit::Outline& shape, float thickness, float bevel, std::vector<kit::Outline> holes = {}) {
  return kit::Extrude(shape, thickness, {.bevel = bevel, .holes = std::move(holes), .lying = true, .detail = 0.7f});
}

// The tube runs at the height of the ball's centre, so it meets the ball at its widest and pushes
// it sideways, not up or down.
MeshPtr Rail(const kit::Outline& line, float radius = kRailRadius) {
  return kit::Tube(kit::path::Lying(line, kBallRadius), radius, {.detail = 0.7f});
}

MeshPtr Star(float radius) {
  return kit::Extrude(outline::Star(5, radius, radius * 0.52f), 0.06f,
                      {.bevel = 0.025f, .lying = true, .detail = 0.4f});
}

/// Covers the drain and the dead corners under the inlanes.
void AddApron(kit::Assembly& cabinet) {
  // The extra 0.04 sinks the apron's edges into the wall on the left and the divider on the right,
  // which leaves no gaps.
  const float edge = kFieldHalfWidth + 0.04f;
  const kit::Outline half{{0, -5},         {0.7f, -5},     {1.75f, -4.35f}, {1.75f, -3.72f},
                          {2.62f, -3.14f}, {edge, -2.75f}, {edge, kBottom}, {0, kBottom}};
  cabinet.Add(Slab(outline::Rounded(outline::Mirrored(half), 0.15f), 0.42f, 0.08f),
              {.at = {kMiddle, 0.21f, 0}, .color = kit::kTeal});
  for (const float side : {-1.f, 1.f}) {
    cabinet.Add(Star(0.34f), {.at = Lifted(OnField(2.3f, -4.45f, side), 0.43f), .color = kit::kYellow});
    cabinet.Add(Star(0.18f), {.at = Lifted(OnField(1.6f, -5.1f, side), 0.43f), .color = kit::kCream});
  }
  for (int i = -2; i <= 2; ++i) {
    cabinet.Add(kit::Sphere(0.09f, 0.35f),
                {.at = Lifted(OnField(0.33f * i, -5.35f), 0.42f), .color = kit::Rainbow(i + 2)});
  }
}

void AddShell(kit::Assembly& cabinet) {
  constexpr float kWall = 0.36f, kHeight = 1;
  const float top = kArchY + kHalfWidth;
  const kit::Outline outside = outline::Moved(
      outline::RoundedRect({2 * (kHalfWidth + kWall), top - kBottom + 2 * kWall}, 0.8f), {0, (top + kBottom) / 2});
  // The hole is Perimeter(0), the table's own boundary, so the wall grows outward only. A slab 1
  // high centred at -0.05 has its top at kRimHeight.
  cabinet.Add(Slab(outside, kHeight, 0.13f, {Perimeter(0, 28)}),
              {.at = {0, kRimHeight - kHeight / 2, 0}, .color = kit::kCoral});
  for (int i = 0; i <= 12; ++i) {
    // Thirteen lights stand 15 degrees apart, along the middle of the wall's thickness.
    const Vec2 place = Vec2(0, kArchY) + Polar(15.f * i, kHalfWidth + kWall / 2);
    cabinet.Add(kit::Sphere(0.085f, 0.35f),
                {.at = Lifted(place, kRimHeight + 0.02f), .color = kit::kYellow.Lighter(0.4f)});
  }
  // A ringed planet in one corner and a star in the other.
  const Vec3 planet(-2.8f, kRimHeight + 0.2f, top - 0.35f);
  cabinet.Add(kit::Sphere(0.36f, 0.6f), {.at = planet, .color = kit::kYellow});
  cabinet.Add(kit::Washer(0.62f, 0.46f, 0.04f, 0.015f, 0.6f),
              {.at = planet, .turn = {20, 0, 18}, .color = kit::kCream});
  cabinet.Add(
      Star(0.45f),
      {.at = {2.8f, kRimHeight + 0.05f, top - 0.35f}, .turn = {0, 15, 0}, .scale = {1, 2, 1}, .color = kit::kYellow});
}

}  // namespace

MeshPtr PlayfieldMesh() {
  return kit::Extrude(Perimeter(kFloorMargin, 16), 0.02f, {.bevel = 0.005f, .lying = true, .detail = 0.3f});
}

TexturePtr PlayfieldPicture() {
  return kit::Drawn("pinball_3d/playfield", kFloor.size() * kPixelsPerUnit, DrawPlayfield).texture;
}

// The rails carry material 1 and the other parts keep the default, so the rails can look different
// although they share the mesh.
MeshPtr CabinetMesh() {
  return kit::Cached("pinball_3d/cabinet", [] {
    kit::Assembly cabinet;
    AddShell(cabinet);
    AddApron(cabinet);
    cabinet.Add(kit::RoundedBox({2 * kRailRadius, 0.4f, kArchY - kBottom}, 0.06f, 0.5f),
                {.at = {kDividerX, 0.2f, (kArchY + kBottom) / 2}, .color = kit::kCream});
    // The hood from under which each new ball drops into the lane.
    cabinet.Add(kit::RoundedBox({0.85f, 0.55f, 0.9f}, 0.2f),
                {.at = {kLaneX, 0.75f, kPlungerY + 1.45f}, .color = kit::kYellow});
    cabinet.Add(Star(0.26f), {.at = {kLaneX, 1.03f, kPlungerY + 1.45f}, .color = kit::kCoral});
    cabinet.Add(kit::Cylinder(0.25f, 0.5f, 0.1f, 0.5f), {.at = Lifted(kRebound, 0.25f), .color = kit::kCream});
    for (const float side : {-1.f, 1.f}) {
      cabinet.Add(Rail(Inlane(side)), {.material = 1});
      cabinet.Add(Slab(outline::Rounded(outline::Offset(Deflector(side), kRailRadius), 0.1f), 0.38f, 0.07f),
                  {.at = {0, 0.19f, 0}, .color = kit::kMint});
      // The four posts stand at -1.2, -0.4, 0.4 and 1.2 from the middle, with a rollover in each
      // gap. The gaps are 0.64 wide and a ball is 0.4.
      for (const float x : {0.4f, 1.2f}) {
        cabinet.Add(kit::RoundedBox({0.16f, 0.36f, 0.66f}, 0.075f, 0.6f),
                    {.at = Lifted(OnField(x, kRollovers[0].y, side), 0.18f), .color = kit::kTeal});
      }
    }
    return cabinet.Build();
  });
}

// The pivot is at the origin and the tip lies toward +x. The cream core is thicker than the coral
// body, so it stands out by 0.08 above and below.
MeshPtr FlipperMesh() {
  const auto shape = [](float margin) {
    // The heel is 0.05 wider than the tip over a length of 1.1, which tilts the sides by about 2.6
    // degrees. Arcs that end near 87 degrees meet them smoothly. `margin` changes both radii
    // alike, so the tilt stays.
    kit::Outline loop = outline::Arc(0.16f + margin, 87, 273, 8);
    std::ranges::copy(outline::Moved(outline::Arc(0.11f + margin, -87, 87, 8), {kFlipperLength, 0}),
                      std::back_inserter(loop));
    return loop;
  };
  return kit::Assembly()
      .Add(Slab(shape(0), 0.2f, 0.05f), {.color = kit::kCoral})
      .Add(Slab(shape(-0.035f), 0.36f, 0.06f), {.color = kit::kCream})
      .Add(kit::Sphere(0.07f, 0.35f), {.at = {0, 0.17f, 0}, .color = kit::kGold})
      .Build();
}

MeshPtr BumperMesh(Color color) {
  // The profile's points are radius and height. It starts and ends at radius 0, which closes the
  // cap, and its base at 0.36 rests on top of the cone.
  const MeshPtr cap = kit::Lathe({{0, 0.36f}, {0.5f, 0.36f}, {0.5f, 0.5f}, {0.34f, 0.62f}, {0, 0.65f}},
                                 {.round = 0.07f, .detail = 0.6f});
  return kit::Assembly()
      .Add(kit::Cone(kBumperRadius + 0.06f, 0.3f, 0.36f, 0.04f, 0.55f), {.at = {0, 0.18f, 0}, .color = kit::kCream})
      .Add(cap, {.color = color})
      .Add(Star(0.29f), {.at = {0, 0.65f, 0}, .color = kWhite})
      .Build();
}

MeshPtr SlingshotMesh(float side) {
  // The corners are places on the table, so the mesh's origin is the table's and not the
  // slingshot's own middle.
  const kit::Outline corners = Slingshot(side);
  kit::Assembly sling;
  sling.Add(kit::Tube(kit::path::Lying(outline::Rounded(corners, 0.06f), kBallRadius), kRailRadius + 0.02f,
                      {.closed = true, .detail = 0.6f}),
            {.color = kit::kCream});
  sling.Add(Slab(outline::Rounded(outline::Offset(corners, 0.04f), 0.08f), 0.14f, 0.05f),
            {.at = {0, 0.34f, 0}, .color = kit::kYellow});
  // The corner away from the face weighs 1.5, and the divisor 3.5 is the sum of the weights. The
  // star thus sits 1.96 from the playfield's middle instead of 1.93, a little further from the
  // face.
  sling.Add(Star(0.15f),
            {.at = Lifted((corners[0] + corners[1] * 1.5f + corners[2]) / 3.5f, 0.42f), .color = kit::kCoral});
  return sling.Build();
}

MeshPtr TargetMesh() {
  return kit::Assembly()
      .Add(kit::RoundedBox({0.58f, 0.56f, 0.18f}, 0.08f, 0.6f), {.turn = {25, 0, 0}, .color = kit::kOrange})
      .Add(Star(0.2f), {.at = {0, 0.08f, -0.07f}, .turn = {-65, 0, 0}, .color = kWhite})
      .Build();
}

MeshPtr LampMesh() { return kit::Ellipsoid({0.12f, 0.03f, 0.12f}, 0.4f); }

MeshPtr PlungerMesh() {
  // Cylinders and the helix are made along y, and this turn lays them along z. The head is 0.16
  // thick and centred at -0.08, so its front face is at z = 0.
  const Vec3 alongLane(90, 0, 0);
  return kit::Assembly()
      .Add(kit::Cylinder(0.19f, 0.16f, 0.05f, 0.5f), {.at = {0, 0, -0.08f}, .turn = alongLane, .color = kit::kCoral})
      .Add(kit::Tube(kit::path::Helix(0.14f, 0.6f, 5, 10), 0.03f, {.detail = 0.4f}),
           {.at = {0, 0, -0.45f}, .turn = alongLane, .color = kit::kSteel})
      .Add(kit::Cylinder(0.06f, 0.8f, 0.02f, 0.3f), {.at = {0, 0, -0.5f}, .turn = alongLane, .color = kit::kSteel})

      .Build();
}

}  // namespace dawdle::pinball_3d
