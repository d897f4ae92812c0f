// Components that take their own object away after a while, in scaled time.
#pragma once

#include "platform/scene/object.h"

namespace dawdle {

/// With `OnEnable`, hides its object `delay` seconds after each time it is shown. The other types wait to be called.
class TimeToLive : public Component {
 public:
  enum class DestroyType { Manual, OnEnable, OnStart };

  DestroyType destroyType = DestroyType::Manual;
  float delay = 2;

  /// Hides the object after `seconds`.
  Sequence OffOn(float seconds);
  void DestroyObject(float seconds) { Destroy(object(), seconds); }

 private:
  void OnEnable() override;
};

/// Hides its object a second after each time it is shown.
class UIPanel : public Component {
 private:
  void OnEnable() override;
};

/// Fades its object's sprite in steps, and destroys the object after 3.1 seconds.
class Destroyer : public Component {
 private:
  void OnStart() override { finshing(); }
  Sequence finshing();
};

}  // namespace dawdle
