/*
 * Carries out changes to objects and the tree they form, and passes callbacks on to their
 * components. Children are held as plain pointers in the parent's list, or in `World::roots` for
 * an object without a parent. Changes of activity or parent go on to `World::UpdateShown`, as both
 * can alter what is shown.
 */
#include "platform/scene/object.h"

#include <stdexcept>

#include "platform/scene/frame.h"
#include "platform/scene/world.h"

namespace dawdle {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  World::Reconcile(*this);
}

bool Component::paused() const { return Engine::scenePaused() && !_object->kept(); }

std::string Component::Describe() const { return _object ? _object->name : "?"; }

void Object::SetActive(bool active) {
  _active = active;
  World::UpdateShown(*this);
}

void Object::KeepAcrossScenes() {
  // Must come first: `SetParent` overwrites `_kept` with the old root's value.
  SetParent({});
  _kept = true;
}

std::vector<Object*>& Object::siblings() const { return _parent ? _parent->_children : World::roots; }

void Object::SetParent(Ref<Object> parent, bool keepWorldPlace) {
  if (parent.get() == _parent || _dying) return;
  // Checked before anything changes, so a refused call leaves the tree as it was. `IsUnder` is
  // true of the object itself, which rules that out too.
  if (parent && parent->IsUnder(this)) throw std::logic_error("an object cannot go under itself");
  const Vec3 oldPosition = position(), oldScale = worldScale();
  const Quat oldRotation = rotation();
  // Read while the old parent still counts, so a child taken out of a kept root stays kept.
  _kept = kept();
  std::erase(siblings(), this);
  _parent = parent.get();
  siblings().push_back(this);
  MarkMoved();
  if (keepWorldPlace) {
    SetPosition(oldPosition);
    SetRotation(oldRotation);
    // With a local scale of 1, `worldScale` tells what the new parents contribute: a world scale
    // of 6 under 2 becomes a local 3. An axis inherited as nearly 0 is not divided.
    SetLocalScale(1);
    const Vec3 inherited = worldScale();
    Vec3 scale = oldScale;
    for (int axis = 0; axis < 3; ++axis) {
      if (std::abs(inherited[axis]) > 1e-9f) scale[axis] /= inherited[axis];
    }
    SetLocalScale(scale);
  }
  World::UpdateShown(*this);
  for (const Ref<Component>& component : GetAllInChildren<Component>()) {
    if (component && component->_awake) Guarded(component, [&] { component->OnParentChanged(); });
  }
}

int Object::siblingIndex() const { return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& list = siblings();
  std::erase(list, this);
  // The index counts the others only: moving A to 2 in A, B, C gives B, C, A.
  list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
}

bool Object::IsUnder(Ref<Object> ancestor) const {
  return this == ancestor.get() || (_parent && _parent->IsUnder(ancestor));
}

Ref<Object> Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : _children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // Siblings of the same name are tried in turn until the rest of the path fits.
    if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Object> Object::Create(std::string name, Vec3 localPosition) {
  return World::Create(this, std::move(name), localPosition);
}

void Object::Attach(std::unique_ptr<Component> component) {
  // Set before `World::Add`, which may wake the component at once.
  component->_object = this;
  World::Add(*_components.emplace_back(std::move(component)));
}

void Object::Visit(const std::function<void(Object&)>& visit, bool hiddenToo) const {
  visit(const_cast<Object&>(*this));
  for (const Object* child : _children) {
    if (child->_active || hiddenToo) child->Visit(visit, hiddenToo);
  }
}

void Object::Notify(const std::function<void(Component&)>& call) {
  // By index, and no further than those there now: a callback may add or destroy components.
  for (size_t i = 0, count = _components.size(); i < std::min(count, _components.size()) && _shown; ++i) {
    Component* component = _components[i].get();
    if (component->_awake && !component->_dying) Guarded(component, [&] { call(*component); });
  }
}

void Object::Send(std::string_view message) {
  Notify([&](Component& component) { component.OnMessage(message); });
}

}  // namespace dawdle
