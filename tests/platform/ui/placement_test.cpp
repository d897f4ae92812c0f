/*
 * Checks where rectangles, layouts and texts end up on a screen of 1080 by 1920 with y upwards.
 * Tests build a small tree under the canvas, run a frame where a layout has to settle, and compare
 * whole-pixel boxes. The text tests measure strings against other measured strings, so they do not
 * depend on the exact widths of the font.
 */
#include <gmock/gmock.h>

#include "support/controls_test.h"

namespace dawdle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UiPlacement = ControlsTest;
using UiText = ControlsTest;

// Gives left, bottom, right and top. Rounding removes float noise, so boxes can be compared for
// equality.
Vec4 Box(Ref<UiRect> rect) { return glm::round(Vec4(rect->screenRect().min, rect->screenRect().max)); }

TEST_F(UiPlacement, PlacesGiveScreenRectangles) {
  // Offsets start at the anchor and place the pivot, by default the centre: TopLeft puts it at
  // (100, 1920 - 50), and half of 40 by 20 to each side gives 80 to 120 and 1860 to 1880. Fill
  // takes left, top, right and bottom margins. The last case has its pivot at the lower right
  // corner, which lands on (1070, 960).
  const std::pair<Place, Vec4> cases[] = {
      {Place::TopLeft({100, -50}, {40, 20}), {80, 1860, 120, 1880}},
      {Place::Fill(10, 20, 30, 40), {10, 40, 1050, 1900}},
      {Place::TopStrip(100, 50, 8), {8, 1770, 1072, 1820}},
      {Place::BottomStrip(100, 50), {0, 100, 1080, 150}},
      {Place::Right({-10, 0}, {40, 20}).WithPivot({1, 0}), {1030, 960, 1070, 980}},
  };
  for (const auto& [place, box] : cases) EXPECT_EQ(Box(UiRect::Create(canvas, "Box", place)), box);
}

TEST_F(UiPlacement, ChildrenKeepToTheirAnchorsWhenAParentIsResized) {
  const auto outer = UiRect::Create(canvas, "Outer", Place::BottomLeft({}, {100, 100}).WithPivot({0, 0}));
  const auto middle = UiRect::Create(outer, "Middle", Place::Fill(10));
  const auto corner = UiRect::Create(middle, "Corner", Place::TopRight({-5, -5}, {10, 10}));
  // A move made through the object has to end up in the anchored position, or the resize below
  // would undo it.
  corner->object()->Move({-20, 0, 0});
  EXPECT_EQ(corner->anchoredPosition(), Vec2(-25, -5));
  outer->SetSize({300, 200});
  EXPECT_EQ(Box(middle), Vec4(10, 10, 290, 190));
  // The middle's top right corner is now (290, 190). The offset (-25, -5) puts the centre at (265,
  // 185), with 5 to each side.
  EXPECT_EQ(Box(corner), Vec4(260, 180, 270, 190));
}

TEST_F(UiPlacement, AGridFollowsItsChildrenButLeavesThemToBeMovedMeanwhile) {
  // Three cells and two gaps fill the width exactly: 3 * 100 + 2 * 15 = 330. The fourth cell
  // wraps, and the fitted height is 2 * 50 + 10 = 110.
  const auto grid = UiRect::Create(canvas, "Grid", Place::TopLeft({}, {330, 0}).WithPivot({0, 1}));
  grid->object()->Add<GridLayout>(Vec2(100, 50), Vec2(15, 10))->fit = true;
  std::vector<Ref<UiRect>> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(UiRect::Create(grid, "Cell", {}));
  Frames(1);
  EXPECT_EQ(Box(cells[2]), Vec4(230, 1870, 330, 1920));
  EXPECT_EQ(Box(cells[3]), Vec4(0, 1810, 100, 1860));
  EXPECT_EQ(grid->size(), Vec2(330, 110));

  // Nothing the grid depends on changes here, so it must not put the cell back. Hiding a cell
  // below does trigger a new arrangement, which overrides this move.
  cells[3]->object()->Move({7, 0, 0});
  Frames(1);
  EXPECT_EQ(Box(cells[3]).x, 7);
  cells[0]->object()->SetActive(false);
  Frames(1);
  EXPECT_EQ(Box(cells[3]), Vec4(230, 1870, 330, 1920));
  EXPECT_EQ(grid->size().y, 50);
}

TEST_F(UiPlacement, NestedLayoutsSettleInOneFrame) {
  const auto column = UiRect::Create(canvas, "Column", Place::Center({}, {200, 0}));
  column->object()->Add<ColumnLayout>(10)->fit = true;
  const auto grid = UiRect::Create(column, "Grid", Place::Center({}, {100, 0}));
  grid->object()->Add<GridLayout>(Vec2(100, 40))->fit = true;
  for (int i = 0; i < 3; ++i) UiRect::Create(grid, "Cell", {});
  const auto last = UiRect::Create(column, "Last", Place::Center({}, {60, 30}));
  Frames(1);
  // The grid has to be fitted before the column: 3 * 40 = 120, then 120 + 10 + 30 = 160. Using the
  // grid's initial height of 0 would give 40.
  EXPECT_EQ(column->size().y, 160);
  EXPECT_EQ(Box(last), Vec4(510, 880, 570, 910));
}

TEST_F(UiText, WrapsBetweenWordsAndShrinksToFit) {
  const Vec2 word = MeasureText("wobble", 40);
  // One and a half words of width hold one word per line, hence three lines. The empty line in the
  // next check counts as a line too.
  EXPECT_EQ(MeasureText("wobble wobble wobble", 40, word.x * 1.5f), word * Vec2(1, 3));
  EXPECT_EQ(MeasureText("wobble\n\nwobble", 40), word * Vec2(1, 3));
  EXPECT_LE(MeasureText("wobble", 40, word.x * 0.6f).x, word.x * 0.6f);
  // Kerning draws this pair together.
  EXPECT_LT(MeasureText("AV", 40).x, MeasureText("A", 40).x + MeasureText("V", 40).x);

  const auto label = UiRect::Create(canvas, "Label", Place::Center({}, {word.x, 200}))->object()->Add<Text>();
  label->text = "wobble";
  label->size = 80;
  label->minSize = 10;
  // The label is as wide as the word at size 40, so 80 has to come down to about that. A minimum
  // of 60 wins over fitting.
  EXPECT_NEAR(label->fittedSize(), 39, 1.01f) << "a word is made smaller rather than split";
  label->minSize = 60;
  EXPECT_EQ(label->fittedSize(), 60);
}

TEST_F(UiText, SurvivesBrokenBytesAndReportsUnknownIcons) {
  // A lead byte without its continuation, a stray continuation byte and a sequence cut short turn
  // into one question mark each.
  EXPECT_EQ(MeasureText("a\xC3z\x80\xF0\x9F", 40), MeasureText("a?z??", 40));
  EXPECT_NE(Icon("home"), Icon("play_arrow"));
  EXPECT_EQ(Icon("home_of_nobody"), "");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(UiText, OnlyWhatCanBeSeenIsListed) {
  const auto window = UiRect::Create(canvas, "Window", Place::Center({}, {400, 400}))->object();
  window->Add<UiClip>();
  const auto group = window->Add<CanvasGroup>();
  auto add = [&](std::string text, float y) {
    const auto label = UiRect::Create(window, "Label", Place::Center({0, y}))->object()->Add<Text>();
    label->text = std::move(text);
    return label;
  };
  // The window ends at 960 + 200 = 1160, so this label straddles its upper edge and is cut there.
  // Its icon is left out of the listed text.
  const auto edge = add(Icon("star") + " Déjà", 200);
  const auto outside = add("Outside", 260);
  add("Clear", 0)->color.a = 0;
  add(Icon("home"), 0);
  EXPECT_THAT(Texts(), ElementsAre("Déjà"));
  EXPECT_EQ(Ui::VisibleRect(edge->object())->max.y, 1160);
  EXPECT_FALSE(Ui::VisibleRect(outside->object()));
  group->alpha = 0;
  EXPECT_THAT(Texts(), IsEmpty());
  EXPECT_FALSE(Ui::VisibleRect(edge->object()));
}

}  // namespace
}  // namespace dawdle
