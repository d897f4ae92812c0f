#pragma once

#include "platform/ui/ui_rect.h"

namespace dawdle {

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// Places its object's active children, in sibling order. It does so when it wakes and late in any frame in which
/// its settings, its size or the children (which, their order, their sizes) changed; in between they may be tweened.
class Layout : public UiComponent {
 public:
  Vec2 spacing{0};
  Padding padding;
  /// Resizes its own rectangle to hold the children, along the direction in which they run on.
  bool fit = false;
  /// Where the children go in room that is left over: (0, 0) bottom left, (1, 1) top right.
  Vec2 align{0.5f};

  /// Does it now.
  void Arrange();

 protected:
  using Children = std::vector<Ref<UiRect>>;
  virtual void PlaceChildren(const Children& children) = 0;
  /// Numbers that differ whenever a setting does.
  virtual Vec4 Settings() const = 0;
  /// Fits the rectangle along `axis` if asked to, and gives the top left corner of a block of this size.
  Vec2 BlockCorner(Vec2 block, int axis);
  static void CentreAt(Ref<UiRect> child, Vec2 centre);

 private:
  void OnWake() override { Arrange(); }
  void OnLateUpdate() override { ArrangeIfChanged(); }
  void ArrangeIfChanged();
  uint64_t Fingerprint() const;

  uint64_t _arranged = 0;
};

/// Cells of one size, which the children are given. They run left to right and then down, or with `rows` set, top to
/// bottom and then right.
class GridLayout : public Layout {
 public:
  explicit GridLayout(Vec2 cell = {100, 100}, Vec2 gap = {}, int columns = 0) : cell(cell), columns(columns) {
    spacing = gap;
    align = {0.5f, 1};
  }

  Vec2 cell;
  int columns;  ///< 0: as many as fit.
  int rows = 0;

 private:
  void PlaceChildren(const Children& children) override;
  Vec4 Settings() const override { return {cell, columns, rows}; }
};

/// One line of children that keep their own sizes.
class StackLayout : public Layout {
 protected:
  StackLayout(int axis, float gap) : _axis(axis) { spacing[axis] = gap; }

 private:
  void PlaceChildren(const Children& children) override;
  Vec4 Settings() const override { return {}; }

  int _axis;
};

/// Left to right.
class RowLayout : public StackLayout {
 public:
  explicit RowLayout(float gap = 0) : StackLayout(0, gap) {}
};

/// Top to bottom.
class ColumnLayout : public StackLayout {
 public:
  explicit ColumnLayout(float gap = 0) : StackLayout(1, gap) {}
};

}  // namespace dawdle
