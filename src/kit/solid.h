#pragma once

#include "kit/materials.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"

namespace dawdle::kit {

/// A new object with a `MeshRenderer`. Position, angles and scale are relative to the parent.
Ref<Object> Solid(Parent parent, std::string name, MeshPtr mesh, Material material, Vec3 position = {}, Vec3 euler = {},
                  Vec3 scale = Vec3(1));

/// A new object with a `SpriteRenderer`.
Ref<Object> Cutout(Parent parent, std::string name, Sprite sprite, Vec3 position = {}, int sortingOrder = 0);

/// The material of the object's `MeshRenderer`, to read or change. Throws if it has none.
Material& MaterialOf(Ref<Object> solid);

}  // namespace dawdle::kit
