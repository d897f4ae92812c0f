#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace dawdle {

/// Anything a `Ref` can point at. Main thread only.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { Expire(); }

  /// Rises with each thing made, so it orders things by age.
  uint64_t id() const { return _id; }
  bool alive() const { return *_cell == _id; }
  /// For error messages.
  virtual std::string Describe() const { return "?"; }

 protected:
  /// From now on every `Ref` to this tests false.
  void Expire();

 private:
  template <class>
  friend class Ref;
  uint64_t* _cell;  ///< Never freed; holds `_id` for as long as this lives.
  uint64_t _id;
};

[[noreturn]] void ThrowEmptyRef(bool wasDestroyed);

/// A checked handle that owns nothing. It tests false once its target is destroyed, and using it then throws.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (_target) _cell = _target->_cell, _id = _target->_id;
  }
  template <class U>
  requires std::derived_from<U, T> Ref(const Ref<U>& other)
      : _target(other._target), _cell(other._cell), _id(other._id) {}

  explicit operator bool() const { return _cell && *_cell == _id; }
  /// Null when empty.
  T* get() const { return *this ? static_cast<T*>(_target) : nullptr; }
  T* operator->() const {
    if (!*this) ThrowEmptyRef(_cell != nullptr);
    return static_cast<T*>(_target);
  }
  T& operator*() const { return *operator->(); }
  /// Empty unless the target is a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  /// The target's id, also after it is gone; 0 if there never was one. A key for maps.
  uint64_t id() const { return _id; }
  /// All empty handles are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return (a ? a._id : 0) == (b ? b._id : 0); }
  friend bool operator<(const Ref& a, const Ref& b) { return a._id < b._id; }

 private:
  template <class>
  friend class Ref;
  Referable* _target = nullptr;
  const uint64_t* _cell = nullptr;
  uint64_t _id = 0;
};

/// Whose callback the engine is in, if anyone's.
inline Ref<Referable> runningOwner;

void ReportFault(Ref<Referable> owner, const std::exception& fault);
/// How many faults the engine has caught since the process began.
int FaultCount();

/// Calls app code on behalf of `owner` (which may be empty). What it throws is logged as an error and goes no further.
template <class Call>
void Guarded(Ref<Referable> owner, Call&& call) {
  const Ref<Referable> outer = runningOwner;
  runningOwner = owner;
  try {
    call();
  } catch (const std::exception& fault) {
    ReportFault(owner, fault);
  }
  runningOwner = outer;
}

}  // namespace dawdle
