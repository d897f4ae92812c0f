#include "toys/fidget/spinners/spinner_model.h"

namespace dawdle::spinners {
namespace {

constexpr float kThickness = 0.3f;
constexpr float kBearing = 0.36f;  ///< Outer radius of each bearing.

struct Look {
  const char* name;
  int lobes;
  float reach;  ///< From the middle to a lobe's bearing.
  float lobe;   ///< Radius of a lobe.
  float waist;  ///< Radius of the arms between them, 0 for a ring that joins them all.
  Color color;
};

constexpr std::array kLooks = {
    Look{"Trefoil", 3, 1.05f, 0.56f, 0.3f, kit::kSky},
    Look{"Cross", 4, 1.02f, 0.5f, 0.26f, kit::kCoral},
    Look{"Wheel", 6, 1.12f, 0.44f, 0, kit::kMint},
    Look{"Bar", 2, 1.12f, 0.6f, 0.36f, kit::kViolet},
};

/// The body's outline, as a distance: lobes and a hub blended into one.
float BodyDistance(const Look& look, Vec2 p) {
  float d = Length(p) - 0.62f;
  for (int i = 0; i < look.lobes; ++i) {
    const Vec2 centre = Polar(90 + 360.f * i / look.lobes, look.reach);
    d = kit::SmoothMin(d, Distance(p, centre) - look.lobe, 0.45f);
    if (look.waist > 0) {
      // A bar from the hub to the lobe keeps the arm from pinching.
      const Vec2 along = Normalized(centre);
      const float t = Clamp(glm::dot(p, along), 0, look.reach);
      d = kit::SmoothMin(d, Distance(p, along * t) - look.waist, 0.3f);
    }
  }
  // The ring runs round the lobes' outer edges, so that the wheel's rim is a clean circle rather than a scallop.
  if (look.waist == 0) d = std::min(d, Length(p) - look.reach - look.lobe * 1.02f);
  return d;
}

MeshPtr Bearing(float detail) {
  return kit::Assembly()
      .Add(kit::Washer(kBearing, kBearing * 0.62f, kThickness + 0.08f, 0.05f, 0.8f * detail),
           {.turn = {90, 0, 0}, .material = 1})
      .Add(kit::Washer(kBearing * 0.64f, kBearing * 0.4f, kThickness + 0.02f, 0.02f, 0.6f * detail),
           {.turn = {90, 0, 0}, .color = kit::kInk.Lighter(0.15f)})
      .Add(kit::Cylinder(kBearing * 0.42f, kThickness - 0.06f, 0.02f, 0.5f * detail),
           {.turn = {90, 0, 0}, .color = kit::kInk.Lighter(0.35f), .material = 1})
      .Build();
}

MeshPtr SpinnerMesh(const Look& look, float detail) {
  const Rect area{Vec2(-2.2f), Vec2(2.2f)};
  const kit::Outline outline =
      kit::outline::Trace([&](Vec2 p) { return BodyDistance(look, p); }, area, static_cast<int>(110 * detail)).at(0);
  std::vector<kit::Outline> holes{kit::outline::Circle(kBearing - 0.02f, static_cast<int>(32 * detail))};
  for (int i = 0; i < look.lobes; ++i)
    holes.push_back(kit::outline::Moved(holes[0], Polar(90 + 360.f * i / look.lobes, look.reach)));
  if (look.waist == 0) {
    // A wheel is lightened by a small window between each pair of bearings.
    const kit::Outline window = kit::outline::Circle(0.17f, static_cast<int>(20 * detail));
    for (int i = 0; i < look.lobes; ++i)
      holes.push_back(kit::outline::Moved(window, Polar(90 + 360.f * (i + 0.5f) / look.lobes, look.reach + 0.08f)));
  }
  kit::Assembly spinner;
  spinner.Add(kit::Extrude(outline, kThickness, {.bevel = 0.12f, .holes = holes, .detail = 1.2f * detail}),
              {.color = look.color});
  for (int i = 0; i < look.lobes; ++i)
    spinner.Add(Bearing(detail), {.at = Vec3(Polar(90 + 360.f * i / look.lobes, look.reach), 0)});
  // The hub: a bearing under a domed cap that the fingers hold.
  spinner.Add(Bearing(detail))
      .Add(kit::Lathe({{0, -0.1f}, {0.44f, -0.1f}, {0.44f, 0.06f}, {0.3f, 0.14f}, {0, 0.16f}}, {.round = 0.05f}),
           {.at = {0, 0, -kThickness / 2 - 0.02f}, .turn = {-90, 0, 0}, .material = 2});
  return spinner.Baked({.extraTriangles = 0.25f});
}

}  // namespace

std::vector<MeshPtr> SpinnerLooks(float detail) {
  std::vector<MeshPtr> looks;
  for (const Look& look : kLooks) {
    looks.push_back(
        kit::Cached(fmt::format("Fidget spinner {} {}", look.name, detail), [&] { return SpinnerMesh(look, detail); }));
  }
  return looks;
}

std::vector<Material> SpinnerMetals() { return {kit::Metal(), kit::Metal(kit::kGold)}; }

}  // namespace dawdle::spinners
