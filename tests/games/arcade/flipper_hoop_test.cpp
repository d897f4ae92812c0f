/*
 * Plays the flipper hoop scene through a simulated finger and checks scoring, the bounds of the
 * yard, the end at a hundred points and the level menu. The fixture opens the scene before each
 * test body, and Throw turns one touch into a yes or no by comparing the shared score before and
 * after. Tests steer a throw by where the hoop hangs and by how many frames the ball rolls before
 * the flip.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/flipper_hoop/hoop_game.h"

namespace dawdle::flipper_hoop {
namespace {

class FlipperHoop : public testing::Test {
 protected:
  FlipperHoop() { app.Open("FlipperHoop"); }

  /// Lets the ball roll for some frames, flips, and waits until it is back. Returns whether it scored.
  bool Throw(int frames) {
    const int before = gameManager::Instance->point;
    const Ref<ball> thrown = Scene::Find<ball>();
    app.Frames(frames);
    app.Down(0, {0.5, 0.5});
    app.Wait(0.3f);
    app.Up(0);
    EXPECT_TRUE(app.WaitUntil([&] { return thrown->object()->position() == thrown->startPos; }, 15)) << frames;
    return gameManager::Instance->point > before;
  }
  static void HangHoopAt(float y) { Scene::FindWithTag("Target")->SetPosition({kHoopX, y, 0}); }

  Driver app;
};

TEST_F(FlipperHoop, AHoopAtAnyHeightCanBeScoredWithoutPerfectTiming) {
  // The margin of 0.1 keeps the highest hoop in the loop if the sum lands a rounding error above
  // it. Two baskets at each height and a final 14 mean seven heights at one point a basket.
  for (float y = kLowestHoop; y < kHighestHoop + 0.1f; y += 0.75f) {
    int scores = 0;
    for (int frames = 20; frames < 200 && scores < 2; frames += 5) {
      // Hung again before each throw, so that all timings meet the same height wherever the last
      // basket left the hoop.
      HangHoopAt(y);
      scores += Throw(frames);
    }
    EXPECT_EQ(scores, 2) << y;
  }
  EXPECT_TRUE(app.HasText("Points : 14"));
}

TEST_F(FlipperHoop, ABotReachesAHundredPointsByTouchesAloneAndTheBallStaysInTheYard) {
  // The timing that last scored at each height, to begin with.
  std::map<int, int> timings;
  const Ref<Object> thrown = Scene::Find("Ball");
  int strayFrames = 0;
  Audio::TakePeak();
  // The hook also sees the frames that pass inside Throw's waits. It has to call frame() itself,
  // and reads the ball afterwards to judge where that frame left it.
  app.aroundFrame = [&](const std::function<void()>& frame) {
    frame();
    const Vec3 place = thrown->position();
    strayFrames += place.x < -2.3f || place.x > 3.1f || place.y < -4.3f;
  };
  // The hoop that brings the hundredth point is the last, and scoring it adds nothing.
  for (int throws = 0; throws < 1500 && app.WaitUntil([] { return !Scene::FindAllWithTag("Target").empty(); }, 2);
       ++throws) {
    // Heights share a timing per quarter unit: 1.3 gives floor(5.2) = 5. Rounding down instead of
    // towards zero keeps -0.1 (-1) apart from 0.1 (0).
    const int height = static_cast<int>(std::floor(Scene::FindWithTag("Target")->position().y * 4));
    int& frames = timings.try_emplace(height, 20).first->second;
    if (Throw(frames)) continue;
    // A miss moves this height's timing on by five frames and wraps from 200 to 20, while a hit
    // keeps it for the next hoop there.
    frames = frames >= 200 ? 20 : frames + 5;
  }
  EXPECT_EQ(strayFrames, 0);
  EXPECT_LT(Audio::TakePeak(), 0.6f) << "the basket's chime over bounces and a flip";
  EXPECT_TRUE(Scene::FindAllWithTag("Target").empty());
  EXPECT_TRUE(app.HasText("Points : 100"));
}

TEST_F(FlipperHoop, OnlyAFallingBallScoresAndTheHoopsEndAtAHundredPoints) {
  gameManager::Instance->point = 99;
  const Ref<Object> thrown = Scene::Find("Ball");
  // The first basket takes 99 to 100 and still leaves a hoop; the second adds nothing, removes the
  // hoop and brings the trophy.
  for (const bool another : {true, false}) {
    HangHoopAt(0);
    // Starting below the hoop and moving up, the ball passes it once rising, which must not count,
    // and once falling, which must.
    thrown->SetPosition({kHoopX, -1.2f, 0});
    thrown->Get<RigidBody2D>()->Stop();
    thrown->Get<RigidBody2D>()->velocity = {0, 7};
    app.Wait(0.7f);
    EXPECT_TRUE(Scene::FindWithTag("Target")->Get<Collider2D>()->enabled());
    app.Wait(1.7f);
    EXPECT_TRUE(app.HasText("Points : 100"));
    EXPECT_EQ(Scene::FindAllWithTag("Target").size(), another ? 1u : 0u);
    EXPECT_EQ(app.IsShown("Trophy"), !another);
    EXPECT_FALSE(thrown->Get<ball>()->HasCall("resetBallPosition"));
  }
}

TEST_F(FlipperHoop, TheLevelMenuOffersAtLeastTheFirstLevel) {
  for (const auto& [stored, text] : {std::pair{-3, "LVL 1"}, {1, "LVL 1"}, {5, "LVL 5"}}) {
    Store::SetInt("lastLevel", stored);
    const Ref<Text> label = kit::Label(Scene::Find("Canvas"), "Level", Place::Center(), "");
    label->object()->Add<MainMenuManager>()->levelTxt = label;
    app.Frames(1);
    EXPECT_EQ(label->text, text);
  }
}

}  // namespace
}  // namespace dawdle::flipper_hoop
