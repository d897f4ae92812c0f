/*
 * Assembles controls from the basic widgets and attaches the behaviour that makes them respond.
 * The buttons all go through Clickable, which adds the tap sound and the caller's action. Sizes
 * are read back from the finished rectangle, because the place may override the defaults, and
 * icon, text, corner and touch sizes are derived from them. Two small components keep looks in
 * step afterwards: one follows a pill's changing text, the other a switch's state.
 */
#include "kit/widgets/buttons.h"

#include "kit/sound/sound.h"
#include "platform/core/time.h"

namespace dawdle::kit {
namespace {

// An ink with any opacity wins; a clear one means that InkOn picks by the button's colour.
Color InkOf(const ButtonStyle& style) { return style.ink.a > 0 ? style.ink : InkOn(style.color); }

/// What brings the short side of a small control up to a finger's size.
float PaddingFor(Vec2 size) { return Clamp((kTouchSize - std::min(size.x, size.y)) / 2, 0, 32); }

/// Keeps a pill's icon beside its text, and the pair in the middle, whatever the text becomes.
class IconBesideLabel : public UiComponent {
 public:
  IconBesideLabel(Ref<Text> icon, Ref<Text> label) : _icon(icon), _label(label) {}

 private:
  // Places the icon at once, so that it is not seen in the wrong spot before the first late
  // update.
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    if (!_icon || !_label) return;
    // The left edge of the text as drawn, not of the label's rectangle: a label at x = 10 whose
    // text starts at -60 gives -50. An icon of size 50 is then centred 33 further left, at -83,
    // which leaves 8 between its box and the text.
    const float textStart = _label->object()->localPosition().x + _label->textRect().min.x;
    _icon->object()->SetLocalPosition({textStart - _icon->size * 0.66f, _label->object()->localPosition().y, 0});
  }

  Ref<Text> _icon, _label;
};

// Slides the knob and blends the track's colour to match the Toggle on the same object, which must
// be there before this is added.
class SwitchLook : public UiComponent {
 public:
  explicit SwitchLook(Ref<UiRect> knob) : _knob(knob) {}

 private:
  // Jumps straight to the current state: the slide is for changes made while the switch is
  // visible.
  void OnEnable() override { Show(Get<Toggle>()->isOn()); }
  // Covers the whole way in 0.14 s of real time, so it also moves while the game's time is
  // stopped. A change halfway turns back from where the knob is.
  void OnLateUpdate() override { Show(MoveTowards(_along, Get<Toggle>()->isOn(), Time::UnscaledDelta() / 0.14f)); }
  void Show(float along) {
    _along = along;
    const Vec2 size = rect()->size();
    // On a 150 x 84 track the knob's centre runs from -33 to 33, the centres of the two round
    // ends.
    _knob->SetAnchoredPosition({(SmoothStep(0, 1, along) - 0.5f) * (size.x - size.y), 0});
    Get<Image>()->color = Lerp(kTrack.Darker(0.08f), kAccent, along);
  }

  Ref<UiRect> _knob;
  float _along = 0;
};

class TapSound : public Component {
 public:
  void Play() { PlaySound(_clip, {.volume = 0.45f}); }

 private:
  AudioClip _clip = sound::Tap();
};

}  // namespace

void SilenceTaps(Ref<Object> root) {
  // Reaches just the sounds that exist at the time of the call: a button made later gets a new
  // TapSound from Clickable.
  for (const Ref<TapSound>& sound : root->GetAllInChildren<TapSound>(true)) DestroyNow(sound);
}

Ref<Button> Clickable(Ref<Object> object, ClickAction onClick) {
  const Ref<Button> button = object->Add<Button>();
  button->onClick.Listen(object->Add<TapSound>(), &TapSound::Play);
  // An empty function is not registered, since calling one throws.
  if (onClick) button->onClick.Listen(std::move(onClick));
  return button;
}

Ref<Button> RoundButton(Parent parent, std::string name, const Place& place, std::string_view icon, ClickAction onClick,
                        const ButtonStyle& style) {
  const Ref<Image> disc = Card(parent, std::move(name), place.OrSize(Vec2(kTouchSize)), style.color, style.radius);
  const Vec2 size = disc->rect()->size();
  // By default the icon is about half the disc: 126 high gives 65.5.
  Symbol(disc, "Icon", Place::Center(), icon, style.textSize > 0 ? style.textSize : size.y * 0.52f, InkOf(style));
  const Ref<Button> button = Clickable(disc->object(), std::move(onClick));
  // A disc 80 wide gets 23 on each side, which makes 126; one of 40 would need 43 and stops at 32.
  button->touchPadding = PaddingFor(size);
  return button;
}

Ref<Button> Pill(Parent parent, std::string name, const Place& place, std::string text, ClickAction onClick,
                 const ButtonStyle& style) {
  // Made without a width at first, because the width depends on the text size, which depends on
  // the height that the place settles.
  const Ref<Image> card = Card(parent, std::move(name), place.OrSize({0, kTouchSize}), style.color, style.radius);
  const float height = card->rect()->size().y;
  const float textSize = style.textSize > 0 ? style.textSize : Clamp(height * 0.36f, kSmallText, 72);
  const float iconSize = textSize * 1.2f, iconRoom = style.icon.empty() ? 0 : iconSize * 1.05f;
  // With a height of 126 and no text size given, the text is 45 high, an icon needs 57 of room and
  // the ends take 101 together, so text 200 wide gives a pill of about 358. A width given in the
  // place is kept.
  card->rect()->SetPlace(place.OrSize({MeasureText(text, textSize).x + iconRoom + height * 0.8f, height}));

  const float side = std::min(height * 0.2f, 24.f);
  const Ref<Text> label =
      Label(card, "Label", Place::Fill(side + iconRoom, 6, side, 6), std::move(text), {textSize, InkOf(style)});
  // The icon's own place is left empty, as IconBesideLabel positions it.
  if (!style.icon.empty())
    card->object()->Add<IconBesideLabel>(Symbol(card, "Icon", {}, style.icon, iconSize, InkOf(style)), label);
  const Ref<Button> button = Clickable(card->object(), std::move(onClick));
  button->pressedScale = 0.95f;
  button->touchPadding = PaddingFor(card->rect()->size());
  return button;
}

Ref<Button> PictureButton(Parent parent, std::string name, const Place& place, Sprite sprite, ClickAction onClick,
                          Color color) {
  const Ref<Image> card = Card(parent, std::move(name), place.OrSize({180, 180}), color);
  const float side = std::min(card->rect()->size().x, card->rect()->size().y);
  // Set after the card is made, since it depends on the final size. At 180 the radius is 43.2 and
  // the margin 12.6, so the picture gets 30.6 and its corners run parallel to the card's.
  card->radius = std::min(side * 0.24f, 48.f);
  const float margin = Clamp(side * 0.07f, 8, 14);
  Picture(card, "Picture", Place::Fill(margin), std::move(sprite), card->radius - margin);
  return Clickable(card->object(), std::move(onClick));
}

Ref<Toggle> Switch(Parent parent, std::string name, const Place& place, bool on, std::function<void(bool)> onChanged) {
  const Ref<Image> track = Plate(parent, std::move(name), place.OrSize({150, 84}), kTrack, kFullyRound);
  const Vec2 size = track->rect()->size();
  const Ref<Image> knob = Card(track, "Knob", Place::Center({}, Vec2(size.y - 16)), kWhite, kFullyRound);
  knob->shadow = {kSoftShadow.color, {0, -3}, 8};
  const Ref<Toggle> toggle = track->object()->Add<Toggle>();
  toggle->touchPadding = PaddingFor(size);
  toggle->SetOn(on, false);
  if (onChanged) toggle->onChanged.Listen(std::move(onChanged));
  // Added last, because enabling it reads both the toggle's state and the track's size.
  track->object()->Add<SwitchLook>(knob->rect());
  return toggle;
}

Ref<Slider> SliderBar(Parent parent, std::string name, const Place& place, const SliderStyle& style,
                      std::function<void(float)> onChanged) {
  constexpr float kRail = 26, kKnob = 76;
  const bool upright = style.direction == SlideDirection::Upwards || style.direction == SlideDirection::Downwards;
  // Lets the layout below be written once, as along and across the rail, and swaps the axes for an
  // upright slider.
  auto turned = [&](float along, float across) { return upright ? Vec2(across, along) : Vec2(along, across); };
  // Stretches over the parent's length less `shorter`; a negative value makes it longer than the
  // parent.
  auto rail = [&](float shorter, float thickness) {
    return Place{{}, turned(-shorter, thickness), turned(0, 0.5f), turned(1, 0.5f)};
  };

  const Ref<Object> object = Panel(parent, std::move(name), place.OrSize(turned(640, kTouchSize)));
  const Ref<Slider> slider = object->Add<Slider>();
  // At 640 long the background is 590 and the two areas are 564, the path of the knob's centre
  // that keeps the knob inside. The fill is 26 longer than its area, 590 again, so its round ends
  // match the background's.
  Plate(object, "Background", rail(kKnob - kRail, kRail), kInk.WithAlpha(0.14f), kFullyRound);
  const Ref<Object> fillArea = Panel(object, "Fill Area", rail(kKnob, 0));
  slider->fill = Plate(fillArea, "Fill", rail(-kRail, kRail), style.color, kFullyRound)->rect();
  const Ref<Object> handleArea = Panel(object, "Handle Slide Area", rail(kKnob, 0));
  const Ref<Image> knob = Card(handleArea, "Handle", Place::Center({}, Vec2(kKnob)), kWhite, kFullyRound);
  knob->shadow = {kInk.WithAlpha(0.28f), {0, -4}, 13};
  slider->handle = knob->rect();
  slider->min = style.min;
  slider->max = style.max;
  slider->wholeNumbers = style.wholeNumbers;
  slider->direction = style.direction;
  // The value goes in once the parts, range and direction it is shown with are set, and before the
  // listener is added, which therefore hears later changes only.
  slider->SetValue(style.value, false);
  if (onChanged) slider->onChanged.Listen(std::move(onChanged));
  return slider;
}

Ref<TextInput> TextField(Parent parent, std::string name, const Place& place, std::string placeholder) {
  const Ref<Image> box = Plate(parent, std::move(name), place.OrSize({720, kTouchSize}), kWhite, 36);
  box->border = 4;
  box->borderColor = kTrack;
  const Ref<TextInput> input = box->object()->Add<TextInput>();
  // Shared by the placeholder and the typed text, so that both start at the same point.
  const Place inside = Place::Fill(36, 0, 36, 0);
  input->placeholder =
      Label(box, "Placeholder", inside, std::move(placeholder), {kBodyText, kMutedInk, TextAlign::Left})->object();
  input->label = Label(box, "Label", inside, "", {kBodyText, kInk, TextAlign::Left});
  input->label->wrap = false;
  input->caret = Plate(input->label, "Caret", Place::Center({}, {4, 56}), kAccent, 2)->rect();
  input->caret->object()->SetActive(false);
  return input;
}

}  // namespace dawdle::kit
