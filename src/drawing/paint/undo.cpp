/*
 * Records the settings of a stroke and paints recorded strokes again. An undo moves the top step
 * to the redo stack, restores the snapshot and replays what remains, so its cost grows with the
 * number of steps. A redo paints just the one step it brings back. Both go through Replay, which
 * lends the engine each step's settings and gives back its own at the end.
 */
#include "drawing/paint/undo.h"

namespace dawdle::paint {
namespace {

/// Calls `pair(the step's field, the engine's)` for each setting that is recorded as it is.
template <class Step, class Engine, class Pair>
void PairSettings(Step& step, Engine& engine, Pair pair) {
  // Recording and restoring share this one list, so a setting added here travels both ways. The
  // paint colour is handled by the callers because it needs converting between two types.
  pair(step.brushMode, engine.brushMode);
  pair(step.drawMode, engine.drawMode);
  pair(step.brushSize, engine.brushSize);
  pair(step.brushTexture, engine.customBrush);
  pair(step.patternTexture, engine.pattenTexture);
  pair(step.useAdditiveColors, engine.useAdditiveColors);
  pair(step.canDrawOnBlack, engine.canDrawOnBlack);
  pair(step.useLockArea, engine.useLockArea);
  pair(step.useCustomBrushAlpha, engine.useCustomBrushAlpha);
  pair(step.connectBrushStrokes, engine.connectBrushStokes);
  pair(step.useMaskLayerOnly, engine.useMaskLayerOnly);
  pair(step.useTreshold, engine.useThreshold);
  pair(step.useMaskImage, engine.useMaskImage);
  pair(step.brushAlphaStrength, engine.brushAlphaStrength);
  pair(step.vectorBrushType, engine.vectorBrushType);
}

void PaintStep(const UStep& step, Brushwork& engine) {
  const bool patterned = step.brushMode == BrushProperties::Pattern;
  if (step.type != UStep::kFill) {
    if (step.brushMode == BrushProperties::Clear) return;
    if (step.type == UStep::kVector && step.brushMode == BrushProperties::Simple) return;
    // Applying a step's settings hands over its textures only, while the stamps read byte buffers,
    // so those are read afresh before painting.
    if (step.type == UStep::kBitmap) engine.ReadCurrentCustomBrush();
    if (patterned) engine.ReadCurrentCustomPattern(step.patternTexture);
  }
  for (const glm::ivec2 at : step.drawCoordinates) {
    if (step.type == UStep::kFill) {
      engine.Fill(at.x, at.y);
    } else if (step.type == UStep::kBitmap) {
      engine.DrawCustomBrush2(at.x, at.y);
    } else if (patterned) {
      engine.DrawPatternCircle(at.x, at.y);
    } else if (step.vectorBrushType == VectorBrush::Rectangular) {
      engine.DrawRectangle(at.x, at.y);
    } else {
      engine.DrawCircle(at.x, at.y);
    }
  }
}

}  // namespace

void UStep::SetStepPropertiesFromEngine(const Brushwork& paintEngine) {
  PairSettings(*this, paintEngine, [](auto& recorded, const auto& live) { recorded = live; });
  paintColor = paintEngine.paintColor.color();
}

void UStep::SetPropertiesFromStep(Brushwork& paintEngine) const {
  PairSettings(*this, paintEngine, [](const auto& recorded, auto& live) { live = recorded; });
  paintEngine.paintColor = ToPixel(paintColor);
}

void PaintUndoManager::OnWake() {
  if (paintEngine) return;
  paintEngine = Get<Brushwork>();
  if (!paintEngine) return Log::Error("BWK: PaintUndoManger Cant find paint engine!");
  paintEngine->undoEnabled = true;
  paintEngine->undoController = this;
}

void PaintUndoManager::AddStep(std::optional<UStep> step) {
  if (!step) return Log::Debug("BWK: ERROR IN ADDING NEW STEP!");
  // A full stack refuses the new step and keeps the oldest. The refused stroke stays on the canvas
  // only until the next undo, which repaints from `steps` alone.
  if (std::ssize(steps) < stackDepth) return steps.push_back(std::move(*step));
  stackFull = true;
  Log::Debug("BWK: StackFull");
}

void PaintUndoManager::ClearSteps() {
  steps.clear();
  redoSteps.clear();
  stackFull = false;
}

void PaintUndoManager::UndoLastStep() {
  if (doingWork || steps.empty() || !paintEngine || !paintEngine->Fits(paintEngine->undoPixels)) return;
  doingWork = true;
  // The step has to leave `steps` before the replay. With A, B and C recorded, C moves to the redo
  // stack, and A and B are painted onto the snapshot.
  redoSteps.push_back(std::move(steps.back()));
  steps.pop_back();
  paintEngine->CopyUndoPixels(paintEngine->pixels);
  UndoRedrawSteps();
  doingWork = false;
}

void PaintUndoManager::RedoLastStep() {
  if (doingWork || redoSteps.empty() || !paintEngine) return;
  doingWork = true;
  steps.push_back(std::move(redoSteps.back()));
  redoSteps.pop_back();
  // The canvas already shows the earlier steps, so only the one just put back is painted, without
  // a return to the snapshot.
  Replay(std::span(steps).last(1), "Redo STEP EXEC", "DEF-R MODE");
  doingWork = false;
}

void PaintUndoManager::Replay(std::span<const UStep> strokes, const char* stepLine, const char* plainBrushLine) {
  if (!paintEngine) return;
  UStep current;
  current.SetStepPropertiesFromEngine(*paintEngine);
  for (const UStep& step : strokes) {
    Log::Debug("{}", stepLine);
    if (step.type == UStep::kBitmap && step.brushMode == BrushProperties::Default) Log::Debug("{}", plainBrushLine);
    step.SetPropertiesFromStep(*paintEngine);
    PaintStep(step, *paintEngine);
  }
  // One upload serves all the strokes. It is needed even when there are none, as after undoing the
  // only step, to show the restored snapshot.
  paintEngine->Upload();
  current.SetPropertiesFromStep(*paintEngine);
}

}  // namespace dawdle::paint
