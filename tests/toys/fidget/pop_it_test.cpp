/*
 * Checks the flip board through real finger gestures, then the blend shape presses behind such
 * bubbles in a bare scene stepped frame by frame. The fixture builds a bubble whose press sends a
 * message to a Listener when its push ends. Timings follow from 60 frames a second, so a 0.1 s
 * push is 6 frames and a 0.5 s release 30.
 */
#include "drive/driver.h"
#include "support/engine_test.h"
#include "toys/fidget/pop_it/blend_shape_press.h"

namespace dawdle::pop_it {
namespace {

int PushedBubbles() {
  // Any weight above zero counts, so a bubble still on its way in or out is included.
  return std::ranges::count_if(Scene::FindAllWithTag("Pop"),
                               [](Ref<Object> bubble) { return bubble->Get<MeshRenderer>()->blendWeight(0) > 0; });
}

TEST(FlipPopIt, SeveralFingersEachPushTheirBubbleOnce) {
  Driver driver;
  driver.Open("FlipPopIt");
  const int pulsesBefore = Haptics::pulsesFired();
  driver.Play(R"(
    down 0 "Front 1-1"
    down 1 "Front 7-1"
    move 1 "Front 7-3" 0.5
    wait 0.3)");
  // Finger 0 pushes one bubble and finger 1 slides over three, 7-1 to 7-3, which makes four pushes
  // and four pulses.
  EXPECT_EQ(PushedBubbles(), 4);
  EXPECT_EQ(Haptics::pulsesFired() - pulsesBefore, 4);
}

TEST(FlipPopIt, TurnsOverAfterEachFaceAndComesBackToItsPlace) {
  Driver driver;
  driver.Open("FlipPopIt");
  const auto model = Scene::Find("PopIt");
  // The third round repeats the front, to show that a face can be filled again after the board has
  // come back.
  for (const auto& [face, turn] : {std::pair{"Front", 180}, {"Back", 0}, {"Front", 180}}) {
    for (int row = 1; row <= 7; ++row) driver.Play(fmt::format(R"(drag "{0} {1}-1" "{0} {1}-5" 0.3)", face, row));
    driver.Wait(1);
    EXPECT_LT(Angle(model->rotation(), Euler(0, turn, 0)), 0.5f);
    EXPECT_LT(Length(model->position()), 1e-4f);
    EXPECT_EQ(PushedBubbles(), 0);
  }
}

class BlendShapePressTest : public EngineTest {
 protected:
  struct Listener : Component {
    std::vector<std::string> heard;
    void OnMessage(std::string_view message) override { heard.emplace_back(message); }
  };

  /// On a mesh with three blend shapes. A push takes 6 frames and a release 30.
  template <class Press>
  Ref<Press> Add() {
    MeshPtr mesh = kit::Quad({1, 1});
    // Three shapes let a press with index 2 be told apart from one that moves shape 0.
    for (int i = 0; i < 3; ++i) mesh = kit::WithBlendShape(mesh, [](Vec3 p) { return p + kForward; });
    const auto press = kit::Solid(scene(), "Bubble", mesh, {})->Add<Press>();
    press->blendInComValue = 100, press->blendInSpeed = 0.1f, press->blendOutSpeed = 0.5f;
    press->nextGameObj = listener->object(), press->OnBlendInnCompleted = "Count";
    return press;
  }
  static float Weight(Ref<Component> press, int shape = 0) { return press->Get<MeshRenderer>()->blendWeight(shape); }

  // The base class is constructed before this member, so scene() can already be used here.
  Ref<Listener> listener = scene().Create("Listener")->Add<Listener>();
};

TEST_F(BlendShapePressTest, ReportsTheEndOfAPushUnlessItIsTheBall) {
  kit::Source(scene(), "ColorBallSound", kit::sound::Pop());
  Add<BlendShapeManager1>()->BlendInn();
  Add<BlendShapeManagerBall>()->BlendInn();
  Frames(3);
  EXPECT_TRUE(listener->heard.empty());
  Frames(5);
  // Two pushes have ended but one message arrived, since the ball's press does not report.
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Count"});
}

TEST_F(BlendShapePressTest, SpinnerBubblesReleaseAtAnEvenPace) {
  const Ref<BlendShapePress> eased = Add<BlendShapeManager1>(), even = Add<BlendShapeManagerKorvel>();
  eased->BlendInn(), even->BlendInn();
  Frames(8);
  eased->BlendOut(), even->BlendOut();
  Frames(15);
  EXPECT_NEAR(Weight(even), 50, 4);
  // Half way through 30 frames the even release is at 50. The eased one is ahead at about 100 ×
  // 0.5² = 25.
  EXPECT_NEAR(Weight(eased), 25, 4);
}

TEST_F(BlendShapePressTest, OverlappingPushAndReleaseBothRunAndTheLastToEndWins) {
  const auto press = Add<BlendShapeManager1>();
  // The push now takes 30 frames and the release 6. The release starts at frame 6 and ends near
  // 12, the push goes on writing its own weight, past 50 by frame 16, and ends at 100.
  press->blendInSpeed = 0.5f, press->blendOutSpeed = 0.1f;
  press->BlendInn();
  Frames(6);
  press->BlendOut();  // Ends long before the push.
  Frames(10);
  EXPECT_GT(Weight(press), 50);
  Frames(20);
  EXPECT_EQ(Weight(press), 100);
}

TEST_F(BlendShapePressTest, ABeanMovesOnlyItsOwnShapeAndPlaysTwoSounds) {
  for (const char* name : {"Press", "Sound0", "Sound1", "Sound2"}) kit::Source(scene(), name, kit::sound::Pop());
  const auto bean = Add<BlendShapeManageBeans>();
  bean->index = 2;
  const int soundsBefore = Audio::soundsStarted();
  // Eight frames outlast the six of a push, so no two overlap. Twenty pushes with two sounds each
  // make 40.
  for (int i = 0; i < 20; ++i) bean->BlendInn(), Frames(8);
  EXPECT_EQ(Audio::soundsStarted() - soundsBefore, 40);
  EXPECT_EQ(Weight(bean, 2), 100);
  EXPECT_EQ(Weight(bean, 0), 0);
}

TEST_F(BlendShapePressTest, ABubbleShownAgainIsOutAndPressable) {
  const auto press = Add<BlendShapeManager1>();
  const auto collider = press->object()->Add<BoxCollider>(Vec3(1));
  press->object()->Add<SpinnerFidget>();
  press->BlendInn();
  collider->SetEnabled(false);
  Frames(8);
  press->object()->SetActive(false);
  // No release is played: showing the object again is enough to bring the weight from 100 to 0 and
  // turn the collider back on.
  press->object()->SetActive(true);
  EXPECT_EQ(Weight(press), 0);
  EXPECT_TRUE(collider->enabled());
}

}  // namespace
}  // namespace dawdle::pop_it
