#include "toys/fidget/tap_toys/pull_toy.h"

namespace dawdle::tap_toys {
namespace {

void HidePictures(Ref<Slider> slider) {
  for (const char* part : {"Background", "Fill Area/Fill"}) {
    if (const Ref<Object> found = slider->object()->FindChild(part)) found->Get<Image>()->SetEnabled(false);
  }
  if (const Ref<Object> handle = slider->object()->FindChild("Handle Slide Area/Handle")) {
    handle->Get<Image>()->color = Color(1, 1, 1, 0);
  }
}

}  // namespace

void Pull1Manager::OnStart() {
  if (!isNonDebugMode) return;
  HidePictures(slider1);
  HidePictures(slider2);
}

void Pull1Manager::UpdateAnimZip(float value) { Pull(value, pull2HandleAnim, "pull2HandleAnim"); }
void Pull1Manager::UpdateHandle1AnimZip(float value) { Pull(value, pull1HandleAnim, "pull1HandleAnim"); }

void Pull1Manager::Pull(float value, Ref<Animator> animator, const char* state) {
  if (value > 0) {
    VibrateMedium();
    Scene::Find("PullSound1")->Get<AudioSource>()->Play();
  }
  animator->speed = 0;
  animator->Play(state, value);
}

// A release under a loading overlay is silent, but still marks its cord, which snaps back once the overlay is gone:
// otherwise it would stay pulled out with no finger on it.
void Pull1Manager::OnSliderReleased(Ref<Object> slider) {
  pullSound1->Stop();
  if (slider->name == "Slider2") isSlider2Reset = true;
  if (slider->name == "Slider1") isSlider1Reset = true;
  if (InputBlocked()) return;
  VibrateMedium();
  pullSound->Play();
}

void Pull1Manager::OnUpdate() {
  if (InputBlocked()) return;
  if (std::exchange(isSlider2Reset, false)) slider2->SetValue(0);
  if (std::exchange(isSlider1Reset, false)) slider1->SetValue(0);
}

}  // namespace dawdle::tap_toys
