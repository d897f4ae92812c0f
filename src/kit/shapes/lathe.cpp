/*
 * Turns a flat profile of (radius, y) points about the y axis into a mesh, for a full turn or part
 * of one, with optional flutes. `Finished` drops repeated points, orients the profile and rounds
 * it, `detail::Rim` gives it normals, and `BuildLathe` lays one row of vertices for each rim
 * entry. The orientation must be settled before `Rim` runs, since its normals lie to the right of
 * the profile.
 */
#include <stdexcept>

#include "kit/shapes/cache.h"
#include "kit/shapes/mesh_tools.h"
#include "kit/shapes/sweeps.h"

namespace dawdle::kit {
namespace {

/// The profile as it will be turned: rounded, and running so that the outside is on its right.
Outline Finished(Outline profile, const LatheOptions& options) {
  profile = detail::Distinct(profile, options.closed);
  if (profile.size() < 2) throw std::invalid_argument("A lathe's profile needs two points");
  Outline section = profile;
  // An open profile is closed along the axis to give it an area: (1, 0), (1, 2) becomes a box of
  // area +2, so it is not reversed and its outside stays on the right.
  if (!options.closed) section.insert(section.end(), {{0, profile.back().y}, {0, profile.front().y}});
  if (outline::Area(section) < 0) std::ranges::reverse(profile);

  if (options.smooth) return outline::Spline(profile, options.closed, detail::Segments(4, options.detail, 2));
  Bounds box;
  for (const Vec2 point : profile) box.Include({point, 0});
  const float round = options.round < 0 ? 0.1f * std::min(box.size().x, box.size().y) : options.round;
  return outline::Rounded(profile, round, options.closed, 90.f / detail::Segments(3, options.detail, 2));
}

MeshPtr BuildLathe(const Outline& profile, const LatheOptions& options) {
  std::vector<detail::RimPoint> rim = detail::Rim(Finished(profile, options), options.closed);
  for (detail::RimPoint& each : rim) {
    if (each.point.x > 1e-5f) continue;
    // On the axis: one point, and one normal unless it is meant as a spike.
    each.point.x = 0;
    if (std::abs(each.normal.y) > 0.8f) each.normal = {0, std::copysign(1.f, each.normal.y)};
  }
  const float share = options.degrees / 360;
  // Even, so that in a full turn both crests and grooves fall on columns: 12 flutes at detail 1
  // get 6 columns each, 72 in all.
  const int perFlute = 2 * detail::Segments(options.flutes > 20 ? 2 : 3, options.detail, 2);
  const int columns = options.flutes > 0 ? detail::Segments(options.flutes * perFlute, share, 3)
                                         : detail::Segments(40 * share, options.detail, 6);
  Mesh mesh;
  for (const auto& [point, normal, mitre, along] : rim) {
    const bool fluted = options.flutes > 0 && point.y >= options.fluteFrom && point.y <= options.fluteTo;
    const float depth = fluted ? options.fluteDepth : 0;
    for (int column = 0; column <= columns; ++column) {
      const float u = static_cast<float>(column) / columns;
      // The last column of a full turn takes the first one's angle, so that the seam's positions
      // match exactly, while `u` still reaches 1.
      const float angle = Radians(options.degrees) * (share == 1 && column == columns ? -0.5f : u - 0.5f);
      const Vec3 out(std::sin(angle), 0, -std::cos(angle)), onwards(-out.z, 0, out.x);
      // Round ridges that meet in narrow grooves, whose floor faces straight out.
      const float phase = angle * options.flutes / 2, ridge = std::abs(std::cos(phase));
      // How fast the radius changes with the angle, which tilts the normal. The tangent blows up
      // at a groove's floor, hence the zero there.
      const float slope = ridge < 0.01f ? 0 : -depth * std::tan(phase) * ridge * options.flutes / 2;
      detail::AddVertex(mesh, out * (point.x * (1 - depth * (1 - ridge))) + kUp * point.y,
                        glm::normalize((out - onwards * slope) * normal.x + kUp * normal.y), {u, along});
    }
  }
  detail::JoinGrid(mesh, columns, rim.size() - 1);
  return Share(std::move(mesh));
}

}  // namespace

MeshPtr Lathe(const Outline& profile, const LatheOptions& options) {
  // Unpacked by name, so that a field added to `LatheOptions` stops this from compiling until the
  // key is looked at too.
  const auto& [round, smooth, closed, flutes, depth, from, to, degrees, detail] = options;
  return Cached({"kit::Lathe", profile, round, smooth, closed, flutes, depth, from, to, degrees, detail},
                [&] { return BuildLathe(profile, options); });
}

}  // namespace dawdle::kit
