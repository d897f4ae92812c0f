// From touches to stamps.
#include "drawing/paint/brushwork.h"
#include "drawing/paint/undo.h"

namespace dawdle::paint {

void Brushwork::OnUpdate() {
  // Latched at the press, and before the early return so that a press made while drawing is
  // blocked is remembered too. Through Aim, a drag that began on a control then stays off the
  // canvas until the next press, even once it has left the control.
  if (Input::PointerDown()) _pressedControl = Ui::PointerOverControl();
  if (InputBlocked() || !drawEnabled) {
    // A finger that is still down when drawing comes on must not be joined to the end of an earlier stroke.
    if (isLinePaint && Input::PointerHeld()) wentOutside = true;
    return;
  }
  if (multitouchEnabled) {
    TouchPaint();
  } else if (isLinePaint) {
    MousePaint2();
  } else {
    MousePaint();
  }
  UpdateTexture();
}

bool Brushwork::Cast(Vec2 screenPoint) {
  hit = Physics::Pick(screenPoint, {.layers = paintLayerMask});
  return hit.has_value();
}

// The order matters: `hit` is looked into only after Cast has filled it. Cast alone accepts
// whatever the layer mask lets through.
bool Brushwork::CastOnCanvas(Vec2 screenPoint) { return Cast(screenPoint) && hit->object == object(); }

bool Brushwork::Aim() {
  if (useAlternativeRay) return CastOnCanvas(Camera::Main()->WorldToScreen(raySource->position()));
  return !_pressedControl && CastOnCanvas(Input::PointerPosition());
}

// True means that the draw mode is known, not that a pixel changed: in Default mode a Clear or
// Simple brush paints nothing and still gives true. Only Default mode heeds `shape`.
bool Brushwork::Stamp(glm::ivec2 at, VectorBrush shape) {
  switch (drawMode) {
    case DrawMode::Default:
      if (brushMode == BrushProperties::Pattern) {
        DrawPatternCircle(at.x, at.y);
      } else if (brushMode == BrushProperties::Default) {
        shape == VectorBrush::Rectangular ? DrawRectangle(at.x, at.y) : DrawCircle(at.x, at.y);
      }
      return true;
    case DrawMode::CustomBrush:
      DrawCustomBrush2(at.x, at.y);
      return true;
    case DrawMode::FloodFill:
      Fill(at.x, at.y);
      return true;
    case DrawMode::Pattern:
      DrawPatternCircle(at.x, at.y);
      return true;
  }
  return false;
}

void Brushwork::WarnOfUnknownMode() const { Log::Warning("BWK: Unknown drawing mode:{}", static_cast<int>(drawMode)); }

void Brushwork::BeginUndoStep() {
  drawUndoStep.emplace();
  drawUndoStep->type = drawMode == DrawMode::CustomBrush ? UStep::kBitmap
                       : drawMode == DrawMode::FloodFill ? UStep::kFill
                                                         : UStep::kVector;
  drawUndoStep->SetStepPropertiesFromEngine(*this);
}

bool Brushwork::Feedback() {
  const bool starts = paintingSound && !paintingSound->isPlaying();
  // Anywhere in the clip, which is a loop: strokes that all began alike would sound stamped.
  if (starts) paintingSound->PlayFrom(Random::Float(0, paintingSound->clip.length()));
  VibrateMedium();
  return starts;
}

void Brushwork::MousePaint() {
  if (Input::TouchCount() >= 2) return;
  if (Input::PointerDown() && useLockArea) {
    if (!Aim()) return;
    Input::SetMultiTouch(false);
    const glm::ivec2 seed(CanvasPoint());
    // The mask must be there before PaintSample runs further down in the same frame, since stamps
    // that honour it look up each pixel in it.
    CreateAreaLockMask(seed.x, seed.y);
    if (undoEnabled) BeginUndoStep();
  }
  if (Input::PointerHeld()) {
    if (!Aim()) {
      wentOutside = true;
      return;
    }
    PaintSample();
  }
  // A press starts a new stroke. Without this the join below could run from the end of the last
  // stroke to the new point.
  if (Input::PointerDown()) pixelUVOld = pixelUV;
  if (connectBrushStokes && Distance(pixelUVOld, pixelUV) > brushSize) JoinSamples();
  if (Input::PointerUp() && drawUndoStep && undoEnabled) {
    // Taking the step out leaves `drawUndoStep` empty, which is how PaintSample knows that the
    // next stroke needs a new one.
    std::optional<UStep> stroke = std::exchange(drawUndoStep, {});
    if (undoController) undoController->AddStep(std::move(stroke));
  }
}

void Brushwork::PaintSample() {
  pixelUVOld = std::exchange(pixelUV, CanvasPoint());
  // The first sample after a gap becomes its own predecessor, so no line is drawn across the part
  // that was off the canvas.
  if (std::exchange(wentOutside, false)) pixelUVOld = pixelUV;

  const Vec2 travel = pixelUV - pixelUVOld;
  const bool moved = glm::dot(travel, travel) >= 9.99999944e-11f;
  if (drawMode < DrawMode::Default || drawMode > DrawMode::Pattern) {
    WarnOfUnknownMode();
  } else if (moved || (useAdditiveColors && drawMode != DrawMode::FloodFill)) {
    // A resting pointer stamps again only with additive colours, where blending builds up from
    // frame to frame. A flood fill is not repeated at rest.
    Stamp(pixelUV, vectorBrushType);
    textureNeedsUpdate = true;
  }

  if (undoEnabled) {
    if (!drawUndoStep) BeginUndoStep();
    drawUndoStep->drawCoordinates.push_back(pixelUV);
  }
  if (Feedback()) Log::Debug("Painting");
}

void Brushwork::JoinSamples() {
  if (Input::TouchCount() == 1 && Input::GetTouch(0).phase != TouchPhase::Stationary) {
    if (drawMode == DrawMode::Pattern) {
      DrawLineWithPattern(pixelUVOld, pixelUV);
    } else if (drawMode == DrawMode::CustomBrush) {
      DrawLineWithBrush(pixelUVOld, pixelUV);
    } else if (drawMode == DrawMode::Default && vectorBrushType == VectorBrush::Rectangular) {
      DrawLineWithVectorBrush(pixelUVOld, pixelUV);
    } else if (drawMode == DrawMode::Default) {
      DrawLine(pixelUVOld, pixelUV);
    }
  }
  // Done even when no line was drawn. MousePaint also runs in frames without a held pointer, and
  // would otherwise find the same distance and join the same two points again.
  pixelUVOld = pixelUV;
  textureNeedsUpdate = true;
}

void Brushwork::MousePaint2() {
  if (Input::TouchCount() >= 2 || !Input::PointerHeld()) return;
  if (!Aim()) {
    wentOutside = true;
    return;
  }
  pixelUV = CanvasPoint();
  // All three points collapse into one, so a new stroke, or one that comes back onto the canvas,
  // has no link with earlier segments.
  if (std::exchange(wentOutside, false) || Input::PointerDown()) pixelUV_older = pixelUVOld = pixelUV;
  if (!Input::PointerDown()) {
    // `pixelUVOld` stays put here, so short moves add up over several frames. With a `brushSize`
    // of 24, samples 10, 20 and 30 pixels away from it give a segment only at 30.
    if (Distance(pixelUVOld, pixelUV) < brushSize) return;
    Feedback();
  }
  // On a press the segment has no length, and only its discs are left.
  PaintLineSegment();
  pixelUV_older = std::exchange(pixelUVOld, pixelUV);
  textureNeedsUpdate = true;
}

void Brushwork::PaintLineSegment() {
  const glm::ivec2 at(pixelUV), older(pixelUV_older);
  if (lineEdgeSize > 0) {
    // With a `brushSize` of 24 and a `lineEdgeSize` of 4 the edge band is 56 wide and the inner
    // one 48, which leaves 4 pixels of edge on either side. The wide shapes have to come first, or
    // they would cover the inner ones.
    const int reach = brushSize + lineEdgeSize;
    DrawPatternCircle(at.x, at.y, customBrushBytes, reach);
    if (!Input::PointerDown()) {
      DrawLineBrush(pixelUVOld, pixelUV, 2 * reach, true, customBrushBytes);
      DrawLineBrush(pixelUV_older, pixelUVOld, 2 * reach, true, customBrushBytes);
      // The new edge has covered the middle of the segment before.
      DrawLineBrush(pixelUV_older, pixelUVOld, 2 * brushSize, true, patternBrushBytes);
      DrawPatternCircle(older.x, older.y);
    }
  }
  DrawLineBrush(pixelUVOld, pixelUV, 2 * brushSize, true, patternBrushBytes);
  DrawPatternCircle(at.x, at.y);
}

void Brushwork::TouchPaint() {
  for (const Touch& finger : Input::Touches()) {
    touch = finger;
    if (touch.fingerId >= kMaxFingers) continue;
    Vec2 &point = pixelUVs.at(touch.fingerId), &before = pixelUVOlds.at(touch.fingerId);

    if (touch.began() && useLockArea) {
      if (!Cast(touch.position)) {
        wentOutside = true;
        return;
      }
      point = CanvasPoint();
      if (std::exchange(wentOutside, false)) before = point;
      CreateAreaLockMask(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    if ((touch.began() || touch.moved()) && Cast(touch.position)) {
      before = std::exchange(point, CanvasPoint());
      textureNeedsUpdate |= Stamp(point, VectorBrush::Circle);
    }
    // The slot may still hold the last point of an earlier stroke with the same finger id, and the
    // distance below must not be measured from there.
    if (touch.began()) before = point;
    if (connectBrushStokes && Distance(before, point) > brushSize) {
      textureNeedsUpdate |= Stamp(point, VectorBrush::Circle);
      before = point;
    }
  }
}

void Brushwork::ImmediateDraw(Ref<Object> source) {
  if (!CastOnCanvas(Camera::Main()->WorldToScreen(source->position()))) return;
  const bool draws = drawMode != DrawMode::Default || brushMode == BrushProperties::Default;
  if (draws && !Stamp(CanvasPoint(), vectorBrushType)) WarnOfUnknownMode();
  textureNeedsUpdate = false;
  Upload();
}

bool Brushwork::IsRaycastInsideMask(Vec3 screenPosition) {
  if (!Cast(screenPosition) || !Fits(lockMaskPixels)) return false;
  const glm::ivec2 at(CanvasPoint());
  // On a canvas 100 wide the point (3, 2) gives 4 * (200 + 3) = 812, the first byte of its pixel,
  // which is the one that the fills mark.
  const int64_t index = 4 * (int64_t{texWidth} * at.y + at.x);
  return index >= 0 && index < std::ssize(lockMaskPixels) && lockMaskPixels[index] == 1;
}

}  // namespace dawdle::paint
