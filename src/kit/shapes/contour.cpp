// Surface nets: a vertex in each cell that the surface passes through, and a quad across each edge that it crosses.
#include "kit/shapes/contour.h"

#include <meshoptimizer.h>

#include "kit/shapes/mesh_tools.h"

namespace dawdle::kit::detail {
namespace {

using Index3 = glm::ivec3;

/// In cells. Normals measured over less would show creases that the triangles are too coarse to follow.
constexpr float kNormalSpan = 0.5f;

/// A field's values at the corners of cubic cells. They are exact only near the surface.
class Samples {
 public:
  Samples(const Field::Function& distance, const Bounds& bounds, float cell) : _cell(cell) {
    const Index3 blocks = Index3(bounds.size() / cell + 4.f) / kBlock + 1;
    _count = blocks * kBlock;
    _origin = bounds.center() - Vec3(_count - 1) * (cell / 2);
    _values.resize(_count.x * _count.y * _count.z);
    ForEach(blocks.y * blocks.z, [&](size_t row) {
      for (int x = 0; x < blocks.x; ++x) SampleBlock(distance, Index3(x, row % blocks.y, row / blocks.y) * kBlock);
    });
  }

  /// About how many triangles `Net` would give; it notices even what is thinner than a cell.
  float ExpectedTriangles() const {
    return 3.f * std::ranges::count_if(_values, [&](float value) { return std::abs(value) < _cell / 2; });
  }

  Mesh Net() const {
    Mesh mesh;
    const int strides[] = {1, _count.x, _count.x * _count.y};
    std::vector<uint32_t> vertexOf(_values.size());
    for (Index3 at(0); at.z < _count.z - 1; ++at.z) {
      for (at.y = 0; at.y < _count.y - 1; ++at.y) {
        for (at.x = 0; at.x < _count.x - 1; ++at.x) {
          const int i = IndexOf(at);
          if (!AddVertex(mesh, at)) continue;
          vertexOf[i] = mesh.positions.size() - 1;
          for (int axis = 0; axis < 3; ++axis) {
            if ((_values[i] < 0) == (_values[i + strides[axis]] < 0)) continue;
            int u = strides[(axis + 1) % 3], v = strides[(axis + 2) % 3];
            if (_values[i] >= 0) std::swap(u, v);
            AddQuad(mesh, vertexOf[i], vertexOf[i - u], vertexOf[i - u - v], vertexOf[i - v]);
          }
        }
      }
    }
    return mesh;
  }

 private:
  static constexpr int kBlock = 4;
  static constexpr float kFar =
      4.5f;  ///< Cells. Enough for a block and its neighbours, if the field overstates a little.

  int IndexOf(Index3 at) const { return (at.z * _count.y + at.y) * _count.x + at.x; }

  void SampleBlock(const Field::Function& distance, Index3 first) {
    const float middle = distance(_origin + (Vec3(first) + (kBlock - 1) / 2.f) * _cell);
    const bool far = std::abs(middle) > kFar * _cell;
    for (int i = 0; i < kBlock * kBlock * kBlock; ++i) {
      const Index3 at = first + Index3(i % kBlock, i / kBlock % kBlock, i / (kBlock * kBlock));
      float value = far ? middle : distance(_origin + Vec3(at) * _cell);
      // The outermost samples are always outside, which closes a solid that outgrows its bounds.
      if (glm::any(glm::equal(at, Index3(0))) || glm::any(glm::equal(at, _count - 1))) value = std::max(value, _cell);
      _values[IndexOf(at)] = value;
    }
  }

  /// Adds the mean of the points where the surface crosses the cell's edges, if it does.
  bool AddVertex(Mesh& mesh, Index3 cell) const {
    auto corner = [](int i) { return Index3(i & 1, i >> 1 & 1, i >> 2); };
    const float *near = &_values[IndexOf(cell)], *far = near + _count.x * _count.y;
    const int up = _count.x;
    const float values[] = {near[0], near[1], near[up], near[up + 1], far[0], far[1], far[up], far[up + 1]};
    if (std::ranges::count_if(values, [](float value) { return value < 0; }) % 8 == 0) return false;
    Vec4 sum;
    for (int a = 0; a < 8; ++a) {
      for (const int b : {a | 1, a | 2, a | 4}) {
        if ((values[a] < 0) == (values[b] < 0)) continue;
        sum += Vec4(Lerp(Vec3(corner(a)), Vec3(corner(b)), values[a] / (values[a] - values[b])), 1);
      }
    }
    mesh.positions.push_back(_origin + (Vec3(cell) + Vec3(sum) / sum.w) * _cell);
    return true;
  }

  static void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    if (Distance(mesh.positions[a], mesh.positions[c]) < Distance(mesh.positions[b], mesh.positions[d])) {
      mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    } else {
      mesh.indices.insert(mesh.indices.end(), {a, b, d, b, c, d});
    }
  }

  float _cell;
  Vec3 _origin;
  Index3 _count;
  std::vector<float> _values;
};

void Simplify(Mesh& mesh, int triangles) {
  constexpr float kMostError = 0.02f;  // Of the mesh's size.
  std::vector<uint32_t>& indices = mesh.indices;
  std::vector<Vec3>& positions = mesh.positions;
  if (mesh.triangleCount() <= triangles) return;
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &positions[0].x, positions.size(),
                                  sizeof(Vec3), 3 * triangles, kMostError, 0, nullptr));
  meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), positions.size());
  positions.resize(meshopt_optimizeVertexFetch(positions.data(), indices.data(), indices.size(), positions.data(),
                                               positions.size(), sizeof(Vec3)));
  positions.shrink_to_fit();
}

}  // namespace

Vec3 Gradient(const Field::Function& distance, Vec3 point, float step) {
  Vec3 sum;
  for (const Vec3 corner : {Vec3(1, 1, 1), Vec3(1, -1, -1), Vec3(-1, 1, -1), Vec3(-1, -1, 1)}) {
    sum += corner * distance(point + corner * step);
  }
  return Direction(sum);
}

Mesh Contour(const Field::Function& distance, const Bounds& bounds, const SculptOptions& options) {
  if (bounds.empty()) return {};
  const float size = Longest(bounds.size()), coarse = size / 20;
  const float wanted =
      options.even ? options.triangles : (10000 + 3 * options.triangles) * options.detail * options.detail;
  const float cell =
      std::max(coarse * std::sqrt(Samples(distance, bounds, coarse).ExpectedTriangles() / wanted), size / 200);
  Mesh mesh = Samples(distance, bounds, cell).Net();

  auto settleFrom = [&](size_t first) {
    mesh.normals.resize(mesh.positions.size());
    ForEach(mesh.positions.size() - first, [&](size_t i) {
      Vec3 &position = mesh.positions[first + i], &normal = mesh.normals[first + i];
      normal = Gradient(distance, position, cell * kNormalSpan);
      position -= normal * Clamp(distance(position), -cell / 2, cell / 2);
    });
  };
  if (!options.even) Simplify(mesh, options.triangles * 0.8f);
  settleFrom(0);
  if (options.even) return mesh;

  // The simplifier sees only positions. The rest of the budget goes where it left the shading wrong.
  auto wrongShading = [&](uint32_t a, uint32_t b) {
    const float length = Distance(mesh.positions[a], mesh.positions[b]);
    if (length < cell * 1.5f) return 0.f;
    const Vec3 normal = Gradient(distance, (mesh.positions[a] + mesh.positions[b]) / 2, cell * kNormalSpan);
    return length * (Distance(normal, Direction(mesh.normals[a] + mesh.normals[b])) + 0.1f * length / size - 0.01f);
  };
  for (int roundsLeft = 3; roundsLeft > 0; --roundsLeft) {
    settleFrom(SplitNeediest(mesh, (options.triangles - mesh.triangleCount()) / roundsLeft, wrongShading));
  }
  return mesh;
}

}  // namespace dawdle::kit::detail
