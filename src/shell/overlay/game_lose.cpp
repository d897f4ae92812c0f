/*
 * Runs the lose panel: each opening restarts the rays and the count, and the counter, which is not
 * reset, tells a later opening to withhold the offer.
 */
#include "shell/overlay/game_lose.h"

#include "platform/engine.h"

namespace dawdle {

void GameLose::OnEnable() {
  if (counter > 1) {
    Log::Debug("Ok");
    continueButton->SetActive(false);
    for (const Ref<Object> digit : counting) digit->SetActive(false);
    Logo->SetActive(true);
  }
  // The endless turn of an earlier opening must stop before a new one starts.
  Tween::Kill(rays);
  rays->SetLocalRotation({});
  Tween::LocalRotate(rays, {0, 0, 150}, 2).Ease(Ease::Linear).Loops(Tween::kForever, Loop::Incremental);
  Count();
}

// A digit grows for 0.8 s and shrinks for 0.8 s, so the retry button comes after 4.8 s.
Sequence GameLose::Count() {
  constexpr float kHalfCount = 0.8f;
  for (size_t countingIndex = 0; countingIndex < counting.size(); ++countingIndex) {
    for (int size = 1; size >= 0; --size) {
      Tween::Scale(counting[countingIndex], Vec3(size), kHalfCount);
      ++counter;
      co_await Seconds(kHalfCount);
    }
    if (countingIndex == 2) {
      retryBtn->SetActive(true);
      continueButton->SetActive(false);
      Logo->SetActive(true);
    }
  }
}

}  // namespace dawdle
