/*
 * Copies a slider's value into one blend shape of the tube, then plays a pop and vibrates on each
 * call.
 */
#include "toys/fidget/tap_toys/pop_tube.h"

namespace dawdle::tap_toys {

void PipeActivity::ChangeSliderUp(Ref<Object> slider) { Stretch(slider, 0, countUp); }
void PipeActivity::ChangeSliderDown(Ref<Object> slider) { Stretch(slider, 1, countdown); }

void PipeActivity::Stretch(Ref<Object> slider, int shape, int& count) {
  const float value = slider->Get<Slider>()->value();
  pipe->Get<MeshRenderer>()->SetBlendWeight(shape, value);
  // Between the ends the count keeps its value: 100, then 40, leaves it at 1.
  if (value >= 100) count = 1;
  if (value <= 0) count = 0;

  const auto pop = Scene::Find("Popout")->Get<AudioSource>();
  if (!popTakes.empty()) pop->clip = Random::Pick(popTakes);
  pop->Play();
  VibrateMedium();
}

}  // namespace dawdle::tap_toys
