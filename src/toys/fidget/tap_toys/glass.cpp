/*
 * Turns a press that hits something, and is neither blocked nor over a control, into a crack that
 * is activated, drawn above earlier ones, faded over 4 seconds and destroyed at 5, with sound and
 * vibration.
 */
#include "toys/fidget/tap_toys/glass.h"

namespace dawdle::tap_toys {

void GlassBreak::OnUpdate() {
  if (!Input::PointerDown() || InputBlockedOrOverControl()) return;
  const auto hit = Physics::Pick(Input::PointerPosition());
  if (!hit) return;

  const Ref<Object> crack = Spawn(breakPart, hit->point);
  crack->SetActive(true);
  const auto picture = crack->Get<SpriteRenderer>();
  picture->sortingOrder = glassBreakImageSortLayer++;
  Tween::Fade(picture, 0, kFadeSeconds);
  Destroy(crack, kLifeSeconds);

  const auto source = sound->Get<AudioSource>();
  if (!crackSounds.empty()) source->clip = Random::Pick(crackSounds);
  source->Play();
  VibrateMedium();
}

}  // namespace dawdle::tap_toys
