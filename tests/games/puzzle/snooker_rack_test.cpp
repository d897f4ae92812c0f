/*
 * Racks the snooker balls by dragging, breaks them with the white ball and checks where a ball may
 * come to rest. A racked ball becomes a child of its slot, so its parent tells where it is and its
 * local position how far it has moved since. The white ball is not shown until the rack is full.
 */
#include "games/puzzle/snooker_rack/snooker_rack.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::snooker_rack {
namespace {

Ref<Object> Numbered(const char* what, int number) { return Scene::Find(fmt::format("{} {}", what, number)); }

void Carry(Driver& app, Ref<Object> ball, Vec3 to) {
  app.Drag(ball, Spot::World({to.x, -0.14f, to.z}));
  // The ball needs time to settle in its slot or on the cloth before its place is read.
  app.Wait(1.2f);
}

TEST(SnookerRack, FifteenBallsAreRackedAndBroken) {
  Driver app;
  app.Open("SnookerRack");
  app.Wait(11);
  const auto game = SnookerBallController::Instance;
  for (int slot = 0; slot < 15; ++slot) {
    EXPECT_FALSE(app.IsShown("White ball"));
    const Ref<Object> ball = Numbered("Ball", slot + 1);
    // Let go slightly beside the slot, which has to draw the ball in.
    Carry(app, ball, Numbered("Slot", slot)->position() + Vec3(0.03f, 0, -0.02f));
    ASSERT_EQ(ball->parent(), Numbered("Slot", slot)) << slot;
  }
  app.Wait(3.5f);
  const auto scattered = [&] {
    return std::ranges::count_if(game->ballsRigidbody,
                                 [](Ref<RigidBody> ball) { return Length(ball->object()->localPosition()) > 0.1f; });
  };
  EXPECT_EQ(scattered(), 0);
  // Discards the sounds of racking, so that the later check hears the break.
  app.Heard();
  app.Tap("White ball");
  app.Wait(1.5f);
  EXPECT_GE(scattered(), 8);
  EXPECT_TRUE(app.Heard());
  EXPECT_TRUE(app.WaitUntil([&] { return !game; }, 3));
}

TEST(SnookerRack, ABallStaysLooseOnTheClothAndNeverSharesASlot) {
  Driver app;
  app.Open("SnookerRack");
  const Ref<Object> first = Numbered("Ball", 1), second = Numbered("Ball", 2), slot = Numbered("Slot", 4);
  // The target is beyond the edge, and the ball has to stop short of it.
  Carry(app, first, {0.95f, 0, 0.2f});
  EXPECT_EQ(first->tag, "Ball");
  EXPECT_LT(first->position().x, 0.7f);
  Carry(app, first, slot->position());
  // The slot is taken, so the second ball must end up elsewhere and leave the first where it is.
  Carry(app, second, slot->position());
  EXPECT_EQ(first->parent(), slot);
  EXPECT_NE(second->parent(), slot);
}

}  // namespace
}  // namespace dawdle::snooker_rack
