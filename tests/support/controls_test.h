/*
 * Gives a test a canvas in the empty scene and gestures that feed finger events to the engine.
 * Down, Slide and Up run a frame after each event, so press, moves and lift fall in separate
 * frames, and Tap and Drag are put together from them.
 */
#pragma once

#include "platform/input/feed.h"
#include "platform/ui/ui.h"
#include "support/engine_test.h"

namespace dawdle {

/// The bare engine with a canvas, and fingers to work it.
class ControlsTest : public EngineTest {
 protected:
  static void Down(Vec2 point, int finger = 0) {
    feed::FingerDown(finger, point);
    Frames(1);
  }
  // Begins one step past `from`, where Down has already put the finger, and ends exactly on `to`:
  // four frames give 0.25, 0.5, 0.75 and 1.
  static void Slide(Vec2 from, Vec2 to, int frames, int finger = 0) {
    for (int frame = 1; frame <= frames; ++frame) {
      feed::FingerMove(finger, Lerp(from, to, float(frame) / frames));
      Frames(1);
    }
  }
  static void Up(int finger = 0) {
    feed::FingerUp(finger);
    Frames(1);
  }
  static void Tap(Vec2 point) {
    Down(point);
    Up();
  }
  static void Tap(Ref<Object> object) { Tap(Ui::VisibleRect(object).value().center()); }
  /// Lets go while moving, unless the finger rests first.
  static void Drag(Vec2 from, Vec2 to, int frames, int restFrames = 0) {
    Down(from);
    Slide(from, to, frames);
    Frames(restFrames);
    Up();
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Ui::ShownText& shown : Ui::VisibleTexts()) texts.push_back(shown.text);
    return texts;
  }

  // The base constructor has loaded the empty scene before this runs, so there is an active scene
  // to hold the canvas.
  Ref<Object> canvas = Canvas::Create(scene(), "Canvas")->object();
};

}  // namespace dawdle
