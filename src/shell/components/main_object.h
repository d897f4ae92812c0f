#pragma once

#include "platform/scene/scene.h"

namespace dawdle {

/// Names a scene's main model, so that the components that work on it can find it with `Scene::Find<MainObject>()`.
class MainObject : public Component {
 public:
  Ref<dawdle::Object> Object;
};

}  // namespace dawdle
