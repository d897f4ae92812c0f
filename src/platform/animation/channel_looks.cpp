// The channels that have to find out what an object shows.
#include <stdexcept>

#include "platform/animation/channel.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace dawdle {

// Looks the mesh up once and throws here if there is none, not at a later read or write. The mesh
// is also the subject, so the animation ends with it.
Channel Channel::BlendWeight(Ref<Object> object, int shape) {
  const Ref<MeshRenderer> mesh = object->Get<MeshRenderer>();
  if (!mesh) throw std::logic_error(object->name + " has no mesh to blend");
  return {mesh, [=] { return Vec4(mesh->blendWeight(shape)); },
          [=](Vec4 value) { mesh->SetBlendWeight(shape, value.x); }};
}

// The first match wins, so an object with both a sprite and a mesh changes only its sprite.
Channel Channel::ColorOf(Ref<Object> object) {
  if (const auto sprite = object->Get<SpriteRenderer>()) return ColorOf(sprite);
  if (const auto mesh = object->Get<MeshRenderer>()) return ColorOf(mesh);
  if (const auto graphic = object->Get<Graphic>()) return ColorOf(graphic);
  throw std::logic_error(object->name + " has no colour to change");
}

Channel Channel::AlphaOf(Ref<Object> object) {
  const auto group = object->Get<CanvasGroup>();
  // With a group, the object's own colour is left alone. Without one, `ColorOf` throws if the
  // object has no colour either.
  return group ? AlphaOf(group) : ColorOf(object).Alpha();
}

}  // namespace dawdle
