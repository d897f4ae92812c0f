/*
 * Follows the life of objects through one shared list of words, to which witnesses add a line for
 * each callback. Tests mostly create witnesses with Started, act, step frames and then compare the
 * whole list, so order, omissions and repeats all show. The rest covers space and rotation, and
 * touches fed in by hand. Frames last 1/60 s, which the timing tests count on.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/feed.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

using testing::ElementsAre;

// Outside the component, so that code can still write here after its witness is destroyed.
std::vector<std::string> story;

class Witness : public Component {
 public:
  std::function<void()> eachFrame;

  // Runs up to its first wait as soon as it is called, so one word appears at once. The word is
  // taken by value because the sequence outlives the call. The loop has no end of its own; the
  // sequence stops when it is dropped.
  Sequence Count(std::string word, float seconds) {
    while (true) {
      story.push_back(word);
      co_await Seconds(seconds);
    }
  }
  Sequence DestroyItself() {
    co_await NextFrame();
    DestroyNow(object());
    // Destroying the owner does not cut off a running body. It carries on to the next wait and is
    // not resumed from there, so the last line must never appear.
    story.push_back("still running");
    co_await NextFrame();
    story.push_back("outlived its owner");
  }

 private:
  void Tell(const char* what) { story.push_back(object()->name + " " + what); }
  void OnWake() override { Tell("wake"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
  void OnUpdate() override {
    if (eachFrame) eachFrame();
  }
};

class SceneCore : public EngineTest {
 protected:
  Ref<Witness> Started(std::string name) {
    const Ref<Witness> witness = scene().Create(std::move(name))->Add<Witness>();
    // One frame gets wake, enable and start over with; clearing then gives the test an empty
    // story.
    Frames(1);
    story.clear();
    return witness;
  }
};

TEST_F(SceneCore, ASceneIsBuiltWholeAndHiddenPartsWakeWhenShown) {
  Ref<Object> hidden;
  story.clear();
  BuildWhole([&] {
    scene().Create("a")->Add<Witness>();
    hidden = scene().Create("hidden");
    hidden->Add<Witness>();
    hidden->SetActive(false);
    scene().Create("b")->Add<Witness>();
    // Callbacks wait for the end of the build, and then run in phases: both wakes, both enables,
    // both starts.
    EXPECT_TRUE(story.empty());
  });
  Frames(1);
  EXPECT_THAT(story, ElementsAre("a wake", "b wake", "a enable", "b enable", "a start", "b start"));
  EXPECT_FALSE(Scene::Find("hidden"));
  story.clear();
  hidden->SetActive(true);
  // Takes effect in the next frame, so the handle is still good just below, and start still comes
  // before disable.
  Destroy(hidden);
  EXPECT_TRUE(hidden);
  Frames(1);
  EXPECT_FALSE(hidden);
  EXPECT_THAT(story, ElementsAre("hidden wake", "hidden enable", "hidden start", "hidden disable", "hidden destroy"));
}

TEST_F(SceneCore, ComponentsMayDestroyThemselvesAndEachOtherInCallbacksAndSequences) {
  const Ref<Witness> first = Started("first"), second = Started("second"), third = Started("third");
  // Destroys the object of second, but only the component of first. Second would be updated later
  // in the same frame and must be skipped.
  first->eachFrame = [=] { DestroyNow(second->object()), DestroyNow(first); };
  second->eachFrame = [] { story.push_back("updated after its end"); };
  third->DestroyItself();
  Frames(3);
  EXPECT_THAT(story, ElementsAre("second disable", "second destroy", "first disable", "first destroy", "third disable",
                                 "third destroy", "still running"));
}

TEST_F(SceneCore, AFaultIsLoggedWithItsObjectAndTheFrameGoesOn) {
  const Ref<Witness> clumsy = Started("clumsy"), next = Started("next");
  // Using an empty handle raises a fault inside the update. It ends this callback alone, and next
  // is still updated in that frame.
  clumsy->eachFrame = [] { Ref<Object>()->SetActive(true); };
  next->eachFrame = [] { story.push_back("went on"); };
  Frames(1);
  EXPECT_THAT(story, ElementsAre("went on"));
  EXPECT_THAT(TakeErrors(), ElementsAre("clumsy: used an empty handle"));
}

TEST_F(SceneCore, HidingEndsSequencesButNotDelayedCallsAndDisablingEndsNeither) {
  const Ref<Witness> witness = Started("w");
  witness->Count("tick", 0.5f);
  witness->After("Late", 2, [] { story.push_back("late"); });
  witness->After("Never", 2, [] { story.push_back("never"); });
  witness->CancelCalls("Never");
  witness->SetEnabled(false);
  // 29 frames are 0.483 s, just short of the next tick; one more makes 0.5 s.
  Frames(29);
  EXPECT_THAT(story, ElementsAre("tick", "w disable"));
  Frames(1);
  EXPECT_EQ(story.back(), "tick");
  // Hiding ends the sequence. No second disable is told, as the component was disabled already.
  witness->object()->SetActive(false);
  // At scale 0 the 200 frames add no game time, so the delayed call comes no closer.
  Time::SetScale(0);
  Frames(200);
  EXPECT_EQ(story.size(), 3u);
  Time::SetScale(1);
  // With the 30 frames before the pause this makes 120, the 2 seconds that Late waits for.
  Frames(90);
  EXPECT_THAT(story, ElementsAre("tick", "w disable", "tick", "late"));
}

TEST_F(SceneCore, LoadingKeepsOnlyKeptObjectsAndAnUnknownSceneChangesNothing) {
  const Ref<Witness> kept = Started("kept"), lost = Started("lost");
  kept->object()->KeepAcrossScenes();
  Event<> event;
  event.Listen(kept, [] { story.push_back("kept hears"); });
  event.Listen(lost, [] { story.push_back("lost hears"); });
  Scenes::Load("Nowhere");
  Frames(1);
  // The failed load logs one error and leaves even the unkept object alive.
  EXPECT_TRUE(lost);
  EXPECT_EQ(TakeErrors().size(), 1u);
  // Lost goes away along with its listener, while kept hears the event and is told of no disable.
  Scenes::Reload();
  Frames(1);
  event();
  EXPECT_THAT(story, ElementsAre("lost disable", "lost destroy", "kept hears"));
}

TEST_F(SceneCore, SpaceIsLeftHandedAndEulerAnglesGoZThenXThenY) {
  const struct {
    Vec3 euler, from, to;
  } turns[] = {{{0, 90, 0}, kForward, kRight},
               {{90, 0, 0}, kForward, kDown},
               {{0, 0, 90}, kRight, kUp},
               {{90, 90, 90}, kRight, kRight}};
  for (const auto& turn : turns) EXPECT_LT(Distance(Euler(turn.euler) * turn.from, turn.to), 1e-5);
  // Angles come back between 0 and 360: -20 as 340 and -1 as 359.
  EXPECT_LT(Distance(ToEuler(Euler(-20, 200, -1)), Vec3(340, 200, 359)), 1e-3);
  // With X at 90 several sets of angles give the same turn, so the rotations are compared and not
  // the numbers.
  EXPECT_LT(Angle(Euler(ToEuler(Euler(90, 30, 10))), Euler(90, 30, 10)), 0.01);

  const Ref<Object> parent = scene().Create("parent", {1, 0, 0}), child = scene().Create("child", {1, 0, 4});
  parent->SetEuler({0, 90, 0});
  parent->SetLocalScale(2);
  child->SetParent(parent);
  // The child keeps its place in the world. Its offset (0, 0, 4) is (-4, 0, 0) in the turned
  // parent, halved by the scale of 2.
  EXPECT_LT(Distance(child->localPosition(), Vec3(-2, 0, 0)), 1e-5);
  EXPECT_LT(Distance(child->worldScale(), Vec3(1)), 1e-5);
  parent->SetEuler({});
  // With the turn undone: 1 + 2 * -2 = -3.
  EXPECT_LT(Distance(child->position(), Vec3(-3, 0, 0)), 1e-5);
}

TEST_F(SceneCore, QuickTapsInsideOneFrameAreAllSeenByThePointer) {
  for (const int finger : {7, 8}) feed::FingerDown(finger, {10, 20}), feed::FingerUp(finger);
  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    Frames(1);
    // A press and release in the same frame would show as v alone, so the expected string proves
    // that the four events get a frame each.
    seen += Input::PointerDown() ? 'v' : Input::PointerUp() ? '^' : '.';
  }
  EXPECT_EQ(seen, "v^v^.");
}

TEST_F(SceneCore, OnlyTheFirstFingerIsThePointerAndMultiTouchCanBeSwitchedOff) {
  feed::FingerDown(1, {100, 100});
  feed::FingerDown(2, {500, 500});
  Frames(1);
  feed::FingerMove(1, {130, 90});
  feed::FingerMove(2, {0, 0});
  // Fingers already down stay; only the third, which comes later, is refused.
  Input::SetMultiTouch(false);
  feed::FingerDown(3, {900, 900});
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 2);
  // The first finger moved by (30, -10) pixels, reported as a tenth of that. The second finger's
  // move has no part in it.
  EXPECT_EQ(Vec2(Input::MouseX(), Input::MouseY()), Vec2(3, -1));
  feed::CancelTouches();
  Frames(1);
  EXPECT_TRUE(Input::PointerUp());
}

}  // namespace
}  // namespace dawdle
