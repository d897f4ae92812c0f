/*
 * Runs the rules of the shelf: books are shuffled, lifted, slid past one another and checked for
 * order at each set-down. The controller marks the picked book with `isSelectedBook`; from then on
 * trigger contacts do the swapping through `ExchangeWith`, which the shuffle uses too. The order
 * of the holder's children is what decides the game, so a book's home and its sibling index have
 * to change together.
 */
#include "games/puzzle/book_shelf/book_shelf.h"

namespace dawdle::book_shelf {
namespace {

constexpr float kHandlingVolume = 0.8f;  ///< Of a book's lift and set-down.

}  // namespace

void BookMovement::ExchangeWith(Ref<BookMovement> other) {
  std::swap(defaultPosition, other->defaultPosition);
  for (const BookMovement* book : {this, other.get()}) {
    // The held book stays under the finger. Only its home has changed, and `Drop` takes it there.
    if (!book->isSelectedBook) book->object()->SetLocalPosition(book->defaultPosition);
  }
  // Read before the first move, which gives this book the other's index.
  const int mine = object()->siblingIndex();
  object()->SetSiblingIndex(other->object()->siblingIndex());
  other->object()->SetSiblingIndex(mine);
}

void BookMovement::OnTriggerEnter(Ref<Collider> other) {
  const auto book = other->Get<BookMovement>();
  if (isSelectedBook && book && other->object()->tag == "Book") ExchangeWith(book);
}

void BookShelfController::OnWake() {
  const int count = std::ssize(randomTextures);
  int index = 0;
  do {
    index = Random::Int(0, count);
  } while (count > 1 && index == *AppController::BookShelfTexture);
  AppController::BookShelfTexture = index;
  booksMaterial.texture = randomTextures.at(index).texture;
  for (const Ref<MeshRenderer>& spine : spines) spine->material = booksMaterial;
}

void BookShelfController::OnStart() {
  _mainCamera = Camera::Main();
  OnGameStarted();
  ShuffleBooks();
}

Sequence BookShelfController::ShuffleBooks() {
  for (size_t i = 0; i < books.size() && !_isGameCompleted; ++i) {
    // The pick may be the same book, and then the exchange changes nothing.
    books.at(i)->Get<BookMovement>()->ExchangeWith(Random::Pick(books)->Get<BookMovement>());
    co_await Seconds(0.5f);
  }
}

void BookShelfController::OnUpdate() {
  if (InputBlocked() || _isGameCompleted) return;
  if (Input::PointerDown() && !_selectedBook && !Ui::PointerOverControl()) Pick();
  // Not just in the frame of the release, which may have passed while input was blocked.
  if (_selectedBook && !Input::PointerHeld()) Drop();
}

void BookShelfController::Pick() {
  const auto hit = Physics::Raycast(_mainCamera->ScreenPointToRay(Input::PointerPosition()), {.maxDistance = 100});
  if (!hit || hit->object->tag != "Book") return;
  // The ray may meet the grip, a child that has the tag but not the component, hence the search
  // through the parents.
  _selectedBook = hit->object->GetInParent<BookMovement>()->object();
  if (hit->body) hit->body->freeze = Freeze::PositionY | Freeze::PositionZ | Freeze::Rotation;
  _selectedBook->SetLocalPosition(_selectedBook->localPosition() + Vec3(0, 0, 0.1f));
  VibrateMedium();
  // A tap lifts and sets down a book in two frames, and the two sounds add up: each is a little under the rest.
  Play(Random::Pick(bookPicks), kHandlingVolume);
  _selectedBook->Get<BookMovement>()->isSelectedBook = true;
}

void BookShelfController::Drop() {
  const auto book = std::exchange(_selectedBook, {})->Get<BookMovement>();
  book->Get<RigidBody>()->freeze = Freeze::Position | Freeze::Rotation;
  Play(Random::Pick(bookDrops), kHandlingVolume);
  book->object()->SetLocalPosition(book->defaultPosition);
  book->isSelectedBook = false;
  if (!CheckGameCompleted()) return;
  _isGameCompleted = true;
  confettiParticle->SetActive(true);
  Play(completed);
  After("OnGameCompleted", 2, [this] { OnGameCompleted(); });
}

bool BookShelfController::CheckGameCompleted() const {
  std::string finalWinString;
  // Sibling order decides, not position: with the first two books exchanged the string is
  // "21345678" and play goes on. Any further child of the holder would spoil the match.
  for (const Object* book : bookHolder->childList()) finalWinString += book->name;
  Log::Debug("Final String Value {}", finalWinString);
  return finalWinString == "12345678";
}

void BookShelfController::Play(const AudioClip& clip, float volume) {
  if (SoundOn()) audioSource->PlayOneShot(clip, volume);
}

}  // namespace dawdle::book_shelf
