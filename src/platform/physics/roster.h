#pragma once

#include <algorithm>
#include <vector>

namespace dawdle {

/// The things of one kind that take part in physics, oldest first. Each takes itself off before it goes.
template <class T>
class Roster {
 public:
  static const std::vector<T*>& All() { return List(); }
  static void Add(T* item) { List().insert(PlaceOf(item), item); }
  static void Remove(T* item) {
    const auto place = PlaceOf(item);
    if (place != List().end() && *place == item) List().erase(place);
  }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
  static auto PlaceOf(const T* item) { return std::ranges::lower_bound(List(), item->id(), {}, &T::id); }
};

}  // namespace dawdle
