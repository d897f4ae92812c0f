/*
 * Checks that a stroke which pops bubbles and ends on the Home button leaves nothing held, so a
 * hovering mouse stays silent.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "platform/input/feed.h"

namespace dawdle {
namespace {

TEST(BubbleWrap, AStrokeThatEndsOnAButtonDoesNotLeaveTheMousePopping) {
  Driver driver;
  driver.Open("BubbleWrap");
  driver.Drag("Bubble 1", "Home");
  driver.Wait(0.5f);
  ASSERT_TRUE(driver.Heard());

  feed::Hover(*Spot("Bubble 40").Find());
  driver.Wait(0.2f);
  EXPECT_FALSE(driver.Heard());
}

}  // namespace
}  // namespace dawdle
