#pragma once

#include <functional>

#include "kit/widgets/basics.h"

namespace dawdle::kit {

/// A sheet of colour over the whole screen. It runs in real time, and stops touches unless it is clear or clearing.
class Fader : public UiComponent {
 public:
  /// Each replaces a fade that is running, whose `then` is not called.
  void Cover(float seconds = 0.3f, std::function<void()> then = {});
  void Reveal(float seconds = 0.3f, std::function<void()> then = {});
  /// Covers, calls `hidden` and reveals, each way in `seconds`.
  void Blink(std::function<void()> hidden, float seconds = 0.25f);

 private:
  void OnUpdate() override;
  void HeadFor(float alpha, float seconds, std::function<void()> then);

  float _target = 0, _rate = 0;
  std::function<void()> _then;
};

/// On a canvas of its own. With `revealSeconds` it starts covered and clears at once.
Ref<Fader> Fade(Parent parent, std::string name = "Fade", Color color = kCream, float revealSeconds = 0);

}  // namespace dawdle::kit
