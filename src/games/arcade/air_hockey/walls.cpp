#include "games/arcade/air_hockey/walls.h"

namespace dawdle::air_hockey {

void BoundaryGlow::OnCollisionEnter(const Collision& collision) {
  Log::Debug("Collided with {}", collision.object->name);
  meshRenderer->material = emissionMaterial;
  Dim();  // A puck that goes in off the post is switched off, and its contact never ends.
}

Sequence BoundaryGlow::Dim() {
  co_await Seconds(0.1f);
  meshRenderer->material = defaultMaterial;
}

}  // namespace dawdle::air_hockey
