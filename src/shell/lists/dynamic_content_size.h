#pragma once

#include "platform/ui/ui_rect.h"

namespace dawdle {

/// Sizes a panel to its children and stacks them at a fixed pitch, the first at the top (or the right).
class DynamicContentSize : public Component {
 public:
  bool isVertical = true;
  float itemSpacing = 10;
  float itemSize = 0;  ///< Taken from the first child.

  /// Takes effect at the end of the frame.
  void SetSizeAndChildern() { Arrange(); }

 private:
  Sequence Arrange();
};

}  // namespace dawdle
