/*
 * Joins grids of vertices into triangles, gives outlines their normals, and refines meshes by
 * cutting their edges. Each cut adds one vertex to an edge that `Edges` has numbered, and the
 * triangles on both sides use that same vertex, so no gap opens between them. New vertices go to
 * the end of the lists and old ones keep their index, which lets callers compute values for the
 * new ones alone. An `Edges` describes the mesh it was made from and is out of date once triangles
 * have been replaced.
 */
#include "kit/shapes/mesh_tools.h"

#include <array>
#include <utility>

#include "platform/core/parallel.h"

namespace dawdle::kit::detail {
namespace {

constexpr uint32_t kNone = ~0u;

/// Appends the mix of entries `a` and `b` to each list that is in use.
template <class... Lists>
void AppendMix(uint32_t a, uint32_t b, float t, Lists&... lists) {
  auto append = [&](auto& list) {
    // An empty list means that the mesh does without that attribute; adding to it would leave it
    // shorter than the positions.
    if (list.empty()) return;
    if constexpr (std::is_same_v<decltype(list[0]), Color&>) {
      list.push_back(Lerp(list[a], list[b], t));
    } else {
      list.push_back(list[a] + (list[b] - list[a]) * t);
    }
  };
  (append(lists), ...);
}

/// Returns the new vertex.
uint32_t AddBetween(Mesh& mesh, uint32_t a, uint32_t b, float t) {
  AppendMix(a, b, t, mesh.positions, mesh.normals, mesh.uvs, mesh.colors, mesh.occlusion);
  // The mix of two unit normals is shorter than one, and opposite ones can cancel out, which
  // `Direction` copes with.
  if (!mesh.normals.empty()) mesh.normals.back() = Direction(mesh.normals.back());
  for (BlendShape& shape : mesh.blendShapes)
    AppendMix(a, b, t, shape.positions, shape.normals, shape.colors, shape.occlusion);
  return mesh.positions.size() - 1;
}

/// Puts in place of each triangle what `divide(firstIndex, out)` appends, with the same material.
template <class Divide>
void ReplaceTriangles(Mesh& mesh, Divide divide) {
  std::vector<uint32_t> indices, starts;
  indices.reserve(mesh.indices.size());
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // Moves each submesh's start to where its first triangle now lands. With starts {0, 6} and the
    // first of four triangles cut in two, the second start becomes 9. Starts beyond the last
    // triangle are filled in after the loop.
    while (starts.size() < mesh.submeshStarts.size() && mesh.submeshStarts[starts.size()] <= i) {
      starts.push_back(indices.size());
    }
    divide(i, indices);
  }
  starts.resize(mesh.submeshStarts.size(), indices.size());
  mesh.indices = std::move(indices);
  mesh.submeshStarts = std::move(starts);
}

/// Fills a triangle's perimeter like a zip, from its lowest value to its highest, which joins equal values.
void Zip(std::vector<uint32_t>& perimeter, const std::vector<float>& values, std::vector<uint32_t>& out) {
  // From the lowest value the ring rises both ways to the highest, so two ends can climb it, the
  // one with the lower next value moving first. Corners of 0, 2 and 4 cut at 1 and 3 make a ring
  // of seven and five triangles, with the two 1s joined and the two 3s joined. An uncut triangle
  // comes out whole.
  std::ranges::rotate(perimeter, std::ranges::min_element(perimeter, {}, [&](uint32_t i) { return values[i]; }));
  size_t ahead = 1, behind = perimeter.size() - 1;
  out.insert(out.end(), {perimeter[behind], perimeter[0], perimeter[ahead]});
  while (behind - ahead > 1) {
    out.insert(out.end(), {perimeter[behind], perimeter[ahead]});
    out.push_back(values[perimeter[ahead + 1]] < values[perimeter[behind - 1]] ? perimeter[++ahead]
                                                                               : perimeter[--behind]);
  }
}

/// `middle[i]` is the new vertex between `corner[i]` and the next corner, if any.
void DivideTriangle(const Mesh& mesh, std::array<uint32_t, 3> corner, std::array<uint32_t, 3> middle,
                    std::vector<uint32_t>& out) {
  const auto uncut = std::count(middle.begin(), middle.end(), kNone);
  // Turn it until its first side is cut and its last is not.
  while (uncut % 3 != 0 && (middle[0] == kNone || middle[2] != kNone)) {
    std::rotate(corner.begin(), corner.begin() + 1, corner.end());
    std::rotate(middle.begin(), middle.begin() + 1, middle.end());
  }
  const auto [a, b, c] = corner;
  const auto [ab, bc, ca] = middle;
  if (uncut == 3) {
    out.insert(out.end(), {a, b, c});
  } else if (uncut == 2) {
    out.insert(out.end(), {a, ab, c, ab, b, c});
  } else if (uncut == 0) {
    out.insert(out.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
  } else if (Distance(mesh.positions[a], mesh.positions[bc]) < Distance(mesh.positions[ab], mesh.positions[c])) {
    // Two cut sides leave a corner triangle and a four-sided rest, which is divided along its
    // shorter diagonal to avoid slivers. The middles must therefore be in `mesh.positions`
    // already.
    out.insert(out.end(), {ab, b, bc, a, ab, bc, a, bc, c});
  } else {
    out.insert(out.end(), {ab, b, bc, a, ab, c, ab, bc, c});
  }
}

}  // namespace

void ForEach(size_t count, const std::function<void(size_t)>& visit) {
  ParallelFor(static_cast<int>(count), [&](int begin, int end) {
    // Calls overlap, so each `visit` should write only to its own entry.
    for (int i = begin; i < end; ++i) visit(i);
  });
}

void JoinGrid(Mesh& mesh, int columns, int rows) {
  auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
    const std::vector<Vec3>& p = mesh.positions;
    // Compares positions, not indices, because a pole or a doubled rim point has several vertices
    // in one place.
    if (std::min({Distance(p[a], p[b]), Distance(p[b], p[c]), Distance(p[c], p[a])}) < 2e-6f) return;
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  };
  const uint32_t stride = columns + 1, first = mesh.positions.size() - stride * (rows + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const uint32_t at = first + row * stride + column;
      add(at, at + stride, at + 1);
      add(at + 1, at + stride, at + stride + 1);
    }
  }
}

std::vector<RimPoint> Rim(const Outline& points, bool closed) {
  constexpr float kSharpCosine = 0.64f;  // 50 degrees.
  // A closed outline visits its first point again at the end, so that the last row can have its
  // own `along` of 1.
  const int count = points.size(), last = closed ? count : count - 1;
  std::vector<RimPoint> rim;
  float travelled = 0;
  for (int i = 0; i <= last; ++i) {
    const Vec2 point = points[i % count];
    Vec2 before = point - points[(i + count - 1) % count], after = points[(i + 1) % count] - point;
    if (i > 0) travelled += Length(before);
    if (!closed && i == 0) before = after;
    if (!closed && i == last) after = before;
    // Neighbouring points must differ, since a side without length has no direction to normalise.
    auto right = [](Vec2 v) { return glm::normalize(Vec2(v.y, -v.x)); };
    const float cosine = glm::dot(right(before), right(after));
    // For a right angle between normals (1, 0) and (0, 1) this gives (1, 1), which moves both
    // sides out by one. The floor of 0.3 keeps the step below about 2.6 at very sharp corners.
    const Vec2 mitre = (right(before) + right(after)) / std::max(1 + cosine, 0.3f);
    if (cosine < kSharpCosine) {
      // At the start of a closed outline only the normal of the side ahead is added, and at the
      // end only that of the side behind; together they make the usual pair.
      if (i > 0) rim.push_back({point, right(before), mitre, travelled});
      if (i < last) rim.push_back({point, right(after), mitre, travelled});
    } else {
      // Weighted by length, so that a long flat side stays flat beside a small arc.
      rim.push_back({point, right(before + after), mitre, travelled});
    }
  }
  for (RimPoint& point : rim) point.along /= travelled;
  return rim;
}

Edges::Edges(const Mesh& mesh) {
  // Each vertex heads a chain of the edges whose lower end it is.
  std::vector<uint32_t> head(mesh.positions.size(), kNone), next;
  afterCorner.reserve(mesh.indices.size());
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const auto [low, high] = std::minmax(mesh.indices[i], mesh.indices[i % 3 == 2 ? i - 2 : i + 1]);
    // Ends are sorted, so both triangles at an edge find the same entry although they run along it
    // in opposite directions. New edges go to the front of their chain.
    uint32_t edge = head[low];
    while (edge != kNone && ends[edge].second != high) edge = next[edge];
    if (edge == kNone) {
      edge = ends.size();
      ends.emplace_back(low, high);
      next.push_back(std::exchange(head[low], edge));
    }
    afterCorner.push_back(edge);
  }
}

void SplitEdges(Mesh& mesh, const Edges& edges, const std::vector<float>& cuts) {
  std::vector<uint32_t> middles(cuts.size(), kNone);
  for (size_t i = 0; i < cuts.size(); ++i) {
    if (cuts[i] == kUncut) continue;
    // The share counts from the end with the lower index, `first`, whichever way a triangle runs
    // along the edge.
    middles[i] = AddBetween(mesh, edges.ends[i].first, edges.ends[i].second, cuts[i]);
  }
  ReplaceTriangles(mesh, [&](size_t i, std::vector<uint32_t>& out) {
    const uint32_t *corner = &mesh.indices[i], *side = &edges.afterCorner[i];
    DivideTriangle(mesh, {corner[0], corner[1], corner[2]}, {middles[side[0]], middles[side[1]], middles[side[2]]},
                   out);
  });
}

size_t SplitNeediest(Mesh& mesh, int triangles, const std::function<float(uint32_t, uint32_t)>& need) {
  const size_t firstNew = mesh.positions.size();
  if (triangles < 2) return firstNew;
  const Edges edges(mesh);
  std::vector<float> needs(edges.ends.size());
  ForEach(needs.size(), [&](size_t i) { needs[i] = need(edges.ends[i].first, edges.ends[i].second); });

  float least = 0;
  // Cutting an edge inside the mesh adds a triangle on each side, so 1000 triangles allow 500
  // edges. `ranked[500]` is then the 501st highest need, and an edge must exceed it: ties stay
  // uncut, and the limit holds.
  if (const size_t allowed = triangles / 2; allowed < needs.size()) {
    std::vector<float> ranked = needs;
    std::nth_element(ranked.begin(), ranked.begin() + allowed, ranked.end(), std::greater());
    least = std::max(ranked[allowed], 0.f);
  }
  std::vector<float> cuts;
  for (const float each : needs) cuts.push_back(each > least ? 0.5f : kUncut);
  SplitEdges(mesh, edges, cuts);
  return firstNew;
}

void CutAlong(Mesh& mesh, std::vector<float>& values, const std::vector<float>& levels) {
  const Edges edges(mesh);
  std::vector<uint32_t> firstOnEdge;  // An edge's new vertices follow each other, by rising level.
  for (const auto& [a, b] : edges.ends) {
    firstOnEdge.push_back(values.size());
    const float from = values[a], to = values[b];
    for (const float level : levels) {
      // A level that an end already has needs no cut, and skipping it also rules out a division by
      // zero when both ends are equal. From 2 to -2, level -0.5 lies at 0.625 and 0.5 at 0.375.
      if (level <= std::min(from, to) || level >= std::max(from, to)) continue;
      AddBetween(mesh, a, b, (level - from) / (to - from));
      values.push_back(level);
    }
  }
  // One more entry, so that the last edge also finds its end at `edge + 1`.
  firstOnEdge.push_back(values.size());

  std::vector<uint32_t> perimeter;
  ReplaceTriangles(mesh, [&](size_t first, std::vector<uint32_t>& out) {
    perimeter.clear();
    for (size_t i = 0; i < 3; ++i) {
      const uint32_t corner = mesh.indices[first + i], edge = edges.afterCorner[first + i];
      const uint32_t begin = firstOnEdge[edge], end = firstOnEdge[edge + 1];
      // New vertices are stored by rising level, so a side that falls from this corner must read
      // them backwards to keep the perimeter in order.
      const bool rising = values[corner] < values[mesh.indices[first + (i + 1) % 3]];
      perimeter.push_back(corner);
      for (uint32_t step = 0; step < end - begin; ++step) perimeter.push_back(rising ? begin + step : end - 1 - step);
    }
    Zip(perimeter, values, out);
  });
}

void PaintRegion(Mesh& mesh, const std::function<float(Vec3)>& distance, Color color, float softness) {
  constexpr int kRounds = 6, kTrianglesPerRound = 1000;
  const float size = Longest(mesh.bounds().size());
  const float half = std::max(softness / 2, size * 0.0005f);
  const float tolerance = std::max(half * 0.12f, size * 0.001f);
  mesh.colors.resize(mesh.positions.size());

  std::vector<float> values;
  auto measureNewVertices = [&] {
    const size_t first = values.size();
    values.resize(mesh.positions.size());
    ForEach(values.size() - first, [&](size_t i) { values[first + i] = distance(mesh.positions[first + i]); });
  };
  // A cut runs straight across a triangle, so first make them small wherever the region's edge curves.
  auto curvature = [&](uint32_t a, uint32_t b) {
    const float length = Distance(mesh.positions[a], mesh.positions[b]);
    // How far the nearer end is from the soft band. If that is more than the edge's length, the
    // edge cannot reach the band.
    const float nearest = std::min(std::abs(values[a]), std::abs(values[b])) - half;
    if (length < size * 0.01f || nearest > length) return 0.f;
    const float middle = distance((mesh.positions[a] + mesh.positions[b]) / 2);
    if (std::min(nearest, std::abs(middle) - half) > length * 0.3f) return 0.f;
    // How much the distance departs from a straight line: ends of 0.1 and a middle of -0.1 give
    // 0.2, less the tolerance.
    return std::abs(middle - (values[a] + values[b]) / 2) - tolerance;
  };
  measureNewVertices();
  for (int round = 0; round < kRounds; ++round) {
    if (SplitNeediest(mesh, kTrianglesPerRound, curvature) == mesh.positions.size()) break;
    measureNewVertices();
  }
  // Puts vertices on both borders of the soft band, so that the blend starts and stops there and
  // not at some distant corner.
  CutAlong(mesh, values, {-half, half});
  for (size_t i = 0; i < values.size(); ++i) {
    Color& own = mesh.colors[i];
    // The paint's alpha sets how strongly it covers; the vertex keeps its own alpha.
    own = Lerp(own, color.WithAlpha(own.a), color.a * SmoothStep(half, -half, values[i]));
  }
}

}  // namespace dawdle::kit::detail
