/*
 * Turns paths into flat meshes that face a camera. For each camera, `Collect` asks the subclass
 * for its path in the world, and calls `Build` only if a hash of the path, the look and the view
 * differs from the last one. `Build` turns the points into stations, which `AddBand` connects with
 * quads, fans at sharp joints and round caps. Lines take their points from a public field, whereas
 * trails gather and age theirs in `OnLateUpdate`, so a trail's path depends on that having run.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/hasher.h"

namespace dawdle {
namespace {

/// A mitre on a sharper turn than this (as a cosine) would make a spike, so the joint is rounded instead.
constexpr float kSharpestMitre = 0.7f;
// The widest slice of a fan, in radians: a half-disc cap gets 8 slices.
constexpr float kArcStep = kPi / 8;

/// One point of a ribbon.
struct Station {
  Vec3 position;
  Vec3 toEye;
  // `u` is first the distance from the start in world units; `Build` turns it into a texture
  // coordinate once the total length is known.
  float halfWidth, u;
  Color color;

  Vec3 SideOf(Vec3 direction) const { return Normalized(glm::cross(direction, toEye)); }
};

// `offset` is in half widths, so a length of 1 reaches the band's edge.
uint32_t AddVertex(Mesh& mesh, const Station& at, Vec3 offset, float v) {
  mesh.positions.push_back(at.position + offset * at.halfWidth);
  mesh.normals.push_back(at.toEye);
  mesh.uvs.emplace_back(at.u, v);
  mesh.colors.push_back(at.color);
  return static_cast<uint32_t>(mesh.positions.size() - 1);
}

/// A slice of a disc that starts along `from` and turns toward `toward`, which is at right angles to it.
void AddFan(Mesh& mesh, const Station& at, Vec3 from, Vec3 toward, float radians) {
  const uint32_t centre = AddVertex(mesh, at, Vec3(0), 0.5f);
  const int steps = std::max(1, static_cast<int>(std::ceil(radians / kArcStep)));
  for (int i = 0; i <= steps; ++i) {
    const float angle = radians * i / steps;
    const uint32_t rim = AddVertex(mesh, at, from * std::cos(angle) + toward * std::sin(angle), 0);
    if (i > 0) mesh.indices.insert(mesh.indices.end(), {centre, rim - 1, rim});
  }
}

/// Adds a vertex on each edge and returns the first.
uint32_t AddRung(Mesh& mesh, const Station& at, Vec3 side) {
  AddVertex(mesh, at, -side, 0);
  return AddVertex(mesh, at, side, 1) - 1;
}

// Relies on the two vertices of a rung having consecutive indices, as `AddRung` makes them.
void Join(Mesh& mesh, uint32_t from, uint32_t to) {
  mesh.indices.insert(mesh.indices.end(), {from, from + 1, to + 1, from, to + 1, to});
}

// Needs at least two stations. A closed path repeats its first point at the end, so both end
// stations look across the seam for their neighbouring segment.
void AddBand(Mesh& mesh, const std::vector<Station>& stations, bool closed, bool roundEnds) {
  const size_t last = stations.size() - 1;
  auto sideOf = [&](const Station& at, size_t segment) {
    return at.SideOf(Normalized(stations[segment + 1].position - stations[segment].position));
  };
  uint32_t previous = 0;
  for (size_t i = 0; i <= last; ++i) {
    const Station& at = stations[i];
    const Vec3 before = sideOf(at, i > 0 ? i - 1 : closed ? last - 1 : 0);
    const Vec3 after = sideOf(at, i < last ? i : closed ? 0 : last - 1);
    const float turn = glm::dot(before, after);
    const bool mitred = turn > kSharpestMitre;
    // Dividing by 1 + `turn` lengthens the mitre so that the band keeps its width. For a cosine of
    // 0.8 the offset is about 1.054 half widths.
    const uint32_t rung = AddRung(mesh, at, mitred ? (before + after) / (1 + turn) : before);
    if (i > 0) Join(mesh, previous, rung);
    // A sharp joint gets a second rung, square to the next segment, so the two quads meet only at
    // the centre and leave a wedge open on the outside.
    previous = mitred ? rung : AddRung(mesh, at, after);

    // Points along the segment just finished, as the camera sees it.
    const Vec3 onward = glm::cross(at.toEye, before);
    if (!mitred && i > 0) {
      // If the next side leans onward, the gap is on the `before` edge, otherwise on the opposite
      // one. The clamp keeps rounding from giving `acos` a value below -1.
      AddFan(mesh, at, glm::dot(after, onward) > 0 ? before : -before, onward, std::acos(Clamp(turn, -1, 1)));
    }
    if (roundEnds && !closed && (i == 0 || i == last)) AddFan(mesh, at, before, i == 0 ? -onward : onward, kPi);
  }
}

}  // namespace

Bounds Ribbon::bounds() const {
  Bounds box;
  for (const Vec3& point : path().points) box.Include(point);
  // Half the width plus room for mitres: at the cosine limit of 0.7 a mitre reaches about 1.085
  // half widths, or 0.542 of the width.
  const Vec3 margin(0.55f * std::max(startWidth, endWidth));
  return box.empty() ? box : Bounds{box.min - margin, box.max + margin};
}

MeshPtr Ribbon::Build(const Path& path, const Camera& camera) const {
  std::vector<Station> stations;
  auto add = [&](Vec3 point) {
    const float step = stations.empty() ? 0 : Distance(point, stations.back().position);
    // A segment of no length has no direction to take a side from, so repeated points are dropped.
    if (!stations.empty() && step < 1e-4f) return;
    const Vec3 toEye =
        camera.orthographic ? -camera.object()->forward() : Normalized(camera.object()->position() - point);
    stations.push_back({.position = point, .toEye = toEye, .u = stations.empty() ? 0 : stations.back().u + step});
  };
  std::ranges::for_each(path.points, add);
  if (stations.empty()) return nullptr;
  if (path.closed) add(path.points[0]);

  const float length = std::max(stations.back().u, 1e-6f);
  for (Station& station : stations) {
    // Width and colour need `u` as a distance, so they come before it is rescaled. At 1 of 4
    // units, widths 0.2 to 0 give 0.15, hence a half width of 0.075.
    station.halfWidth = Lerp(startWidth, endWidth, station.u / length) / 2;
    station.color = Lerp(startColor, endColor, station.u / length);
    station.u /= textureLength > 0 ? textureLength : length;
  }
  auto mesh = std::make_shared<Mesh>();
  if (stations.size() > 1) {
    AddBand(*mesh, stations, path.closed, roundEnds);
  } else if (roundEnds && path.points.size() > 1) {
    AddFan(*mesh, stations[0], camera.object()->right(), camera.object()->up(), kTau);
  }
  return mesh;
}

void Ribbon::Collect(const Camera& camera, std::vector<DrawItem>& items) {
  const Path now = path();
  Hasher hash;
  hash.AddBytes(now.points.data(), now.points.size() * sizeof(Vec3));
  // Everything that `Build` reads from the ribbon must be hashed, or a change to it would leave
  // the old mesh in use. The material is passed by pointer and needs no rebuild.
  hash.Add(now.closed, startWidth, endWidth, startColor, endColor, roundEnds, textureLength);
  hash.Add(camera.orthographic ? camera.object()->forward() : camera.object()->position());
  Built& built = _byCameraDepth[camera.depth];
  if (built.from != hash.value()) built = {hash.value(), Build(now, camera)};
  items.push_back({.mesh = built.mesh, .material = &material});
}

Ribbon::Path LineRenderer::path() const {
  Path path{points, loop};
  if (!worldSpace) {
    for (Vec3& point : path.points) point = object()->ToWorld(point);
  }
  return path;
}

TrailRenderer::TrailRenderer(float width, Color color, float seconds) : time(seconds) {
  startWidth = width, endWidth = 0;
  startColor = color, endColor = color.WithAlpha(0);
}

void TrailRenderer::OnLateUpdate() {
  for (Point& point : _points) point.age += Time::Delta();
  while (!_points.empty() && _points.back().age > time) _points.pop_back();
  // Points age and expire even while `emitting` is false, so a stopped trail shrinks away from its
  // old end.
  const Vec3 here = object()->position();
  if (emitting && (_points.empty() || Distance(here, _points[0].position) > minDistance)) _points.push_front({here});
}

Ribbon::Path TrailRenderer::path() const {
  Path path;
  if (_points.empty()) return path;
  const Vec3 here = object()->position();
  // Ties the start to the object between dropped points. This waits for a second stored point.
  if (emitting && _points.size() > 1 && here != _points[0].position) path.points.push_back(here);
  for (const Point& point : _points) path.points.push_back(point.position);
  return path;
}

}  // namespace dawdle
