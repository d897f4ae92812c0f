#include "shell/state/input_block.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/frame.h"
#include "services/ads_manager.h"
#include "shell/loading/loading.h"

namespace dawdle {
namespace {

/// A scene can be left at any moment, so nothing that it switched off may reach the next one.
void ResetForNextScene() {
  Loading::IsLoadingOn = false;
  UIHovar::isPanelOpen = false;
  Input::SetMultiTouch(true);
  RunClock();
}

const Hook kReset(Phase::SceneLeft, ResetForNextScene);

}  // namespace

bool InputBlocked() { return Loading::IsLoadingOn; }
bool InputBlockedOrPanelOpen() { return Loading::IsLoadingOn || UIHovar::isPanelOpen; }

void RunClock() {
  if (!AdsManager::Instance || !AdsManager::Instance->HoldsClock()) Time::SetScale(1);
}

}  // namespace dawdle
