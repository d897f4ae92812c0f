/*
 * Models and draws everything visible on the building site, from code alone. Helpers in the
 * unnamed namespace add parts to a shared assembly or return small meshes, and the public
 * functions combine them for the scene to place. The site is modelled straight in scene
 * coordinates, so the constants in the header fix both these shapes and the colliders that the
 * scene lays over them. Changing a size here without its counterpart there parts what is seen from
 * what is hit.
 */
#include "games/arcade/brick_stack/brick_art.h"

namespace dawdle::brick_stack {
namespace {

constexpr Color kConcrete = Color::Hex(0xDDDDE8);

MeshPtr Bar(Vec3 size, float radius) { return kit::RoundedBox(size, radius, 0.5f); }

MeshPtr TrafficCone() {
  // The cone is 0.95 tall and lifted by 0.55, so its foot at 0.075 sinks into the plate, whose top
  // is at 0.12, and no gap shows. The stripes span slightly more than the cone's height to cover
  // both ends.
  const MeshPtr cone = kit::Cone(0.32f, 0.08f, 0.95f, 0.04f, 0.5f);
  return kit::Assembly()
      .Add(kit::Striped(cone, kDown * 0.48f, kUp * 0.48f, {kit::kOrange, kit::kOrange, kWhite, kit::kOrange}),
           {.at = {0, 0.55f, 0}})
      .Add(Bar({0.76f, 0.12f, 0.76f}, 0.05f), {.at = {0, 0.06f, 0}, .color = kit::kOrange})
      .Build();
}

MeshPtr HardHat() {
  // The profile lists radius and height, from the axis out to the brim and back to the axis at the
  // crown, which closes the shape. No colour is set, so the caller's applies to the whole hat.
  return kit::Assembly()
      .Add(kit::Lathe({{0, 0}, {0.78f, 0}, {0.78f, 0.08f}, {0.58f, 0.14f}, {0.53f, 0.42f}, {0.32f, 0.66f}, {0, 0.72f}},
                      {.round = 0.2f, .detail = 0.6f}))
      .Add(kit::Ellipsoid({0.12f, 0.42f, 0.6f}, 0.5f), {.at = {0, 0.37f, 0}})
      .Build();
}

void AddYard(kit::Assembly& parts) {
  // With the board at 2 and the front at -7 this gives back = 2.5, depth = 9.5 and middle = -2.25.
  // The sand's top lies at y = 0, and the side rails' inner faces fall exactly on kYardHalfWidth.
  const float back = kBoardZ + 0.5f, depth = back - kYardFront, middle = (back + kYardFront) / 2;
  parts.Add(Bar({2 * kYardHalfWidth + 0.2f, 0.4f, depth}, 0.1f), {.at = {0, -0.2f, middle}, .color = kit::kSand})
      .AddPair(Bar({0.3f, 0.7f, depth + 0.5f}, 0.12f),
               {.at = {kYardHalfWidth + 0.15f, -0.1f, middle}, .color = kit::kBeech})
      .Add(Bar({2 * kYardHalfWidth + 0.5f, 0.7f, 0.3f}, 0.12f),
           {.at = {0, -0.1f, kYardFront - 0.15f}, .color = kit::kBeech});
}

void AddFooting(kit::Assembly& parts) {
  parts.Add(kit::RoundedBox({2 * kYardHalfWidth, kFootingHeight, 3}, 0.1f),
            {.at = {0, kFootingHeight / 2, 0.9f}, .color = kConcrete});
  // The band's front face is at z = -0.65 and the stripes reach -0.68, so they stand out from it
  // instead of flickering in the same plane.
  parts.Add(Bar({6.8f, 0.5f, 0.1f}, 0.04f), {.at = {0, 0.55f, -0.6f}, .color = kit::kYellow});
  const MeshPtr stripe =
      kit::Extrude({{-0.35f, -0.22f}, {0, -0.22f}, {0.35f, 0.22f}, {0, 0.22f}}, 0.04f, {.detail = 0.3f});
  // Nine stripes: the outer ones end at 4 * 0.74 + 0.35 = 3.31, inside the band's half width of
  // 3.4.
  for (int i = -4; i <= 4; ++i)
    parts.Add(stripe, {.at = {i * 0.74f, 0.55f, -0.66f}, .color = kit::kInk.Lighter(0.12f)});
  parts.AddPair(TrafficCone(), {.at = {2.95f, kFootingHeight, 1.25f}, .turn = {0, 20, 0}});
}

void AddBoard(kit::Assembly& parts) {
  const float top = kBoardY + kBoardSize.y / 2;
  // The frame shows 0.2 around the drawing on each side. Its front face is at kBoardZ + 0.02, just
  // behind the blueprint that the scene hangs at kBoardZ.
  parts.Add(Bar({kBoardSize + 0.4f, 0.2f}, 0.09f), {.at = {0, kBoardY, kBoardZ + 0.12f}, .color = kit::kBeech})
      .AddPair(Bar({0.35f, 2, 0.3f}, 0.08f), {.at = {3, 1, kBoardZ + 0.3f}, .color = kit::kBeech})
      .AddPair(kit::Sphere(0.14f, 0.4f), {.at = {3.3f, top - 0.3f, kBoardZ - 0.04f}, .color = kit::kCoral})
      .Add(HardHat(), {.at = {2.3f, top + 0.16f, kBoardZ + 0.1f}, .turn = {-12, 35, -6}, .color = kit::kYellow});
}

Sprite Splash(const char* word, Color color, uint64_t seed) {
  return kit::Drawn(fmt::format("brick stack/{}", word), {405, 720}, [&](kit::Sketch& s) {
    // A fixed seed scatters the strips the same way whenever the picture is drawn.
    Dice dice(seed);
    const Vec2 middle(202, 200);
    // Confetti thrown out of the bang: paper strips, each with a crease of light.
    for (int i = 0; i < 34; ++i) {
      // The reach starts at 150, beyond the big star's points at 135, so the strips' centres stay
      // clear of the star painted over them.
      const float angle = dice.Float(0, 360), reach = dice.Float(150, 196), turn = dice.Float(0, 180);
      const Vec2 at = middle + Polar(angle, reach) * Vec2(1, 1.08f), half(dice.Float(8, 12), dice.Float(3.5f, 5));
      const kit::Outline strip = kit::outline::Moved(kit::outline::RoundedRect(2.f * half, 2.5f), at, turn);
      s.Polygon(strip).Fill(kit::Rainbow(i));
      s.Line({at + Polar(turn, -half.x * 0.6f), at + Polar(turn, half.x * 0.6f)}).Stroke(kWhite.WithAlpha(0.5f), 1.6f);
    }
    s.Polygon(kit::outline::Star(13, 135, 92, 4), middle).Fill(color).Stroke(kWhite, 7);
    s.Polygon(kit::outline::Star(10, 100, 74, 4), middle).Fill(kit::kYellow);
    s.Text(word, middle, 56).Stroke(kit::kInk, 11).Fill(kWhite);
  });
}

}  // namespace

MeshPtr BrickMesh() {
  return kit::Cached("Brick stack brick", [] {
    kit::ExtrudeOptions options{.bevel = 0.07f, .lying = true, .detail = 0.6f};
    for (const float z : {-0.56f, 0.f, 0.56f}) {
      // The outline lies flat, so its second coordinate runs along the brick's length and the
      // three holes go through from top to bottom.
      options.holes.push_back(kit::outline::Moved(kit::outline::Circle(0.17f, 12), {0, z}));
    }
    const Vec2 half = Vec2(kBrickSize.x, kBrickSize.z) / 2;
    const kit::Outline top{-half, {half.x, -half.y}, half, {-half.x, half.y}};
    // The mesh is 0.02 lower than the brick's collider, which leaves a fine joint between stacked
    // bricks.
    return kit::Occluded(kit::Extrude(top, kBrickSize.y - 0.02f, options), {.extraTriangles = 0});
  });
}

MeshPtr SlotMesh() {
  return kit::Cached("Brick stack slot", [] {
    kit::Assembly dashes;
    const MeshPtr dash = kit::RoundedBox({0.32f, 0.08f, 0.08f}, 0.035f, 0.3f);
    for (const float y : {-0.38f, 0.38f}) {
      // Mirrored pairs give four dashes along each long edge. They sit at z = -0.45, the front
      // face of the panel, which is 0.9 deep.
      for (const float x : {0.24f, 0.72f}) dashes.AddPair(dash, {.at = {x, y, -0.45f}});
    }
    dashes.AddPair(dash, {.at = {0.93f, 0, -0.45f}, .turn = {0, 0, 90}, .scale = {1.5f, 1, 1}});
    // The panel uses the second material slot, so whoever places this mesh must supply one in
    // moreMaterials. The dashes keep the first.
    return dashes.Add(Bar({1.94f, 0.84f, 0.9f}, 0.08f), {.material = 1}).Build();
  });
}

MeshPtr SiteMesh() {
  return kit::Cached("Brick stack site", [] {
    kit::Assembly parts;
    AddYard(parts);
    AddFooting(parts);
    AddBoard(parts);
    return parts.Build();
  });
}

MeshPtr BombMesh() {
  return kit::Assembly()
      .Add(kit::Sphere(0.6f), {.color = kit::kInk.Lighter(0.08f)})
      .Add(kit::Cylinder(0.2f, 0.24f, 0.04f, 0.5f), {.at = {0, 0.62f, 0}, .color = kit::kGold})
      .Add(kit::Tube({{0, 0.7f, 0}, {0.05f, 0.95f, 0}, {0.3f, 1.1f, 0}}, 0.05f, {.smooth = true, .detail = 0.5f}),
           {.color = kit::kSand})
      .Build();
}

Sprite Blueprint() {
  // Drawn at 80 pixels to the unit, 576 / 7.2 and 376 / 4.7, so the picture isn't stretched on the
  // board.
  return kit::Drawn("brick stack/blueprint", {576, 376}, [](kit::Sketch& s) {
    s.Background(kit::Shading::Linear({0, 0}, {0, 376}, {Color::Hex(0x4F97EA), Color::Hex(0x3B78D4)}));
    // One loop draws both directions. Past 376 the horizontal lines simply fall outside the
    // picture.
    for (float at = 0; at < 576; at += 32) {
      s.Line({{at, 0}, {at, 376}}).Line({{0, at}, {576, at}}).Stroke(kWhite.WithAlpha(0.13f), 1.5f);
    }
    for (int row = 0; row < 5; ++row) {
      // Rows of three and two alternate from the bottom up, 3 + 2 + 3 + 2 + 3 = 13, the number
      // written beside them.
      const int count = row % 2 ? 2 : 3;
      for (int i = 0; i < count; ++i) {
        s.RoundedRect({300 + (i - (count - 1) / 2.f) * 104, 246 - row * 46.f}, {96, 38}, 7);
        s.Fill(kWhite.WithAlpha(0.14f)).Stroke(kWhite.WithAlpha(0.85f), 3);
      }
    }
    // The measuring line matches the drawn wall: the top row's upper edge is 246 - 4 * 46 - 19 =
    // 43, the bottom row's lower edge 246 + 19 = 265.
    s.Line({{112, 43}, {112, 265}}).Line({{102, 43}, {122, 43}}).Line({{102, 265}, {122, 265}}).Stroke(kWhite, 2.5f);
    s.Text("13", {70, 154}, 44).Fill(kWhite);
  });
}

Sprite DetonatorPicture(bool pressed) {
  return kit::Drawn(fmt::format("brick stack/detonator {}", pressed), {340, 420}, [&](kit::Sketch& s) {
    // Only the handle moves between the two pictures. Size and box stay the same, so swapping them
    // on the button looks like a push. The rod ends at 220, hidden by the lid painted later.
    const float handle = pressed ? 150 : 40;
    s.Line({{170, handle}, {170, 220}}).Stroke(Color::Hex(0x8E96AD), 24);
    s.RoundedRect({170, handle}, {230, 48}, 24).Shadow(6).Fill(kit::kInk.Lighter(0.1f));
    s.RoundedRect({170, handle - 10}, {180, 9}, 4).Fill(kWhite.WithAlpha(0.3f));
    s.RoundedRect({170, 300}, {280, 190}, 30).Shadow();
    s.Fill(kit::Shading::Linear({0, 205}, {0, 395}, {kit::kCoral, Color::Hex(0xDE4450)}));
    s.RoundedRect({170, 208}, {304, 44}, 18).Shadow(5).Fill(kit::kCoral.Lighter(0.2f));
    s.RoundedRect({170, 310}, {220, 100}, 20).Fill(kit::kYellow);
    s.Text("BOOM", {170, 310}, 62).Fill(kit::kInk);
  });
}

std::vector<Sprite> SplashPictures() {
  return {Splash("BOOM!", kit::kCoral, 1), Splash("BANG!", kit::kOrange, 2), Splash("POW!", kit::kPink, 3)};
}

}  // namespace dawdle::brick_stack
