#pragma once

#include "shell/shell.h"

namespace dawdle::tap_toys {

/// Sounds its own audio source while its object is dragged and moves: started on the press, restarted with a pulse in
/// each frame of the drag in which the object has moved, and stopped on the release.
class soundplay : public Component {
 private:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  uint32_t _seen = 0;  ///< The transform's version at the last look.
};

/// Hides a set of objects at once, when a control asks.
class WrackController : public Component {
 public:
  std::vector<Ref<Object>> wrackItems;

  void DisableWrackItem();
};

}  // namespace dawdle::tap_toys
