#include "toys/fidget/tap_toys/telephone.h"

namespace dawdle::tap_toys {

// Both read the setting themselves; a value that is negative or not a number counts as the default, on.
// A loading overlay stops a lift but never a hang-up: a receiver held while the overlay came up would otherwise stay
// off its cradle with the tone playing on.
void OnClickShake::OnPointerDown() {
  if (InputBlocked()) return;
  receiverAnimator->SetTrigger(Up);
  if (!SoundOn()) return;
  if (!upVariants.empty()) receiverUpClip = Random::Pick(upVariants);
  receiverSound->PlayOneShot(receiverUpClip);
  toneSound->Play();
}

void OnClickShake::OnPointerUp() {
  receiverAnimator->SetTrigger(Down);
  toneSound->Stop();
  if (InputBlocked() || !SoundOn()) return;
  if (!downVariants.empty()) receiverDownClip = Random::Pick(downVariants);
  receiverSound->PlayOneShot(receiverDownClip);
}

}  // namespace dawdle::tap_toys
