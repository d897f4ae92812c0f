/*
 * Each frame this picks the face, reshades the mesh if its version changed, and cuts out a patch
 * of the mesh for the decals. ShadeDents works on the squeezer's cache entries, so it relies on
 * the cached positions being those at rest. FitDecals reads the drawer's queue, so it has to run
 * after the marks are queued and before DecalDrawer drains them.
 */
#include "toys/satisfying/squeeze/skin.h"

namespace dawdle::squeeze {
namespace {

constexpr int kBlurs = 3;
// The lift raises the patch off the skin along its normals, so the two surfaces don't coincide in
// depth.
constexpr float kDarkestDent = 0.6f, kDecalLift = 0.015f;
/// In decal sizes: enough to reach the bottom of a dent.
constexpr float kDecalDepth = 2;

}  // namespace

void Skin::OnWake() {
  _rest = squeezer->SharedMesh();
  Mesh flat = *_rest;
  flat.RecalculateNormals();
  _flatNormals = std::move(flat.normals);
}

void Skin::OnUpdate() {
  squeezer->meshFilter->material.texture = squeezer->GetTouchCount() > 0 ? squeezedFace : calmFace;
  const MeshPtr shown = squeezer->SharedMesh();
  // ShadeDents writes over the normals it reads. Running it twice on one version would take its
  // own output for a fresh tilt.
  if (shown->version != _shadedVersion && shown->normals != _rest->normals) ShadeDents(squeezer->Mesh());
  _shadedVersion = shown->version;
  FitDecals(*shown);
}

// A dent spreads along the mesh's edges, whose rings are ragged. Blurring how the normals tilted hides that, and keeps
// the sculpt's own detail.
void Skin::ShadeDents(Mesh& mesh) {
  const std::vector<VertexCache>& cache = squeezer->verticesCache;
  _tilt.resize(cache.size()), _blurred.resize(cache.size());
  for (size_t i = 0; i < cache.size(); ++i) _tilt[i] = mesh.normals[cache[i].index] - _flatNormals[cache[i].index];
  // Each pass reads `_tilt` and writes `_blurred`, so the order of the entries doesn't matter. A
  // tilt of 0.4 among three neighbours at 0 becomes 0.1 after one pass.
  for (int blur = 0; blur < kBlurs; ++blur) {
    for (size_t i = 0; i < cache.size(); ++i) {
      Vec3 sum = _tilt[i];
      for (const int neighbour : cache[i].neighboursCacheIndexes) sum += _tilt[neighbour];
      _blurred[i] = sum * (1.f / (cache[i].neighboursCacheIndexes.size() + 1));
    }
    _tilt.swap(_blurred);
  }
  for (size_t i = 0; i < cache.size(); ++i) {
    const int vertex = cache[i].index;
    // Positive when the vertex has sunk below its resting place. At half of pressureDeep the
    // occlusion is 0.8 of its resting value, halfway from 1 to kDarkestDent.
    const float depth = glm::dot(cache[i].position - mesh.positions[vertex], _rest->normals[vertex]);
    mesh.normals[vertex] = Normalized(_rest->normals[vertex] + _tilt[i]);
    mesh.occlusion[vertex] = _rest->occlusion[vertex] * Lerp(1.f, kDarkestDent, depth / squeezer->pressureDeep);
  }
}

// Each decal draws the drawer's whole mesh, so that holds only the triangles near one.
void Skin::FitDecals(const Mesh& mesh) {
  DecalDrawer& drawer = *squeezer->decalDrawer;
  if (drawer.decalsData.empty()) return;
  std::vector<bool> near(mesh.positions.size());
  _patch->positions.resize(near.size());
  for (size_t i = 0; i < near.size(); ++i) {
    _patch->positions[i] = mesh.positions[i] + mesh.normals[i] * kDecalLift;
    near[i] = std::ranges::any_of(drawer.decalsData, [&](const auto& decal) {
      // In the decal's frame and in decal sizes, as in BlushShader: its mark spans 1 to either
      // side and is gone at a depth of 2, so these limits and the shader's must change together.
      const Vec3 offset = Apply(decal.normalMatrix, mesh.positions[i] - decal.position) / drawer.size;
      return offset.x * offset.x + offset.y * offset.y < 1 && std::abs(offset.z) < kDecalDepth;
    });
  }
  _patch->normals = mesh.normals;
  // The patch keeps all the vertices, so the mesh's indices fit it without renumbering, and just
  // the list of triangles shrinks.
  _patch->indices.clear();
  for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
    if (near[*corner]) _patch->indices.insert(_patch->indices.end(), corner, corner + 3);
  }
  _patch->Changed();
  drawer.mesh = _patch;
  drawer.position = object()->position();
  drawer.rotation = object()->euler();
}

}  // namespace dawdle::squeeze
