// Occlusion from depth maps: the mesh is drawn from all round, and a point is as open as the share of views that see
// it.
#include "kit/shapes/assembly.h"
#include "kit/shapes/cache.h"
#include "kit/shapes/mesh_tools.h"

namespace dawdle::kit {
namespace {

/// The nearest and furthest surface along one axis, which serves the views from both of its ends.
class DepthMap {
 public:
  static constexpr int kSize = 112;

  void Draw(const Mesh& mesh, Vec3 axis, Vec3 center, float texel) {
    _axis = axis, _center = center;
    // An axis close to `kUp` needs another helper, since the cross product would all but vanish.
    const Vec3 right = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    _toTexels = glm::transpose(glm::mat3(right, glm::cross(axis, right), axis)) / texel;
    // Each texel holds the lowest and highest depth. An untouched one keeps infinities that pass
    // the test in `Visibility` from either side, so empty space counts as open.
    _ranges.assign(kSize * kSize, {kInfinity, -kInfinity});
    std::vector<Vec3> points;
    points.reserve(mesh.positions.size());
    for (const Vec3& position : mesh.positions) points.push_back(Project(position));
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      Fill(points[mesh.indices[i]], points[mesh.indices[i + 1]], points[mesh.indices[i + 2]]);
    }
  }

  /// From 0 to 1, looking along the axis (`way` 1) or against it (-1).
  float Visibility(Vec3 position, float way) const {
    const Vec3 point = Project(position);
    const int x = std::clamp<int>(point.x, 0, kSize - 2), y = std::clamp<int>(point.y, 0, kSize - 2);
    // Depths are in texels, and 0.3 of one is allowed for error. For a point at depth 10 and a
    // range of 4 to 10.2, the view along the axis is clear, but 6 texels against it there is
    // something in the way.
    auto clear = [&](int column, int row) {
      const Vec2 range = _ranges[row * kSize + column];
      return (way > 0 ? range.y - point.z : point.z - range.x) < 0.3f ? 1.f : 0.f;
    };
    // Blends the four answers, not the depths, so that shadows get soft edges and a depth between
    // two surfaces is not made up.
    return Lerp(Lerp(clear(x, y), clear(x + 1, y), point.x - x),
                Lerp(clear(x, y + 1), clear(x + 1, y + 1), point.x - x), point.y - y);
  }

  Vec3 axis() const { return _axis; }

 private:
  Vec3 Project(Vec3 position) const { return _toTexels * (position - _center) + Vec3(kSize / 2, kSize / 2, 0); }

  void Fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c)), ab = b - a, ac = c - a;
    const float area = detail::Cross(ab, ac);
    // A triangle seen edge-on covers nothing and would divide by almost zero. The sign of `area`
    // cancels out below, so triangles facing either way are drawn.
    if (std::abs(area) < 1e-6f) return;
    const int right = std::min<int>(high.x, kSize - 1), top = std::min<int>(high.y, kSize - 1);
    for (int y = std::max<int>(low.y + 1, 0); y <= top; ++y) {
      for (int x = std::max<int>(low.x + 1, 0); x <= right; ++x) {
        const Vec2 offset(x - a.x, y - a.y);
        const float u = detail::Cross(offset, ac) / area, v = detail::Cross(ab, offset) / area;
        if (u < 0 || v < 0 || u + v > 1) continue;
        const float depth = a.z + ab.z * u + ac.z * v;
        Vec2& range = _ranges[y * kSize + x];
        range = {std::min(range.x, depth), std::max(range.y, depth)};
      }
    }
  }

  Vec3 _axis, _center;
  glm::mat3 _toTexels;
  std::vector<Vec2> _ranges;
};

class Surroundings {
 public:
  Surroundings(const Mesh& mesh, const OcclusionOptions& options) : _options(options), _maps(32) {
    const Vec3 center = mesh.bounds().center();
    for (const Vec3& position : mesh.positions) _size = std::max(_size, 2 * Distance(position, center));
    // `_size` is the diameter of a sphere around the whole mesh, so it fits from every direction,
    // with about 4 texels to spare on each side.
    _texel = _size / (DepthMap::kSize - 8);
    detail::ForEach(_maps.size(), [&](size_t i) {
      // A golden-angle spiral spreads the axes evenly.
      const float y = (i + 0.5f) / _maps.size();
      const Vec2 around = Polar(137.508f * i, std::sqrt(1 - y * y));
      _maps[i].Draw(mesh, {around.x, y, around.y}, center, _texel);
    });
  }

  float Openness(Vec3 position, Vec3 normal) const {
    constexpr float kDarkest = 0.2f;  // Some light always bounces in.
    // Lifted off the surface by more than a texel, or the coarse map would let a surface shade
    // itself.
    const Vec3 lifted = position + normal * (1.3f * _texel);
    float seen = 0, total = 0;
    for (const DepthMap& map : _maps) {
      // Turns each axis to the side that the normal faces, and weights it by the cosine, so
      // grazing views count for little.
      const float cosine = glm::dot(normal, map.axis()), way = cosine < 0 ? -1 : 1;
      seen += std::abs(cosine) * map.Visibility(lifted, way) * AboveFloor(position, map.axis() * way);
      total += std::abs(cosine);
    }
    // With half of the light seen and a strength of 1, this gives 0.6.
    return Lerp(1.f, kDarkest, (1 - seen / total) * _options.strength);
  }

  float size() const { return _size; }

 private:
  /// The floor is bright, so it shades only what is close to it.
  float AboveFloor(Vec3 position, Vec3 direction) const {
    if (!_options.floor || direction.y >= 0) return 1;
    // The way to the floor along the view, as a share of a quarter of the mesh's size: starting on
    // the floor gives 0.3, and a full quarter away gives 1.
    return Lerp(0.3f, 1.f, (position.y - *_options.floor) / -direction.y / (0.25f * _size));
  }

  OcclusionOptions _options;
  std::vector<DepthMap> _maps;
  float _size = 1e-6f, _texel = 0;
};

MeshPtr Bake(Mesh mesh, const OcclusionOptions& options) {
  if (mesh.normals.empty()) mesh.RecalculateNormals();
  // Drawn once: later splits add vertices on the existing surface and leave its shape, and so the
  // maps, as they were.
  const Surroundings surroundings(mesh, options);
  auto shadeFrom = [&](size_t first) {
    mesh.occlusion.resize(mesh.positions.size());
    detail::ForEach(mesh.positions.size() - first, [&](size_t i) {
      mesh.occlusion[first + i] = surroundings.Openness(mesh.positions[first + i], mesh.normals[first + i]);
    });
  };
  // A long edge may pass a shadow that neither its ends nor its middle show, so length alone counts for something.
  auto missedShading = [&](uint32_t a, uint32_t b) {
    const float length = Distance(mesh.positions[a], mesh.positions[b]) / surroundings.size();
    if (length < 0.025f) return 0.f;
    const float middle = surroundings.Openness((mesh.positions[a] + mesh.positions[b]) / 2,
                                               detail::Direction(mesh.normals[a] + mesh.normals[b]));
    // Where the middle matches its ends, an edge is split only if it is longer than 0.2 of the
    // size. At length 0.3 and an error of 0.1 the need is 0.036.
    return length * (std::abs(middle - (mesh.occlusion[a] + mesh.occlusion[b]) / 2) + 0.2f * length - 0.04f);
  };
  shadeFrom(0);
  if (options.extraTriangles > 0) {
    const int most = mesh.triangleCount() + std::max<int>(600, mesh.triangleCount() * options.extraTriangles);
    for (int roundsLeft = 5; roundsLeft > 0; --roundsLeft) {
      // Each round gets an equal share of what is left, so triangles that one round does not use
      // pass to the next, which also sees the shading of the new vertices.
      shadeFrom(detail::SplitNeediest(mesh, (most - mesh.triangleCount()) / roundsLeft, missedShading));
    }
  }
  return Share(std::move(mesh));
}

}  // namespace

MeshPtr Occluded(const MeshPtr& mesh, const OcclusionOptions& options) {
  // A missing floor enters the key as minus infinity, which keeps it apart from a floor at any
  // finite height.
  return Cached({"kit::Occluded", mesh, options.strength, options.floor.value_or(-kInfinity), options.extraTriangles},
                [&] { return Bake(*mesh, options); });
}

}  // namespace dawdle::kit
