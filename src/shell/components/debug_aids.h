#pragma once

#include "platform/ui/text.h"

namespace dawdle {

/// Shows the smoothed frame time and rate in the screen's top left corner.
class FPSDisplay : public Component {
 public:
  float MSec() const { return deltaTime * 1000; }
  float FPS() const { return deltaTime > 0 ? 1 / deltaTime : 0; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  float deltaTime = 0;
  Ref<Text> _label;
};

/// Writes the mean frame rate into the text of its object: red, yellow or green. Stands still while time does.
class FPS_Counter : public Component {
 public:
  float updateInterval = 0.5f;

 private:
  void OnStart() override { timeleft = updateInterval; }
  void OnUpdate() override;

  float accum = 0;
  int frames = 0;
  float timeleft = 0;
};

/// Space saves the screen as the next of 1B.png, 2B.png... in the data folder, unless the pointer is on a control.
class ScreenShoot : public Component {
 public:
  int A = 0;  ///< The last number used.

 protected:
  Sequence Shoot(const char* counterKey);

 private:
  void OnUpdate() override;
};

/// The same with a counter of its own, wherever the pointer is.
class ScreenShoot1 : public ScreenShoot {
 private:
  void OnUpdate() override;
};

}  // namespace dawdle
