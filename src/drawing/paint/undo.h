#pragma once

#include <climits>

#include "drawing/paint/brushwork.h"

namespace dawdle::paint {

/// Undoes by going back to the engine's one snapshot and painting the remaining strokes again, so memory stays small.
/// Painting that made no step is lost by an undo.
class PaintUndoManager : public Component {
 public:
  /// Unset, it is the engine on this object, which is then told to record.
  Ref<Brushwork> paintEngine;
  std::vector<UStep> steps, redoSteps;  ///< Stacks, with the top at the back.
  int stackDepth = INT_MAX;
  bool stackFull = false;  ///< A step has been refused since `ClearSteps`.
  bool doingWork = false;

  void AddStep(std::optional<UStep> step);
  void ClearSteps();
  /// Does nothing while the engine has no snapshot.
  void UndoLastStep();
  void RedoLastStep();
  /// Paints every step on the canvas as it is.
  void UndoRedrawSteps() { Replay(steps, "UNDO STEP EXEC", "DEF MODE"); }

 private:
  void OnWake() override;
  void Replay(std::span<const UStep> strokes, const char* stepLine, const char* plainBrushLine);
};

}  // namespace dawdle::paint
