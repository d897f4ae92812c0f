#pragma once

#include "platform/core/event.h"
#include "platform/scene/object.h"

namespace dawdle {

/// The scene that is up. Searches see shown objects only, kept ones included, depth first in sibling order.
class Scene {
 public:
  static Scene& Active();

  const std::string& name() const { return _name; }
  /// Its place in the build order; -1 for a scene that loads by name only.
  int index() const;
  /// A new empty root object.
  Ref<Object> Create(std::string name, Vec3 position = {});

  /// By name, or by an "a/b/c" path that may begin at any depth.
  static Ref<Object> Find(std::string_view path);
  static Ref<Object> FindWithTag(std::string_view tag);
  static std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
  template <class T>
  static Ref<T> Find() {
    for (const Object* root : Roots()) {
      if (!root->active()) continue;
      if (Ref<T> found = root->GetInChildren<T>()) return found;
    }
    return {};
  }
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    Visit([&](Object& object) { std::ranges::copy(object.GetAll<T>(), std::back_inserter(found)); });
    return found;
  }
  /// Every shown object. `visit` must not change the hierarchy.
  static void Visit(const std::function<void(Object&)>& visit);
  /// Hidden ones too.
  static const std::vector<Object*>& Roots();
  static int ObjectCount();

 private:
  friend class Scenes;
  std::string _name;
};

/// Where a builder puts what it makes: the scene's top level, or under an object.
class Parent {
 public:
  Parent() = default;
  Parent(Scene&) {}
  Parent(Ref<Object> object) : _object(object) {}
  /// Under that component's object.
  template <std::derived_from<Component> T>
  Parent(Ref<T> component) : _object(component->object()) {}

  Ref<Object> Create(std::string name, Vec3 localPosition = {}) const;
  /// Empty at the top level.
  Ref<Object> object() const { return _object; }

 private:
  Ref<Object> _object;
};

/// Builds an object under the given parent and returns it.
using Template = std::function<Ref<Object>(Parent)>;

/// Builds a template whole, then wakes it. Throws if the template is empty.
Ref<Object> Spawn(const Template& build, Parent parent = {});
/// The same, placed in the world before it wakes.
Ref<Object> Spawn(const Template& build, Vec3 position, Quat rotation = {}, Parent parent = {});
/// Components added inside `build` wake together when it returns, with their fields set.
void BuildWhole(const std::function<void()>& build);

/// The scenes there are, and going from one to another.
class Scenes {
 public:
  using Builder = std::function<void(Scene&)>;

  /// Safe during static initialisation. A second scene of one name replaces the first.
  static void Register(std::string name, Builder build);
  static bool Exists(std::string_view name);
  /// Sorted.
  static std::vector<std::string> Names();
  /// The registered names most like a mistyped one.
  static std::vector<std::string> Nearest(std::string_view name, int count = 3);
  /// Gives scenes their numbers.
  static void SetBuildOrder(std::vector<std::string> names);
  static const std::vector<std::string>& BuildOrder();

  /// Takes effect at the end of the frame; the last request wins. An unknown scene is an error, and nothing changes.
  static void Load(std::string_view name);
  static void Load(int index);
  static void Reload() { Load(Scene::Active().name()); }
  static bool IsLoading();
  /// Scenes built since the process began, reloads included. A clock for caches.
  static int LoadCount();

  /// After a scene is built and awake.
  static inline Event<Scene&> loaded;

 private:
  friend class Engine;
  static void LoadRequested();
  static void Leave(bool forGood);
};

}  // namespace dawdle
