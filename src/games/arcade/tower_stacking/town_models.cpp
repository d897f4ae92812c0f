/*
 * Assembles coloured primitives into the crane, town and cloud meshes, and draws two flat
 * pictures. The tree and van helpers append to the caller's parts, and `Rod` makes the straight
 * members. The jib, street, skyline and clouds go through `kit::Cached` under a name, while the
 * sling, hook and trolley are assembled on every call. Positions are literals that depend on one
 * another, so moving a surface means moving what stands on it.
 */
#include "games/arcade/tower_stacking/models.h"

namespace dawdle::tower_stacking {
namespace {

using kit::Assembly;

constexpr Color kCraneYellow = Color::Hex(0xFFC23D), kIron = Color::Hex(0x555B7D), kLeaf = Color::Hex(0x5CC78C);

MeshPtr Rod(Vec3 from, Vec3 to, float radius) {
  return kit::Tube({from, to}, radius, {.ends = kit::TubeEnds::Flat, .detail = 0.6f});
}

// The crown's offset grows with `size` so that it stays on the trunk. At size 1 the trunk ends at
// 2, and the crown, centred at 2.7 with a radius of 1.4, starts at 1.3.
void AddTree(Assembly& parts, Vec3 foot, float size, Color leaves) {
  parts.Add(Rod({}, kUp * 2, 0.2f), {.at = foot, .scale = size, .color = kit::kWalnut})
      .Add(kit::Ellipsoid({1.2f, 1.4f, 1.2f}, 0.45f),
           {.at = foot + kUp * (2.7f * size), .scale = size, .color = leaves});
}

void AddVan(Assembly& parts, Vec3 at, Color paint) {
  parts.Add(kit::RoundedBox({3.6f, 0.9f, 1.6f}, 0.35f, 0.6f), {.at = at + Vec3(0, 0.8f, 0), .color = paint})
      .Add(kit::RoundedBox({2.2f, 1.4f, 1.5f}, 0.45f, 0.6f), {.at = at + Vec3(-0.2f, 1.35f, 0), .color = paint});
  for (const float side : {-1.f, 1.f}) {
    const kit::Piece wheel{.at = at + Vec3(side * 1.1f, 0.42f, -0.7f), .turn = {90, 0, 0}, .color = kit::kInk};
    // The last box is the glass: 1.54 deep, it passes right through the 1.5 cab and stands out
    // 0.02 on both sides, so the surfaces don't coincide.
    parts.Add(kit::Cylinder(0.42f, 0.3f, 0.1f, 0.35f), wheel)
        .Add(kit::Sphere(0.2f, 0.2f), {.at = wheel.at + kBack * 0.06f})
        .Add(Box({0.7f, 0.5f, 1.54f}, 0.12f),
             {.at = at + Vec3(side * 0.42f - 0.2f, 1.55f, 0), .color = kit::kSky.Lighter(0.7f)});
  }
}

}  // namespace

MeshPtr SlingMesh() {
  return Assembly()
      .AddAround(4, Rod({0.42f, 0, 0.42f}, kUp * kSlingHeight, 0.012f), {.color = kIron})
      .AddAround(4, kit::Sphere(0.035f, 0.25f), {.at = {0.42f, 0, 0.42f}, .color = kCraneYellow})
      .Build();
}

MeshPtr HookMesh() {
  const kit::Path bend{{0, 0, 0},          {0, -0.3f, 0},      {-0.36f, -0.65f, 0},
                       {-0.25f, -1.1f, 0}, {0.15f, -1.17f, 0}, {0.42f, -0.78f, 0}};
  return Assembly()
      .Add(kit::Tube(bend, 0.13f, {.taper = {1, 1.1f, 0.6f}, .smooth = true, .detail = 0.6f}), {.color = kIron})
      .Add(kit::Cylinder(0.62f, 0.55f, 0.16f, 0.5f), {.at = {0, 0.45f, 0}, .turn = {90, 0, 0}, .color = kit::kCoral})
      .Add(kit::Sphere(0.22f, 0.3f), {.at = {0, 0.45f, -0.2f}, .color = kit::kCream})
      .Build();
}

MeshPtr JibMesh() {
  return kit::Cached("Tower crane jib", [] {
    // The bays must divide the length exactly, as 24 by 2 gives 12; otherwise the last braces
    // would run past `kTo`. The top rail ends at the last apex, x = 8, half a bay short.
    constexpr float kFrom = -15, kTo = 9, kBay = 2, kTall = 1.6f, kRail = 0.55f;
    Assembly parts;
    const kit::Piece painted{.color = kCraneYellow};
    parts.Add(Rod({kFrom, kTall, 0}, {kTo - kBay / 2, kTall, 0}, 0.2f), painted);
    for (const float z : {-kRail, kRail}) {
      parts.Add(Rod({kFrom, 0, z}, {kTo, 0, z}, 0.2f), painted);
      for (float x = kFrom; x < kTo; x += kBay) {
        const Vec3 apex(x + kBay / 2, kTall, 0);
        parts.Add(Rod({x, 0, z}, apex, 0.12f), painted).Add(Rod(apex, {x + kBay, 0, z}, 0.12f), painted);
      }
    }
    return parts.Add(Box({0.5f, 0.9f, 1.7f}, 0.18f), {.at = {kTo, 0, 0}, .color = kit::kCoral})
        .Add(kit::Sphere(0.36f, 0.4f), {.at = {kTo - kBay / 2, kTall + 0.1f, 0}, .color = kit::kCoral})
        .Add(kit::RoundedBox({3, 2.7f, 2.2f}, 0.5f), {.at = {-9.9f, -0.9f, 0}, .color = kit::kCoral})
        .Add(Box({1.7f, 1.2f, 2.1f}, 0.3f), {.at = {-9.2f, -0.55f, -0.12f}, .color = kit::kSky.Lighter(0.65f)})
        .Build();
  });
}

MeshPtr TrolleyMesh() {
  return Assembly()
      .Add(Box({2, 0.6f, 1.8f}, 0.2f), {.at = {0, -0.35f, 0}, .color = kit::kCoral})
      .AddPair(kit::Cylinder(0.32f, 2, 0.08f, 0.35f), {.at = {0.6f, 0, 0}, .turn = {90, 0, 0}, .color = kIron})
      .Build();
}

MeshPtr StreetMesh() {
  return kit::Cached("Tower street", [] {
    Assembly parts;
    // The top surfaces set the other heights: grass at -0.4, paving at 0, kerb at -0.25 and road
    // at -0.22. Trees stand at -0.4, and the lane marks lie at -0.2, just clear of the road so
    // that they don't flicker.
    parts.Add(Box({70, 2, 46}, 0.5f), {.at = {0, -1.4f, -9}, .color = Color::Hex(0x9BDFA5)})
        .Add(kit::RoundedBox({18.6f, 1, 8.5f}, 0.3f), {.at = {0, -0.5f, 0}, .color = Color::Hex(0xF4E6CF)})
        .Add(Box({70, 1, 7.5f}, 0.15f), {.at = {0, -0.75f, -10.5f}, .color = kit::kCream})
        .Add(Box({70, 1, 6}, 0.05f), {.at = {0, -0.72f, -10.5f}, .color = Color::Hex(0x9CA1BF)});
    for (int i = -4; i <= 4; ++i)
      parts.Add(kit::Quad({1.8f, 0.35f}), {.at = {i * 3.6f, -0.2f, -10.5f}, .turn = {90, 0, 0}});
    AddVan(parts, {4.5f, -0.2f, -9}, kit::kSky);
    for (int i = 0; i < 9; ++i) {
      const Vec3 at(i * 2.1f - 11.5f, -0.3f, -15.5f - i % 3 * 1.7f);
      parts.Add(kit::Ellipsoid({0.75f, 0.6f, 0.7f}, 0.3f), {.at = at, .color = kLeaf})
          .Add(kit::Sphere(0.17f, 0.2f),
               {.at = at + Vec3(0.2f, 0.5f, -0.3f), .color = kit::Rainbow(i * 5).Lighter(0.4f)});
    }
    AddTree(parts, {-10.6f, -0.4f, 2}, 1.35f, kLeaf);
    AddTree(parts, {-7.4f, -0.4f, 8}, 1.1f, kit::kPink.Lighter(0.2f));
    AddTree(parts, {10.3f, -0.4f, -2}, 1, kLeaf);
    AddTree(parts, {11, -0.4f, 7}, 1.45f, kLeaf.Lighter(0.15f));
    // Seven posts leave six gaps, each filled by two bars of 1.3, coral then white. The last post
    // has no bar after it, hence the `break`.
    for (int i = -3; i <= 3; ++i) {
      parts.Add(Rod({}, kUp * 1.5f, 0.1f), {.at = {i * 2.6f, 0, 3.9f}});
      if (i == 3) break;
      for (const float half : {0.f, 1.3f}) {
        parts.Add(Rod({}, kRight * 1.3f, 0.18f),
                  {.at = {i * 2.6f + half, 1.2f, 3.8f}, .color = half > 0 ? kWhite : kit::kCoral});
      }
    }
    return parts.Build();
  });
}

MeshPtr SkylineMesh() {
  return kit::Cached("Tower skyline", [] {
    Assembly parts;
    Dice dice(7);
    for (int i = -4; i <= 5; ++i) {
      // Braces evaluate left to right, so the width is drawn before the height; parentheses would
      // leave that order open.
      const Vec3 size{dice.Float(3.4f, 4.4f), dice.Float(6, 13), 3};
      // Half the height minus 3 puts every base at -3. Odd buildings stand 4 further back, more
      // than their depth of 3, so neighbours can't cut into each other. `i & 1` is 1 for negative
      // odd numbers too, where `%` would give -1.
      const Vec3 at(i * 4.3f, size.y / 2 - 3, 22 + (i & 1) * 4);
      const Color haze = Lerp(kit::Rainbow(i * 3), Color::Hex(0xDCE8FF), 0.72f);
      parts.Add(Box(size, 0.3f), {.at = at, .color = haze});
      // Rows start 1.2 below the roof and stop 2 above the base: a height of 10 gives 3.8, 2.3,
      // 0.8, -0.7 and -2.2.
      for (float y = size.y / 2 - 1.2f; y > 2 - size.y / 2; y -= 1.5f) {
        for (const float x : {-1.f, 0.f, 1.f}) parts.Add(kit::Quad({0.55f, 0.8f}), {.at = at + Vec3(x, y, -1.55f)});
      }
    }
    for (int i = -3; i <= 4; ++i) {
      const Vec3 radii{4.2f, dice.Float(1.6f, 2.8f), 2.5f};
      parts.Add(kit::Ellipsoid(radii, 0.4f),
                {.at = {i * 5.6f, -0.8f, 15}, .color = Color::Hex(0x8FD9A8).Lighter((i & 1) * 0.2f)});
    }
    return parts.Build();
  });
}

MeshPtr CloudMesh(int shape) {
  return kit::Cached({"Tower cloud", shape}, [=] {
    namespace sdf = kit::sdf;
    // Shapes 0, 1 and 2 give -0.09, 0 and 0.09, sliding the puffs along a fixed base.
    const float lean = (shape - 1) * 0.09f;
    return kit::Sculpt(kWhite)
        .Add(sdf::Capsule({-0.42f, 0, 0}, {0.42f, 0, 0}, 0.13f))
        .Add(sdf::Sphere({lean, 0.13f, 0}, 0.24f), 0.03f)
        .Add(sdf::Sphere({lean - 0.26f, 0.06f, 0}, 0.17f), 0.03f)
        .Add(sdf::Sphere({lean + 0.25f, 0.05f, 0}, 0.16f), 0.03f)
        .Build({.triangles = 800, .detail = 0.6f, .occlusion = 0});
  });
}

Sprite GiftBoxPicture() {
  return kit::Drawn("tower stacking/gift box", {400, 400}, [](kit::Sketch& s) {
    s.RoundedRect({200, 265}, {260, 210}, 28)
        .Fill(kit::Shading::Linear({0, 170}, {0, 370}, {Color::Hex(0xE5525B), kit::kCoral}));
    s.RoundedRect({200, 165}, {310, 76}, 24).Shadow(6).Fill(kit::kCoral.Lighter(0.15f));
    s.RoundedRect({200, 248}, {58, 244}, 6).Fill(kit::kYellow);
    s.Ellipse({142, 88}, {56, 32}, 28).Ellipse({258, 88}, {56, 32}, -28).Stroke(kit::kYellow, 24);
    s.Circle({200, 120}, 27).Shadow(4).Fill(kit::kYellow.Lighter(0.25f));
  });
}

Sprite SunburstPicture() {
  return kit::Drawn("tower stacking/sunburst", {384, 384}, [](kit::Sketch& s) {
    // Twelve rays of 15 degrees share one fill. They reach past the picture's half width of 192,
    // but the fill has faded out at 190, so no cut edge shows.
    for (float angle = 0; angle < 360; angle += 30)
      s.Polygon({{}, Polar(angle, 200), Polar(angle + 15, 200)}, s.center());
    s.Fill(
        kit::Shading::Radial(s.center(), 190, {kit::kYellow, kit::kYellow.WithAlpha(0.6f), kit::kYellow.WithAlpha(0)}));
  });
}

}  // namespace dawdle::tower_stacking
