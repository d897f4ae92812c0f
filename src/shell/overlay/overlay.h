#pragma once

#include <string>

#include "platform/scene/scene.h"
#include "platform/ui/place.h"
#include "shell/settings/sound_and_vibration.h"

namespace dawdle {

struct OverlayOptions {
  std::string activity;  ///< The place in the chain from which "Next" goes on.
  bool usesBackKey = false;
  bool timedAds = true;
};

/// "Home", "Catalogue", "Replay", "Settings" and "Next", with their panels. A `Registration` calls this for its scene.
void AddOverlay(Scene& scene, const OverlayOptions& options);

/// A round button "Flip", under a canvas, that has the overlay turn a two-sided pop-it `board` over. The board's
/// children 0 and 1 hold the bubbles of its sides, and the scene has an audio source on an object "Woosh".
Ref<Object> FlipButton(Parent parent, const Place& place, Ref<Object> board);

/// What the "Home" button does: for a game's own way out.
void GoHome();

}  // namespace dawdle
