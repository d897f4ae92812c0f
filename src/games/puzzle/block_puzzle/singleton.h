#pragma once

#include "shell/shell.h"

namespace dawdle::block_puzzle {

/// The base of a component of which a scene has one. A second one destroys its whole object.
template <class T>
class Singleton : public Component {
 public:
  /// Finds the scene's one, or else makes it.
  static Ref<T> Instance() {
    if (!instance) instance = Scene::Find<T>();
    if (!instance) instance = Scene::Active().Create("Controller")->template Add<T>();
    return instance;
  }
  /// The one in play, if any. For clean-up code, which must not make a new one.
  static Ref<T> Running() { return instance && instance->running() ? instance : nullptr; }

 private:
  /// Takes the place of `OnWake`, for the one that stays.
  virtual void OnChosen() {}

  void OnWake() final {
    if (instance && instance.get() != this) return DestroyNow(object());
    instance = static_cast<T*>(this);
    OnChosen();
  }

  static inline Ref<T> instance;
};

}  // namespace dawdle::block_puzzle
