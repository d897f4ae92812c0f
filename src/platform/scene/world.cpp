/*
 * Takes objects and components from creation to release. A new component is woken and enabled by
 * `Activate`, gets its first start from `StartNew` and is then called by `Tick`. Destruction goes
 * the other way: `Retire` disables components and tells them of their end, their handles expire,
 * and the memory waits in `dead` until `FreeDead`. Callbacks may create, hide or destroy things at
 * almost any step, so the lists hold handles that are checked again before each use.
 */
#include "platform/scene/world.h"

#include "platform/core/time.h"

namespace dawdle {
namespace {

struct Doomed {
  Ref<Referable> target;
  double due;
};

std::vector<Ref<Component>> everyComponent;  // Oldest first.
// Enabled but not yet given their `OnStart`.
std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> underConstruction;
std::vector<Doomed> doomed;
std::vector<std::unique_ptr<Referable>> dead;
int buildDepth = 0;
int liveObjects = 0;

}  // namespace

Ref<Object> World::Create(Object* parent, std::string name, Vec3 localPosition) {
  // Held by plain pointers in the sibling list until `Bury` hands it to `dead`.
  auto* object = new Object;
  object->name = std::move(name);
  object->_localPosition = localPosition;
  object->_parent = parent;
  object->_shown = !parent || parent->_shown;
  object->siblings().push_back(object);
  ++liveObjects;
  return object;
}

int World::objectCount() { return liveObjects; }

void World::Add(Component& component) {
  everyComponent.push_back(&component);
  // Outside a build the component wakes before `Add` returns.
  if (buildDepth == 0) return Activate({&component});
  component._building = true;
  underConstruction.push_back(&component);
}

void World::BuildWhole(const std::function<void()>& build) {
  const auto finish = [] {
    if (--buildDepth > 0) return;
    // Taken out first, so that a build begun by a waking component collects into an empty list.
    std::vector<Ref<Component>> built = std::exchange(underConstruction, {});
    for (const Ref<Component>& component : built) {
      if (component) component->_building = false;
    }
    Activate(std::move(built));
  };
  ++buildDepth;
  try {
    build();
  } catch (...) {
    // What was made before the failure still wakes, and the depth is restored, or later components
    // would wait forever.
    finish();
    throw;
  }
  finish();
}

void World::Activate(std::vector<Ref<Component>> components) {
  std::sort(components.begin(), components.end());
  // Built-in components are woken and enabled before the rest, so other components can use them in
  // `OnWake`. Within each group, the waking loop is finished before the enabling loop begins.
  for (const bool builtIn : {true, false}) {
    for (const Ref<Component>& c : components) {
      if (!c || c->_builtIn != builtIn || c->_awake || c->_building || c->_dying || !c->_object->_shown) continue;
      // Set before the call, so that hiding and showing the object inside `OnWake` does not wake
      // it twice.
      c->_awake = true;
      Guarded(c, [&] { c->OnWake(); });
    }
    for (const Ref<Component>& c : components) {
      if (c && c->_builtIn == builtIn) Reconcile(*c);
    }
  }
}

// Compares what should be with what is, so a repeated call does nothing. The flag changes before
// the callback, which may itself lead back here.
void World::Reconcile(Component& c) {
  const bool wanted = c._awake && c._enabled && !c._dying && c._object->_shown;
  if (wanted == c._running) return;
  c._running = wanted;
  if (wanted && !c._started) unstarted.push_back(&c);
  Guarded(&c, [&] { wanted ? c.OnEnable() : c.OnDisable(); });
}

void World::SpreadShown(Object& object, std::vector<Ref<Component>>& changed) {
  const bool shown = object._active && (!object._parent || object._parent->_shown);
  // Stops at the first object that does not change. With an inactive B between A and C, showing A
  // leaves B hidden and never reaches C.
  if (shown == object._shown) return;
  object._shown = shown;
  for (const auto& component : object._components) {
    if (!shown) component->StopSequences();
    changed.push_back(component.get());
  }
  for (Object* child : object._children) SpreadShown(*child, changed);
}

void World::UpdateShown(Object& object) {
  std::vector<Ref<Component>> changed;
  SpreadShown(object, changed);
  // Callbacks wait until the whole subtree has its new flags, so none sees it half shown.
  if (!changed.empty()) Activate(std::move(changed));
}

void World::StartNew() {
  // A start may make further components, which start in the same pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    // A copy, since `OnStart` may grow the list and move its elements.
    const Ref<Component> c = unstarted[i];
    if (!c || !c->_running || c->_started || c->paused()) continue;
    c->_started = true;
    Guarded(c, [&] { c->OnStart(); });
  }
  // Paused ones stay for a later pass. Disabled ones are dropped, and `Reconcile` adds them again
  // when they are enabled.
  std::erase_if(unstarted, [](const Ref<Component>& c) { return !c || !c->_running || c->_started; });
}

void World::Tick(void (Component::*callback)()) {
  // The count is fixed at the start, so components made during a tick are first called in the
  // next. `FreeDead` shrinks this list and must not run from a callback here.
  for (size_t i = 0, count = everyComponent.size(); i < count; ++i) {
    Component* c = everyComponent[i].get();
    if (c && c->_running && c->_started && !c->paused()) Guarded(everyComponent[i], [&] { (c->*callback)(); });
  }
}

void World::ForEachAwake(const std::function<void(Component&)>& call) {
  for (size_t i = 0, count = everyComponent.size(); i < count; ++i) {
    Component* c = everyComponent[i].get();
    if (c && c->_awake && c->_object->_shown) Guarded(c, [&] { call(*c); });
  }
}

void World::Doom(Ref<Referable> target, float delay) {
  if (target) doomed.push_back({target, Time::Now() + delay - 1e-5});
}

void World::KillDoomed() {
  // The size is read afresh each time, so what a dying component dooms without delay goes in the
  // same pass.
  for (size_t i = 0; i < doomed.size(); ++i) {
    const Doomed entry = doomed[i];
    if (entry.due > Time::Now()) continue;
    DestroyNow(entry.target.As<Object>());
    DestroyNow(entry.target.As<Component>());
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

// All are disabled before any is told of its end, and every handle still works during both.
void World::Retire(const std::vector<Ref<Component>>& components) {
  std::vector<Ref<Component>> fresh;
  for (const Ref<Component>& c : components) {
    // The mark makes retiring happen once per component, although `Kill` and `KillScene` may pass
    // the same one again.
    if (c && !std::exchange(c->_dying, true)) fresh.push_back(c);
  }
  // The reverse of waking: built-in components go last, so the others can still use them in
  // `OnDisable` and `OnDestroy`.
  for (const bool builtIn : {false, true}) {
    for (const Ref<Component>& c : fresh) {
      if (c && c->_builtIn == builtIn) Reconcile(*c);
    }
    for (const Ref<Component>& c : fresh) {
      if (c && c->_builtIn == builtIn && c->_awake) Guarded(c, [&] { c->OnDestroy(); });
    }
  }
}

void World::Kill(Component& component) {
  if (component._dying) return;
  Retire({&component});
  // Its own `OnDestroy` may have destroyed the whole object, which has then buried this component
  // too.
  if (!component.alive()) return;
  auto& list = component._object->_components;
  const auto place = std::ranges::find(list, &component, &std::unique_ptr<Component>::get);
  component.Expire();
  dead.push_back(std::move(*place));
  list.erase(place);
}

void World::Kill(Object& object) {
  if (std::exchange(object._dying, true)) return;
  Retire(object.GetAllInChildren<Component>(true));
  // Again, for whatever those callbacks added.
  if (object.alive()) Retire(object.GetAllInChildren<Component>(true));
  if (!object.alive()) return;
  // Must precede `Bury`, which clears the parent that `siblings()` depends on.
  std::erase(object.siblings(), &object);
  Bury(object);
}

void World::Bury(Object& object) {
  for (Object* child : std::exchange(object._children, {})) Bury(*child);
  for (const auto& component : object._components) component->Expire();
  object._parent = nullptr;
  object._shown = false;
  object.Expire();
  dead.emplace_back(&object);
  --liveObjects;
}

void World::KillScene(bool keptToo) {
  // Again and again, since a component may make objects as it goes.
  while (true) {
    std::vector<Ref<Object>> leaving;
    std::vector<Ref<Component>> components;
    for (Object* root : roots) {
      if (root->_kept && !keptToo) continue;
      leaving.push_back(root);
      std::ranges::copy(root->GetAllInChildren<Component>(true), std::back_inserter(components));
    }
    if (leaving.empty()) return;
    // Components under all the leaving roots are retired before the first root is buried, so an
    // `OnDestroy` can still reach objects under another root.
    Retire(components);
    for (const Ref<Object>& root : leaving) DestroyNow(root);
  }
}

void World::FreeDead() {
  if (dead.empty()) return;
  // Expired handles leave the list before the memory behind them is released.
  std::erase_if(everyComponent, [](const Ref<Component>& c) { return !c; });
  std::exchange(dead, {}).clear();
}

void Destroy(Ref<Object> object, float delay) { World::Doom(object, delay); }
void Destroy(Ref<Component> component, float delay) { World::Doom(component, delay); }

void DestroyNow(Ref<Object> object) {
  if (object) World::Kill(*object);
}

void DestroyNow(Ref<Component> component) {
  if (component) World::Kill(*component);
}

}  // namespace dawdle
