/*
 * Decides which mesh, with which materials, is drawn at the object, and how large it is.
 * posedMesh() feeds the rest: Collect() and ownBounds() ask it for the mesh to show, which is
 * `mesh` itself while no weight counts and a cached blended copy otherwise. The caches are keyed
 * by address and version, so an edit to a mesh is noticed after its Changed() has been called.
 */
#include "platform/render/mesh_renderer.h"

#include <stdexcept>

namespace dawdle {
namespace {

/// Glass lets most of the light through, and the shadow map knows only solid and clear.
constexpr float kLeastCastingAlpha = 0.5f;

// Stops at the end of the shorter list, so a shape without normals leaves those of the mesh as
// they are.
template <class T>
void AddScaled(std::vector<T>& values, const std::vector<T>& changes, float amount) {
  for (size_t i = 0, count = std::min(values.size(), changes.size()); i < count; ++i) values[i] += changes[i] * amount;
}

void Apply(Mesh& mesh, const BlendShape& shape, float amount) {
  AddScaled(mesh.positions, shape.positions, amount);
  AddScaled(mesh.normals, shape.normals, amount);
  // Missing occlusion starts at 1, or AddScaled() would skip the shape's values: a change of -0.4
  // at weight 50 gives 0.8.
  mesh.occlusion.resize(std::max(mesh.occlusion.size(), shape.occlusion.size()), 1);
  AddScaled(mesh.occlusion, shape.occlusion, amount);
  mesh.colors.resize(std::max(mesh.colors.size(), shape.colors.size()));
  for (size_t i = 0; i < shape.colors.size(); ++i) {
    const Vec4 change = shape.colors[i] * amount;
    Color& color = mesh.colors[i];
    color = {color.r + change.r, color.g + change.g, color.b + change.b, color.a + change.a};
  }
}

void CheckShape(const MeshPtr& mesh, int shape) {
  if (!mesh || shape < 0 || shape >= std::ssize(mesh->blendShapes)) {
    throw std::out_of_range("the mesh has no blend shape " + std::to_string(shape));
  }
}

}  // namespace

Mesh& MeshRenderer::EditMesh() {
  // Copies again if another mesh has been assigned since, so a mesh shared with other renderers is
  // not edited through this one. Without a mesh it starts an empty one.
  if (!mesh || mesh != _own) mesh = _own = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
  _own->Changed();
  return *_own;
}

float MeshRenderer::blendWeight(int shape) const {
  CheckShape(mesh, shape);
  return shape < std::ssize(_weights) ? _weights[shape] : 0;
}

void MeshRenderer::SetBlendWeight(int shape, float weight) {
  CheckShape(mesh, shape);
  // `mesh` may have been replaced by one with more or fewer shapes. New entries are 0.
  _weights.resize(mesh->blendShapes.size());
  _weights[shape] = weight;
}

MeshPtr MeshRenderer::posedMesh() const {
  if (!mesh || mesh->blendShapes.empty() || std::ranges::all_of(_weights, [](float w) { return w == 0; })) return mesh;
  if (_posedFrom == StateOf(mesh) && _posedWeights == _weights) return _posed;

  if (!_posed) _posed = std::make_shared<Mesh>();
  // Apply() leaves these three lists alone, so they are copied just when the source changes. The
  // four below must be restored each time, since Apply() adds to them.
  if (_posedFrom != StateOf(mesh)) {
    _posed->uvs = mesh->uvs;
    _posed->indices = mesh->indices;
    _posed->submeshStarts = mesh->submeshStarts;
  }
  _posed->positions = mesh->positions;
  _posed->normals = mesh->normals;
  _posed->colors = mesh->colors;
  _posed->occlusion = mesh->occlusion;
  for (size_t i = 0; i < std::min(_weights.size(), mesh->blendShapes.size()); ++i) {
    if (_weights[i] != 0) Apply(*_posed, mesh->blendShapes[i], _weights[i] / 100);
  }
  // The copy keeps its address, so the new version is what tells ownBounds() to measure again.
  _posed->Changed();
  _posedFrom = StateOf(mesh);
  _posedWeights = _weights;
  return _posed;
}

Bounds MeshRenderer::ownBounds() const {
  const MeshPtr shown = posedMesh();
  if (!shown) return {};
  if (_boundsFrom != StateOf(shown)) {
    _boundsFrom = StateOf(shown);
    _localBounds = shown->bounds();
    float squared = 0;
    for (const Vec3& position : shown->positions) {
      // The farthest vertex can be nearer than the box's corner: points at x = ±3 and y = ±4 reach
      // 4, the corner 5.
      const Vec3 offset = position - _localBounds.center();
      squared = std::max(squared, glm::dot(offset, offset));
    }
    _localReach = std::sqrt(squared);
  }
  return _localBounds;
}

// ownBounds() must run first, as it refreshes `_localReach`.
float MeshRenderer::ownReach() const { return ownBounds().empty() ? 0 : _localReach; }

Bounds MeshRenderer::bounds() const {
  const Bounds own = ownBounds();
  return own.empty() ? Bounds() : own.Transformed(object()->matrix());
}

void MeshRenderer::Collect(const Camera& camera, std::vector<DrawItem>& items) {
  const MeshPtr shown = posedMesh();
  if (!shown) return;
  // Two submesh starts make three parts. With one extra material, the third part falls back to
  // `material`.
  const int parts = moreMaterials.empty() ? 1 : static_cast<int>(shown->submeshStarts.size()) + 1;
  for (int part = 0; part < parts; ++part) {
    const Material& used = part <= std::ssize(moreMaterials) ? MaterialAt(part) : material;
    const bool solid = used.lit && used.blend == Blend::Auto && used.cutoff <= 0 && used.color.a >= kLeastCastingAlpha;
    items.push_back({.mesh = shown,
                     .material = &used,
                     .localToWorld = object()->matrix(),
                     .submesh = parts > 1 ? part : -1,
                     .castShadows = castShadows && solid,
                     .receiveShadows = receiveShadows});
  }
}

}  // namespace dawdle
