/*
 * Places one shared unit quad by a matrix made from the sprite's size, pivot and flips; the bounds
 * and the draw item both use that matrix.
 */
#include "platform/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace dawdle {
namespace {

const MeshPtr& UnitQuad() {
  static const MeshPtr quad = std::make_shared<Mesh>(Mesh{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                                                          .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                                          .indices = {0, 1, 2, 0, 2, 3}});
  return quad;
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, int order, Color color) : sprite(std::move(sprite)), color(color) {
  sortingOrder = order;
}

// The pivot shift applies first, in quad units, and the scale after it, so a flip mirrors about
// the pivot. A sprite 2 units wide with pivot 0.5 spans -1 to 1.
Mat4 SpriteRenderer::QuadToWorld() const {
  const Vec2 size = sprite.size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  return glm::translate(glm::scale(object()->matrix(), Vec3(size, 1)), Vec3(-sprite.pivot, 0));
}

Bounds SpriteRenderer::bounds() const {
  return sprite ? Bounds{Vec3(0), Vec3(1, 1, 0)}.Transformed(QuadToWorld()) : Bounds();
}

// The item points at this object's own `material`, so the renderer must outlive it.
void SpriteRenderer::Collect(const Camera& camera, std::vector<DrawItem>& items) {
  material.texture = sprite.texture;
  material.textureScale = sprite.region.size();
  material.textureOffset = sprite.region.min;
  items.push_back(
      {.mesh = UnitQuad(), .material = &material, .localToWorld = QuadToWorld(), .tint = color, .smoothEdges = false});
}

}  // namespace dawdle
