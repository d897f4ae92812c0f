#include "shell/loading/loading.h"

#include "platform/engine.h"
#include "shell/activity_icon.h"
#include "shell/state/input_block.h"

namespace dawdle {

void Loading::OnEnable() {
  IsLoadingOn = true;
  if (!loadingIcons.empty()) loadingIcon->scene = Random::Pick(loadingIcons);
}

void Loading::OnUpdate() {
  // The way out is timed on the game's clock, which a paused or finished game has stopped.
  if (Time::Scale() == 0) RunClock();

  if (!isBarFilled && filing >= 1) {
    Log::Debug("Bar filled");
    isBarFilled = true;
    return;
  }
  filing += barFillSpeed * Time::Delta();
  fillImage->fillAmount = Clamp01(filing);
}

}  // namespace dawdle
