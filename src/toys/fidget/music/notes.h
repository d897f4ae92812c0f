// Notes that float up from whatever sounds.
#pragma once

#include "shell/shell.h"

namespace dawdle::music {

/// One note at each `Play`, rising along `up`; `size` is its width in the world.
ParticleSettings FloatingNotes(float size, Vec3 up);

/// Calls back each time its object's source starts.
class WhenSounded : public Component {
 public:
  explicit WhenSounded(std::function<void()> call) : _call(std::move(call)) {}

 private:
  void OnLateUpdate() override;

  std::function<void()> _call;
  float _heardUpTo = kInfinity;  ///< Seconds into the clip.
};

}  // namespace dawdle::music
