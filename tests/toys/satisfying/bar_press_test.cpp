/*
 * Drives the BarPress toy through simulated touches and checks what the pins, the dragged shape,
 * the motor sound and the camera do. A round has stages that must come in order: a held finger
 * pushes the pins in, the current shape is dragged to the middle, and further presses then run the
 * motor. PushAllPins takes a test past the first stage, and the tests about the later stages call
 * it before they touch a shape. State is read from NewMovement::Instance and
 * ModelManager_BarPress::Current().
 */
#include "toys/satisfying/bar_press/bar_press.h"

#include <gtest/gtest.h>

#include <set>

#include "drive/driver.h"

namespace dawdle::bar_press {
namespace {

// Holds a finger in the middle for one frame per pin plus two to spare, since a held finger pushes
// about one pin a frame.
void PushAllPins(Driver& app) {
  app.Down(0, Spot(0.5, 0.45));
  app.Frames(static_cast<int>(NewMovement::Instance->pins.size()) + 2);
  app.Up(0);
  app.Frames(2);
}

TEST(BarPress, OnePinAFrameWhileHeldAndNoneFromAPressOnAButton) {
  Driver app;
  app.Open("BarPress");
  app.Wait(0.3f);
  const auto press = NewMovement::Instance;
  app.Down(0, "Settings");
  app.Frames(10);
  EXPECT_EQ(press->_pinsCounter, 0);
  // The finger slides off the button without lifting, so this also shows that such a touch can
  // still begin pushing.
  app.Move(0, Spot(0.5, 0.45));
  app.Frames(10);
  EXPECT_GE(press->_pinsCounter, 9);
  EXPECT_LE(press->_pinsCounter, 11);
  app.Up(0);
  const int pushed = press->_pinsCounter;
  app.Frames(10);
  EXPECT_EQ(press->_pinsCounter, pushed);
  EXPECT_NEAR(press->pins[0]->localPosition().z, NewMovement::kPinIn, 1e-4f);
  // The counter doubles as the index of the first untouched pin: after 10 pushes, pins 0 to 9 are
  // in and pins[10] still stands out.
  EXPECT_GT(press->pins[pushed]->localPosition().z, 0.4f);
}

TEST(BarPress, AShapeDraggedBackToWhereItWaitedAsksToBeDraggedAgain) {
  Driver app;
  app.Open("BarPress");
  app.Wait(0.3f);
  PushAllPins(app);
  const auto press = NewMovement::Instance;
  const Ref<Object> star = ModelManager_BarPress::Current();
  ASSERT_TRUE(star->activeInHierarchy());
  EXPECT_TRUE(press->DragToMove->active());
  const Spot grip = Spot::World(star->position());
  app.Down(0, grip);
  app.Move(0, Spot(0.45, 0.45), 0.3f);
  EXPECT_FALSE(press->DragToMove->active());
  app.Move(0, grip, 0.2f);
  app.Frames(2);
  EXPECT_TRUE(press->DragToMove->active());
  EXPECT_TRUE(press->isAnimationPlaying) << "nothing is dropped while it waits";
}

TEST(BarPress, EachPressStartsItsMotorAtANewPlaceAndSpinsItUpToSpeed) {
  Driver app;
  app.Open("BarPress");
  app.Wait(0.3f);
  PushAllPins(app);
  app.Drag(ModelManager_BarPress::Current(), Spot(0.5, 0.45), 0.5f);
  app.Frames(2);
  const Ref<AudioSource> motor = NewMovement::Instance->pressSound;
  std::set<int> starts;
  for (int press = 0; press < 5; ++press) {
    app.Down(0, Spot(0.5, 0.5));
    app.Frames(1);
    ASSERT_TRUE(motor->isPlaying());
    // One frame after the press the pitch must still be climbing; 0.2 seconds later it has to be
    // 1.
    EXPECT_LT(motor->pitch, 0.95f);
    // Start positions are grouped in blocks of 2400 samples, so 2400 and 4799 both count as block
    // 1 and tiny differences do not pass for new places.
    starts.insert(motor->samplePosition() / 2400);
    app.Wait(0.2f);
    EXPECT_FLOAT_EQ(motor->pitch, 1);
    app.Up(0);
    app.Wait(0.3f);
    EXPECT_FALSE(motor->isPlaying());
  }
  // Five presses may share one block by chance, hence four distinct blocks are enough.
  EXPECT_GE(starts.size(), 4u);
}

TEST(BarPress, ThePressedShapesPinsGoThroughRedAndTheOthersStay) {
  Driver app;
  app.Open("BarPress");
  app.Wait(0.3f);
  PushAllPins(app);
  const auto press = NewMovement::Instance;
  app.Drag(ModelManager_BarPress::Current(), Spot(0.5, 0.45), 0.5f);
  app.Frames(2);
  EXPECT_FALSE(press->isAnimationPlaying);
  app.Down(0, Spot(0.5, 0.5));
  app.Wait(2.5f);
  app.Up(0);
  app.Wait(3);
  int out = 0, in = 0;
  for (const Ref<Object>& pin : press->pins) {
    const bool red = kit::MaterialOf(pin).color == Color(1, 0, 0, 1);
    const float z = pin->localPosition().z;
    // The colour decides which depth is expected, so a red pin left in fails just as a plain pin
    // pushed out does.
    EXPECT_NEAR(z, red ? PinsMovement::kPinOut : NewMovement::kPinIn, 1e-3f);
    (red ? out : in)++;
  }
  EXPECT_GT(out, 8);
  EXPECT_GT(in, 40);
  EXPECT_TRUE(press->end);
  EXPECT_TRUE(press->NextButtonPanel->active());
  EXPECT_NEAR(press->MainCamera->localEuler().y, 180, 0.5f);
}

}  // namespace
}  // namespace dawdle::bar_press
