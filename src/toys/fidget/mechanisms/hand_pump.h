// A hand pump that blows up a balloon in three strokes; the fourth lets it fly away, and a new colour is tied on.
#pragma once

#include "shell/shell.h"

namespace dawdle::mechanisms {

class HandPump : public Component {
 public:
  Ref<Object> Baloon;            ///< The balloon sprite on the nozzle.
  Ref<Object> pump;              ///< The handle.
  Ref<Object> sound;             ///< Its audio source plays a stroke.
  Ref<Object> sound1;            ///< Its audio source plays the release.
  std::vector<Sprite> baloons;   ///< Six, used in turn.
  Ref<Object> handTutorialIcon;  ///< Hidden at the first press.
  bool check = false;            ///< A stroke is running.
  int count = 0;                 ///< Strokes done, 0 to 3.
  int num = 0;                   ///< Index of the current balloon sprite, 0 to 5.

  static constexpr Vec3 kHandleUp{-1.51f, 2.2f, 0}, kHandleDown{-1.51f, 1.43f, 0};
  static constexpr std::array kSizes{0.15f, 0.3f, 0.5f};  ///< The balloon after each stroke.
  static constexpr float kEmpty = 0.1f;                   ///< The balloon's scale when a new one is tied on.
  static constexpr float kFlightSeconds = 5, kFlightHeight = 10;
  /// The handle goes all the way down in a stroke, stays down while the finger holds it, and then rises again.
  static constexpr float kPushSeconds = 0.16f, kRiseSeconds = 0.4f;

  Sequence PumpButton();

 private:
  void OnStart() override;
  void OnDisable() override { StopSequences(); }
  void OnUpdate() override;
  void OnPointerDown() override;
  void OnPointerUp() override { _held = false; }
  void LetGo();
  void MoveHandle(Vec3 to, float seconds, Ease ease);

  bool _held = false, _lowered = false;
  float _loweredFor = 0;
  Tween _handle;
};

}  // namespace dawdle::mechanisms
