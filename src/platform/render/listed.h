#pragma once

#include <list>
#include <vector>

#include "platform/scene/object.h"

namespace dawdle {

/// A component whose kind, `T`, can be listed each frame without walking the scene.
template <class T>
class Listed : public BuiltIn {
 public:
  Listed() : _place(Everyone().insert(Everyone().end(), this)) {}
  ~Listed() override { Everyone().erase(_place); }

  /// Running or not, oldest first. Good until the next callback into app code.
  static std::vector<T*> Existing() { return Gather(false); }
  static std::vector<T*> Running() { return Gather(true); }

 private:
  static std::vector<T*> Gather(bool runningOnly) {
    std::vector<T*> found;
    found.reserve(Everyone().size());
    for (Listed* one : Everyone()) {
      if (!runningOnly || one->running()) found.push_back(static_cast<T*>(one));
    }
    return found;
  }
  /// Never destroyed, since a scene may still be up as the process exits.
  static std::list<Listed*>& Everyone() {
    static auto* everyone = new std::list<Listed*>;
    return *everyone;
  }

  typename std::list<Listed*>::iterator _place;
};

}  // namespace dawdle
