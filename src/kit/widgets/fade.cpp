/*
 * Moves the alpha of an image to a target at a steady rate. `Cover` and `Reveal` set the target,
 * rate and callback through `HeadFor`, and `OnUpdate` then steps the alpha and calls back on
 * arrival.
 */
#include "kit/widgets/fade.h"

#include "platform/core/time.h"

namespace dawdle::kit {

void Fader::Cover(float seconds, std::function<void()> then) { HeadFor(1, seconds, std::move(then)); }
void Fader::Reveal(float seconds, std::function<void()> then) { HeadFor(0, seconds, std::move(then)); }

void Fader::Blink(std::function<void()> hidden, float seconds) {
  Cover(seconds, [this, hidden = std::move(hidden), seconds] {
    // Comes first, so that a fade started by `hidden` replaces this one and not the other way
    // round.
    Reveal(seconds);
    if (hidden) hidden();
  });
}

void Fader::HeadFor(float alpha, float seconds, std::function<void()> then) {
  _target = alpha;
  _rate = 1 / std::max(seconds, 1e-3f);
  _then = std::move(then);
  Get<Image>()->blocksTouches = alpha > 0;
}

void Fader::OnUpdate() {
  float& alpha = Get<Image>()->color.a;
  alpha = MoveTowards(alpha, _target, _rate * Time::UnscaledDelta());
  // The callback is moved out before it runs, because it may start another fade and so store a new
  // one in `_then`.
  if (alpha == _target && _then) std::exchange(_then, {})();
}

Ref<Fader> Fade(Parent parent, std::string name, Color color, float revealSeconds) {
  const Ref<Object> canvas = Hud(parent, std::move(name), kFadeOrder);
  canvas->Add<Image>()->color = color.WithAlpha(revealSeconds > 0);
  const Ref<Fader> fader = canvas->Add<Fader>();
  fader->Reveal(revealSeconds);
  return fader;
}

}  // namespace dawdle::kit
