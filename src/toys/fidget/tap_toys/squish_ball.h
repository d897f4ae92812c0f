#pragma once

#include "shell/shell.h"

namespace dawdle::tap_toys {

/// A ball whose parts swell while it is held, and which turns with the finger.
class SquishBall : public Component {
 public:
  Ref<Object> parts;               ///< Its children swell.
  Ref<Object> squishi;             ///< Turned by dragging.
  std::vector<Ref<Object>> Sound;  ///< Each with an audio source; at least two.
  bool chk = false;                ///< Held.

  static constexpr float ROTATION_SPEED = 200;  ///< Degrees a second for each unit of the pointer's motion.
  static constexpr float kSwollen = 1.35f, kSwellSeconds = 0.25f;

 private:
  void OnUpdate() override;
  void Release();  ///< Shrinks back and stops the first two sounds.
  void ScaleParts(float scale);
};

}  // namespace dawdle::tap_toys
