/*
 * Compares the object's front with the direction to the main camera in each late update, and
 * touches the renderers only when the answer changes. They are gathered once at the start, so ones
 * added later are not switched.
 */
#include "kit/facing.h"

namespace dawdle::kit {

void DrawnWhileFacing::OnStart() { _renderers = object()->GetAllInChildren<MeshRenderer>(true); }

void DrawnWhileFacing::OnLateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 toCamera = Normalized(camera->object()->position() - object()->position());
  // The default slack of 0.15 hides it about 8.6 degrees past side-on.
  const bool shown = glm::dot(object()->rotation() * kBack, toCamera) > -slack;
  if (shown == _shown) return;
  _shown = shown;
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    if (renderer) renderer->SetEnabled(shown);
  }
}

}  // namespace dawdle::kit
