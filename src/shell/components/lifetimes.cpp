/*
 * `OffOn` and UIPanel only switch the object off after their wait, so it can be shown again;
 * Destroyer removes it for good.
 */
#include "shell/components/lifetimes.h"

#include "platform/render/sprite_renderer.h"

namespace dawdle {

void TimeToLive::OnEnable() {
  if (destroyType == DestroyType::OnEnable) OffOn(delay);
}

Sequence TimeToLive::OffOn(float seconds) {
  co_await Seconds(seconds);
  object()->SetActive(false);
}

void UIPanel::OnEnable() {
  After("HidePanel", 1, [this] { object()->SetActive(false); });
}

Sequence Destroyer::finshing() {
  struct Stage {
    float alpha, seconds;
  };
  // Each alpha is set first and then held: 0.8 shows from second 1 to 1.5, and the clear last
  // stage lasts 0.1 before the object goes.
  static constexpr Stage kStages[] = {{0.8f, 0.5f}, {0.5f, 0.5f}, {0.3f, 1}, {0, 0.1f}};
  const auto sprite = Get<SpriteRenderer>();
  sprite->sortingOrder = 1;
  co_await Seconds(1);
  sprite->sortingOrder = 0;
  for (const Stage& stage : kStages) {
    sprite->color.a = stage.alpha;
    co_await Seconds(stage.seconds);
  }
  Destroy(object());
}

}  // namespace dawdle
