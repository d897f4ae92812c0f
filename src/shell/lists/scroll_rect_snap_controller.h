#pragma once

#include <optional>
#include <vector>

#include "platform/ui/scroll_view.h"

namespace dawdle {

/// A carousel whose view shows one element. It goes on the content of a ScrollView, beside a GridLayout; the content
/// is anchored and pivoted at its centre. Lengths are in the content's own units.
class ScrollRectSnapController : public Component {
 public:
  float cellSizeX = 0, cellSizeY = 0;  ///< Used when the grid has no cell size, and otherwise taken from it.
  float spacing = 0;                   ///< Likewise.
  float lerpingSpeed = 0.2f;           ///< The share of the remaining way that a glide covers each frame.
  float focusedElementScale = 1;
  float unfocusedElementsScale = 0.7f;
  bool horizontalList = true;
  Ref<Object> backwardButton, forwardButton;  ///< Each with an Image and a Button.
  int currentCharacter = 0;                   ///< The element in focus.

  void BackwardButtonPressed() { Step(-1); }
  void ForwardButtonPressed() { Step(1); }
  void SetCurrentCharacter();
  void SetLerpPositionToClosestSnapPoint();
  static void SetButtonActive(Ref<Object> button);
  static void SetButtonInactive(Ref<Object> button);

 private:
  void OnWake() override;
  void OnUpdate() override;
  void SetUpGrid();
  void Step(int direction);
  Sequence ButtonPressed();
  void ScaleElements();
  void Glide();
  void UpdateButtons();

  int axis() const { return horizontalList ? 0 : 1; }
  int count() const { return static_cast<int>(listOfCharacters.size()); }
  float offset() const { return object()->localPosition()[axis()]; }
  Ref<ScrollView> view() const { return object()->parent()->Get<ScrollView>(); }
  /// A vertical list's snap points run from its last element to its first. This converts either way.
  int SnapIndex(int element) const { return horizontalList ? element : count() - 1 - element; }
  float SnapPoint(int element) const { return snapPositions[SnapIndex(element)]; }
  std::optional<int> ElementInWindow() const;
  void SetScale(int element, float scale) { listOfCharacters[element]->SetLocalScale({scale, scale, 1}); }

  std::vector<float> snapPositions;
  std::vector<Ref<Object>> listOfCharacters;
  float currentCharCheckTemp = 0;  ///< Half the distance between two elements.
  Vec3 newLerpPosition;
  bool lerping = false;
  bool holdingRect = false;
  bool buttonPressed = false;
};

}  // namespace dawdle
