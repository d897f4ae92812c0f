/*
 * Comparing transform versions between drag calls tells real movement from a still finger, so only
 * movement restarts the sound and vibrates. A separate routine hides a list of objects, skipping
 * null references.
 */
#include "toys/fidget/tap_toys/bead_maze.h"

namespace dawdle::tap_toys {

void soundplay::OnPointerDown() {
  _seen = object()->transformVersion();
  Get<AudioSource>()->PlayIfIdle();
}

void soundplay::OnPointerDrag() {
  const uint32_t version = object()->transformVersion();
  if (version == _seen) return;
  _seen = version;
  VibrateMedium();
  Get<AudioSource>()->Play();
}

void soundplay::OnPointerUp() {
  const auto source = Get<AudioSource>();
  if (source->isPlaying()) source->Stop();
}

void WrackController::DisableWrackItem() {
  for (const Ref<Object>& item : wrackItems) {
    if (item) item->SetActive(false);
  }
}

}  // namespace dawdle::tap_toys
