/*
 * Builds a dialog as a dimmer with a card on top, whose column stacks heading, content and
 * buttons. Activating the object is what drives it: EaseIn restarts its animation and DialogBox
 * fits the card to the texts, then checks them again in each late update. Titles and bodies can
 * therefore be changed at any time through their labels.
 */
#include "kit/widgets/dialog.h"

#include "platform/core/time.h"

namespace dawdle::kit {
namespace {

constexpr float kSideMargin = 72, kGap = 26;

void AddHeading(DialogBox& dialog, Ref<Object> column, const DialogOptions& options) {
  // With both a picture and an icon, the picture wins.
  if (options.picture) {
    dialog.picture = Picture(column, "Picture", Place::Center({}, {390, 390}), options.picture, 56);
  } else if (!options.icon.empty()) {
    const Ref<Image> disc = Plate(column, "Badge", Place::Center({}, {210, 210}), kViolet.Lighter(0.8f), kFullyRound);
    Symbol(disc, "Icon", {}, options.icon, 120, kAccent);
  }
  // The zero height is provisional: FitTexts measures the text and sets it. At the default width
  // the line is 840 - 144 = 696 wide.
  const Place line = Place::Center({}, {options.width - 2 * kSideMargin, 0});
  dialog.title = Label(column, "Title", line, options.title, {kTitleText});
  dialog.body = Label(column, "Body", line, options.body, {kBodyText, kMutedInk});
}

void AddButtons(Ref<DialogBox> dialog, Ref<Object> column, const DialogOptions& options) {
  // An empty entry in the column, so that the spacing is applied twice and sets the buttons apart
  // from what is above.
  if (!options.buttons.empty()) Panel(column, "Gap", Place::Center());
  for (const DialogButton& entry : options.buttons) {
    // True for the first button alone, as the list is still empty then.
    const bool main = dialog->buttons.empty();
    // Captures copies, because the options may be gone by the time of the click.
    auto click = [dialog, entry] {
      // Hiding comes first, so that an `onClick` that shows this dialog again is not undone.
      if (entry.closes) dialog->Hide();
      if (entry.onClick) entry.onClick();
    };
    const Place place = Place::Center({}, {std::min(options.width - 2 * kSideMargin, 630.f), main ? 146 : kTouchSize});
    const ButtonStyle style{.color = main ? kAccent : kTrack.Lighter(0.4f), .icon = entry.icon};
    dialog->buttons.push_back(
        Pill(column, entry.name.empty() ? entry.text : entry.name, place, entry.text, click, style));
    if (!main) dialog->buttons.back()->Get<Image>()->shadow = {};
  }
}

Ref<Button> AddCross(Ref<DialogBox> dialog) {
  // A child of the card and not of the column, so the layout does not move it.
  const Ref<Object> cross = Panel(dialog->card, "Close", Place::TopRight({-84, -84}, Vec2(kTouchSize)));
  Symbol(cross, "Icon", {}, "close");
  return Clickable(cross, [dialog] {
    dialog->Hide();
    dialog->onClose();
  });
}

}  // namespace

void EaseIn::OnEnable() {
  // The group stays on the object, so later showings reuse it.
  if (!Get<CanvasGroup>()) object()->Add<CanvasGroup>();
  // Every showing starts over from here, with an opacity of about 0.32.
  _progress = 0.12f;  // It can be seen from its first frame.
  Apply();
}

void EaseIn::OnUpdate() {
  if (_progress >= 1) return;
  // Capped at 1, so that the last Apply leaves full opacity and a scale of exactly 1.
  _progress = std::min(_progress + Time::UnscaledDelta() / seconds, 1.f);
  Apply();
}

void EaseIn::Apply() {
  const float left = 1 - _progress;
  // Goes from 0 to 1 but passes it on the way: with 0.42 left it peaks near 1.1, which makes the
  // scale 1.02 before it settles.
  const float overshooting = 1 - 2.7f * left * left * left + 1.7f * left * left;
  Get<CanvasGroup>()->alpha = 1 - left * left * left;
  (grows ? grows : object())->SetLocalScale(0.8f + 0.2f * overshooting);
}

void DialogBox::Show() {
  // Moved to the front before it is activated, so it does not appear behind a sibling.
  object()->SetAsLastSibling();
  object()->SetActive(true);
}

void DialogBox::Hide() { object()->SetActive(false); }
bool DialogBox::shown() const { return object()->active(); }

void DialogBox::FitTexts() {
  const Ref<Layout> column = content->parent()->Get<Layout>();
  // Measures and arranges only after a change of text. `_fittedTitle` starts as a line break, so
  // that the first pass runs, and hides the labels, even if both texts are empty.
  if (title->text != _fittedTitle || body->text != _fittedBody) {
    _fittedTitle = title->text;
    _fittedBody = body->text;
    for (const Ref<Text>& label : {title, body}) {
      const float width = label->rect()->size().x;
      // Past this height the text shrinks instead.
      label->rect()->SetSize({width, std::min(MeasureText(label->text, label->size, width).y, 720.f)});
      // An inactive label takes no room or gap in the column.
      label->object()->SetActive(!label->text.empty());
    }
    column->Arrange();
  }
  // Done on every call, so the card also follows a column whose height changed for a reason other
  // than its texts.
  card->rect()->SetSize(column->rect()->size());
}

Ref<DialogBox> Dialog(Parent parent, std::string name, const DialogOptions& options) {
  // Built hidden, so that nothing wakes half made.
  const Ref<Object> object = Panel(parent, std::move(name));
  object->SetActive(false);
  const Ref<DialogBox> dialog = object->Add<DialogBox>();
  // Made before the card, so that it lies behind it.
  Dimmer(object);
  // The 600 here and on the column is provisional; the height comes from the layout and FitTexts.
  dialog->card = Card(object, "Card", Place::Center({}, {options.width, 600}), kWhite, 68);
  dialog->card->shadow = {kInk.WithAlpha(0.22f), {0, -16}, 44};
  object->Add<EaseIn>()->grows = dialog->card->object();

  const Ref<Object> column = Panel(dialog->card, "Column", Place::Center({}, {options.width, 600}));
  const Ref<Layout> layout = column->Add<ColumnLayout>(kGap);
  // With neither picture nor icon the title is topmost, so it needs 124 of padding instead of 76
  // to stay clear of the cross.
  const bool titleMeetsCross = options.closable && !options.picture && options.icon.empty();
  layout->padding = {.top = titleMeetsCross ? 124.f : 76.f, .bottom = 76};
  layout->fit = true;
  // The heading, content and buttons are created in the order in which the column stacks them.
  AddHeading(*dialog, column, options);
  dialog->content =
      Panel(column, "Content", Place::Center({}, {options.width - 2 * kSideMargin, options.contentHeight}));
  dialog->content->SetActive(options.contentHeight > 0);
  AddButtons(dialog, column, options);
  if (options.closable) dialog->close = AddCross(dialog);
  // By now the labels, content and card that FitTexts uses are all set, so the dialog can be
  // enabled.
  object->SetActive(options.shown);
  return dialog;
}

}  // namespace dawdle::kit
