/*
 * Compares each drawable's bounds with the views of the running cameras and tells its object's
 * components when it enters or leaves them.
 */
#include "platform/render/drawable.h"

#include "platform/render/camera.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

const Hook kVisibility(Phase::Layout, Drawable::UpdateVisibility, 1000);

}  // namespace

void Drawable::UpdateVisibility() {
  if (Engine::scenePaused()) return;
  std::vector<std::pair<const Camera*, Frustum>> views;
  for (const Camera* camera : Camera::Running()) views.emplace_back(camera, camera->frustum());

  // Callbacks wait until the walk is over, since they may create or destroy drawables. A `Ref`
  // that has become empty by then is skipped.
  std::vector<Ref<Drawable>> changed;
  for (Drawable* drawable : Existing()) {
    // A drawable that is not running counts as unseen, so disabling a visible one also brings
    // `OnBecameInvisible`.
    bool visible = false;
    if (drawable->running()) {
      const Bounds box = drawable->bounds();
      visible = std::ranges::any_of(views, [&](const auto& view) {
        return view.first->Shows(drawable->object()->layer) && view.second.Intersects(box);
      });
    }
    if (visible != drawable->_visible) changed.push_back(drawable);
    drawable->_visible = visible;
  }
  for (const Ref<Drawable>& drawable : changed) {
    if (!drawable) continue;
    const auto callback = drawable->_visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible;
    drawable->object()->Notify([&](Component& component) { (component.*callback)(); });
  }
}

}  // namespace dawdle
