/*
 * Checks two layout helpers: a carousel that snaps to one element, and a panel that sizes itself
 * to its children. The carousel scene is built once as a row and once as a column, and the same
 * steps run on both. After each tap or drag the test waits for the glide to end before it compares
 * index, position, scale and buttons. The panel tests run along x and along y in the same way.
 */
#include "shell/lists/dynamic_content_size.h"
#include "shell/lists/scroll_rect_snap_controller.h"
#include "shell/shell_test.h"

namespace dawdle {
namespace {

/// Four elements of 400 x 400, 40 apart; true for a row, false for a column.
class Carousel : public ShellTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Add({.scene = "Carousel", .title = "Carousel", .build = [this](Scene& scene) { Build(kit::Hud(scene)); }});
    app().Open("Carousel");
    app().Wait(1.5f);
  }
  void Build(Ref<Object> hud) {
    const auto view = ScrollView::Horizontal(hud, "View", Place::Center());
    view->content->SetPlace(Place::Center());
    content = view->content->object();
    for (int i = 0; i < 4; ++i) kit::Card(content, "Element", Place::Center());
    // Cells of 400 with a spacing of 40 put neighbouring centres 440 apart, which the drag
    // distances below rely on.
    content->Add<GridLayout>(Vec2(400));
    carousel = content->Add<ScrollRectSnapController>();
    carousel->horizontalList = GetParam();
    carousel->spacing = 40;
    const auto back = kit::RoundButton(hud, "Back", Place::Left({100, 0}), "chevron_left");
    const auto forward = kit::RoundButton(hud, "Forward", Place::Right({-100, 0}), "chevron_right");
    back->onClick.Listen(carousel, &ScrollRectSnapController::BackwardButtonPressed);
    forward->onClick.Listen(carousel, &ScrollRectSnapController::ForwardButtonPressed);
    carousel->backwardButton = back->object();
    carousel->forwardButton = forward->object();
  }
  // At rest the chosen element is within a pixel of the screen centre at full size, the others are
  // shrunk to 0.7, and the button that would lead past an end is disabled.
  void ExpectAtRestOn(int element) {
    EXPECT_EQ(carousel->currentCharacter, element);
    EXPECT_LT(Distance(Vec2(content->child(element)->position()), Screen::kCenter), 1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(content->child(i)->localScale().x, i == element ? 1 : 0.7, 0.01) << i;
    EXPECT_EQ(carousel->backwardButton->Get<Button>()->interactable, element > 0);
    EXPECT_EQ(carousel->forwardButton->Get<Button>()->interactable, element < 3);
  }

  Ref<Object> content;
  Ref<ScrollRectSnapController> carousel;
};

TEST_P(Carousel, StepsOneElementAtATime) {
  ExpectAtRestOn(0);
  // The second tap falls into the running glide and must be ignored, so the carousel ends on 1 and
  // not on 2.
  app().Play("tap \"Forward\"\nwait 0.1\ntap \"Forward\"\nwait 1");
  ExpectAtRestOn(1);
  // Two of these taps reach the last element. The third meets a disabled button and must change
  // nothing.
  app().Play("repeat 3\ntap \"Forward\"\nwait 1\nend");
  ExpectAtRestOn(3);
  app().Play("tap \"Back\"\nwait 1");
  ExpectAtRestOn(2);
}

TEST_P(Carousel, GlidesToTheNearestElementAfterADrag) {
  // The way the finger moves to bring later elements to the centre.
  const Vec2 onwards = GetParam() ? Vec2(-1, 0) : Vec2(0, 1);
  // The turning point is half of 440. A drag of 150 stays below 220 and falls back to 0, while 330
  // is only 110 short of element 1 and goes on to it.
  for (const auto& [distance, element] : {std::pair(150, 0), std::pair(330, 1)}) {
    app().Down(0, Spot::Pixels(Screen::kCenter));
    app().Move(0, Spot::Pixels(Screen::kCenter + onwards * distance), 0.3f);
    app().Wait(0.5f);
    // The finger is still down: scale follows the distance from the centre during the drag, not
    // just after the snap.
    EXPECT_GT(content->child(1)->localScale().x, 0.75f);
    app().Up(0);
    app().Wait(1);
    ExpectAtRestOn(element);
  }
}

INSTANTIATE_TEST_SUITE_P(RowAndColumn, Carousel, testing::Bool());

using ContentSize = ShellTest;

TEST_F(ContentSize, StacksChildrenAtTheEndOfTheFrame) {
  app().Open("Toy0");
  // The axis also serves as the index into sizes and positions, 0 for x and 1 for y.
  for (const int axis : {0, 1}) {
    const auto panel = UiRect::Create(kit::Hud(Scene::Active()), "Panel", Place::Center({}, {500, 500}));
    for (const float side : {100, 30, 70}) kit::Panel(panel, "Item", Place::Center({}, Vec2(side)));
    const auto sizing = panel->object()->Add<DynamicContentSize>();
    sizing->isVertical = axis == 1;
    sizing->SetSizeAndChildern();
    // The new size is not applied inside the call, so code that reads it in the same frame still
    // sees the old one.
    EXPECT_EQ(panel->size(), Vec2(500));
    app().Frames(1);
    // Three items of 100 and two gaps of 10 make 320, and 10 more at either end make 340.
    EXPECT_EQ(panel->size()[axis], 340);
    for (int i = 0; i < 3; ++i) {
      const Ref<Object> item = panel->object()->child(i);
      // The first child sits at the positive end of the axis, which is the right end when the
      // panel is a row.
      EXPECT_EQ(item->localPosition()[axis], 110 - 110 * i);
      EXPECT_EQ(item->Get<UiRect>()->size(), axis ? Vec2(500, 100) : Vec2(100, 500));
    }
  }
}

}  // namespace
}  // namespace dawdle
