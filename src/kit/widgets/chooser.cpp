/*
 * Builds a scrolling row or column of choice buttons and keeps a ring around the selected one.
 * Each button carries hidden "Ring" and "Lock" children, and Chooser works by finding them by name
 * and switching them on or off. A tap goes through the listener made in ChooserRow, which consults
 * the lock, then moves the ring, then raises the event.
 */
#include "kit/widgets/chooser.h"

namespace dawdle::kit {
namespace {

// The reach must stay below kMargin, or the scroll view's edge would have no room for the ring: 15
// of the 26 are used.
constexpr float kRingReach = 15, kRingWidth = 8;
constexpr float kMargin = 26;  ///< Around a choice, for its ring and its shadow.

// The first of picture, icon and text that is present decides the kind of button; the others are
// ignored.
Ref<Button> AddChoice(Parent parent, std::string name, const Choice& choice, float side) {
  const Place place = Place::Center({}, Vec2(side));
  Ref<Button> button;
  if (choice.picture) {
    button = PictureButton(parent, std::move(name), place, choice.picture, {}, choice.color);
  } else if (!choice.icon.empty()) {
    button = RoundButton(parent, std::move(name), place, choice.icon, {}, {.color = choice.color});
  } else if (!choice.text.empty()) {
    // Has no width, so the pill grows with its text while the other kinds stay `side` wide.
    button = Pill(parent, std::move(name), Place::Center({}, {0, side}), choice.text, {}, {.color = choice.color});
  } else {
    const Ref<Image> swatch = Card(parent, std::move(name), place, choice.color, kFullyRound);
    swatch->border = 8;
    button = Clickable(swatch->object());
  }
  // Replaces the padding the button was made with. Neighbours are 32 apart, so 15 from each side
  // never overlap.
  button->touchPadding = kRingReach;

  // Read from the finished button, since a picture button works out its own radius. Adding the
  // reach keeps the ring parallel to the corner.
  const float radius = button->Get<Image>()->radius;
  const Ref<Image> ring = Plate(button, "Ring", Place::Fill(-kRingReach), kClear, radius + kRingReach);
  ring->border = kRingWidth;
  ring->borderColor = kAccent;
  const Ref<Image> lock = Plate(button, "Lock", Place::Fill(), kInk.WithAlpha(0.5f), radius);
  Symbol(lock, "Icon", {}, "lock", side * 0.42f, kWhite);
  ring->object()->SetActive(false);
  lock->object()->SetActive(false);
  return button;
}

}  // namespace

std::vector<Choice> Swatches(const std::vector<Color>& colors) {
  std::vector<Choice> choices;
  for (const Color& color : colors) choices.push_back({.color = color});
  return choices;
}

std::vector<Choice> PictureChoices(const std::vector<Sprite>& pictures) {
  std::vector<Choice> choices;
  // An empty sprite here ends up as a white swatch in AddChoice.
  for (const Sprite& picture : pictures) choices.push_back({.picture = picture});
  return choices;
}

void Chooser::Select(int index) {
  // An index out of range, such as -1 or the number of buttons, clears the selection.
  _selected = index >= 0 && index < std::ssize(buttons) ? index : -1;
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->object()->FindChild("Ring")->SetActive(i == _selected);
  // Before the start there is no scrolling yet; OnStart does it then.
  if (running()) RevealSelected();
}

void Chooser::RevealSelected() {
  if (_selected >= 0) Get<ScrollView>()->Reveal(buttons[_selected]->rect(), kMargin);
}

// The padlock's active flag is the only record of the lock. Locking the selected choice leaves its
// ring on, and a bad index throws here, unlike in Select.
void Chooser::SetLocked(int index, bool locked) { buttons.at(index)->object()->FindChild("Lock")->SetActive(locked); }
bool Chooser::locked(int index) const { return buttons.at(index)->object()->FindChild("Lock")->active(); }

Ref<Chooser> ChooserRow(Parent parent, std::string name, const Place& place, const std::vector<Choice>& choices,
                        std::function<void(int)> onChosen, int selected) {
  const Ref<ScrollView> view = ScrollView::Horizontal(parent, name, place.OrSize({1080, 190}));
  const Vec2 size = view->rect()->size();
  // 1 for a column, 0 for a row; a square place makes a row. It also indexes the vectors below,
  // with 1 - axis as the direction across.
  const int axis = size.y > size.x;
  view->vertical = axis == 1;
  view->horizontal = axis == 0;
  view->content->SetPlace(Place::Center({}, size));
  const Ref<Object> content = view->content->object();

  const Ref<Chooser> chooser = view->object()->Add<Chooser>();
  for (int i = 0; i < std::ssize(choices); ++i) {
    std::string choiceName = choices[i].name.empty() ? fmt::format("{} {}", name, i) : choices[i].name;
    // A row 190 high leaves 190 - 2 * 26 = 138 for each choice.
    chooser->buttons.push_back(AddChoice(content, std::move(choiceName), choices[i], size[1 - axis] - 2 * kMargin));
    chooser->buttons.back()->onClick.Listen([chooser, i] {
      if (chooser->locked(i)) return chooser->onLockedTap(i);
      // The selection moves before the event, so a listener that asks for selected() gets the new
      // index.
      chooser->Select(i);
      chooser->onChosen(i);
    });
  }
  const Ref<Layout> layout = axis ? Ref<Layout>(content->Add<ColumnLayout>(32)) : content->Add<RowLayout>(32);
  layout->padding = {kMargin, kMargin, kMargin, kMargin};
  layout->fit = true;
  // Arranged now because the content's size is needed just below.
  layout->Arrange();
  view->SetNormalizedPosition({0, 1});
  // A row whose choices all fit leaves the screen beside them to the toy.
  if (const Vec2 needed = view->content->size(); needed[axis] < size[axis]) {
    // Five swatches need 5 * 138 + 4 * 32 + 2 * 26 = 870 of 1080, which leaves 210 spare.
    const Vec2 spare = size - needed;
    view->rect()->SetSize(needed);
    // Keeps the smaller view in the middle of the original place: with a pivot of 0 it moves by
    // half the spare length, 105, and with a centred pivot not at all.
    view->rect()->SetAnchoredPosition(place.position + spare * (0.5f - place.pivot));
    view->content->SetAnchoredPosition({});
  }
  if (onChosen) chooser->onChosen.Listen(std::move(onChosen));
  chooser->Select(selected);
  return chooser;
}

}  // namespace dawdle::kit
