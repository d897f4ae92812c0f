#include <gtest/gtest.h>

#include "drive/driver.h"
#include "toys/fidget/boxes/rotate_object.h"

namespace dawdle::boxes {
namespace {

// Where a point fixed on the box, on the side nearest the camera, is seen now.
struct Marker {
  Ref<Object> shell;
  Vec3 local;

  explicit Marker(Ref<Object> part) : shell(part) {
    const Vec3 toCamera = glm::normalize(Camera::Main()->object()->position() - part->position());
    local = part->ToLocal(part->position() + 0.4f * toCamera);
  }
  Vec2 seen() const { return Vec2(Camera::Main()->WorldToScreen(shell->ToWorld(local))); }
};

// How far the box leans towards the viewer and sideways, in degrees, as the camera sees it.
Vec2 Lean(Ref<Object> shell) {
  const Vec3 up = Camera::Main()->object()->DirectionToLocal(shell->up());
  return glm::degrees(Vec2(std::atan2(up.z, up.y), std::atan2(up.x, up.y)));
}

Spot At(Vec2 fraction) { return Spot(fraction.x, fraction.y); }

TEST(BoxTurn, EveryBoxTurnsWithTheFingerAndLeansNoFurtherThanItsLimit) {
  const struct {
    const char* scene;
    Vec2 grip;  ///< Fractions of the screen from the top left.
    bool tilts;
  } cases[] = {{"Main Box", Vec2(0.3, 0.63), false},
               {"Main Box 6", Vec2(0.62, 0.62), true},
               {"Main Box 10", Vec2(0.4, 0.767), true},
               {"Main Box 14", Vec2(0.45, 0.5), true}};
  Driver driver;
  for (const auto& each : cases) {
    for (const Vec2 step : {Vec2(0.03f, 0), Vec2(-0.03f, 0), Vec2(0, -0.02f), Vec2(0, 0.02f)}) {
      driver.Open(each.scene);
      driver.Wait(0.3f);
      const Marker marker(Scene::Find("Shell"));
      const Vec2 before = marker.seen();
      driver.Down(0, At(each.grip));
      driver.Move(0, At(each.grip + step), 0.1f);
      driver.Move(0, At(each.grip + 2.f * step), 0.2f);
      driver.Up(0);
      driver.Frames(2);
      const Vec2 moved = marker.seen() - before;
      // The screen's y runs up, the fractions' y down.
      if (step.x != 0) {
        EXPECT_GT(moved.x * step.x, 0) << each.scene << " " << step.x;
      } else if (each.tilts) {
        EXPECT_LT(moved.y * step.y, 0) << each.scene << " " << step.y;
      }
    }
    // One long press that sweeps far down and up and round.
    driver.Open(each.scene);
    driver.Wait(0.3f);
    const auto shell = Scene::Find("Shell");
    const auto turner = shell->Get<rotate_object1>();
    const Vec2 rest = Lean(shell);
    driver.Down(0, At(each.grip));
    for (const Spot to : {Spot(0.5, 0.98), Spot(0.9, 0.02), Spot(0.1, 0.98), Spot(0.5, 0.02)}) {
      driver.Move(0, to, 1);
      const Vec2 lean = Lean(shell);
      EXPECT_LE(std::abs(lean.x - rest.x), each.tilts ? turner->tiltLimit + 0.5f : 0.5f) << each.scene;
      EXPECT_LT(std::abs(lean.y), 30) << each.scene;
    }
    driver.Up(0);
  }
}

// A thumb wheel, a knob on top or a roller: the edge nearest the viewer follows the finger.
TEST(BoxTurn, WheelsKnobsAndRollersTurnWithTheFinger) {
  const struct {
    const char* scene;
    const char* part;
    Vec2 step;  ///< Fractions of the screen, down the screen for y.
  } cases[] = {{"Main Box 6", "Wheel", {0, 0.02f}},
               {"Main Box 10", "Wheel", {0.03f, 0}},
               {"Main Box 14", "Knob", {0.03f, 0}},
               {"Main Box 14", "Roller", {0.03f, 0}}};
  Driver driver;
  for (const auto& each : cases) {
    for (const float sense : {1.f, -1.f}) {
      driver.Open(each.scene);
      driver.Wait(0.3f);
      const auto part = Scene::Find(each.part);
      const Vec3 centre = part->position();
      const Quat before = part->rotation();
      const auto seen = Spot(part).Find();
      ASSERT_TRUE(seen) << each.scene << " " << each.part;
      const Vec2 grip(seen->x / 1080, 1 - seen->y / 1920);
      driver.Down(0, At(grip));
      driver.Move(0, At(grip + 0.5f * sense * each.step), 0.1f);
      driver.Move(0, At(grip + sense * each.step), 0.1f);
      const Quat turn = part->rotation() * glm::conjugate(before);
      ASSERT_GT(Angle(part->rotation(), before), 2) << each.scene << " " << each.part;
      // The point of its rim nearest the viewer, where it stood before the drag and where it is now.
      const Vec3 axis = glm::normalize(glm::axis(turn));
      Vec3 toCamera = Camera::Main()->object()->position() - centre;
      toCamera = glm::normalize(toCamera - glm::dot(toCamera, axis) * axis);
      const Vec3 near = centre + 0.1f * toCamera;
      const Vec2 from = Vec2(Camera::Main()->WorldToScreen(near));
      const Vec2 to = Vec2(Camera::Main()->WorldToScreen(centre + turn * (near - centre)));
      driver.Up(0);
      const Vec2 moved = to - from, finger = sense * each.step * Vec2(1, -1);
      EXPECT_GT(glm::dot(moved, finger), 0) << each.scene << " " << each.part << " " << sense;
    }
  }
}

}  // namespace
}  // namespace dawdle::boxes
