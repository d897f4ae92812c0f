#include "toys/fidget/boxes/press_buttons.h"

#include "drive/driver.h"
#include "support/engine_test.h"
#include "toys/fidget/boxes/rotate_object.h"

namespace dawdle::boxes {
namespace {

template <class T>
Ref<T> On(const char* name) {
  return Scene::Find(name)->Get<T>();
}

int Sounds() { return Audio::soundsStarted(); }

TEST(PressButtons, AThreeStateKeyClicksByItsState) {
  const struct {
    int start;
    std::vector<int> after;  ///< The state after each of three presses.
    std::vector<bool> heard;
  } cases[] = {
      {0, {0, 0, 0}, {true, true, true}}, {1, {2, 0, 0}, {false, true, true}}, {5, {5, 5, 5}, {false, false, false}}};
  Driver driver;
  for (const auto& each : cases) {
    driver.Open("Main Box");
    const auto key = On<ButtonPressOne1>("Button 1");
    key->onoffcheck = each.start;
    for (int press = 0; press < 3; ++press) {
      const int before = Sounds(), pulses = Haptics::pulsesFired();
      const float restY = Scene::Find("Button 1")->localPosition().y;
      driver.Tap("Button 1");
      driver.Frames(4);
      const bool sank = Scene::Find("Button 1")->localPosition().y < restY - 0.01f;
      driver.Wait(0.5f);
      EXPECT_EQ(key->onoffcheck, each.after[press]) << each.start << " press " << press;
      EXPECT_EQ(Sounds() > before, each.heard[press]) << each.start << " press " << press;
      EXPECT_EQ(sank, each.start <= 2) << each.start;
      EXPECT_EQ(Haptics::pulsesFired() - pulses, 1);
    }
  }
}

TEST(PressButtons, KeypadKeysPickOneOfThreeClicksAtRandom) {
  Driver driver;
  driver.Open("Main Box 10");
  std::set<std::string> heard;
  for (int press = 0; press < 30; ++press) {
    driver.Tap("Key 8");
    for (const char* click : {"Cal", "Cal0", "Cal1", "Cal2"}) {
      if (Scene::Find(click)->Get<AudioSource>()->isPlaying()) heard.insert(click);
    }
    driver.Wait(0.4f);
  }
  EXPECT_EQ(heard, (std::set<std::string>{"Cal0", "Cal1", "Cal2"}));
}

TEST(PressButtons, ARockerAlternatesFromMinusTwenty) {
  Driver driver;
  driver.Open("Main Box");
  driver.Drag("Shell", Spot(0.25, 0.55));
  driver.Wait(0.3f);
  const auto rocker = Scene::Find("Rocker");
  for (const float z : {-20.f, 20.f, -20.f}) {
    driver.Tap("Rocker");
    driver.Wait(0.2f);
    EXPECT_NEAR(DeltaAngle(rocker->localEuler().z, z), 0, 0.1f);
  }
}

TEST(PressButtons, GuardedPartsIgnoreTouchesWhileLoadingAndTheOthersDoNot) {
  Driver driver;
  driver.Open("Main Box");
  Loading::IsLoadingOn = true;
  const int before = Sounds();
  driver.Tap("Button 1");  // Guarded: silent.
  driver.Wait(0.4f);
  EXPECT_EQ(Sounds(), before);
  driver.Tap("Button 2");  // Not guarded.
  driver.Wait(0.4f);
  EXPECT_GT(Sounds(), before);
  Loading::IsLoadingOn = false;
}

TEST(RotateObject, TheBoxSpinsOnlyInTheCubeAndAlsoTipsElsewhere) {
  rotate_object1 turner;
  const struct {
    const char* scene;
    Vec2 turn;
  } cases[] = {{"Main Box", {0, -3.49f}}, {"Main Box 14", {6.98f, -3.49f}}, {"Main Box 10", {6.98f, -3.49f}}};
  for (const auto& each : cases) {
    const Vec2 turn = turner.TurnFor(each.scene, 1, 2);
    EXPECT_NEAR(turn.x, each.turn.x, 0.01f) << each.scene;
    EXPECT_NEAR(turn.y, each.turn.y, 0.01f) << each.scene;
  }
}

TEST(RotateObject, ADraggedDialTurnsWithThePointerAndAStillOneDoesNot) {
  Driver driver;
  driver.Open("Main Box");
  const auto dial = Scene::Find("Dial");
  const Quat rest = dial->localRotation();
  driver.Down(0, "Dial");
  driver.Frames(10);
  EXPECT_LT(Angle(dial->localRotation(), rest), 0.01f);
  driver.Move(0, Spot(0.38, 0.55), 0.3f);
  driver.Up(0);
  EXPECT_GT(Angle(dial->localRotation(), rest), 20);
}

}  // namespace
}  // namespace dawdle::boxes

namespace dawdle::boxes {
namespace {

/// Degrees that a part has turned since `rest`.
float Turned(const char* name, Quat rest) { return Angle(Scene::Find(name)->localRotation(), rest); }

TEST(RotateObject, TheThumbWheelDrivesItsGearsAndAStillDragPulsesNothing) {
  Driver driver;
  driver.Open("Main Box 6");
  const Quat wheel = Scene::Find("Wheel")->localRotation(), top = Scene::Find("Top gear")->localRotation();
  const Quat front = Scene::Find("Front gear")->localRotation();
  driver.Down(0, "Wheel");
  const int pulses = Haptics::pulsesFired();
  driver.Frames(10);
  EXPECT_EQ(Haptics::pulsesFired(), pulses);
  driver.Move(0, Spot::Pixels(*Spot("Wheel").Find() + Vec2(0, -3)), 0);
  driver.Frames(1);
  driver.Up(0);
  const float turned = Turned("Wheel", wheel);
  EXPECT_GT(turned, 2);
  EXPECT_NEAR(Turned("Top gear", top), 3.571f * turned, 0.5f);
  EXPECT_NEAR(Turned("Front gear", front), 3.571f * turned, 0.5f);
  EXPECT_GT(Haptics::pulsesFired(), pulses);
}

}  // namespace
}  // namespace dawdle::boxes

namespace dawdle::boxes {
namespace {

class RayCastControllerTest : public EngineTest {
 protected:
  RayCastControllerTest() {
    kit::Stage(scene(), {.width = 4, .ground = kit::Ground::None});
    button->Add<BoxCollider>(Vec3(1));
  }

  /// With a thin plate `gap` in front of the button's face, seen from the camera.
  bool UncoveredWithPlateAt(float gap) {
    const auto plate = scene().Create("Plate", {0, 0, -0.5f - gap - 0.001f});
    plate->Add<BoxCollider>(Vec3(2, 2, 0.002f));
    Frames(1);
    const bool uncovered = button->Get<RayCastController>()->Uncovered(Camera::Main()->WorldToScreen({}));
    DestroyNow(plate);
    Frames(1);
    return uncovered;
  }

  Ref<Object> button = [] {
    const auto made = Scene::Active().Create("Button");
    made->Add<RayCastController>();
    return made;
  }();
};

TEST_F(RayCastControllerTest, AnswersUnlessSomethingStandsMoreThanAHundredthInFront) {
  EXPECT_TRUE(UncoveredWithPlateAt(-1));  // Inside the button, behind its face.
  EXPECT_TRUE(UncoveredWithPlateAt(0.005f));
  EXPECT_FALSE(UncoveredWithPlateAt(0.05f));
  EXPECT_FALSE(UncoveredWithPlateAt(1));
}

}  // namespace
}  // namespace dawdle::boxes

namespace dawdle::boxes {
namespace {

TEST(FidgetBoxes, TheSwitchBoxRockerSwapsItsHalvesAndSoftKeysGiveOnlyWhileHeld) {
  Driver driver;
  driver.Open("SwitchBox");
  const auto left = Scene::Find("Rocker left")->Get<BoxCollider>();
  const auto right = Scene::Find("Rocker right")->Get<BoxCollider>();
  for (const float z : {10.f, -10.f, 10.f}) {
    driver.Tap(left->enabled() ? "Rocker left" : "Rocker right");
    driver.Wait(0.1f);
    EXPECT_NEAR(DeltaAngle(Scene::Find("Red rocker")->euler().z, z), 0, 0.1f);
    EXPECT_NE(left->enabled(), right->enabled());
    EXPECT_EQ(right->enabled(), z > 0);
  }
  const auto key = Scene::Find("Soft key 3")->Get<MeshRenderer>();
  driver.Down(0, "Soft key 3");
  driver.Frames(2);
  EXPECT_EQ(key->blendWeight(0), 100);
  driver.Up(0);
  driver.Frames(2);
  EXPECT_EQ(key->blendWeight(0), 0);
}

TEST(FidgetBoxes, TheBigButtonSinksToItsMountsMarksAndComesBack) {
  Driver driver;
  driver.Open("SwitchBox");
  const auto button = Scene::Find("Big button");
  driver.Down(0, "Big button");
  driver.Wait(0.11f);
  EXPECT_NEAR(button->localPosition().y, ButtonPressing::kBigButtonDown.y, 0.01f);
  driver.Up(0);
  driver.Wait(0.3f);
  EXPECT_NEAR(button->localPosition().y, ButtonPressing::kBigButtonUp.y, 0.01f);
}

}  // namespace
}  // namespace dawdle::boxes

namespace dawdle::boxes {
namespace {

TEST(FidgetBoxes, ASlideButtonNudgesInAndClicksHomeWhileTheRockerFlips) {
  Driver driver;
  driver.Open("SlideBox");
  const auto slide = Scene::Find("Slide 2");
  const Vec3 rest = slide->localPosition();
  const int sounds = Sounds();
  driver.Down(0, "Slide 2");
  driver.Wait(0.11f);
  EXPECT_NEAR(slide->localPosition().x, BoxActivity::kSlideIn, 0.01f);
  EXPECT_EQ(Sounds(), sounds);  // It clicks on the way home.
  driver.Up(0);
  driver.Wait(0.3f);
  EXPECT_LT(Length(slide->localPosition() - rest), 0.01f);
  EXPECT_GT(Sounds(), sounds);

  const auto rocker = Scene::Find("Rocker");
  driver.Tap("Rocker back");
  EXPECT_NEAR(DeltaAngle(rocker->localEuler().z, 10), 0, 0.1f);
  EXPECT_FALSE(Scene::Find("Rocker back")->Get<BoxCollider>()->enabled());
  driver.Tap("Rocker front");
  EXPECT_NEAR(DeltaAngle(rocker->localEuler().z, -10), 0, 0.1f);
}

}  // namespace
}  // namespace dawdle::boxes

namespace dawdle::boxes {
namespace {

TEST(FidgetBoxes, EightKeysShareAColourPickedAtOpeningAndOnlyKeysAnswer) {
  Driver driver;
  std::set<float> keyColours;  // Weighted sums of the channels, which tell the palette's colours apart.
  for (int opening = 0; opening < 12; ++opening) {
    driver.Open("EightButtonBox");
    driver.Frames(1);
    const auto rules = Scene::Find("Macro pad")->Get<BoxActivity1>();
    const Color first = rules->Buttons.front()->material.color;
    for (const auto& key : rules->Buttons) EXPECT_EQ(key->material.color, first);
    EXPECT_TRUE(std::ranges::count(rules->ButtonsMaterialColos, first));
    EXPECT_TRUE(std::ranges::count(rules->BackColos, rules->Back.front()->material.color));
    keyColours.insert(first.r + 2 * first.g + 4 * first.b);
  }
  EXPECT_GT(keyColours.size(), 2u);

  const int pulses = Haptics::pulsesFired();
  driver.Tap(Spot(0.5, 0.555));  // The case.
  driver.Wait(0.4f);
  EXPECT_EQ(Haptics::pulsesFired(), pulses);
  driver.Tap("button6");
  EXPECT_EQ(Haptics::pulsesFired(), pulses + 1);
}

}  // namespace
}  // namespace dawdle::boxes

namespace dawdle::boxes {
namespace {

TEST(FidgetBoxes, TheFanSwitchRunsTheFanAndItsHumOnlyWhileSoundIsOn) {
  for (const int sound : {0, 1}) {
    Driver driver;
    driver.Play(fmt::format(R"(set "Sound" {})", sound));
    driver.Open("SliderSwitch");
    const auto hum = Scene::Find("Fan")->Get<AudioSource>();
    const auto rotor = Scene::Find("Rotor");
    const int before = Sounds();
    driver.Drag("Switch knob", Spot(0.8, 0.62), 0.3f);
    EXPECT_GE(Sounds() - before, 1 + (sound == 0));  // The click, and the hum.
    driver.Wait(0.5f);
    EXPECT_NEAR(Scene::Find("Switch knob")->localPosition().y, ButtonOnOffActivity::kOnY, 0.01f);
    EXPECT_EQ(hum->isPlaying(), sound == 0);
    const Quat spinning = rotor->localRotation();
    driver.Frames(5);
    EXPECT_GT(Angle(rotor->localRotation(), spinning), 10);

    driver.Drag("Switch knob", Spot(0.2, 0.62), 0.3f);
    driver.Wait(2);
    EXPECT_FALSE(hum->isPlaying());
    EXPECT_NEAR(Scene::Find("Switch knob")->localPosition().y, ButtonOnOffActivity::kOffY, 0.01f);
    const Quat still = rotor->localRotation();
    driver.Frames(5);
    EXPECT_LT(Angle(rotor->localRotation(), still), 0.1f);
  }
}

}  // namespace
}  // namespace dawdle::boxes

namespace dawdle::boxes {
namespace {

TEST(FidgetBoxes, AWipeFlattensCellsAndTheReleaseRestoresAllButTheFirstTwoChildren) {
  Driver driver;
  driver.Open("SquashPad");
  const auto pad = Scene::Find("Honeycomb pad");
  pad->child(0)->SetLocalScale({1, 1, 0.5f});  // Were the tray restored, it would shrink.
  const auto middle = Scene::Find("Cell 0 0");
  driver.Down(0, "Cell 0 0");
  driver.Move(0, "Cell 2 0", 0.3f);
  driver.Wait(0.2f);
  EXPECT_LT(middle->localScale().z, 0.02f);
  EXPECT_LT(Scene::Find("Cell 1 0")->localScale().z, 0.02f);
  EXPECT_NEAR(Scene::Find("Cell -3 0")->localScale().z, BumpScript1::kRestScale, 1e-4f);
  driver.Up(0);
  driver.Wait(1.5f);
  for (int i = 2; i < pad->childCount(); ++i) {
    EXPECT_NEAR(pad->child(i)->localScale().z, BumpScript1::kRestScale, 1e-4f) << pad->child(i)->name;
  }
  EXPECT_EQ(pad->child(0)->localScale().z, 0.5f);
}

}  // namespace
}  // namespace dawdle::boxes

namespace dawdle::boxes {
namespace {

/// Three knobs in a row, in a scene of their own.
void KnobRig(Scene& scene) {
  kit::Stage(scene, {.width = 6, .ground = kit::Ground::None});
  const auto add = [&](const char* name, float x) {
    const auto knob = kit::Solid(scene, name, kit::Cylinder(0.8f, 0.3f), kit::Plastic(), {x, 0, 0}, {-90, 0, 0});
    knob->Add<BoxCollider>(Vec3(1.6f, 0.3f, 1.6f));
    return knob;
  };
  add("Four", -2)->Add<rotate_object4>();
  add("Five", 0)->Add<rotate_object5>();
  add("Six", 2)->Add<rotate_object6>();
}

TEST(RotateObject, GuardsDifferByKnobAndTheTopKnobActsOnlyOnThePuck) {
  Scenes::Register("Knob rig", KnobRig);
  Driver driver;
  const auto turnOf = [&](const char* knob) {
    const Quat rest = Scene::Find(knob)->localRotation();
    const int pulses = Haptics::pulsesFired();
    driver.Down(0, knob);
    driver.Move(0, Spot::Pixels(*Spot(knob).Find() + Vec2(60, 0)), 0.2f);
    driver.Up(0);
    return std::pair{Angle(Scene::Find(knob)->localRotation(), rest), Haptics::pulsesFired() - pulses};
  };
  driver.Open("Knob rig");
  Loading::IsLoadingOn = true;
  EXPECT_GT(turnOf("Four").first, 10);
  EXPECT_GT(turnOf("Five").first, 10);
  EXPECT_EQ(turnOf("Six"), std::pair(0.f, 0));
  Loading::IsLoadingOn = false;
  EXPECT_EQ(turnOf("Six"), std::pair(0.f, 0));

  driver.Open("Main Box 14");
  const auto [turned, pulses] = turnOf("Knob");
  EXPECT_GT(turned, 10);
  EXPECT_GT(pulses, 5);
}

}  // namespace
}  // namespace dawdle::boxes

namespace dawdle::boxes {
namespace {

class PressPartsTest : public EngineTest {};

TEST_F(PressPartsTest, TheModelChooserShowsTheFirstAndThenTheOneAskedForOnly) {
  const auto chooser = scene().Create("Chooser")->Add<korvelEnabler>();
  for (int i = 0; i < 3; ++i) {
    const auto model = scene().Create(fmt::format("Model {}", i));
    model->SetActive(false);
    chooser->objects.push_back(model);
  }
  const auto shown = [&] {
    std::string names;
    for (const auto& model : chooser->objects) names += model->active() ? "1" : "0";
    return names;
  };
  Frames(1);
  EXPECT_EQ(shown(), "100");
  chooser->click(2);
  EXPECT_EQ(shown(), "001");
  chooser->click(1);
  EXPECT_EQ(shown(), "010");  // The third, chosen before, is hidden too.
  chooser->click(7);          // Out of range: the models stay as they are.
  chooser->click(-1);
  EXPECT_EQ(shown(), "010");
}

TEST_F(PressPartsTest, RandomColoursComeFromTheirListAndAnEmptyListChangesNothing) {
  const auto solid = kit::Solid(scene(), "Solid", kit::Sphere(1), kit::Plastic(kWhite));
  const auto renderer = solid->Get<MeshRenderer>();
  const auto plain = solid->Add<MaterialChanges>();
  plain->Mat = {renderer}, plain->TextureNumber = {kit::kCoral, kit::kMint, kit::kSky};
  const auto shaded = solid->Add<MaterialChanges1>();
  shaded->Mat = {renderer}, shaded->TextureNumber = {kit::kViolet};
  solid->Add<MaterialChanges>();  // No colours.
  Frames(1);
  EXPECT_EQ(renderer->material.color, plain->TextureNumber.at(plain->X));
  EXPECT_EQ(renderer->material.Get<Color>("_Color"), kit::kViolet);
  EXPECT_EQ(shaded->X, 0);
}

TEST_F(PressPartsTest, TheAnimationClickPlaysItsSmallClip) {
  const auto part = scene().Create("Part");
  kit::Source(part);
  const auto clicker = part->Add<Anicontroller>();
  clicker->ClipSmall = kit::sound::Click();
  Frames(1);
  const int before = Audio::soundsStarted();
  clicker->ClickAni();
  EXPECT_EQ(Audio::soundsStarted(), before + 1);
  EXPECT_TRUE(part->Get<AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace dawdle::boxes
