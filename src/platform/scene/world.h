#pragma once

#include "platform/scene/object.h"

namespace dawdle {

/// Owns every object and takes components through their lives. For the scene code only.
class World {
 public:
  static inline std::vector<Object*> roots;

  static Ref<Object> Create(Object* parent, std::string name, Vec3 localPosition);
  static void Add(Component& component);
  /// Components added inside `build` wake together after it (after the outermost, if calls nest).
  static void BuildWhole(const std::function<void()>& build);
  static void UpdateShown(Object& object);
  /// Enables or disables a component whose switch or object has changed.
  static void Reconcile(Component& component);

  static void StartNew();
  /// On each started, running component that is not paused, oldest first.
  static void Tick(void (Component::*callback)());
  static void ForEachAwake(const std::function<void(Component&)>& call);

  static void Doom(Ref<Referable> target, float delay);
  static void Kill(Object& object);
  static void Kill(Component& component);
  static void KillDoomed();
  static void KillScene(bool keptToo);
  /// Frees the destroyed. Until then a callback that destroyed its own component can still use `this`.
  static void FreeDead();
  static int objectCount();

 private:
  static void Activate(std::vector<Ref<Component>> components);
  static void SpreadShown(Object& object, std::vector<Ref<Component>>& changed);
  static void Retire(const std::vector<Ref<Component>>& components);
  static void Bury(Object& object);
};

}  // namespace dawdle
