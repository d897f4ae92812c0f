#pragma once

#include <functional>

#include "platform/core/ref.h"

namespace dawdle {

/// A callback that is dropped once the component whose code made it is gone, since it may have captured `this`.
class OwnedCall {
 public:
  OwnedCall() = default;
  OwnedCall(std::function<void()> call) : _call(std::move(call)), _owner(runningOwner), _owned(runningOwner) {}

  /// Runs guarded, on behalf of its maker or else of `fallback`.
  void operator()(Ref<Referable> fallback) const {
    // A copy, since the callback may replace itself.
    if (_call && (!_owned || _owner)) Guarded(_owned ? _owner : fallback, std::function(_call));
  }

 private:
  std::function<void()> _call;
  Ref<Referable> _owner;
  bool _owned = false;
};

}  // namespace dawdle
