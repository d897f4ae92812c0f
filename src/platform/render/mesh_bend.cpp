#include "platform/render/mesh_bend.h"

namespace dawdle {

void MeshBend::OnStart() {
  _renderer = Get<MeshRenderer>();
  _straight = _renderer->mesh;
  if (angle != 0) Bend();
}

void MeshBend::OnLateUpdate() {
  // A mesh given after the start is the new straight one.
  if (_renderer->mesh && _renderer->mesh.get() != _bent && _renderer->mesh != _straight) {
    _straight = _renderer->mesh;
    Bend();
  } else if (angle != _shown) {
    Bend();
  }
}

void MeshBend::Bend() {
  _shown = angle;
  if (!_straight) return;
  Mesh& mesh = _renderer->EditMesh();
  _bent = &mesh;
  mesh.positions = _straight->positions;
  mesh.normals = _straight->normals;
  const Bounds bounds = _straight->bounds();
  const float length = bounds.max.y - bounds.min.y, turn = Radians(angle);
  if (std::abs(turn) < 1e-5f || length <= 0) return;

  // Each height turns by its share of the angle about a centre of curvature on the base's line.
  const float radius = length / turn;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    Vec3& p = mesh.positions[i];
    const float phi = turn * (p.y - bounds.min.y) / length, c = std::cos(phi), s = std::sin(phi);
    const float fromCentre = radius - p.x;
    p = {radius - fromCentre * c, bounds.min.y + fromCentre * s, p.z};
    if (i < mesh.normals.size()) {
      Vec3& n = mesh.normals[i];
      n = {n.x * c + n.y * s, -n.x * s + n.y * c, n.z};
    }
  }
}

}  // namespace dawdle
