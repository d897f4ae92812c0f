/*
 * Poses the zip at each new slider value with the animator stopped, playing a take and vibrating
 * each time.
 */
#include "toys/fidget/tap_toys/zip.h"

#include "kit/sound/varied_source.h"

namespace dawdle::tap_toys {

void Zip1Manager::OnStart() {
  AClip = Get<AudioSource>();
  AClip->clip = ClipSmall;
}

void Zip1Manager::UpdateAnimZip(float value) {
  anim->speed = 0;
  anim->Play("zip_anim", value);
  if (AClip) kit::PlayTakeIfIdle(object());
  VibrateMedium();
}

}  // namespace dawdle::tap_toys
