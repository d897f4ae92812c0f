#pragma once

#include <optional>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace dawdle {

/// Lets a finger or the wheel move `content`, a child, within its own rectangle, which also clips. The content's
/// position may be set or tweened at any time; out of bounds, it springs back. It works while time is frozen.
class ScrollView : public Control {
 public:
  /// Makes the view and its child "Content", hung from the top (or the left) and as wide (or as high) as the view.
  /// Give the content a length with `content->SetSize`, or a layout with `fit` set.
  static Ref<ScrollView> Vertical(Parent parent, std::string name, const Place& place);
  static Ref<ScrollView> Horizontal(Parent parent, std::string name, const Place& place);

  Ref<UiRect> content;
  bool horizontal = false, vertical = true;
  bool elastic = true;
  bool momentum = true;
  Vec2 velocity{0};        ///< Of the content, in pixels a second.
  Ref<Slider> scrollbar;   ///< Optional, 0..1: shows and sets `normalizedPosition` along the scrolling axis.
  Event<Vec2> onScrolled;  ///< The content moved, for whatever reason; gives `normalizedPosition`.
  Event<> onDragBegin, onDragEnd;

  /// x is 0 with the content's left end in view and 1 with its right; y is 0 at the BOTTOM and 1 at the top.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  /// Moves just far enough to bring a descendant of the content into view.
  void Reveal(Ref<UiRect> item, float margin = 24);
  bool dragging() const { return _finger >= 0; }

  bool InterceptsPress() override;
  bool WantsDrag(Vec2 travel) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDragMove(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

 private:
  friend class PageSnap;

  void OnLateUpdate() override;
  void OnDisable() override;
  Vec2 offset() const;
  void SetOffset(Vec2 offset);
  int axis() const { return vertical ? 1 : 0; }
  bool Scrolls(int axis) const { return axis ? vertical : horizontal; }
  /// Where the content may rest.
  Rect RestRange() const;
  void Coast(float seconds);
  void SyncScrollbar();

  int _finger = -1;
  float _wheelLeft = 0;  ///< Pixels that the wheel has asked for and not yet had.
  std::optional<Vec2> _lastOffset;
  float _lastBar = -1;
};

/// On a ScrollView's object: each active child of the content is a page, and the list comes to rest with one in the
/// middle of the view.
class PageSnap : public UiComponent {
 public:
  /// A sideways list whose pages (add them to `content()`) are each given the view's size.
  static Ref<PageSnap> Create(Parent parent, std::string name, const Place& place);

  int startingPage = 0;
  /// Distance between pages, and each page's length; 0 for the view's own.
  float pitch = 0;
  /// Optional, one for each page: switched on with it, and a click on one goes there.
  std::vector<Ref<Toggle>> toggles;
  /// Raised when the page changes, and once at the start.
  Event<int> onPageChanged;

  Ref<UiRect> content() const { return view()->content; }
  int page() const { return _page; }
  int pageCount() const;
  /// Clamped to the pages there are. Before the start it sets `startingPage`.
  void GoTo(int page, bool glide = true);
  void Next() { GoTo(_page + 1); }
  void Previous() { GoTo(_page - 1); }

 private:
  friend class ScrollView;

  void OnStart() override;
  void OnLateUpdate() override;
  Ref<ScrollView> view() const;
  float Pitch() const;
  void ArrangePages();
  float OffsetOf(int page) const;
  void Release(float speed);
  void Announce();
  void ListenToToggles();

  int _page = 0;
  uint64_t _arranged = 0;
  bool _started = false;
  float _speed = 0;
};

}  // namespace dawdle
