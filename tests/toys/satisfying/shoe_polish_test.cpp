#include "toys/satisfying/shoe_polish/shoe_polish.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::shoe_polish {
namespace {

bool Turned(Ref<Object> boot, Vec3 euler) { return std::abs(glm::dot(boot->localRotation(), Euler(euler))) > 0.999f; }

/// Back and forth until the count reaches `strokes`, or a bound.
void BrushUntil(Driver& app, const ManagerKorvel& polish, int strokes) {
  for (int pass = 0; pass < 60 && polish.counter < strokes; ++pass) app.Move(0, Spot(pass % 2 ? 0.35 : 0.6, 0.5), 0.1f);
}

TEST(ShoePolish, OnlyFramesInWhichTheHeadMovesCountAndEachSideCleansInTurn) {
  Driver app;
  app.Open("ShoePolish");
  app.Wait(0.5f);
  const auto polish = ManagerKorvel::Instance;
  const auto textureOf = [](Ref<Object> side) { return kit::MaterialOf(side).texture; };
  EXPECT_EQ(textureOf(polish->ShoeMainside), polish->maintex1);

  app.Down(0, Spot(0.6, 0.45));
  app.Wait(0.5f);
  EXPECT_EQ(polish->counter, 0) << "a finger held still";
  BrushUntil(app, *polish, ManagerKorvel::kFirstSide);
  app.Up(0);
  app.Wait(1.1f);
  EXPECT_GE(polish->counter, ManagerKorvel::kFirstSide);
  EXPECT_EQ(textureOf(polish->ShoeMainside), polish->maintex);
  EXPECT_EQ(textureOf(polish->Shoeleftside), polish->maintex1);
  EXPECT_TRUE(Turned(polish->Boot, {-90, 0, 90}));

  app.Down(0, Spot(0.5, 0.5));
  BrushUntil(app, *polish, ManagerKorvel::kSecondSide);
  app.Up(0);
  app.Wait(1.1f);
  EXPECT_EQ(textureOf(polish->Shoeleftside), polish->maintex);
  EXPECT_EQ(textureOf(polish->Shoerightside), polish->maintex1);
  // The bounce at the second side carries the brush over the boot into it, which knocks the boot upright again.
  EXPECT_TRUE(Turned(polish->Boot, {-90, 0, 0}));
}

}  // namespace
}  // namespace dawdle::shoe_polish
