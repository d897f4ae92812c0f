/*
 * Drives the gadget scene by touch and reads colours back from the materials of named parts, to
 * check that the palette recolours the gadget on show and leaves the others alone. Further tests
 * cover a part that turns while held, the palette's opening slide and the colour picker called
 * directly. The palette is still moving for about two seconds after the scene opens, so tests wait
 * 2.5 s before their first tap on a swatch.
 */
#include "toys/fidget/fx_activities/fx_activities.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::fx {
namespace {

Color BodyColor(const char* part) { return Scene::Find(part)->Get<MeshRenderer>()->material.color; }

TEST(FxActivities, AChosenGadgetIsTheOnlyOneShownAndTheOneThePaletteRecolours) {
  Driver driver;
  driver.Open("FXactivities");
  EXPECT_TRUE(driver.IsShown("Robot"));
  driver.Tap(Spot("Gadgets 3"));
  EXPECT_EQ(GameManagerFx::Instance->Fxcount, 3);
  for (const char* other : {"Robot", "Lamp", "Owl"}) EXPECT_FALSE(driver.IsShown(other)) << other;
  // The comma expression taps the robot's button before its colour is read, so this is the robot's
  // own colour before the palette has been used.
  const Color robot = (driver.Tap(Spot("Gadgets 0")), BodyColor("Robot Body"));
  driver.Tap(Spot("Gadgets 3"));
  driver.Wait(2.5f);  // The palette has slid back to its start.
  driver.Tap(Spot("Palette 1"));
  EXPECT_EQ(BodyColor("Globe Stand"), Color(kit::kCoral));
  driver.Tap(Spot("Gadgets 0"));
  EXPECT_EQ(BodyColor("Robot Body"), robot);
  EXPECT_EQ(BodyColor("Robot Head"), robot);
  driver.Tap(Spot("Palette 4"));
  EXPECT_EQ(BodyColor("Robot Head"), Color(kit::kMint));
}

TEST(FxActivities, AVisitAfterAnotherGadgetWasChosenShowsTheFirstWithItsPalette) {
  Driver driver;
  driver.Open("FXactivities");
  driver.Tap(Spot("Gadgets 3"));
  driver.Open("FXactivities");
  EXPECT_TRUE(driver.IsShown("Robot"));
  EXPECT_FALSE(driver.IsShown("Globe"));
  driver.Wait(2.5f);
  driver.Tap(Spot("Palette 3"));
  EXPECT_EQ(BodyColor("Robot Body"), Color(kit::kYellow));
}

TEST(FxActivities, AHeldPartStaysTurnedAndComesBackWhenLetGo) {
  Driver driver;
  driver.Open("FXactivities");
  driver.Tap(Spot("Gadgets 2"));
  const Ref<Object> head = Scene::Find("Owl Head");
  driver.Play(R"(
    down 0 "Owl Head"
    wait 1)");
  EXPECT_NEAR(head->localEuler().y, 180, 0.5f);
  EXPECT_TRUE(driver.Heard());
  driver.Play(R"(
    up 0
    wait 0.25)");
  // The angle to the identity rotation is measured because Euler angles close to rest can read as
  // almost 360.
  EXPECT_NEAR(Angle(head->localRotation(), Quat()), 0, 0.5f);

  // Also when the finger slides off onto a button before it lifts.
  driver.Play(R"(
    down 0 "Owl Head"
    wait 0.5
    move 0 "Gadgets 2" 0.2
    up 0
    wait 0.3)");
  EXPECT_NEAR(Angle(head->localRotation(), Quat()), 0, 0.5f);
}

TEST(FxActivities, ThePaletteSlidesOnceFromItsEndToItsStart) {
  Driver driver;
  driver.Open("FXactivities");
  const Ref<ScrollView> palette = Scene::Find("Palette")->Get<ScrollView>();
  driver.Wait(0.55f);
  EXPECT_GT(palette->normalizedPosition().x, 0.9f);
  driver.Wait(1);
  // At 1.55 s the slide is about halfway, and by 2.75 s it has to be over.
  EXPECT_NEAR(palette->normalizedPosition().x, 0.5f, 0.05f);
  driver.Wait(1.2f);
  EXPECT_NEAR(palette->normalizedPosition().x, 0, 1e-3f);
}

TEST(FxActivities, ClickColorTakesTheSwatchPressedLast) {
  Driver driver;
  driver.Open("FXactivities");
  driver.Wait(2.5f);
  const auto palette = Scene::Find<ColorChangeScript>();
  driver.Tap(Spot("Palette 5"));
  palette->SelectColor(Scene::Find("Palette 1")->Get<Image>());
  EXPECT_EQ(BodyColor("Robot Body"), Color(kit::kCoral));
  // SelectColor has just painted the swatch it was given, coral. ClickColor goes by the last press
  // instead, Palette 5, so teal replaces it.
  palette->ClickColor();
  EXPECT_EQ(BodyColor("Robot Body"), Color(kit::kTeal));
  driver.Tap(Spot(0.5, 0.9));  // Nothing is pressed now.
  palette->SelectColor(Scene::Find("Palette 1")->Get<Image>());
  // With no swatch under the last press, ClickColor leaves the coral from SelectColor in place.
  palette->ClickColor();
  EXPECT_EQ(BodyColor("Robot Body"), Color(kit::kCoral));
}

TEST(FxActivities, APaletteWithoutAMaterialChangesNothing) {
  Driver driver;
  driver.Open("FXactivities");
  Scene::Find<ColorChangeScript>()->ChaningObject = nullptr;
  const Color before = BodyColor("Robot Body");
  driver.Wait(2.5f);
  driver.Tap(Spot("Palette 2"));
  EXPECT_EQ(BodyColor("Robot Body"), before);
}

}  // namespace
}  // namespace dawdle::fx
