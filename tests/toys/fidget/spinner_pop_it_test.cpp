/*
 * Checks the spinner bubbles at two levels: whole scenes in which a held finger spins the toy and
 * pops what passes, and the bare models that count pushes and reset the two faces. In the scenes,
 * speed is read from the rigid body and drives the volume of the whirr. The model tests skip the
 * fingers and call IncrementCounter directly, so their timing can be checked to within a few
 * frames.
 */
#include "toys/fidget/pop_it/spinner_pop_it.h"

#include "drive/driver.h"
#include "support/engine_test.h"

namespace dawdle::pop_it {
namespace {

std::vector<Ref<Object>> Pushed() {
  std::vector<Ref<Object>> pushed;
  for (const auto bubble : Scene::FindAllWithTag("Pop")) {
    // Past half way counts as pushed, so a bubble that is still finishing its movement is
    // included.
    if (bubble->Get<MeshRenderer>()->blendWeight(0) > 50) pushed.push_back(bubble);
  }
  return pushed;
}

float Spin() { return Scene::Find("Spinner")->Get<RigidBody>()->angularVelocity.y; }

TEST(SpinnerPopIt, HoldingSpinsItFasterAndPopsWhatPassesUnderTheFinger) {
  Driver driver;
  driver.Open("SpinnerPopIt1");
  // The finger stays at one point of the screen, and the turning spinner brings the bubbles to it.
  driver.Down(0, {0.5, 0.41});
  driver.Frames(10);
  const float early = Spin();
  driver.Frames(20);
  EXPECT_GT(early, 0);
  EXPECT_GT(Spin(), early);
  const auto whirr = Scene::Find("Spinner")->Get<AudioSource>();
  EXPECT_TRUE(whirr->isPlaying());
  // The volume is an eighth of the speed, so a spin of 4 sounds at 0.5.
  EXPECT_NEAR(whirr->volume, Spin() * 0.125f, 0.05f);
  driver.Wait(2);
  const auto pushed = Pushed();
  EXPECT_GE(pushed.size(), 3u);
  for (const auto bubble : pushed) EXPECT_FALSE(bubble->Get<Collider>()->enabled());
  EXPECT_TRUE(driver.HasText(std::to_string(pushed.size())));
  driver.Up(0);
  driver.Wait(8);
  EXPECT_LT(Spin(), 0.1f);
}

TEST(SpinnerPopIt, OnlyTheFirstSpinnerStopsForALoadingOverlay) {
  for (const auto& [scene, stops] : {std::pair{"SpinnerPopIt1", true}, {"SpinnerPopIt2", false}}) {
    Driver driver;
    driver.Open(scene);
    Loading::IsLoadingOn = true;
    driver.Down(0, {0.5, 0.41});
    driver.Frames(30);
    EXPECT_EQ(Spin() == 0, stops) << scene;
    EXPECT_EQ(Scene::Find("Spinner")->Get<AudioSource>()->isPlaying(), !stops) << scene;
    // Cleared inside the loop, so that the second scene does not open with the overlay still
    // flagged.
    Loading::IsLoadingOn = false;
  }
}

TEST(SpinnerPopIt, InMultiTouchModeFingersPopWithoutSpinningIt) {
  for (const auto& [scene, kicks] : {std::pair{"SpinnerPopIt2", false}, {"SpinnerPopIt3", true}}) {
    Driver driver;
    driver.Open(scene);
    Scene::Find<SpinnerTouch>()->singletouch = false;
    driver.Down(0, "Bubble 1");
    driver.Down(1, "Bubble 7");
    driver.Frames(20);
    EXPECT_EQ(Pushed().size(), 2u) << scene;
    EXPECT_EQ(Spin() > 0, kicks) << scene;
    // Even where a press gives a kick, the speed stays under 1, far from a real spin.
    EXPECT_LT(Spin(), 1) << scene;
  }
}

TEST(SpinnerPopIt, ACoinIsAddedToAnyStoredBalanceAndShown) {
  // A stored 41 becomes 42. A negative balance counts as zero, so -5 gives 1 and not -4, and text
  // that is no number gives 1 as well.
  for (const auto& [stored, shown] : {std::pair{"", "1"}, {"41", "42"}, {"-5", "1"}, {"\"many\"", "1"}}) {
    Driver driver;
    driver.Open("SpinnerPopIt1");
    if (*stored) driver.Play(fmt::format("set \"Coin\" {}", stored));
    Scene::Find<SpinnerTouch>()->AddCoin({});
    EXPECT_TRUE(driver.HasText(shown)) << stored;
    EXPECT_EQ(Store::GetInt("Coin"), std::stoi(shown)) << stored;
  }
}

class SpinnerModelTest : public EngineTest {
 protected:
  template <class Press>
  Ref<Object> Bubble(Ref<Object> rules) {
    const Ref<Object> bubble =
        kit::Solid(scene(), "Bubble", kit::WithBlendShape(kit::Quad({1, 1}), [](Vec3 p) { return p; }), {});
    // The bubble starts as a finished push leaves it: collider off here and weight 100 below. The
    // blend shape moves no vertices, as these tests look at the weight alone.
    bubble->Add<BoxCollider>(Vec3(1))->SetEnabled(false);
    const auto press = bubble->Add<Press>();
    press->blendInComValue = 100, press->blendInSpeed = 0.05f, press->blendOutSpeed = 0.1f;
    press->nextGameObj = rules, press->OnBlendInnCompleted = "IncrementCounter";
    bubble->Get<MeshRenderer>()->SetBlendWeight(0, 100);
    return bubble;
  }
  static float Weight(Ref<Object> bubble) { return bubble->Get<MeshRenderer>()->blendWeight(0); }
  static bool On(Ref<Object> bubble) { return bubble->Get<Collider>()->enabled(); }

  /// Two faces of two bubbles, all pushed in. Each round of two pushes lets one face out a second later, and always
  /// turns the first face's colliders back on, `colliderWait` seconds later.
  template <class Model, class Press>
  void Check(float colliderWait) {
    const auto rules = scene().Create("Rules");
    const auto model = rules->Add<Model>();
    model->firstSide = {Bubble<Press>(rules), Bubble<Press>(rules)};
    model->secondSide = {Bubble<Press>(rules), Bubble<Press>(rules)};
    model->totalBubbleCount = 2;
    // At 60 frames a second, 1.3 s is 78 frames and 1.5 s is 90.
    const int colliderFrames = std::lround(60 * colliderWait);

    model->IncrementCounter();
    model->IncrementCounter();
    Frames(55);
    EXPECT_EQ(Weight(model->firstSide[0]), 100);
    // The release starts at frame 60 and takes 0.1 s, or 6 frames, so it is over by frame 70.
    Frames(15);
    EXPECT_EQ(Weight(model->firstSide[0]), 0);
    EXPECT_EQ(Weight(model->secondSide[0]), 100);
    // 70 frames have passed, so this stops two short of the wait: for 78 it runs 6 more, to 76.
    // The next four go two past it, to 80, which pins the moment down from both sides.
    Frames(colliderFrames - 72);
    EXPECT_FALSE(On(model->firstSide[1]));
    Frames(4);
    EXPECT_TRUE(On(model->firstSide[1]));

    // The second round lets out the other face, and the wait covers both its release and the
    // collider delay.
    model->IncrementCounter();
    model->IncrementCounter();
    Frames(colliderFrames + 4);
    EXPECT_EQ(Weight(model->secondSide[1]), 0);
    EXPECT_FALSE(On(model->secondSide[1])) << "the second face's colliders stay as they were";
  }
};

TEST_F(SpinnerModelTest, Korvel) { Check<ModelManagerKorvel, BlendShapeManagerKorvel>(1.3f); }
TEST_F(SpinnerModelTest, Korvel1) { Check<ModelManagerKorvel1, BlendShapeManagerKorvel>(1.5f); }
TEST_F(SpinnerModelTest, Korvel2) { Check<ModelManagerKorvel2, BlendShapeManagerKorvel2>(1.5f); }

}  // namespace
}  // namespace dawdle::pop_it
