#pragma once

#include <cstdint>

namespace dawdle {

/// What is drawn over the world: the screen controls.
class ScreenPass {
 public:
  /// Gathers what to draw on a picture of `width` x `height` real pixels (the whole logical screen, without margins)
  /// and returns a hash of it. Must not touch GL. `Draw` follows only if the picture changed.
  virtual uint64_t Prepare(int width, int height) = 0;
  /// The target is bound with its viewport set. Depth test, stencil test, scissor and culling are off, blending is on
  /// for premultiplied alpha, texture unit 0 is active and no vertex array is bound. Any of that may be left changed.
  /// Returns the number of triangles drawn.
  virtual int Draw(int width, int height) = 0;
  /// The same, for what lies between the backdrop and the world.
  virtual int DrawBehind(int width, int height) { return 0; }

  /// `pass` must live until it is replaced; null removes it. Lasts across engine restarts.
  static void Install(ScreenPass* pass);

 protected:
  ~ScreenPass() = default;
};

}  // namespace dawdle
