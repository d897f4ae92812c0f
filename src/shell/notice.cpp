/*
 * Builds a pill as wide as its text needs and stores on it the fade that shows it for a moment.
 */
#include "shell/notice.h"

#include "kit/widgets/widgets.h"
#include "platform/engine.h"

namespace dawdle {

Ref<Object> Notice(Parent parent, std::string name, const Place& place, std::string text) {
  const Vec2 size(MeasureText(text, kit::kBodyText).x + 96, 104);
  const Ref<Object> notice = kit::Plate(parent, std::move(name), place.OrSize(size), kit::kInk, kFullyRound)->object();
  kit::Label(notice, "Notice Text", Place::Center(), std::move(text), {.size = kit::kBodyText, .color = kWhite});
  const auto group = notice->Add<CanvasGroup>();
  group->alpha = 0;
  // Over the two seconds the alpha rises in about 0.14 s and falls in the last 0.33 s. It ends at
  // 0, so nothing else has to hide the pill.
  const auto inAndOut = [](float t) { return std::min(Clamp01(t * 14), Clamp01((1 - t) * 6)); };
  Tween::Fade(group, 1, 2).Ease(inAndOut).Unscaled().Preset("No");
  return notice;
}

}  // namespace dawdle
