#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace dawdle {

/// A node of the scene: a name, a transform, children and components. Made by `Parent::Create`.
class Object final : public Referable {
 public:
  std::string name;
  std::string tag;
  int layer = 0;  ///< 0..31. Masks have bit `1 << layer`.

  std::string Describe() const override { return name; }

  bool active() const { return _active; }
  /// Active, and so is everything above it.
  bool activeInHierarchy() const { return _shown; }
  void SetActive(bool active);
  /// Makes it a root that outlives scene loads.
  void KeepAcrossScenes();
  /// Whether it or its root outlives scene loads.
  bool kept() const { return _parent ? _parent->kept() : _kept; }

  // Hierarchy.

  Ref<Object> parent() const { return _parent; }
  Ref<Object> root() { return _parent ? _parent->root() : this; }
  /// An empty `parent` makes it a root. It stays where it is in the world unless told otherwise.
  void SetParent(Ref<Object> parent, bool keepWorldPlace = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  /// Throws on a bad index.
  Ref<Object> child(int index) const { return _children.at(index); }
  /// A copy, so the loop may change the hierarchy.
  std::vector<Ref<Object>> children() const { return {_children.begin(), _children.end()}; }
  /// No copy, for walks that change nothing.
  const std::vector<Object*>& childList() const { return _children; }
  int siblingIndex() const;
  /// Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  /// True of itself too.
  bool IsUnder(Ref<Object> ancestor) const;
  /// A child by name or "a/b/c" path, hidden or not.
  Ref<Object> FindChild(std::string_view path) const;
  /// A new empty child.
  Ref<Object> Create(std::string name, Vec3 localPosition = {});

  // Components.

  /// While a scene or template is being built it wakes with the rest; at other times at once.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component));
    return component;
  }
  /// The first component that is a `T`, or empty.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  /// Here or above.
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParent<T>();
  }
  /// Here or below, depth first.
  template <class T>
  Ref<T> GetInChildren(bool hiddenToo = false) const {
    if (Ref<T> own = Get<T>()) return own;
    for (const Object* child : _children) {
      if (!child->_active && !hiddenToo) continue;
      if (Ref<T> found = child->GetInChildren<T>(hiddenToo)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool hiddenToo = false) const {
    std::vector<Ref<T>> found;
    Visit([&](const Object& object) { object.Collect(found); }, hiddenToo);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& componentList() const { return _components; }
  /// Calls `visit` on this and all below, depth first. It must not change the hierarchy.
  void Visit(const std::function<void(Object&)>& visit, bool hiddenToo = false) const;
  /// Guarded calls on each awake component, disabled ones too, for as long as the object is shown.
  void Notify(const std::function<void(Component&)>& call);
  /// Reaches `OnMessage` of this object's components.
  void Send(std::string_view message);

  // Transform. World space unless it says local; angles in degrees.

  Vec3 localPosition() const { return _localPosition; }
  Quat localRotation() const { return _localRotation; }
  Vec3 localEuler() const { return ToEuler(_localRotation); }
  Vec3 localScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 position() const { return Vec3(matrix()[3]); }
  Quat rotation() const { return Refresh(), _rotation; }
  Vec3 euler() const { return ToEuler(rotation()); }
  /// Exact unless a turned object sits under an unevenly scaled one.
  Vec3 worldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }

  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  void Move(Vec3 offset) { SetPosition(position() + offset); }
  /// Along its own axes.
  void MoveLocal(Vec3 offset) { Move(rotation() * offset); }
  /// About its own axes.
  void RotateLocal(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }
  void RotateWorld(Vec3 degrees) { SetRotation(Euler(degrees) * rotation()); }
  void RotateWorld(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * rotation()); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - position(), up)); }

  /// Local to world.
  const Mat4& matrix() const { return Refresh(), _matrix; }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(matrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// Directions turn but do not scale.
  Vec3 DirectionToWorld(Vec3 direction) const { return rotation() * direction; }
  Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }
  /// Differs from an earlier reading if the object, or one above it, has moved, turned or been scaled since.
  uint32_t transformVersion() const { return Refresh(), _transformVersion; }

 private:
  friend class World;

  Object() = default;
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  std::vector<Object*>& siblings() const;
  void MarkMoved();
  void Refresh() const {
    if (_moved) Recompute();
  }
  void Recompute() const;

  Object* _parent = nullptr;
  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  mutable Mat4 _matrix;
  mutable Quat _rotation;
  mutable uint32_t _transformVersion = 0;
  mutable bool _moved = true;
  bool _active = true;
  bool _shown = true;
  bool _kept = false;
  bool _dying = false;
};

template <class T>
Ref<T> Component::Get() const {
  return _object->Get<T>();
}

/// At the end of this frame, or of the one `delay` scaled seconds on. An empty handle is ignored.
void Destroy(Ref<Object> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);
/// At once; safe inside any callback, even its own.
void DestroyNow(Ref<Object> object);
void DestroyNow(Ref<Component> component);

}  // namespace dawdle
