/*
 * Moves a content rectangle within its view by finger, wheel, scrollbar and momentum. Drag events
 * set the offset directly; the late update then measures the speed while a finger holds the
 * content and lets it coast or spring back afterwards. RestRange supplies the bounds for these
 * movements, and `velocity`, `_wheelLeft` and `_lastOffset` carry the motion from one frame to the
 * next. An enabled PageSnap on the same object takes over once the finger is gone.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/time.h"
#include "platform/ui/canvas.h"

namespace dawdle {
namespace {

constexpr float kFriction = 2.4f;  ///< Speed falls by e in 1 / this seconds.
constexpr float kRestSpeed = 12;   ///< Pixels a second.
constexpr float kTopSpeed = 12000;
constexpr float kCatchSpeed = 400;  ///< A touch on a list that runs faster only stops it.
constexpr float kSpringSeconds = 0.09f;
constexpr float kWheelPixels = 220;  ///< For one notch.
constexpr float kSureTravel = 70;    ///< Along its axis, this much is a scroll whatever the finger did besides.

Ref<ScrollView> Create(Parent parent, std::string name, const Place& place, const Place& content, bool vertical) {
  const Ref<Object> object = UiRect::Create(parent, std::move(name), place)->object();
  object->Add<UiClip>();
  const Ref<ScrollView> view = object->Add<ScrollView>();
  view->content = UiRect::Create(object, "Content", content);
  view->vertical = vertical;
  view->horizontal = !vertical;
  return view;
}

}  // namespace

Ref<ScrollView> ScrollView::Vertical(Parent parent, std::string name, const Place& place) {
  return Create(parent, std::move(name), place, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}}, true);
}

Ref<ScrollView> ScrollView::Horizontal(Parent parent, std::string name, const Place& place) {
  return Create(parent, std::move(name), place, {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}}, false);
}

Vec2 ScrollView::offset() const { return content->object()->localPosition(); }
void ScrollView::SetOffset(Vec2 offset) { content->object()->SetLocalPosition({offset, 0}); }

// With a view from -200 to 200 and content from -1000 to 0 about its pivot, `spare` is -600 and
// the range runs from 200, where the tops meet, to 800, where the bottoms meet. Content only 300
// high and hung from its top has 100 to spare, and both ends become 200.
Rect ScrollView::RestRange() const {
  const Rect view = rect()->localRect(), own = content->localRect();
  const Vec2 scale = content->object()->localScale();
  const Vec2 spare = view.size() - own.size() * scale;
  // Content that is too short to scroll rests where its pivot says.
  const Vec2 high = view.min - own.min * scale + glm::max(spare, 0.f) * content->pivot();
  return {high + glm::min(spare, 0.f), high};
}

Vec2 ScrollView::normalizedPosition() const {
  const Rect range = RestRange();
  Vec2 position(0, 1);
  for (int a : {0, 1}) {
    if (range.size()[a] > 0) position[a] = Clamp01((range.max[a] - offset()[a]) / range.size()[a]);
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Rect range = RestRange();
  const Vec2 wanted = range.max - range.size() * position;
  SetOffset({horizontal ? wanted.x : offset().x, vertical ? wanted.y : offset().y});
  velocity = {};
  _wheelLeft = 0;
}

void ScrollView::Reveal(Ref<UiRect> item, float margin) {
  const Rect view = rect()->localRect(), box = item->screenRect(), range = RestRange();
  // The first term pushes up an item that hangs below the view, the second pulls down one that
  // sticks out above. In a view from -200 to 200 with margin 24, an item from -260 to -160 moves
  // by 84.
  const Vec2 shift = glm::max(view.min + margin - rect()->ToLocal(box.min), 0.f) +
                     glm::min(view.max - margin - rect()->ToLocal(box.max), 0.f);
  const Vec2 wanted = glm::clamp(offset() + shift, range.min, range.max);
  SetOffset({horizontal ? wanted.x : offset().x, vertical ? wanted.y : offset().y});
}

bool ScrollView::InterceptsPress() {
  if (dragging()) return true;
  _wheelLeft = 0;
  // The list is stopped by the press even when this returns false; the speed it had before decides
  // the answer.
  return Length(std::exchange(velocity, {})) > kCatchSpeed;
}

bool ScrollView::WantsDrag(Vec2 travel) const {
  if (!content || dragging()) return false;
  const Vec2 moved = glm::abs(travel), room = RestRange().size();
  // In an upright list a travel of (60, 50) is refused, since 50 is less than 60, but (80, 75) is
  // taken, since 75 is past the sure distance of 70.
  auto wants = [&](int a) { return Scrolls(a) && room[a] > 0.5f && moved[a] >= std::min(moved[1 - a], kSureTravel); };
  return wants(0) || wants(1);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  _finger = event.finger;
  // OnLateUpdate reads this without a check while dragging, and an older offset would give a false
  // speed in the first frame.
  _lastOffset = offset();
  onDragBegin();
}

void ScrollView::OnDragMove(const PointerEvent& event) {
  if (event.finger != _finger) return;
  const Vec2 step = rect()->ToLocal(event.position) - rect()->ToLocal(event.position - event.delta);
  const Rect range = RestRange();
  Vec2 position = offset();
  for (int a : {0, 1}) {
    if (!Scrolls(a)) continue;
    // Past an end the content gives ever less to the finger.
    const float stretch = position[a] - Clamp(position[a], range.min[a], range.max[a]);
    const float free = position[a] + step[a], inside = Clamp(free, range.min[a], range.max[a]);
    const float give = Clamp(0.5f - std::abs(stretch) / rect()->size()[a], 0.05f, 0.5f);
    if (!elastic) {
      position[a] = inside;
    } else {
      // The part of a step that stays inside counts in full and only the rest is damped: from 790
      // with the end at 800, a step of 30 leads to 800 + 20 * 0.5 = 810. Once past the end, the
      // whole step is damped.
      position[a] = stretch != 0 ? position[a] + step[a] * give : inside + (free - inside) * give;
    }
  }
  SetOffset(position);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
  if (event.finger != _finger) return;
  _finger = -1;
  // The pages need the speed of the release, so this comes before it may be cleared.
  if (const Ref<PageSnap> pages = Get<PageSnap>(); pages && pages->enabled()) pages->Release(velocity[axis()]);
  if (!momentum) velocity = {};
  onDragEnd();
}

bool ScrollView::OnWheel(float notches) {
  if (!content || RestRange().size()[axis()] <= 0.5f) return false;
  // A row inside an upright list leaves the wheel to that list.
  const Ref<ScrollView> outer = object()->parent() ? object()->parent()->GetInParent<ScrollView>() : nullptr;
  if (!vertical && outer && outer->vertical) return false;
  if (const Ref<PageSnap> pages = Get<PageSnap>(); pages && pages->enabled()) {
    pages->GoTo(pages->page() + (notches > 0 ? -1 : 1));
  } else {
    velocity = {};
    // The top of an upright list lies at the low end of its range and the left of a sideways one
    // at the high end, so a positive notch goes towards the start in both.
    _wheelLeft += notches * (vertical ? -kWheelPixels : kWheelPixels);
  }
  return true;
}

void ScrollView::Coast(float seconds) {
  const Rect range = RestRange();
  Vec2 position = offset();
  if (_wheelLeft != 0) {
    // Takes a share of what is left, about 30% at 60 frames a second, so the movement eases out.
    // The last pixel goes in one step, or the remainder would never reach 0.
    const float step = std::abs(_wheelLeft) < 1 ? _wheelLeft : _wheelLeft * Clamp01(18 * seconds);
    _wheelLeft -= step;
    position[axis()] = Clamp(position[axis()] + step, range.min[axis()], range.max[axis()]);
  }
  for (int a : {0, 1}) {
    if (!Scrolls(a)) continue;
    float& speed = velocity[a];
    const float rest = Clamp(position[a], range.min[a], range.max[a]);
    if (rest == position[a]) {
      speed = std::abs(speed) < kRestSpeed ? 0 : speed * std::exp(-kFriction * seconds);
      position[a] += speed * seconds;
    } else if (elastic) {
      position[a] = SmoothDamp(position[a], rest, speed, kSpringSeconds, seconds);
      // The spring only creeps up on its goal, so it is ended once it is both near and slow.
      if (std::abs(position[a] - rest) < 0.5f && std::abs(speed) < 4 * kRestSpeed) position[a] = rest, speed = 0;
    }
    if (const float inside = Clamp(position[a], range.min[a], range.max[a]); !elastic && inside != position[a])
      position[a] = inside, speed = 0;
  }
  SetOffset(position);
}

void ScrollView::SyncScrollbar() {
  // A bar that differs from what was last stored was moved by someone else, and the list follows
  // it. Before the first sync `_lastBar` is -1, and the bar takes the list's position without
  // notice.
  if (_lastBar >= 0 && scrollbar->value() != _lastBar) {
    Vec2 position = normalizedPosition();
    position[axis()] = scrollbar->value();
    SetNormalizedPosition(position);
  }
  // Rounding alone must not count as a change.
  const float position = normalizedPosition()[axis()];
  if (std::abs(position - scrollbar->value()) > 1e-5f) scrollbar->SetValue(position, _lastBar >= 0);
  // The value is read back because the slider may round it; storing the wanted position would look
  // like a move of the bar in the next frame. SetValue can run listeners, so `scrollbar` is
  // checked again.
  _lastBar = scrollbar ? scrollbar->value() : -1;
}

void ScrollView::OnLateUpdate() {
  if (!content) return;
  const float seconds = Time::UnscaledDelta();
  if (dragging()) {
    // Blending in 40% of the newest speed evens out jerky input: 10 pixels in a 60th of a second,
    // from rest, give 240 and not 600.
    velocity = ClampLength(Lerp(velocity, (offset() - *_lastOffset) / seconds, 0.4f), kTopSpeed);
  } else if (const Ref<PageSnap> pages = Get<PageSnap>(); pages && pages->enabled()) {
    velocity = {};
  } else {
    Coast(seconds);
  }
  if (scrollbar) SyncScrollbar();
  // This comes after the bar has been synced, so its moves are reported too. On the first frame
  // there is no earlier offset and nothing is raised.
  const std::optional<Vec2> before = std::exchange(_lastOffset, offset());
  if (before && before != _lastOffset) onScrolled(normalizedPosition());
}

void ScrollView::OnDisable() {
  _finger = -1;
  _wheelLeft = 0;
  velocity = {};
}

}  // namespace dawdle
