/*
 * Builds the meshes of the items, boxes, case, lid and tray, and draws the pictures for the slices
 * and labels. Most meshes are put together from simple solids in a kit::Assembly, and the open
 * containers and the lid's shell share Dish. Items leave material 0 to be coloured or textured
 * later, while LooksOf lists the choices for it. SlicePicture serves both the slices and their
 * icons, so the two match.
 */
#include "games/puzzle/fruit_box/fruit_box_models.h"

namespace dawdle::fruit_box {
namespace {

namespace outline = kit::outline;

constexpr Color kLeaf = Color::Hex(0x4CB86C), kCherry = Color::Hex(0xE8304A), kCase = kit::kCoral;
// Has to fit the round tag in BoxMesh, which is 0.34 across; the drawn icons are 1.15 times as
// wide, 0.2875.
constexpr float kIconWidth = 0.25f;

MeshPtr CandyMesh() {
  const MeshPtr twist = kit::Lathe({{0, 0}, {0.025f, 0}, {0.11f, 0.13f}, {0, 0.11f}},
                                   {.round = 0.01f, .flutes = 7, .fluteDepth = 0.25f, .detail = 0.4f});
  kit::Assembly candy;
  // The wrapper's twists stay on material 0 with the body, so they take the same random colour;
  // only the two rings are on material 1 and keep theirs.
  candy.Add(kit::Ellipsoid({0.15f, 0.115f, 0.125f}, 0.6f))
      .AddPair(twist, {.at = {0.125f, 0, 0}, .turn = {0, 0, -90}, .scale = {0.6f, 1, 1}})
      .AddPair(kit::Torus(0.1f, 0.018f, 0.3f),
               {.at = {0.07f, 0, 0}, .turn = {0, 0, 90}, .scale = {1, 1, 1.08f}, .material = 1});
  return kit::Placed(candy.Build(), {.at = kUp * 0.115f, .turn = {0, -38, 0}});
}

MeshPtr CherryMesh() {
  // The stalk starts inside its berry, so no gap shows, and ends at x = 0, where it meets its
  // mirrored twin.
  const kit::Path stalk{{0.1f, 0.17f, -0.03f}, {0.07f, 0.22f, 0.08f}, {0, 0.2f, 0.19f}};
  return kit::Assembly()
      .AddPair(kit::Ellipsoid({0.112f, 0.1f, 0.108f}, 0.55f), {.at = {0.11f, 0.1f, -0.08f}})
      .AddPair(kit::Tube(stalk, 0.013f, {.smooth = true, .detail = 0.4f}), {.color = kLeaf.Darker(0.2f), .material = 1})
      .Add(kit::Ellipsoid({0.085f, 0.012f, 0.042f}, 0.4f),
           {.at = {0.085f, 0.21f, 0.18f}, .turn = {0, 12, 0}, .color = kLeaf, .material = 1})
      .Build();
}

MeshPtr SpoonMesh() {
  const MeshPtr bowl =
      kit::Lathe({{0, 0}, {0.07f, 0.015f}, {0.105f, 0.07f}, {0.088f, 0.072f}, {0.055f, 0.032f}, {0, 0.02f}},
                 {.round = 0.01f, .detail = 0.55f});
  // The bowl is stretched to 1.35 times 0.105 along z, so its near edge lies at about 0.17 - 0.142
  // = 0.028. The handle starts at 0.04, just within that edge, which joins the two.
  const kit::Path handle{{0, 0.06f, 0.04f}, {0, 0.1f, -0.08f}, {0, 0.11f, -0.27f}};
  const MeshPtr spoon =
      kit::Assembly()
          .Add(kit::Occluded(bowl, {.extraTriangles = 0}), {.at = {0, 0, 0.17f}, .scale = {1, 1, 1.35f}})
          .Add(kit::Tube(handle, 0.024f, {.taper = {0.8f, 1, 1.7f}, .smooth = true, .detail = 0.6f}))
          .Build();
  return kit::Placed(spoon, {.turn = {0, 35, 0}});
}

MeshPtr SliceMesh() {
  const MeshPtr slice = kit::Placed(kit::Cylinder(0.215f, 0.08f, 0.02f, 0.6f), {.at = kUp * 0.04f});
  // Lays the picture flat over the slice, seen from above. The rim at 0.215 maps to 0.215 / 0.44 +
  // 0.5 = 0.989, just inside the picture and its outer circle, so the empty corners stay out of
  // sight. The side of the slice takes the colour of the rind, as height plays no part.
  return kit::Remapped(slice, [](Vec3 p) { return Vec2(p.x, p.z) / 0.44f + 0.5f; });
}

Sprite SlicePicture(Kind kind, Color flesh) {
  const std::string key = fmt::format("fruit_box/slice {} {} {}", static_cast<int>(kind), flesh.g, flesh.b);
  return kit::Drawn(key, {160, 160}, [&](kit::Sketch& s) {
    const Vec2 middle = s.center();
    if (kind == Kind::Cucumber) {
      s.Circle(middle, 80).Fill(Color::Hex(0x2F9150));
      s.Circle(middle, 66).Fill(kit::Shading::Radial(middle, 66, {flesh, flesh.Lighter(0.6f), flesh}));
      // Steps of 40 degrees give nine seeds, each turned to point away from the middle.
      for (int seed = 0; seed < 360; seed += 40)
        s.Ellipse(middle + Polar(seed, 29), {11, 4.5f}, seed).Fill(kLeaf.Lighter(0.2f));
      return;
    }
    // Painted from the outside in, so each smaller circle leaves a ring of the one before: 12
    // pixels of rind, then 7 of pith. The walls run to 62, one past the flesh, to join the pith.
    s.Circle(middle, 80).Fill(Color::Hex(0xFF8F26)).Circle(middle, 68).Fill(Color::Hex(0xFFF3DC));
    s.Circle(middle, 61).Fill(kit::Shading::Radial(middle, 61, {flesh.Lighter(0.35f), flesh}));
    for (int wall = 0; wall < 360; wall += 40)
      s.Line({middle, middle + Polar(wall, 62)}).Stroke(Color::Hex(0xFFF3DC), 5);
  });
}

/// An open container: a wall about a floor.
kit::Assembly Dish(Vec2 size, float height, float wall, float corner, Color color, Color floor) {
  const kit::Outline edge = outline::RoundedRect(size, corner, 4);
  // The size loses the wall on both sides but the corner radius only once, which keeps the wall
  // equally thick around the bends. `corner` must be larger than `wall`, or the inner radius would
  // reach zero; the box has 0.13 against 0.04.
  const kit::Outline inside = outline::RoundedRect(size - 2 * wall, corner - wall, 4);
  kit::Assembly dish;
  dish.Add(kit::Extrude(edge, height, {.bevel = wall * 0.45f, .holes = {inside}, .lying = true, .detail = 0.7f}),
           {.at = kUp * height / 2, .color = color})
      .Add(
          kit::Extrude(outline::RoundedRect(size - wall, corner - wall / 2, 4), 0.04f, {.lying = true, .detail = 0.3f}),
          {.at = kUp * 0.02f, .color = floor});
  return dish;
}

}  // namespace

MeshPtr ItemMesh(Kind kind) {
  return kit::Cached({"FruitBoxItem", kind}, [kind] {
    if (kind == Kind::Candy) return CandyMesh();
    if (kind == Kind::Cherry) return CherryMesh();
    return kind == Kind::Spoon ? SpoonMesh() : SliceMesh();
  });
}

MeshPtr BoxMesh(Color color) {
  return Dish({kBoxSize.x, kBoxSize.z}, kBoxSize.y * 0.7f, 0.04f, 0.13f, color, color.Lighter(0.6f))
      .Add(kit::Cylinder(0.17f, 0.05f, 0.02f, 0.6f), {.at = {0, 0.2f, 0.66f}})
      .Build();
}

MeshPtr CaseMesh() {
  // A rosy floor, and low walls between the five bays, so that a bay whose box is out still reads as part of the case.
  kit::Assembly shell = Dish({kCaseSize.x, kCaseSize.z}, kCaseSize.y * 0.6f, 0.09f, 0.24f, kCase, kCase.Lighter(0.5f));
  // The walls stand halfway between the boxes, whose centres are one box width plus 0.02 apart: at
  // 0.28 and 0.84 on either side, between centres at 0, 0.56 and 1.12. AddBox uses the same step.
  for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
    shell.Add(kit::RoundedBox({0.03f, 0.1f, kCaseSize.z - 0.2f}, 0.014f, 0.5f),
              {.at = {x * (kBoxSize.x + 0.02f), 0.07f, 0}, .color = kCase.Lighter(0.25f)});
  }
  return shell
      .Add(kit::RoundedBox({0.5f, 0.16f, 0.08f}, 0.035f), {.at = {0, 0.14f, -kCaseSize.z / 2}, .color = kit::kYellow})
      .AddPair(kit::Capsule(0.06f, 0.5f, 0.5f),
               {.at = {0.85f, 0.26f, kCaseSize.z / 2}, .turn = {0, 0, 90}, .color = kit::kYellow})
      .Build();
}

MeshPtr LidMesh() {
  const MeshPtr heart = kit::Extrude(outline::Heart(0.75f), 0.08f, {.lying = true, .detail = 0.6f});
  // The stripes run over 1.43 on either side, which is half of the lining's width, 3.06 - 0.2 =
  // 2.86. A wider case needs new ends here.
  const MeshPtr lining =
      kit::Striped(kit::RoundedBox({kCaseSize.x - 0.2f, 0.03f, kCaseSize.z - 0.2f}), kLeft * 1.43f, kRight * 1.43f,
                   {kit::kPink, kWhite, kit::kPink, kWhite, kit::kPink, kWhite, kit::kPink, kWhite, kit::kPink});
  const MeshPtr shell = Dish({kCaseSize.x, kCaseSize.z}, 0.16f, 0.09f, 0.24f, kCase, kit::kCream).Build();
  const MeshPtr lid =
      kit::Assembly()
          .Add(shell, {.at = kUp * 0.16f, .turn = {0, 0, 180}})
          .Add(lining, {.at = kUp * 0.1f, .turn = {0, 0, 180}, .material = 1})
          .Add(kit::Extrude(outline::RoundedRect({kCaseSize.x, kCaseSize.z}, 0.24f, 4), 0.1f, {.lying = true}),
               {.at = kUp * 0.18f, .color = kCase})
          .Add(heart, {.at = kUp * 0.24f, .color = kit::kCream})
          .AddPair(heart, {.at = {0.9f, 0.23f, 0}, .scale = 0.6f, .color = kit::kYellow})
          .Build();
  // Moves the back edge to the origin, so that turning the object about x swings the lid on its
  // hinge.
  return kit::Placed(lid, {.at = {0, 0, -kCaseSize.z / 2}});
}

// The 0.2 is the wall of 0.1 on both sides, which leaves kTraySize as the clear space within.
MeshPtr TrayMesh() { return Dish(kTraySize + 0.2f, 0.14f, 0.1f, 0.26f, kWhite, Color::Hex(0xFFF2E0)).Build(); }

ItemsData LooksOf(Kind kind) {
  ItemsData looks{.itemID = kind, .material = kit::Plastic(kind == Kind::Cherry ? kCherry : kWhite)};
  if (kind == Kind::Candy) looks.itemColors = {Color::Hex(0xF573B8), kit::kViolet, Color::Hex(0xC77DF0)};
  if (kind == Kind::Spoon) looks.itemColors = {Color::Hex(0x3FA5EE), Color::Hex(0x2BBDC4), Color::Hex(0x6C8CF0)};
  if (kind == Kind::Cucumber) looks.itemColors = {Color::Hex(0xB8E68A), Color::Hex(0xA2E3A4)};
  if (kind == Kind::Oranges) looks.itemColors = {Color::Hex(0xFFA52E), Color::Hex(0xFF7A4D)};
  if (kind != Kind::Cucumber && kind != Kind::Oranges) return looks;
  // Both lists are filled in the order of itemColors, so one index stands for the same look in all
  // three.
  for (const Color flesh : looks.itemColors) {
    looks.itemTexture.push_back(SlicePicture(kind, flesh));
    looks.iconTexture.push_back(looks.itemTexture.back().WithWidth(kIconWidth));
  }
  return looks;
}

Sprite IconOf(Kind kind) {
  // Relies on the order of the enum, where the two sliced kinds come after Spoon. Their icon here
  // is only the first look; ItemRandomizer replaces it with the one it picks.
  if (kind > Kind::Spoon) return LooksOf(kind).iconTexture.front();
  const auto draw = [kind](kit::Sketch& s) {
    if (kind == Kind::Cherry) {
      s.Emoji("🍒", s.center(), 96);
    } else if (kind == Kind::Spoon) {
      const Color blue = Color::Hex(0x3FA5EE);
      s.Line({{22, 76}, {56, 42}}).Stroke(blue, 13).Ellipse({62, 34}, {27, 19}, -45).Fill(blue);
      s.Ellipse({62, 34}, {18, 11}, -45).Fill(blue.Lighter(0.5f));
    } else {
      s.Polygon({{48, 48}, {2, 52}, {22, 84}}).Polygon({{48, 48}, {94, 44}, {74, 12}}).Fill(kit::kPink);
      s.Ellipse(s.center(), {27, 23}, -25).Fill(Color::Hex(0xB46CEC));
      s.Line({{34, 38}, {44, 63}}).Line({{51, 32}, {62, 57}}).Stroke(kWhite, 5);
    }
  };
  return kit::Drawn(fmt::format("fruit_box/icon {}", static_cast<int>(kind)), {96, 96}, draw)
      .WithWidth(kIconWidth * 1.15f);
}

}  // namespace dawdle::fruit_box
