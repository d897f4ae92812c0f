/*
 * Builds progress bars, score chips, banners and toasts from a shared `Badge` that lets touches
 * through. Two private components keep some of them going after they are built: `HoldsLabel`
 * watches a chip's text and resizes the chip, and `FadesAway` runs a toast's fade and then
 * destroys it.
 */
#include "kit/widgets/readouts.h"

#include "kit/widgets/dialog.h"
#include "platform/core/time.h"

namespace dawdle::kit {
namespace {

Ref<Image> Badge(Parent parent, std::string name, const Place& place, Color color, float radius = kFullyRound) {
  const Ref<Image> badge = Card(parent, std::move(name), place, color, radius);
  badge->blocksTouches = false;
  return badge;
}

/// Widens its object to hold a label, and bounces the label when its text changes.
class HoldsLabel : public UiComponent {
 public:
  HoldsLabel(Ref<Text> label, float margins, float leastWidth)
      : _label(label), _margins(margins), _leastWidth(leastWidth) {}

 private:
  // Fits without a bounce, so text that was changed while the object was hidden does not bounce
  // when it is shown.
  void OnEnable() override { Fit(); }
  // Compares the text every frame, so whoever assigns it need not tell the chip.
  void OnLateUpdate() override {
    if (_label->text != _fitted) {
      Fit();
      _bounce = 1;
    }
    if (_bounce == 0) return;
    // Falls from 1 to 0 in 0.2 seconds. The scale is 1.16 at the full value, 1.04 at half, and
    // exactly 1 in the last step, after which the check above ends the work.
    _bounce = MoveTowards(_bounce, 0, Time::UnscaledDelta() / 0.2f);
    _label->object()->SetLocalScale(1 + 0.16f * _bounce * _bounce);
  }
  void Fit() {
    _fitted = _label->text;
    // With margins of 130, text 200 wide gives 332, while text 20 wide gives 152 and is raised to
    // a least width of 170. The cap of 1000 applies before the least width, so a wider place keeps
    // its width.
    const float width = std::min(MeasureText(_fitted, _label->size).x + _margins + 2, 1000.f);
    rect()->SetSize({std::max(width, _leastWidth), rect()->size().y});
  }

  Ref<Text> _label;
  float _margins, _leastWidth;
  std::string _fitted;
  float _bounce = 0;
};

class FadesAway : public UiComponent {
 public:
  explicit FadesAway(float seconds) : _seconds(seconds) {}

 private:
  // Sets the alpha at once, so that the object does not show at full strength before its first
  // update.
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override {
    _age += Time::UnscaledDelta();
    // The lower of a rise and a fall. With 2 seconds it reaches 1 at 0.12, holds until 2, is 0.5
    // at 2.15 and 0 at 2.3, when the object is due to go.
    Get<CanvasGroup>()->alpha = Clamp01(std::min(_age / 0.12f, 1 - (_age - _seconds) / 0.3f));
    if (_age > _seconds + 0.3f) Destroy(object());
  }

  float _seconds, _age = 0;
};

}  // namespace

Ref<Image> ProgressBar(Parent parent, std::string name, const Place& place, float amount, Color color) {
  const Ref<Image> track = Badge(parent, std::move(name), place.OrSize({640, 44}), kTrack);
  const Vec2 size = track->rect()->size();
  track->border = std::min(size.x, size.y) * 0.14f;
  // Inset by one less than the border, so the fill reaches slightly under it and leaves no gap.
  const Ref<Image> fill = Plate(track, "Fill", Place::Fill(track->border - 1), color, kFullyRound);
  fill->fill = size.y > size.x ? FillMode::FromBottom : FillMode::FromLeft;
  fill->fillAmount = amount;
  return fill;
}

Ref<Text> ScoreChip(Parent parent, std::string name, const Place& place, std::string text, const ChipStyle& style) {
  const Ref<Image> chip = Badge(parent, std::move(name), place.OrSize({170, 96}), style.color);
  const Vec2 size = chip->rect()->size();
  const Place emblem = Place::Left({size.y * 0.54f, 0}, Vec2(size.y * 0.64f));
  if (style.picture) {
    Picture(chip, "Icon", emblem, style.picture);
  } else if (!style.icon.empty()) {
    Symbol(chip, "Icon", emblem, style.icon, emblem.size.y, style.iconColor);
  }
  // A child exists by now only if a picture or icon was added. At a height of 96 the text then
  // starts at about 94 instead of 36.
  const float right = size.y * 0.38f, left = chip->object()->childCount() > 0 ? size.y * 0.98f : right;
  const Ref<Text> label =
      Label(chip, "Label", Place::Fill(left, 0, right, 0), std::move(text), {size.y / 2, style.ink});
  label->wrap = false;
  chip->object()->Add<HoldsLabel>(label, left + right, size.x);
  return label;
}

Ref<Object> Banner(Parent parent, std::string name, const Place& place, std::string text, Color color) {
  const Ref<Image> ribbon = Badge(parent, std::move(name), place.OrSize({860, 200}), color.Lighter(0.14f), 64);
  ribbon->object()->SetActive(false);
  ribbon->gradientTo = color;
  ribbon->border = 10;
  ribbon->shadow = {kInk.WithAlpha(0.24f), {0, -12}, 30};
  Label(ribbon, "Label", Place::Fill(44, 20, 44, 20), std::move(text), {kHeadlineText, InkOn(color)});
  ribbon->object()->Add<EaseIn>()->seconds = 0.3f;
  return ribbon->object();
}

Ref<Object> Toast(Parent parent, std::string text, float seconds) {
  // Outlives the call, so that the next toast can remove this one before it makes its own.
  static PerRun<Ref<Object>> latest;
  DestroyNow(*latest);
  const Ref<Object> canvas = latest = Hud(parent, "Toast", kToastOrder);
  // Text wraps at 840. The label's margins take 108 of the 112, which leaves it 4 more than the
  // measured width.
  const Vec2 size = MeasureText(text, kBodyText, 840) + Vec2(112, 56);
  const Place place = Place::Bottom({0, kBannerHeight + 210}, size).WithPivot({0.5f, 0});
  const Ref<Image> pill = Badge(canvas, "Pill", place, kInk, 56);
  Label(pill, "Label", Place::Fill(54, 0, 54, 0), std::move(text), {kBodyText, kWhite});
  // Must be there before `FadesAway`, which looks it up as soon as it is enabled.
  canvas->Add<CanvasGroup>();
  canvas->Add<FadesAway>(seconds);
  return canvas;
}

}  // namespace dawdle::kit
