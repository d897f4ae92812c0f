/*
 * Plays touches and wheel turns into a vertical list that sits on the first of three sideways
 * pages, and checks which of the two takes a movement. The listeners set up by the fixture record
 * clicked rows and turned pages, and scrolled tells how far the list has moved. The list is 10 *
 * 300 = 3000 high in a view of 1000, so it scrolls from 0 to 2000.
 */
#include <gmock/gmock.h>

#include "support/controls_test.h"

namespace dawdle {
namespace {

using testing::ElementsAre;

/// Three pages in the lower 1000 pixels of the screen; the first is a list of ten buttons, each 300 high.
class UiScroll : public ControlsTest {
 protected:
  UiScroll() {
    list->content->object()->Add<GridLayout>(Vec2(1080, 300))->fit = true;
    for (int i = 0; i < 10; ++i) {
      rows.push_back(UiRect::Create(list->content, "Row")->object()->Add<Button>());
      // Captures i by value, as the listener outlives the loop.
      rows.back()->onClick.Listen([this, i] { clicked.push_back(i); });
    }
    // Starts at 1 because the list already takes the place of the first page.
    for (int i = 1; i < 3; ++i) UiRect::Create(pages->content(), "Page");
    pages->onPageChanged.Listen([this](int page) { turned.push_back(page); });
  }
  float scrolled() const { return list->content->anchoredPosition().y; }

  // Has to stay above list, which is created inside the content of pages: members are initialised
  // in the order of their declaration.
  Ref<PageSnap> pages = PageSnap::Create(canvas, "Pages", Place::BottomStrip(0, 1000));
  Ref<ScrollView> list = ScrollView::Vertical(pages->content(), "List", {});
  std::vector<Ref<Button>> rows;
  std::vector<int> clicked, turned;
};

TEST_F(UiScroll, ADragTakesThePressFromTheButtonAndClippedRowsCannotBeHit) {
  Frames(2);
  // 800 below the top of the view at 1000, which is inside the third row, 600 to 900 down.
  Down({500, 200});
  EXPECT_TRUE(rows[2]->pressed());
  Slide({500, 200}, {510, 600}, 10);
  EXPECT_FALSE(rows[2]->pressed());
  // Holding still lets the speed die away, so the release does not fling the list.
  Frames(20);
  Up();
  Frames(30);
  EXPECT_NEAR(scrolled(), 400, 1);
  // Above the view, where rows are clipped. The tap after it is 50 below the top, at 400 + 50 =
  // 450 in the list, which is row 1.
  Tap({500, 1100});
  Tap({500, 950});
  EXPECT_THAT(clicked, ElementsAre(1));
  EXPECT_THAT(turned, ElementsAre(0));
}

TEST_F(UiScroll, AFlingCoastsAndATouchOnlyStopsIt) {
  Frames(2);
  Drag({500, 200}, {500, 500}, 8);
  Frames(10);
  EXPECT_GT(scrolled(), 500);
  // The touch stops the coasting and is used up by that, so the row under it is not clicked.
  Tap({500, 500});
  const float stopped = scrolled();
  Frames(30);
  EXPECT_EQ(scrolled(), stopped);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(UiScroll, TheEndsGiveAndSpringBack) {
  Frames(2);
  Drag({500, 900}, {500, 100}, 10, 20);
  // Beyond the end the list follows the finger by less than half of its 800 pixels.
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-400)));
  Frames(60);
  EXPECT_EQ(scrolled(), 0);
  Drag({500, 100}, {500, 900}, 4);
  Frames(180);
  EXPECT_EQ(scrolled(), 2000);
  EXPECT_EQ(list->normalizedPosition().y, 0);
  EXPECT_EQ(list->velocity, Vec2(0));
}

TEST_F(UiScroll, TheWheelAndTheScrollbarMoveTheList) {
  list->scrollbar = UiRect::Create(canvas, "Bar", Place::Top({0, -100}, {400, 100}))->object()->Add<Slider>();
  Frames(2);
  EXPECT_EQ(list->scrollbar->value(), 1);
  feed::Hover({500, 500});
  feed::Wheel(-2);
  Frames(60);
  // Two notches move the list by 440 of 2000. The bar runs from 1 at the top to 0 at the bottom,
  // so it reads 1 - 0.22 = 0.78.
  EXPECT_NEAR(scrolled(), 440, 0.1f);
  EXPECT_NEAR(list->scrollbar->value(), 0.78f, 1e-3f);
  Tap(list->scrollbar->object());
  EXPECT_NEAR(scrolled(), 1000, 0.1f);
  EXPECT_EQ(pages->page(), 0);
}

TEST_F(UiScroll, SidewaysDragsTurnPagesOneAtATime) {
  Frames(2);
  const struct {
    float distance;
    // 300 at rest falls back and 700 turns the page, while a quick flick needs just 150. Even 900
    // at speed turns a single page, and the last drag finds no page left.
    int frames, rest, page;
  } drags[] = {{-300, 10, 20, 0}, {-700, 10, 20, 1}, {150, 4, 0, 0}, {-900, 3, 0, 1}, {-900, 3, 0, 2}, {-900, 3, 0, 2}};
  for (const auto& drag : drags) {
    // Starts near the edge the drag moves away from, so that the finger stays on the screen.
    const Vec2 from(drag.distance < 0 ? 1000 : 100, 500);
    Drag(from, from + Vec2(drag.distance, 30), drag.frames, drag.rest);
    Frames(60);
    EXPECT_EQ(pages->content()->anchoredPosition().x, -1080 * drag.page);
  }
  EXPECT_THAT(turned, ElementsAre(0, 1, 0, 1, 2));
  EXPECT_EQ(scrolled(), 0);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(UiScroll, PagesStartWhereToldAndKeepTheirTogglesInStep) {
  for (int i = 0; i < 3; ++i)
    pages->toggles.push_back(
        UiRect::Create(canvas, "Tab", Place::Top({i * 200, -99}, {99, 99}))->object()->Add<Toggle>());
  // Beyond the last page, so it is cut to page 2, at -2 * 1080.
  pages->startingPage = 99;
  Frames(1);
  EXPECT_EQ(pages->content()->anchoredPosition().x, -2160);
  EXPECT_TRUE(pages->toggles[2]->isOn());
  Tap(pages->toggles[1]->object());
  // A second tap would switch a lone toggle off. Here it has to stay on, and the page is not
  // reported again.
  Tap(pages->toggles[1]->object());
  EXPECT_THAT(turned, ElementsAre(2, 1));
  EXPECT_TRUE(pages->toggles[1]->isOn());
  EXPECT_FALSE(pages->toggles[2]->isOn());
}

}  // namespace
}  // namespace dawdle
