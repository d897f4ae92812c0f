/*
 * Tests the buttons of the boxes at two levels. The first tests open whole scenes with a driver
 * and tap named parts; the later ones use the bare engine, build just the objects they need, and
 * call the components directly or let a frame run so that they set themselves up.
 */
#include "toys/fidget/boxes/press_buttons.h"

#include "drive/driver.h"
#include "support/engine_test.h"

namespace dawdle::boxes {
namespace {

template <class T>
Ref<T> On(const char* name) {
  return Scene::Find(name)->Get<T>();
}

int Sounds() { return Audio::soundsStarted(); }

// Started at 1, the key goes silently to 2, then to 0 with a click, and clicks again at 0. A state
// of 5 lies outside the three: the press gives its pulse, but the key neither sinks, sounds nor
// changes.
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
    // Set after the scene has opened, since opening it again for the next case brings a new key.
    key->onoffcheck = each.start;
    for (int press = 0; press < 3; ++press) {
      const int before = Sounds(), pulses = Haptics::pulsesFired();
      const float restY = Scene::Find("Button 1")->localPosition().y;
      driver.Tap("Button 1");
      // Looks while the key is still down. The half second that follows lets it come up, so the
      // next round measures restY at rest.
      driver.Frames(4);
      const bool sank = Scene::Find("Button 1")->localPosition().y < restY - 0.01f;
      driver.Wait(0.5f);
      EXPECT_EQ(key->onoffcheck, each.after[press]) << each.start << " press " << press;
      EXPECT_EQ(Sounds() > before, each.heard[press]) << each.start << " press " << press;
      // Testing the starting state is enough: from 0, 1 or 2 the key stays within 0 to 2, and 5
      // stays 5.
      EXPECT_EQ(sank, each.start <= 2) << each.start;
      EXPECT_EQ(Haptics::pulsesFired() - pulses, 1);
    }
  }
}

TEST(PressButtons, KeypadKeysPickOneOfThreeClicksAtRandom) {
  Driver driver;
  driver.Open("Main Box 10");
  std::set<std::string> heard;
  // With even odds, the chance that thirty presses miss one of the three clicks is about 3 *
  // (2/3)^30, or 1.6 in 100,000.
  for (int press = 0; press < 30; ++press) {
    driver.Tap("Key 8");
    // "Cal" is looked at too, so that the exact comparison below fails if it sounds.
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
    // DeltaAngle lets a reading of 340 pass for -20.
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
  // `before` still holds, as the guarded button added nothing; a rise can come from Button 2
  // alone.
  EXPECT_GT(Sounds(), before);
  // The flag is static and outlives the scene, so it is put back for later tests. The checks above
  // are EXPECTs, which do not leave early and skip this line.
  Loading::IsLoadingOn = false;
}

}  // namespace
}  // namespace dawdle::boxes

namespace dawdle::boxes {
namespace {

// A stage with a button one unit wide, whose face towards the camera lies at z = -0.5.
class RayCastControllerTest : public EngineTest {
 protected:
  RayCastControllerTest() {
    kit::Stage(scene(), {.width = 4, .ground = kit::Ground::None});
    button->Add<BoxCollider>(Vec3(1));
  }

  /// With a thin plate `gap` in front of the button's face, seen from the camera.
  bool UncoveredWithPlateAt(float gap) {
    // The extra 0.001 is half the plate's thickness, so `gap` runs from face to face: 0.05 puts
    // the centre at -0.551 and the plate's back at -0.55.
    const auto plate = scene().Create("Plate", {0, 0, -0.5f - gap - 0.001f});
    plate->Add<BoxCollider>(Vec3(2, 2, 0.002f));
    Frames(1);
    const bool uncovered = button->Get<RayCastController>()->Uncovered(Camera::Main()->WorldToScreen({}));
    DestroyNow(plate);
    // Lets the removal take effect before the next call puts up another plate.
    Frames(1);
    return uncovered;
  }

  // Made after the base has loaded a scene and before the constructor's body, which adds the
  // collider.
  Ref<Object> button = [] {
    const auto made = Scene::Active().Create("Button");
    made->Add<RayCastController>();
    return made;
  }();
};

// The cases put the limit between 0.005 and 0.05. A gap of -1 puts the plate at z = 0.499, just
// inside the button's far face.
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

class PressPartsTest : public EngineTest {};

TEST_F(PressPartsTest, TheModelChooserShowsTheFirstAndThenTheOneAskedForOnly) {
  const auto chooser = scene().Create("Chooser")->Add<korvelEnabler>();
  for (int i = 0; i < 3; ++i) {
    const auto model = scene().Create(fmt::format("Model {}", i));
    // All start hidden, so the "1" seen after the first frame is the chooser's doing.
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
  // This one sets the material's own colour and the next sets the "_Color" property, so both can
  // work on one renderer without hiding each other's result.
  plain->Mat = {renderer}, plain->TextureNumber = {kit::kCoral, kit::kMint, kit::kSky};
  const auto shaded = solid->Add<MaterialChanges1>();
  shaded->Mat = {renderer}, shaded->TextureNumber = {kit::kViolet};
  solid->Add<MaterialChanges>();  // No colours.
  Frames(1);
  EXPECT_EQ(renderer->material.color, plain->TextureNumber.at(plain->X));
  EXPECT_EQ(renderer->material.Get<Color>("_Color"), kit::kViolet);
  // A list of one leaves 0 as the sole index to draw.
  EXPECT_EQ(shaded->X, 0);
}

TEST_F(PressPartsTest, TheAnimationClickPlaysItsSmallClip) {
  const auto part = scene().Create("Part");
  // The click is played through the part's own source, which is therefore added first.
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
