#pragma once

#include "shell/shell.h"

namespace dawdle::tap_toys {

/// Leaves a crack wherever a tap lands on something, each drawn over the ones before, and clears it again.
class GlassBreak : public Component {
 public:
  Template breakPart;                  ///< A crack: an object with a `SpriteRenderer`.
  Ref<Object> sound;                   ///< Its audio source plays at every crack.
  int glassBreakImageSortLayer = 4;    ///< Given to the next crack, then raised by one.
  std::vector<AudioClip> crackSounds;  ///< Takes turns on `sound`. Optional.

  static constexpr float kFadeSeconds = 4, kLifeSeconds = 5;

 private:
  void OnUpdate() override;
};

}  // namespace dawdle::tap_toys
