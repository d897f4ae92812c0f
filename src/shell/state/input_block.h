#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/queries.h"

namespace dawdle {

/// Put on a panel: `isPanelOpen` is set when one is shown and cleared when one is hidden. The last change wins.
class UIHovar : public Component {
 public:
  static inline bool isPanelOpen = false;

 private:
  void OnEnable() override { isPanelOpen = true; }
  void OnDisable() override { isPanelOpen = false; }
};

/// `Loading::IsLoadingOn`: a loading overlay, the ad countdown or an unlock panel is up.
bool InputBlocked();
/// That, or `UIHovar::isPanelOpen`.
bool InputBlockedOrPanelOpen();
/// `InputBlocked`, or the pointer is on a screen control: the usual guard of a toy that reads the input itself.
inline bool InputBlockedOrOverControl() { return InputBlocked() || Ui::PointerOverControl(); }

/// Sets the time scale back to 1, unless a panel of the services holds the clock.
void RunClock();

}  // namespace dawdle
