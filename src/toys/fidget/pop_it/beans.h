// The rules of the pea pod: a finger on a bean squeezes the pod there and the bean peeks out with a new face.
#pragma once

#include "toys/fidget/pop_it/blend_shape_press.h"

namespace dawdle::pop_it {

/// Presses the bean under each finger that lands, and lets them all go when any finger lifts.
class BeanManager : public Component {
 public:
  /// Each is named by its own index ("0", "1" ...) and carries a `BlendShapeManageBeans`.
  std::vector<Ref<Object>> beans;
  /// Its n-th `BlendShapeManageBeans` squeezes the pod around bean n.
  Ref<Object> beanParent;
  std::vector<TexturePtr> emojiTextures;  ///< The faces a bean may show.
  Ref<Object> handTutorialIcon;           ///< Optional.

  /// The bean that a collider of this name stands for: a name that is no number is bean 0, and -1 is none.
  int BeanIndex(std::string_view name) const;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Press(Vec2 screenPosition);
  void Release();

  std::vector<Ref<Object>> lstBeans;  ///< Pressed since the last release.
  std::vector<int> lstBeanIndex;
  std::vector<Ref<BlendShapeManageBeans>> localBeanParent;
};

}  // namespace dawdle::pop_it
