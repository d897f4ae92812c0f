/*
 * Keeps one element of a scrolling list centred in its view. Waking sizes the content and works
 * out one snap point for each element; after that each update finds the element in focus, starts a
 * glide once the list is slow and free, and then sets scales and buttons. A button step sets the
 * same target and flag, so `Glide` carries both kinds of move.
 */
#include "shell/lists/scroll_rect_snap_controller.h"

#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace dawdle {
namespace {

constexpr float kSnapBelowSpeed = 100;
constexpr float kStepLockSeconds = 0.4f;

void SetUsable(Ref<Object> button, bool usable) {
  button->Get<Image>()->color = kWhite.WithAlpha(usable ? 1 : 0.3f);
  button->Get<Button>()->interactable = usable;
}

}  // namespace

void ScrollRectSnapController::SetButtonActive(Ref<Object> button) { SetUsable(button, true); }
void ScrollRectSnapController::SetButtonInactive(Ref<Object> button) { SetUsable(button, false); }

// A cell size set on the grid wins over the component's own, which fills in when the grid's is
// zero.
void ScrollRectSnapController::SetUpGrid() {
  const auto grid = Get<GridLayout>();
  if (grid->cell == Vec2(0)) grid->cell = {cellSizeX, cellSizeY};
  cellSizeX = grid->cell.x;
  cellSizeY = grid->cell.y;
  if (grid->spacing == Vec2(0)) grid->spacing[axis()] = spacing;
  if (grid->spacing[axis()] != 0) spacing = grid->spacing[axis()];
  grid->rows = horizontalList ? 1 : 0;
  grid->columns = horizontalList ? 0 : 1;
}

void ScrollRectSnapController::OnWake() {
  currentCharacter = 0;
  SetUpGrid();
  const Vec2 cell(cellSizeX, cellSizeY);
  view()->rect()->SetSize(cell);
  view()->horizontal = horizontalList;
  view()->vertical = !horizontalList;

  listOfCharacters = object()->children();
  const float pitch = cell[axis()] + spacing;
  currentCharCheckTemp = pitch / 2;
  const auto content = Get<UiRect>();
  Vec2 size = cell;
  size[axis()] = pitch * count() - spacing;
  content->SetSize(size);
  // It starts beyond its first element, and the view draws it in.
  Vec2 position = content->anchoredPosition();
  position[axis()] = (size[axis()] - 2 * spacing) * (horizontalList ? 1 : -1);
  content->SetAnchoredPosition(position);

  for (int i = 0; i < count(); ++i) {
    // The points fall from first to last, evenly on either side of the centre: three elements at a
    // pitch of 110 give 110, 0 and -110.
    snapPositions.push_back((count() - 1 - 2 * i) * currentCharCheckTemp);
    SetScale(i, i == 0 ? focusedElementScale : unfocusedElementsScale);
  }
}

std::optional<int> ScrollRectSnapController::ElementInWindow() const {
  for (int i = 0; i < count(); ++i) {
    const float away = offset() - snapPositions[i];
    // Neighbouring windows overlap by one unit, so no gap is left between them; the lower index
    // wins there.
    if (away > -currentCharCheckTemp - 1 && away <= currentCharCheckTemp) return SnapIndex(i);
  }
  return std::nullopt;
}

void ScrollRectSnapController::SetCurrentCharacter() {
  // Beyond the ends no window matches, and the focus stays as it was.
  currentCharacter = ElementInWindow().value_or(currentCharacter);
}

void ScrollRectSnapController::SetLerpPositionToClosestSnapPoint() {
  const std::optional<int> element = ElementInWindow();
  if (!element) return;
  currentCharacter = *element;
  newLerpPosition = Vec3(0);
  newLerpPosition[axis()] = SnapPoint(*element);
  lerping = true;
}

void ScrollRectSnapController::OnUpdate() {
  if (count() == 0) return;
  if ((Input::PointerDown() || Input::PointerHeld()) && !buttonPressed) {
    holdingRect = true;
    // A glide under way now aims at where the list already is, so `Glide` ends it in this update
    // and the pointer takes over.
    newLerpPosition = object()->localPosition();
  }
  if (Input::PointerUp()) holdingRect = false;

  if (!lerping && !holdingRect && std::abs(view()->velocity[axis()]) < kSnapBelowSpeed) {
    SetLerpPositionToClosestSnapPoint();
  } else {
    SetCurrentCharacter();
  }
  ScaleElements();
  if (lerping) Glide();
  UpdateButtons();
}

void ScrollRectSnapController::ScaleElements() {
  for (int i = std::max(currentCharacter - 1, 0); i <= std::min(currentCharacter + 1, count() - 1); ++i) {
    // Half a pitch away, the default scales of 1 and 0.7 give 0.85.
    const float pitches = std::abs(offset() - SnapPoint(i)) / (2 * currentCharCheckTemp);
    // Far from its place, as at the start, an element stays small instead of growing again.
    SetScale(i, Lerp(focusedElementScale, unfocusedElementsScale, pitches));
  }
}

void ScrollRectSnapController::Glide() {
  object()->SetLocalPosition(Lerp(object()->localPosition(), newLerpPosition, lerpingSpeed));
  // Each step covers only a share of the way, so the last unit is jumped; at 0.2 a frame, 110
  // units take 22 frames.
  if (Distance(object()->localPosition(), newLerpPosition) >= 1) return;
  object()->SetLocalPosition(newLerpPosition);
  view()->velocity = Vec2(0);
  lerping = false;
  for (int i = 0; i < count(); ++i) {
    if (i != currentCharacter) SetScale(i, unfocusedElementsScale);
  }
}

void ScrollRectSnapController::UpdateButtons() {
  // The last point belongs to the last element of a horizontal list but to the first of a vertical
  // one, so the buttons swap.
  SetUsable(horizontalList ? forwardButton : backwardButton, offset() > snapPositions.back() + spacing / 2);
  SetUsable(horizontalList ? backwardButton : forwardButton, offset() < snapPositions.front() - spacing / 2);
}

void ScrollRectSnapController::Step(int direction) {
  const int element = currentCharacter + direction;
  if (buttonPressed || element < 0 || element >= count()) return;
  currentCharacter = element;
  // Held until `ButtonPressed` resumes; meanwhile further steps and new holds are ignored.
  buttonPressed = true;
  newLerpPosition = Vec3(Vec2(object()->localPosition()), 0);
  newLerpPosition[axis()] = SnapPoint(element);
  lerping = true;
  ButtonPressed();
}

Sequence ScrollRectSnapController::ButtonPressed() {
  co_await Seconds(kStepLockSeconds);
  buttonPressed = false;
}

}  // namespace dawdle
