/*
 * Creates screen-sized canvases and keeps a list of the enabled ones, which is handed out as a
 * sorted copy, so enabling or disabling a canvas during a caller's loop doesn't disturb it.
 */
#include "platform/ui/canvas.h"

#include "platform/core/screen.h"
#include "platform/ui/tree.h"

namespace dawdle {
namespace {

PerRun<std::vector<Ref<Canvas>>> shownCanvases;

}  // namespace

Ref<Canvas> Canvas::Create(Parent parent, std::string name, int sortOrder) {
  const Ref<Object> object = UiRect::Create(parent, std::move(name), Place::Center({}, Screen::kSize))->object();
  object->SetPosition({Screen::kCenter, 0});
  object->SetRotation({});
  const Ref<Canvas> canvas = object->Add<Canvas>();
  canvas->sortOrder = sortOrder;
  return canvas;
}

void Canvas::OnEnable() { shownCanvases->push_back(this); }
void Canvas::OnDisable() { std::erase(*shownCanvases, Ref<Canvas>(this)); }

std::vector<Ref<Canvas>> tree::CanvasesInOrder() {
  std::vector<Ref<Canvas>> canvases = *shownCanvases;
  // False sorts before true, so canvases behind the scene come first, then lower sort orders, then
  // lower ids.
  std::ranges::sort(canvases, {},
                    [](const Ref<Canvas>& c) { return std::tuple(!c->behindScene, c->sortOrder, c.id()); });
  return canvases;
}

}  // namespace dawdle
