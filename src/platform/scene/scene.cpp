/*
 * Looks up, lists and creates objects of the scene by way of `World`, which holds the roots.
 * Searches go through `Visit`, depth first from each active root, and so pass over hidden objects.
 * Templates are built inside `BuildWhole`, so that their components wake together once the build
 * is complete.
 */
#include "platform/scene/scene.h"

#include "platform/scene/world.h"

namespace dawdle {

Scene& Scene::Active() {
  static Scene scene;
  return scene;
}

int Scene::index() const {
  const std::vector<std::string>& order = Scenes::BuildOrder();
  const auto place = std::ranges::find(order, _name);
  return place == order.end() ? -1 : static_cast<int>(place - order.begin());
}

Ref<Object> Scene::Create(std::string name, Vec3 position) { return World::Create(nullptr, std::move(name), position); }

const std::vector<Object*>& Scene::Roots() { return World::roots; }

int Scene::ObjectCount() { return World::objectCount(); }

void Scene::Visit(const std::function<void(Object&)>& visit) {
  for (const Object* root : World::roots) {
    if (root->active()) root->Visit(visit);
  }
}

Ref<Object> Scene::Find(std::string_view path) {
  const size_t slash = path.find('/');
  Ref<Object> found;
  Visit([&](Object& object) {
    if (found || object.name != path.substr(0, slash)) return;
    // `Visit` cannot stop early, so the check of `found` makes the first match win. The first name
    // may match at any depth, each later one only a direct child: "a/b" finds the b in x/a/b.
    // `FindChild` also returns hidden objects; those are refused and the search goes on.
    const Ref<Object> match = slash == path.npos ? &object : object.FindChild(path.substr(slash + 1));
    if (match && match->activeInHierarchy()) found = match;
  });
  return found;
}

std::vector<Ref<Object>> Scene::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  Visit([&](Object& object) {
    if (object.tag == tag) found.push_back(&object);
  });
  return found;
}

Ref<Object> Scene::FindWithTag(std::string_view tag) {
  const std::vector<Ref<Object>> found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

Ref<Object> Parent::Create(std::string name, Vec3 localPosition) const {
  // A parent that has been destroyed throws, rather than let the child land at the top level.
  return World::Create(_object.id() ? &*_object : nullptr, std::move(name), localPosition);
}

void BuildWhole(const std::function<void()>& build) { World::BuildWhole(build); }

Ref<Object> Spawn(const Template& build, Parent parent) {
  Ref<Object> object;
  BuildWhole([&] { object = build(parent); });
  return object;
}

Ref<Object> Spawn(const Template& build, Vec3 position, Quat rotation, Parent parent) {
  Ref<Object> object;
  BuildWhole([&] {
    object = build(parent);
    // Placed inside the build, so that `OnWake` already sees the final position and rotation.
    object->SetPosition(position);
    object->SetRotation(rotation);
  });
  return object;
}

}  // namespace dawdle
