/*
 * Checks how vector pictures, icons and emoji become sprites, mostly by reading single pixels. A
 * small two-coloured flag serves as the picture, because its halves show at once if it is upside
 * down, recoloured or cut. The last test covers the cache that keeps finished drawings.
 */
#include "kit/art/art.h"

#include <gtest/gtest.h>

#include "platform/ui/text.h"

namespace dawdle::kit {
namespace {

constexpr const char* kFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
  <rect id="top" width="20" height="5" fill="#ff0000"/><rect y="5" width="20" height="5" fill="#0000FF"/></svg>)";
constexpr Color kRed = Color::Hex(0xFF0000), kBlue = Color::Hex(0x0000FF);

TEST(ArtTest, AnSvgIsUprightAndKeepsItsWorldSizeAtAnyResolution) {
  const Sprite flag = SvgText(kFlag, {.pixels = 80});
  // The flag is 20 by 10 units, so a width of 80 pixels gives 80 by 40. The world size stays at a
  // hundredth of the units.
  EXPECT_EQ(flag.pixelSize(), Vec2(80, 40));
  EXPECT_EQ(flag.size(), Vec2(0.2f, 0.1f));
  // Pixel rows count from the bottom, so row 39 is the red top edge.
  EXPECT_EQ(flag.texture->GetPixel(5, 39), kRed);
  EXPECT_EQ(flag.texture->GetPixel(5, 0), kBlue);
}

TEST(ArtTest, ColoursCanBeSwappedAndElementsDrawnAlone) {
  // Both colours must be replaced in one go, since one after the other would leave a single
  // colour. The flag writes one in small and one in capital letters, and both have to match.
  const Sprite swapped = SvgText(kFlag, {.colors = {{0xFF0000, kBlue}, {0x0000FF, kRed}}});
  EXPECT_EQ(swapped.texture->GetPixel(5, 9), kBlue);
  EXPECT_EQ(swapped.texture->GetPixel(5, 0), kRed);
  const Sprite top = SvgText(kFlag, {.element = "top"});
  EXPECT_EQ(top.texture->GetPixel(5, 9), kRed);
  // The rest is transparent and the element keeps its place in the picture.
  EXPECT_EQ(top.texture->GetPixel(5, 0).a, 0);
}

TEST(ArtTest, SoftEdgesKeepTheirColour) {
  for (const Sprite& white : {art::SoftDot(), art::Sparkle(), art::Star()}) {
    int soft = 0;
    for (const Pixel pixel : white.texture->pixels()) {
      soft += pixel.a > 0 && pixel.a < 255;
      // Half-transparent pixels must still be fully white, or the shapes would get dark rims when
      // blended. Fully transparent ones do not matter.
      ASSERT_TRUE(pixel.a == 0 || pixel.r == 255);
    }
    EXPECT_GT(soft, 50);
  }
}

TEST(ArtTest, IconsAndEmojiAreTheOnesAskedFor) {
  // The middle tells the filled heart from the outlined one.
  EXPECT_EQ(IconSprite(Icon("favorite")).texture->GetPixel(64, 64).a, 1);
  EXPECT_EQ(IconSprite(Icon("favorite_border")).texture->GetPixel(64, 64).a, 0);
  const Color apple = Emoji("🍎").texture->GetPixel(68, 55);
  EXPECT_GT(apple.r, apple.b + 0.4f);
}

TEST(ArtTest, FaultsThrow) {
  EXPECT_ANY_THROW(Svg("no/such.svg"));
  EXPECT_ANY_THROW(SvgText("<svg"));
  EXPECT_ANY_THROW(SvgText(kFlag, {.element = "missing"}));
  EXPECT_ANY_THROW(SvgText(kFlag, {.pixels = 100000}));
  EXPECT_ANY_THROW(Emoji("a"));
  // An exception from the function that makes a picture must reach the caller.
  EXPECT_ANY_THROW(Pictures(4, [](int) { return Svg("no/such.svg"); }));
}

TEST(ArtTest, TheCacheIsBoundedAndKeepsWhatIsShown) {
  int drawn = 0;
  auto page = [&](int number) {
    return Drawn("test page " + std::to_string(number), {1024, 1024}, [&](Sketch&) { ++drawn; });
  };
  // The sprite held here keeps page 0 in use, while page 1 is known only by a weak reference and
  // may be dropped.
  const Sprite shown = page(0);
  const std::weak_ptr<Texture> dropped = page(1).texture;
  // A page of 1024 by 1024 pixels at four bytes takes 2 to the power of 22 bytes, so the shift
  // gives the number of pages that fill the cache.
  for (size_t i = 0; i < kPictureCacheBytes >> 22; ++i) page(2 + i);
  EXPECT_TRUE(dropped.expired());
  drawn = 0;
  EXPECT_EQ(page(0), shown);
  EXPECT_EQ(drawn, 0);
}

}  // namespace
}  // namespace dawdle::kit
