/*
 * Builds the storeys' meshes from simple parts and lists the skins with their prices, wall colours
 * and builder functions. A builder starts with AddShell and then repeats its details around the
 * four walls. StoreyModel caches the finished mesh by skin name and applies the wall colour
 * through a material, so storeys of one skin share geometry. All parts use one space: a storey is
 * 1 unit high with its origin at the middle of its top, y runs down to -1, and the front wall
 * faces negative z.
 */
#include "games/arcade/tower_stacking/models.h"

namespace dawdle::tower_stacking {
namespace {

using kit::Assembly;

// Material slots: they must match the order of moreMaterials in StoreyModel, where slot 0 is the
// wall's own material.
constexpr int kTrim = 1, kGlass = 2;
constexpr float kWall = 0.455f;  ///< From the middle to a wall's face.
constexpr Color kPane = Color::Hex(0x6DB9EE), kLamplight = Color::Hex(0xFFE08A);

/// A flat rectangle with chamfered edges: a fifth of the triangles of a rounded box.
MeshPtr Panel(Vec2 size, float thickness) {
  const Vec2 half = size / 2;
  // The chamfer is 0.012, or a quarter of the shorter side on narrow panels, so the front never
  // shrinks to nothing: a bar 0.035 wide keeps a front of 0.0175.
  const Vec2 inner = half - std::min(0.012f, std::min(half.x, half.y) / 2);
  // The key has to name everything that shapes the mesh, so a new parameter must join it.
  return kit::Cached({"Storey panel", size, thickness}, [=] {
    Mesh panel;
    const std::array<Vec2, 4> signs{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (const Vec2 sign : signs) {
      // Each corner adds a front vertex and then a back one, so even indices are the front face
      // and odd ones the rim at z = 0. There is no back face, so that side has to rest against
      // something.
      panel.positions.insert(panel.positions.end(), {Vec3(sign * inner, -thickness), Vec3(sign * half, 0)});
      panel.normals.insert(panel.normals.end(), {kBack, Normalized(Vec3(sign, -0.4f))});
    }
    panel.indices = {0, 2, 4, 0, 4, 6};
    for (uint32_t front = 0; front < 8; front += 2) {
      // The remainder closes the ring: from front vertex 6 the next is 0.
      const uint32_t next = (front + 2) % 8;
      panel.indices.insert(panel.indices.end(), {front, front + 1, next + 1, front, next + 1, next});
    }
    return kit::Share(std::move(panel));
  });
}

void OnEachWall(Assembly& parts, MeshPtr mesh, Vec2 at, Color color, int material = kTrim) {
  parts.AddAround(4, std::move(mesh), {.at = {at, -kWall}, .color = color, .material = material});
}

void AddShell(Assembly& parts, Color trim) {
  // The body runs from -0.02 to -0.98, while the two trims reach 0 and -1, so the shell fills the
  // unit box that MakeStorey uses as its collider.
  parts.Add(Box({2 * kWall, 0.96f, 2 * kWall}, 0.03f), {.at = {0, -0.5f, 0}})
      .Add(Box({1, 0.09f, 1}, 0.03f), {.at = {0, -0.045f, 0}, .color = trim, .material = kTrim})
      .Add(Box({0.95f, 0.06f, 0.95f}, 0.02f), {.at = {0, -0.97f, 0}, .color = trim.Darker(0.06f), .material = kTrim});
}

void AddWindow(Assembly& parts, Vec2 at, Vec2 size, Color frame, Color pane = kPane) {
  OnEachWall(parts, Panel(size + 0.07f, 0.02f), at, frame);
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const Color shade = corner.y > 0 ? pane.Lighter(0.25f) : pane;
    // The panes stand 0.006 ahead of the frame and stop short of each other, which leaves bars
    // between them. A window of 0.34 by 0.4 gets panes of 0.165 by 0.195 with gaps of 0.005.
    OnEachWall(parts, Panel(size / 2.f - 0.005f, 0.026f), at + corner * size / 4.f, shade, kGlass);
  }
}

void AddPorthole(Assembly& parts, Color rim, Color pane) {
  parts.AddAround(4, kit::Torus(0.19f, 0.04f, 0.4f),
                  {.at = {0, -0.46f, -kWall}, .turn = {90, 0, 0}, .color = rim, .material = kTrim});
  // The glass sits 0.02 off the wall, which also clears the 0.01 thick boards of BeachHut.
  parts.AddAround(4, kit::Disc(0.19f, 0.4f), {.at = {0, -0.46f, -kWall - 0.02f}, .color = pane, .material = kGlass});
}

void Cottage(Assembly& parts) {
  AddShell(parts, kit::kCream);
  AddWindow(parts, {0, -0.46f}, {0.34f, 0.4f}, kWhite);
  OnEachWall(parts, Panel({0.5f, 0.05f}, 0.04f), {0, -0.21f}, kWhite);
  for (const float side : {-0.285f, 0.285f}) {
    OnEachWall(parts, Panel({0.13f, 0.44f}, 0.025f), {side, -0.47f}, Color::Hex(0xC4BCD0), 0);
    // Thicker than the panel behind them by 0.008, so the slats show on its face.
    for (const float y : {-0.35f, -0.47f, -0.59f})
      OnEachWall(parts, Panel({0.09f, 0.05f}, 0.033f), {side, y}, kWhite, 0);
  }
}

void BeachHut(Assembly& parts) {
  AddShell(parts, kit::kSand);
  // Boards 0.115 wide at steps of 0.23 leave strips of bare wall as wide as themselves.
  for (const float x : {-0.345f, -0.115f, 0.115f, 0.345f}) {
    OnEachWall(parts, Panel({0.115f, 0.86f}, 0.01f), {x, -0.515f}, kWhite);
  }
  AddPorthole(parts, kit::kOrange, kPane);
}

void LogCabin(Assembly& parts) {
  AddShell(parts, kit::kMint);
  const MeshPtr log =
      kit::Tube({{-0.495f, 0, 0}, {0.495f, 0, 0}}, 0.085f, {.ends = kit::TubeEnds::Flat, .detail = 0.6f});
  // The step of 0.17 is twice the log's radius, so neighbouring logs just touch. Their fronts
  // reach z = -0.48.
  for (int i = 0; i < 5; ++i) {
    parts.AddAround(4, log, {.at = {0, -0.18f - i * 0.17f, -0.395f}, .color = kWhite.Darker(i % 2 * 0.08f)});
  }
  Assembly window;
  window.Add(Panel({0.42f, 0.42f}, 0.045f), {.color = kit::kCream, .material = kTrim});
  for (const float y : {-0.085f, 0.085f}) {
    window.AddPair(Panel({0.16f, 0.16f}, 0.05f), {.at = {0.085f, y, 0}, .color = kLamplight, .material = kGlass});
  }
  // The window's front lies at -0.495, just ahead of the logs; nearer the middle they would cover
  // it.
  parts.AddAround(4, window.Build(), {.at = {0, -0.48f, -0.45f}});
}

void StoneKeep(Assembly& parts) {
  AddShell(parts, Color::Hex(0xE4E2EE));
  for (const float x : {-0.34f, 0.f, 0.34f}) OnEachWall(parts, Panel({0.18f, 0.14f}, 0.04f), {x, -0.14f}, kWhite, 0);
  for (const Vec2 at :
       {Vec2(-0.31f, -0.34f), Vec2(0.3f, -0.42f), Vec2(-0.33f, -0.62f), Vec2(0.32f, -0.74f), Vec2(-0.26f, -0.84f)}) {
    OnEachWall(parts, Panel({0.19f, 0.1f}, 0.018f), at, kWhite.Darker(0.14f), 0);
  }
  kit::Outline arch = kit::outline::Arc(0.17f, 0, 180);
  // The arc ends at the left, so the lower left corner comes first and the outline does not cross
  // itself.
  arch.insert(arch.end(), {{-0.17f, -0.28f}, {0.17f, -0.28f}});
  const MeshPtr opening = kit::Extrude(arch, 0.04f, {.bevel = 0, .detail = 0.3f});
  OnEachWall(parts, opening, {0, -0.43f}, kit::kCream);
  // Narrower and lower than the cream arch but deeper, so it shows in front with a cream border
  // left around it.
  OnEachWall(parts, kit::Placed(opening, {.scale = {0.7f, 0.82f, 1.3f}}), {0, -0.44f}, kit::kInk.Lighter(0.2f));
}

void GlassOffice(Assembly& parts) {
  AddShell(parts, kWhite);
  for (int column = -1; column <= 1; ++column) {
    for (int row = 0; row < 2; ++row) {
      // The added 2 keeps the factor from going negative: the unlit panes are lightened by 0.2 to
      // 0.44.
      const Color pane = column == 1 && row == 0 ? kLamplight : kPane.Lighter(0.2f + 0.12f * (column - row + 2));
      OnEachWall(parts, Panel({0.24f, 0.33f}, 0.015f), {column * 0.275f, -0.32f - row * 0.38f}, pane, kGlass);
    }
  }
}

void CandyHouse(Assembly& parts) {
  AddShell(parts, Color::Hex(0xFFE3F0));
  for (int i = -2; i <= 2; ++i) {
    // For odd negative i the remainder is -1, which still counts as true, so drips alternate
    // evenly on both sides of the middle.
    const MeshPtr drip = kit::Ellipsoid({0.095f, i % 2 ? 0.09f : 0.14f, 0.04f}, 0.2f);
    OnEachWall(parts, drip, {i * 0.18f, i % 2 ? -0.1f : -0.145f}, Color::Hex(0xFFE3F0));
  }
  AddPorthole(parts, kit::kPink, kLamplight);
  for (const Vec2 at : {Vec2(-0.34f, -0.48f), Vec2(0.34f, -0.55f), Vec2(-0.32f, -0.78f), Vec2(0.33f, -0.8f)}) {
    // The cast drops the fraction: heights of -0.48 and -0.55 give -10 and -11. The indices are
    // negative, so Rainbow has to accept such numbers.
    const Color sweet = kit::Rainbow(static_cast<int>(at.y * 21));
    OnEachWall(parts, kit::Ellipsoid({0.055f, 0.055f, 0.04f}, 0.2f), at, sweet, kGlass);
  }
}

MeshPtr FlowerBox() {
  Assembly parts;
  // The box spans z from -0.45 to -0.57, so its back is sunk slightly into the wall face at -0.455
  // and no gap shows.
  parts.Add(Box({0.48f, 0.11f, 0.12f}, 0.025f), {.at = {0, -0.78f, -0.51f}, .color = kit::kWalnut.Lighter(0.2f)});
  for (int i = 0; i < 4; ++i) {
    const Vec3 at(-0.165f + i * 0.11f, -0.71f, -0.52f);
    parts.Add(kit::Sphere(0.06f, 0.2f), {.at = at, .color = Color::Hex(0x52BE80)});
    parts.Add(kit::Sphere(0.033f, 0.2f),
              {.at = at + Vec3(0, 0.04f, -0.04f), .color = i % 2 ? kit::kYellow : kit::kPink});
  }
  return parts.Build();
}

MeshPtr Awning() {
  Assembly parts;
  for (int i = -2; i <= 2; ++i) {
    parts.Add(
        Box({0.112f, 0.2f, 0.03f}, 0.014f),
        {.at = {i * 0.11f, -0.24f, -0.53f}, .turn = {42, 0, 0}, .color = i % 2 ? kWhite : kit::kAccent.Lighter(0.2f)});
  }
  return parts.Build();
}

MeshPtr Balcony() {
  Assembly parts;
  parts.Add(Box({0.66f, 0.05f, 0.16f}, 0.02f), {.at = {0, -0.88f, -0.52f}})
      .Add(Box({0.66f, 0.035f, 0.04f}, 0.015f), {.at = {0, -0.68f, -0.58f}});
  // The bars run from -0.685 to -0.875, so their ends are buried in the rail and the floor.
  for (int i = -3; i <= 3; ++i) parts.Add(Panel({0.035f, 0.19f}, 0.02f), {.at = {i * 0.098f, -0.78f, -0.57f}});
  return parts.Build();
}

}  // namespace

const std::vector<Skin>& Skins() {
  using namespace kit;
  // The chosen skin is stored as a place in this list, so reordering it changes what a stored
  // choice means. Names must differ too, as they key the mesh cache and the purchases. A price of
  // 0 makes a skin free.
  static const std::vector<Skin> skins{
      {"Sunny Cottage", 0, {kCoral, kOrange, kYellow, kMint, kViolet, kPink}, Cottage},
      {"Beach Hut", 20, {kCoral, kSky, kTeal, kYellow}, BeachHut},
      {"Log Cabin", 40, {Color::Hex(0xD39A62), Color::Hex(0xBE8150), kBeech}, LogCabin},
      {"Stone Keep", 60, {Color::Hex(0xB4B5CE), Color::Hex(0xC5BCD8), Color::Hex(0xCFC3B6)}, StoneKeep},
      {"Glass Office", 90, {Color::Hex(0x4C6FC9), Color::Hex(0x3A97B5), kAccent}, GlassOffice},
      {"Candy House", 120, {Color::Hex(0xD28E56), Color::Hex(0xA86A48), Color::Hex(0xE5AE6E)}, CandyHouse},
  };
  return skins;
}

Ref<Object> StoreyModel(Parent parent, const Skin& skin, Color wall) {
  const MeshPtr mesh = kit::Cached(fmt::format("Storey {}", skin.name), [&] {
    Assembly parts;
    skin.build(parts);
    return parts.Build();
  });
  const Ref<Object> storey = kit::Solid(parent, "Storey", mesh, kit::Silicone(wall));
  storey->Get<MeshRenderer>()->moreMaterials = {kit::Silicone(), kit::Plastic().WithEmission(kWhite.WithAlpha(0.06f))};
  return storey;
}

std::vector<Template> Decorations() {
  std::vector<Template> decorations;
  for (const MeshPtr& mesh : {FlowerBox(), Awning(), Balcony()}) {
    // The lambda holds the mesh by value, so the copies of a decoration share one mesh that
    // outlives this function.
    decorations.push_back([mesh](Parent parent) { return kit::Solid(parent, "Decoration", mesh, kit::Silicone()); });
  }
  return decorations;
}

}  // namespace dawdle::tower_stacking
