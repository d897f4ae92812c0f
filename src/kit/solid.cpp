/*
 * Creates named scene objects under a parent, each with the one renderer that draws it, and gives
 * access to a solid's material afterwards.
 */
#include "kit/solid.h"

namespace dawdle::kit {

Ref<Object> Solid(Parent parent, std::string name, MeshPtr mesh, Material material, Vec3 position, Vec3 euler,
                  Vec3 scale) {
  const Ref<Object> solid = parent.Create(std::move(name), position);
  solid->SetLocalEuler(euler);
  solid->SetLocalScale(scale);
  solid->Add<MeshRenderer>(std::move(mesh), std::move(material));
  return solid;
}

Ref<Object> Cutout(Parent parent, std::string name, Sprite sprite, Vec3 position, int sortingOrder) {
  const Ref<Object> cutout = parent.Create(std::move(name), position);
  cutout->Add<SpriteRenderer>(std::move(sprite), sortingOrder);
  return cutout;
}

// The reference is to the renderer's own member, so it must not outlive that component.
Material& MaterialOf(Ref<Object> solid) { return solid->Get<MeshRenderer>()->material; }

}  // namespace dawdle::kit
