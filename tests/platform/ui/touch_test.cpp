/*
 * Feeds fingers, keys and typed text to the controls and checks what they report. Add places a
 * control relative to the middle of the screen, and buttons made by it write their names to heard,
 * so one string shows which clicks arrived and in what order. Down, Slide and Up drive the parts
 * of a touch one by one, while Tap and Drag do a whole one.
 */
#include <gmock/gmock.h>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "support/controls_test.h"

namespace dawdle {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle = Screen::kCenter;

class UiTouch : public ControlsTest {
 protected:
  template <class T = Button>
  Ref<T> Add(Parent parent, std::string name, Vec2 offset = {}, Vec2 size = {200, 200}) {
    const Ref<T> control = UiRect::Create(parent, name, Place::Center(offset, size))->object()->Add<T>();
    // Other controls set up their own listeners. The name is captured by value because the
    // listener outlives this call.
    if constexpr (std::derived_from<T, Button>) control->onClick.Listen([this, name] { heard += name + " "; });
    return control;
  }

  std::string heard;
};

TEST_F(UiTouch, AClickNeedsPressAndReleaseOnTheSameUsableButton) {
  const auto button = Add(canvas, "A");
  // A button reaches 100 from its middle, so 300 is well outside. The cases that disable or pause
  // something undo it themselves, since the same button serves the next case.
  const std::pair<const char*, std::function<void()>> misses[] = {
      {"slid off", [] { Drag(kMiddle, kMiddle + Vec2(300, 0), 3); }},
      {"slid on", [] { Drag(kMiddle + Vec2(300, 0), kMiddle, 3); }},
      {"cancelled", [] { Down(kMiddle), feed::CancelTouches(), Frames(2); }},
      {"disabled meanwhile", [&] { Down(kMiddle), button->interactable = false, Up(), button->interactable = true; }},
      {"paused", [] { Engine::SetScenePaused(true), Tap(kMiddle), Engine::SetScenePaused(false); }},
  };
  for (const auto& [what, act] : misses) {
    act();
    EXPECT_EQ(heard, "") << what;
    EXPECT_FALSE(button->pressed()) << what;
  }
  // The dip has to play even while scaled time stands still.
  Time::SetScale(0);
  Down(kMiddle);
  Frames(6);
  EXPECT_EQ(button->dip(), button->pressedScale);
  // 99 is just inside the full half width of 100 but outside the dipped button.
  Slide(kMiddle, kMiddle + Vec2(99, 0), 3);
  Up();
  EXPECT_EQ(heard, "A ") << "the dip does not shrink what can be hit";
}

TEST_F(UiTouch, TheTopmostTakesTheTouchUnlessItsGroupLetsItThrough) {
  const auto upper = Canvas::Create(scene(), "Upper", 1)->object();
  const auto group = upper->Add<CanvasGroup>();
  Add(upper, "Top");
  Add(canvas, "Older");
  Add(canvas, "Newer");
  EXPECT_EQ(Ui::RaycastAll(kMiddle).size(), 3u);
  Tap(kMiddle);
  // A group that is not interactable still blocks the touch, so this tap is heard by nobody. Once
  // it lets touches through, the later of the two siblings lies on top.
  group->interactable = false;
  Tap(kMiddle);
  group->blocksTouches = false;
  Tap(kMiddle);
  EXPECT_EQ(heard, "Top Newer ");
}

TEST_F(UiTouch, TurnedAndScaledControlsAreHitWhereTheyAppear) {
  const auto button = Add(canvas, "A", {}, {400, 40})->object();
  button->SetLocalEuler({0, 0, 45});
  button->SetLocalScale(2);
  // The bar is now 800 by 80 along the rising diagonal. (250, 250) is about 354 from the centre,
  // within 400; (150, -150) is about 212 off the axis, beyond 40.
  EXPECT_EQ(Ui::RaycastAll(kMiddle + Vec2(250, 250)).size(), 1u);
  EXPECT_TRUE(Ui::RaycastAll(kMiddle + Vec2(150, -150)).empty());
  button->SetLocalScale(0);
  EXPECT_TRUE(Ui::RaycastAll(kMiddle).empty());
}

TEST_F(UiTouch, AButtonThatDestroysItselfStillShieldsTheSceneFromTheRelease) {
  const auto button = Add(canvas, "A");
  button->onClick.Listen([&] {
    EXPECT_EQ(Ui::Selected(), button->object());
    DestroyNow(button->object());
  });
  Tap(kMiddle);
  EXPECT_FALSE(button);
  // The release still counts as taken by a control for the rest of this frame, or scene code would
  // treat it as its own. The next frame clears it.
  EXPECT_TRUE(Ui::PointerOverControl());
  Frames(1);
  EXPECT_FALSE(Ui::PointerOverControl());
}

TEST_F(UiTouch, EachFingerHasEventsOfItsOwn) {
  const auto pad = Add<PointerEvents>(canvas, "Pad");
  Add(canvas, "B", {0, 500});
  auto note = [this](std::string what) {
    return [this, what](const PointerEvent& event) { heard += fmt::format("{}{} ", what, event.finger); };
  };
  pad->onEnter.Listen(note("enter")), pad->onExit.Listen(note("exit"));
  pad->onPress.Listen(note("press")), pad->onRelease.Listen(note("release")), pad->onClick.Listen(note("click"));
  pad->onDragBegin.Listen(note("begin")), pad->onDrag.Listen(note("drag")), pad->onDragEnd.Listen(note("end"));
  Down(kMiddle + Vec2(0, 500), 0);
  Down(kMiddle, 1);
  Up(0);
  // The two steps end at 80, inside the pad, and at 160, outside it. The drag therefore begins
  // first and carries on after the exit, and the release outside gives no click.
  Slide(kMiddle, kMiddle + Vec2(160, 0), 2, 1);
  Up(1);
  EXPECT_EQ(heard, "enter1 press1 B begin1 drag1 exit1 drag1 release1 end1 ");
}

TEST_F(UiTouch, AGroupKeepsOneToggleOn) {
  const auto group = canvas->Add<ToggleGroup>();
  std::vector<std::string> changes;
  for (int i : {0, 1}) {
    const auto toggle = Add<Toggle>(canvas, "", {i * 300, 0});
    toggle->Join(group);
    toggle->onChanged.Listen([&changes, i](bool on) { changes.push_back(fmt::format("{} {}", i, on)); });
  }
  // The second tap would switch off the last toggle that is on, so it changes nothing. The third
  // switches the old one off before the new one on.
  for (int x : {0, 0, 300}) Tap(kMiddle + Vec2(x, 0));
  EXPECT_THAT(changes, ElementsAre("0 true", "0 false", "1 true"));
}

TEST_F(UiTouch, ASliderFollowsTheFingerInItsDirection) {
  const auto slider = Add<Slider>(canvas, "Slider", {}, {400, 400});
  slider->handle = UiRect::Create(slider, "Handle", Place::Center({}, {60, 60}));
  slider->min = 10, slider->max = 20;
  slider->direction = SlideDirection::Downwards;
  std::vector<float> values;
  slider->onChanged.Listen([&](float value) { values.push_back(value); });
  // The top stands for 10 and the bottom for 20. This point is 100 of 400 down: 10 + 0.25 * 10 =
  // 12.5.
  Tap(kMiddle + Vec2(0, 100));
  EXPECT_EQ(Vec2(slider->handle->object()->position()), kMiddle + Vec2(0, 100));
  Tap(kMiddle + Vec2(0, 120));  // On the handle, which does not jump.
  slider->wholeNumbers = true;
  // 250 of 400 down is 16.25, rounded to 16. Everything past the lower end stays at 20 and is
  // reported once.
  Drag(kMiddle + Vec2(0, -50), kMiddle + Vec2(0, -2000), 2);
  EXPECT_THAT(values, ElementsAre(12.5f, 16, 20));
}

TEST_F(UiTouch, ATextInputHasTheKeyboardUntilATapElsewhere) {
  const auto input = Add<TextInput>(canvas, "Input");
  input->maxLength = 3;
  input->onEndEdit.Listen([&](const std::string& text) { heard += text; });
  auto type = [](const char* text) { feed::Type(text), Frames(1); };
  type("no");
  Tap(kMiddle);
  // The limit counts characters, not bytes, so "aéü" gets in. Backspace then removes the whole of
  // "ü".
  type("aéüz");
  feed::SetKey(Key::Backspace, true);
  Frames(1);
  Tap(Vec2(10, 10));
  type("x");
  EXPECT_EQ(heard, "aé");
  EXPECT_EQ(input->text(), "aé");
}

}  // namespace
}  // namespace dawdle
