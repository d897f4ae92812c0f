/*
 * Makes a ScrollView come to rest on whole pages and keeps a row of toggles in step with it. Once
 * started, page changes go through GoTo, which clamps the page and announces it if it differs;
 * OnLateUpdate then glides the view there frame by frame. ArrangePages runs within GoTo and does
 * its work only when the children or the sizes have changed.
 */
#include "platform/core/time.h"
#include "platform/render/hasher.h"
#include "platform/ui/scroll_view.h"

namespace dawdle {
namespace {

constexpr float kFlickSpeed = 350;      ///< Pixels a second that turn a page however short the drag.
constexpr float kThrowSeconds = 0.15f;  ///< How far ahead a throw is taken to land.
constexpr float kGlideSeconds = 0.09f;

}  // namespace

Ref<PageSnap> PageSnap::Create(Parent parent, std::string name, const Place& place) {
  return ScrollView::Horizontal(parent, std::move(name), place)->object()->Add<PageSnap>();
}

Ref<ScrollView> PageSnap::view() const { return Get<ScrollView>(); }
// At least 1, because Release divides by it.
float PageSnap::Pitch() const { return std::max(pitch > 0 ? pitch : rect()->size()[view()->axis()], 1.f); }

int PageSnap::pageCount() const { return std::ranges::count_if(content()->object()->childList(), &Object::active); }

// Content moves up, towards larger offsets, to show later pages of a vertical view, but left,
// towards smaller ones, in a horizontal view. With range.max.x at 0 and a pitch of 400, page 2
// rests at -800.
float PageSnap::OffsetOf(int page) const {
  const Rect range = view()->RestRange();
  return view()->vertical ? range.min.y + page * Pitch() : range.max.x - page * Pitch();
}

void PageSnap::ArrangePages() {
  const int axis = view()->axis();
  const float length = rect()->size()[axis], step = Pitch();
  Hasher hasher;
  hasher.Add(length, step);
  for (const Object* child : content()->object()->childList()) hasher.Add(child->id(), child->active());
  // Stores the new hash and compares it with the old one in a single step.
  if (std::exchange(_arranged, hasher.value()) == hasher.value()) return;

  Vec2 size = content()->size();
  // Leaves the last page resting where the first does: 3 pages in a view of 400 with a step of 300
  // need 400 + 2 * 300 = 1000.
  size[axis] = length + std::max(pageCount() - 1, 0) * step;
  content()->SetSize(size);
  float centre = length / 2;
  for (const Object* child : content()->object()->childList()) {
    if (!child->active()) continue;
    if (const Ref<UiRect> page = child->Get<UiRect>()) {
      page->SetPlace(axis ? Place{{0, -centre}, {0, step}, {0, 1}, {1, 1}}
                          : Place{{centre, 0}, {step, 0}, {0, 0}, {0, 1}});
    }
    centre += step;
  }
}

void PageSnap::GoTo(int page, bool glide) {
  // Before the start the page is only noted, and OnStart picks it up.
  if (!_started) {
    startingPage = page;
    return;
  }
  // Comes first, since the resting range read by OffsetOf depends on the content's size.
  ArrangePages();
  const int before = std::exchange(_page, std::clamp(page, 0, std::max(pageCount() - 1, 0)));
  if (!glide) {
    Vec2 offset = view()->offset();
    offset[view()->axis()] = OffsetOf(_page);
    view()->SetOffset(offset);
    _speed = 0;
  }
  if (_page != before) Announce();
}

void PageSnap::Release(float speed) {
  const float onwards = view()->vertical ? 1 : -1;
  // The position in pages, with fractions, growing towards later pages in both directions of
  // scrolling.
  const float at = (view()->offset()[view()->axis()] - OffsetOf(0)) * onwards / Pitch();
  int page = std::lround(at + speed * onwards * kThrowSeconds / Pitch());
  const bool flicked = std::abs(speed) > kFlickSpeed && (at - _page) * speed * onwards > 0;
  // A quick flick in the direction already dragged turns the page even if the throw would fall
  // short. At 1.3 from page 1, a speed of -400 with a pitch of 400 lands at 1.45, which rounds to
  // 1, but being above 350 it goes on to page 2.
  if (page == _page && flicked) page += at > _page ? 1 : -1;
  // Pages that fill the view are turned one at a time.
  if (pitch <= 0) page = std::clamp<int>(page, std::floor(at), std::ceil(at));
  // The glide starts with the speed of the throw, held to four pages a second.
  _speed = Clamp(speed, -4 * Pitch(), 4 * Pitch());
  GoTo(page);
}

void PageSnap::Announce() {
  for (int i = 0; i < std::ssize(toggles); ++i) {
    // The others go off before the current one goes on, and listeners hear of the page only once
    // the toggles agree.
    if (i != _page && toggles[i]) toggles[i]->SetOn(false);
  }
  if (_page < std::ssize(toggles) && toggles[_page]) toggles[_page]->SetOn(true);
  onPageChanged(_page);
}

void PageSnap::ListenToToggles() {
  for (int i = 0; i < std::ssize(toggles); ++i) {
    if (!toggles[i]) continue;
    toggles[i]->onClick.Listen(this, [this, i] {
      // Keeps the toggle on when the current page's own is clicked, as GoTo announces nothing if
      // the page stays the same.
      toggles[i]->SetOn(true);
      GoTo(i);
    });
  }
}

void PageSnap::OnStart() {
  // Must be set before GoTo, which would otherwise only note the page again.
  _started = true;
  // Setting the page here keeps GoTo from announcing it, so the single announcement comes at the
  // end, when the toggles are connected.
  _page = std::clamp(startingPage, 0, std::max(pageCount() - 1, 0));
  GoTo(_page, false);
  ListenToToggles();
  Announce();
}

void PageSnap::OnLateUpdate() {
  GoTo(_page);  // Pages may have come or gone.
  // A listener told of a new page by GoTo may have destroyed this object.
  if (!alive() || view()->dragging()) return;
  Vec2 offset = view()->offset();
  float& along = offset[view()->axis()];
  along = SmoothDamp(along, OffsetOf(_page), _speed, kGlideSeconds, Time::UnscaledDelta());
  // Ends the glide within half a pixel, exactly on the page.
  if (std::abs(along - OffsetOf(_page)) < 0.5f) along = OffsetOf(_page), _speed = 0;
  view()->SetOffset(offset);
}

}  // namespace dawdle
