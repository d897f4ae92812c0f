/*
 * Checks the driver itself: that a script fails at the right line with the right words, and that a
 * seed fixes a whole run. The script cases share a tiny scene whose objects count their presses in
 * the store, so a step's effect can be read back by a later step.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include "drive/monkey.h"
#include "platform/engine.h"

namespace dawdle {
namespace {

/// Counts its presses in the store, and trips over the third.
class Counter : public Component {
  void OnPointerDown() override {
    Store::SetInt("Presses", Store::GetInt("Presses") + 1);
    // The default handle is empty on purpose. Using it raises the error that a script must report
    // against the step that caused it.
    if (Store::GetInt("Presses") == 3) Ref<Object>()->SetActive(false);
  }
};

void BuildFixture(Scene& scene) {
  scene.Create("Camera", {0, 0, -10})->Add<Camera>();
  // Knob is in the camera's view, while Far, 90 units to the side, is outside it and serves the
  // case of a target that exists but cannot be tapped.
  for (const auto& [name, position] : {std::pair("Knob", Vec3(1, 2, 0)), {"Far", {90, 0, 0}}}) {
    const Ref<Object> object = scene.Create(name, position);
    object->Add<SphereCollider>(0.5f);
    object->Add<Counter>();
  }
}

std::string FailureOf(const std::string& script) {
  Scenes::Register("Fixture", BuildFixture);
  try {
    Driver().Play("open \"Fixture\"\n" + script, "f");
  } catch (const DriveError& failure) {
    return failure.what();
  }
  return "";
}

TEST(DriverScripts, FailAtTheLineThatIsWrongAndSayWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"repeat 2 # twice\ntap \"Knob\"\nend\nrestart\nexpect store \"Presses\" 2", ""},
      {"set \"A # b\" \"c\"\nexpect store \"A # b\" \"c\"\nexpect hidden \"Ghost\"\nexpect silence", ""},
      {"tap 0.1,0.9\nexpect store \"Presses\" 1", "f:3: \"Presses\" is missing, not 1"},
      {"repeat 3\ntap \"Knob\"\nend", "f:3: Knob: used an empty handle"},
      {"tap \"Far\"", "f:2: \"Far\" is not on screen"},
      {"tap 1.5,0.5", "f:2: 1.5,0.5 is not on screen"},
      {"expect sound", "f:2: nothing was heard"},
      {"expect scene \"Other\"", "f:2: the scene is \"Fixture\", not \"Other\""},
      {"wait soon", "f:2: \"soon\" is not a number"},
      {"wait 1 2", "f:2: \"2\" is one word too many"},
      {"\nrepeat 2\nwait 1", "f:3: this repeat has no end"},
      {"up 1", "f:2: finger 1 is not down"},
      {"dance", "f:2: there is no step \"dance\""},
  };
  for (const auto& [script, failure] : cases) EXPECT_EQ(FailureOf(script), failure);
}

TEST(DriverScripts, TheSameSeedGivesTheSameRun) {
  // Compares both the state text and the pixels of the final picture. The run with seed 6 must
  // differ, otherwise equal results for seed 5 would prove nothing.
  const auto run = [](uint64_t seed) {
    Driver driver({.seed = seed, .width = 135, .height = 240});
    Monkey(driver, "AirHockey", {.seconds = 10, .roams = false});
    const TexturePtr picture = driver.Picture();
    return std::pair(driver.State(), std::vector(picture->pixels().begin(), picture->pixels().end()));
  };
  const auto first = run(5);
  EXPECT_TRUE(run(6) != first);
  EXPECT_TRUE(run(5) == first);
}

}  // namespace
}  // namespace dawdle
