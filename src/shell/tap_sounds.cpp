/*
 * Gives the buttons found under a root a shared tap sound; ones added afterwards need another
 * call.
 */
#include "shell/tap_sounds.h"

#include "kit/sound/sound.h"
#include "platform/ui/button.h"
#include "shell/settings/sound_and_vibration.h"

namespace dawdle {

void AddTapSounds(Ref<Object> root) {
  const AudioClip tap = kit::sound::Tap();
  for (const Ref<Button> button : root->GetAllInChildren<Button>(true)) {
    button->onClick.Listen([tap] {
      // Asked at each click, so a changed setting counts from the next tap.
      if (SoundOn()) kit::PlaySound(tap, {.volume = 0.6f});
    });
  }
}

}  // namespace dawdle
