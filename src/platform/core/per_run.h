#pragma once

#include <utility>

namespace dawdle {

/// Goes up each time the engine stops. The driver starts the app many times in one process.
inline int runNumber = 0;

/// A static that outlives scenes but is back at its first value in each run of the app.
/// Reads and assigns like a `T`; `->` and `*` reach the value itself.
template <class T>
class PerRun {
 public:
  constexpr PerRun() = default;
  constexpr PerRun(T first) : _first(first), _value(std::move(first)) {}
  PerRun(const PerRun&) = delete;

  T& operator*() {
    if (_run != runNumber) {
      _run = runNumber;
      if constexpr (std::is_scalar_v<T> || std::is_copy_assignable_v<T>) {
        _value = _first;
      } else {
        _value = T{};
      }
    }
    return _value;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  T& operator=(T value) { return **this = std::move(value); }

 private:
  T _first{};
  T _value{};
  int _run = 0;
};

}  // namespace dawdle
