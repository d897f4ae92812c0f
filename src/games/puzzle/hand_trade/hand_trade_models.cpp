/*
 * Builds the meshes of the trading table from kit shapes: the toys, the hand in two poses, the
 * board and the answer buttons. Toys, hands and the board go through kit::Cached under a key,
 * while ButtonMesh builds a new mesh on every call. ToyMesh picks its builder by the number of the
 * enum value, so the table there has to keep the order of Toy. Board height and mat distance come
 * from the header, because the scene places offers and buttons by the same numbers.
 */
#include "games/puzzle/hand_trade/hand_trade_models.h"

namespace dawdle::hand_trade {
namespace {

namespace outline = kit::outline;
namespace sdf = kit::sdf;

// The palm's centre, measured from the first fingertip at the origin. The back of the hand, the
// wrist and so the sleeve and cuff follow it, but the fingers have coordinates of their own and
// would come apart from a palm moved alone.
constexpr Vec3 kPalm{0.3f, 0.36f, -1.12f};

MeshPtr DieMesh() {
  const MeshPtr pip = kit::Ellipsoid({0.05f, 0.018f, 0.05f}, 0.3f);
  kit::Assembly die;
  die.Add(kit::RoundedBox(Vec3(0.46f), 0.09f, 0.7f));
  // The box spans -0.23 to 0.23 until the last line lifts it, so pips centred at 0.228 stand half
  // out of its top face.
  for (const Vec2 at : kit::Outline{{0, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}}) {
    die.Add(pip, {.at = {at.x * 0.11f, 0.228f, at.y * 0.11f}, .color = kit::kCoral});
  }
  // One pass puts a pip on each of the four sides; the second adds the other end of a diagonal, so
  // the sides show a two.
  for (const float along : {-0.1f, 0.1f}) {
    die.AddAround(4, pip, {.at = {along, along, -0.228f}, .turn = {90, 0, 0}, .color = kit::kInk});
  }
  return kit::Placed(die.Build(), {.at = kUp * 0.23f, .turn = {0, 25, 0}});
}

MeshPtr MushroomMesh() {
  const MeshPtr spot = kit::Ellipsoid({0.065f, 0.02f, 0.065f}, 0.3f);
  const MeshPtr cap = kit::Lathe({{0, 0.28f}, {0.3f, 0.29f}, {0.3f, 0.42f}, {0.18f, 0.56f}, {0, 0.6f}},
                                 {.smooth = true, .detail = 0.45f});
  const MeshPtr mushroom = kit::Assembly()
                               .Add(kit::Capsule(0.15f, 0.42f, 0.5f), {.at = kUp * 0.16f, .color = kit::kCream})
                               .Add(cap, {.color = Color::Hex(0xF5484F)})
                               .Add(spot, {.at = kUp * 0.595f})
                               .AddAround(5, spot, {.at = {0, 0.5f, 0.243f}, .turn = {48, 0, 0}})
                               .Build();
  // The lean carries the cap about 0.2 along z, and the offset takes that back to keep the toy
  // centred on its place.
  return kit::Placed(mushroom, {.at = {0, 0.06f, -0.2f}, .turn = {32, 0, 0}});
}

MeshPtr DoughnutMesh() {
  kit::Assembly doughnut;
  doughnut.Add(kit::Torus(0.21f, 0.125f, 0.55f), {.at = kUp * 0.125f, .color = kit::kBeech})
      .Add(kit::Torus(0.205f, 0.11f, 0.55f), {.at = kUp * 0.165f, .color = Color::Hex(0x9C5C3C)});
  for (int i = 0; i < 10; ++i) {
    // Sprinkles alternate between radii 0.235 and 0.18, on either side of the icing's ring at
    // 0.205, and the 67 degree steps keep neighbours from lining up.
    const Vec2 at = Polar(36 * i, i % 2 ? 0.18f : 0.235f);
    doughnut.Add(kit::Capsule(0.016f, 0.09f, 0.2f),
                 {.at = {at.x, 0.275f, at.y}, .turn = {90, 67 * i, 0}, .color = kit::Rainbow(i)});
  }
  return doughnut.Build();
}

MeshPtr StarMesh() {
  // The star is 0.18 thick and raised by half of that, so its face lies at 0.18, the height given
  // to the eyes and mouth.
  return kit::Assembly()
      .Add(kit::Extrude(outline::Star(5, 0.42f, 0.23f, 0.07f), 0.18f, {.bevel = 0.07f, .lying = true, .detail = 0.7f}),
           {.at = kUp * 0.09f, .color = Color::Hex(0xFFC933)})
      .AddPair(kit::Ellipsoid({0.028f, 0.02f, 0.042f}, 0.3f), {.at = {0.08f, 0.18f, 0.03f}, .color = kit::kInk})
      .Add(kit::Tube(kit::path::Lying(outline::Arc(0.06f, 205, 335, 5), 0.18f), 0.013f, {.detail = 0.4f}),
           {.at = kBack * 0.02f, .color = kit::kInk})
      .Build();
}

/// Each facet has its own vertices and shade, so that the cut stays crisp.
MeshPtr GemMesh() {
  // Pairs of radius and height, from the point at the bottom to the middle of the flat top. Four
  // points make the three bands below.
  const kit::Outline profile{{0, 0}, {0.34f, 0.36f}, {0.2f, 0.52f}, {0, 0.52f}};
  kit::Assembly gem;
  for (int side = 0; side < 8; ++side) {
    for (int band = 0; band < 3; ++band) {
      const auto facet = [&](float u, float v) {
        const Vec2 edge = Lerp(profile.at(band), profile.at(band + 1), v);
        // Blends the two corners in a straight line; blending the angle would bulge the facet into
        // a cone.
        const Vec2 around = Lerp(Polar(45 * side), Polar(45 * side + 45), u) * edge.x;
        return Vec3(around.x, edge.y, around.y);
      };
      // The top band has one shade and reads as a single face. Below it the sides alternate: 0 and
      // 0.2 in the lowest band, 0.2 and 0.4 in the next.
      const float paler = band == 2 ? 0.6f : 0.2f * band + 0.2f * (side % 2);
      gem.Add(kit::Surface(facet, 1, 1), {.color = Color::Hex(0x1F7CF0).Lighter(paler)});
    }
  }
  return kit::Placed(gem.Build(), {.at = {0, 0.08f, -0.24f}, .turn = {40, 0, 0}});
}

}  // namespace

MeshPtr HandMesh(bool pointing) {
  // The pose is part of the key, or both poses would share whichever mesh was built first.
  return kit::Cached({"HandTradeHand", pointing}, [pointing] {
    kit::Sculpt hand;
    hand.Add(sdf::Ellipsoid(kPalm, {0.5f, 0.24f, 0.5f}))
        .Add(sdf::Capsule(kPalm, kPalm + Vec3(0, 0.12f, -0.75f), 0.25f, 0.27f), 0.15f)
        .Add(sdf::Limb({{0.02f, 0.4f, -0.85f, 0.14f}, {0, 0.33f, -0.42f, 0.125f}, {0, 0.12f, -0.04f, 0.112f}}), 0.06f)
        .Add(sdf::Limb({{0.02f, 0.3f, -1.3f, 0.18f}, {-0.3f, 0.26f, -1.08f, 0.14f}, {-0.42f, 0.2f, -0.78f, 0.12f}}),
             0.08f);
    for (const int finger : {1, 2, 3}) {
      // The first finger is shaped above. These three lie 0.225 apart beside it, get thinner, and
      // fall back by the square of their number: 0.035, 0.14, then 0.315.
      const float x = 0.225f * finger, back = -0.035f * finger * finger, radius = 0.135f - 0.008f * finger;
      const Vec4 knuckle(x * 0.94f, 0.4f, -0.85f + back / 2, radius);
      // When pointing, the tip ends below and behind the joint, which curls the finger under.
      // Otherwise it runs forward, and the factors 0.94, 1.15 and 1.32 fan the fingers out.
      const Vec4 joint =
          pointing ? Vec4(x, 0.36f, -0.58f + back / 2, radius) : Vec4(x * 1.15f, 0.35f, -0.35f + back, radius);
      const Vec4 tip = pointing ? Vec4(x, 0.13f, -0.66f + back / 2, radius)
                                : Vec4(x * 1.32f, 0.14f, 0.1f + 1.3f * back, radius * 0.9f);
      hand.Add(sdf::Limb({knuckle, joint, tip}), 0.025f);
    }
    hand.Paint(sdf::Ellipsoid({0, 0.24f, -0.02f}, {0.07f, 0.08f, 0.1f}), Color::Hex(0xFFD8DC), 0.02f);
    const Vec3 wrist = kPalm + Vec3(0, 0.12f, -0.78f);
    return kit::Assembly()
        .Add(hand.Build({.triangles = 2600}))
        .Add(kit::Cone(0.62f, 0.37f, 6, 0.1f, 0.5f), {.at = wrist + kBack * 3.05f, .turn = {90, 0, 0}, .material = 1})
        .Add(kit::Cylinder(0.4f, 0.28f, 0.11f, 0.6f), {.at = wrist, .turn = {90, 0, 0}, .material = 2})
        .Build();
  });
}

MeshPtr BoardMesh() {
  return kit::Cached("HandTradeBoard", [] {
    const kit::Outline edge = outline::RoundedRect({3.62f, 5.3f}, 0.5f);
    kit::Assembly board;
    board
        .Add(kit::Extrude(edge, kBoardTop, {.lying = true, .detail = 0.4f}),
             {.at = kUp * kBoardTop / 2, .color = kit::kCream})
        .Add(kit::Tube(kit::path::Lying(edge, 0.14f), 0.13f, {.closed = true, .detail = 0.8f}),
             {.color = kit::kViolet});
    for (const float side : {-1.f, 1.f}) {
      // A mat is centred on the board's surface, so half of its 0.05 sinks in and its top is at
      // 0.225, just under the 0.23 at which the scene puts the offers. Negative z is the player's
      // side.
      board.Add(kit::Extrude(outline::RoundedRect({3.2f, 1.56f}, 0.22f), 0.05f, {.lying = true, .detail = 0.4f}),
                {.at = {0, kBoardTop, side * kMatZ}, .color = (side < 0 ? kit::kSky : kit::kPink).Lighter(0.55f)});
    }
    return board.Build();
  });
}

MeshPtr ButtonMesh(Answer answer) {
  // In the order of Answer: End, Deal, Add.
  const Color color = std::array{kit::kCoral, Color::Hex(0x4CC78A), kit::kOrange}.at(static_cast<int>(answer));
  kit::Assembly button;
  button.Add(kit::Cylinder(0.38f, 0.2f, 0.08f, 0.7f), {.at = kUp * 0.1f, .color = color});
  const auto stroke = [&](Vec2 from, Vec2 to) {
    button.Add(kit::Tube(kit::path::Lying({from, to}, 0.2f), 0.05f, {.detail = 0.5f}));
  };
  if (answer == Answer::Deal) {
    stroke({-0.17f, 0}, {-0.05f, -0.12f});
    stroke({-0.05f, -0.12f}, {0.17f, 0.13f});
  } else {
    // End and Add share two crossed strokes: upright they make a plus, and turned by 45 degrees a
    // cross.
    const float turn = answer == Answer::End ? 45 : 0;
    for (const float degrees : {turn, turn + 90}) stroke(Polar(degrees, -0.18f), Polar(degrees, 0.18f));
  }
  return button.Build();
}

MeshPtr ToyMesh(Toy toy) {
  // A new toy needs its builder at the same position as in Toy; at() throws for a value beyond the
  // table.
  constexpr std::array kMakers{DieMesh, MushroomMesh, DoughnutMesh, StarMesh, GemMesh};
  return kit::Cached({"HandTradeToy", toy}, kMakers.at(static_cast<int>(toy)));
}

}  // namespace dawdle::hand_trade
