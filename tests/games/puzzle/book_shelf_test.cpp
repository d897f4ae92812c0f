/*
 * Slides books along the shelf by touch, once to solve the puzzle and once to disturb its shuffle.
 * A book's place is its sibling index, and the world position must agree with it. The first test
 * puts the books right from the left end, so those already in order are not moved again.
 */
#include "games/puzzle/book_shelf/book_shelf.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::book_shelf {
namespace {

// Eight places lie half a unit apart around the middle, so place 0 is centred at -1.75 and place 7
// at 1.75. The touch lands 0.15 to the right of that.
Spot Place(int place) { return Spot::World({(place - 3.5f) * 0.5f + 0.15f, 1.5f, -0.55f}); }
int PlaceOf(int book) { return Scene::Find(fmt::format("Books/{}", book))->siblingIndex(); }

TEST(BookShelf, SlidingTheBooksIntoOrderEndsTheGameAndBringsAnotherPicture) {
  Driver app;
  app.Open("BookShelf");
  app.Wait(4.5f);
  const auto shelf = Scene::Find<BookShelfController>();
  const TexturePtr picture = shelf->booksMaterial.texture;
  // A shuffle that left the books in order would give the loop nothing to do.
  ASSERT_FALSE(shelf->CheckGameCompleted());
  for (int book = 1; book <= 8; ++book) {
    if (PlaceOf(book) == book - 1) continue;
    app.Down(0, Place(PlaceOf(book)));
    // Books in between move one place to the right: 2, 3, 1 becomes 1, 2, 3.
    app.Move(0, Place(book - 1), 0.05f);  // A flick, which must skip no book.
    app.Wait(0.4f);
    app.Up(0);
    app.Wait(0.1f);
    ASSERT_EQ(PlaceOf(book), book - 1);
  }
  EXPECT_TRUE(shelf->confettiParticle->active());
  ASSERT_TRUE(app.WaitUntil([&] { return !shelf; }, 3));
  EXPECT_NE(Scene::Find<BookShelfController>()->booksMaterial.texture, picture);
}

TEST(BookShelf, ABookHeldThroughTheShuffleLeavesEveryBookInAPlaceOfItsOwn) {
  Driver app;
  app.Open("BookShelf");
  app.Down(0, Place(5));
  // The finger stays down for the whole shuffle and lets go after it.
  app.Move(0, Place(1), 4.5f);
  app.Up(0);
  for (int book = 1; book <= 8; ++book) {
    const Vec3 at = Scene::Find(fmt::format("Books/{}", book))->position();
    EXPECT_LT(Distance(at, {(PlaceOf(book) - 3.5f) * 0.5f, 0, 0}), 0.01f) << book;
  }
}

}  // namespace
}  // namespace dawdle::book_shelf
