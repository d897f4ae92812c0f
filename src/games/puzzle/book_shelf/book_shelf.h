#pragma once

#include "shell/shell.h"

namespace dawdle::book_shelf {

struct AppController {
  static inline PerRun<int> BookShelfTexture;  ///< The picture of the last visit.
};

/// A book. The one that is held changes places with each that it touches.
class BookMovement : public Component {
 public:
  Vec3 defaultPosition;  ///< Its home on the shelf, local.
  bool isSelectedBook = false;

  /// Exchanges their homes and their places in the holder's order. A book that is not held goes home at once.
  void ExchangeWith(Ref<BookMovement> other);

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// Shuffles the books, lifts and drops them, and ends the game when they are in order.
class BookShelfController : public Component {
 public:
  std::vector<Ref<Object>> books;  ///< Named "1" to "8".
  std::vector<Sprite> randomTextures;
  Material booksMaterial;
  std::vector<Ref<MeshRenderer>> spines;  ///< They share `booksMaterial`.
  Ref<Object> confettiParticle, bookHolder;
  Ref<Image> fadeImage;  ///< Has the tweens "OUT" and "IN".
  Ref<AudioSource> audioSource;
  std::vector<AudioClip> bookPicks, bookDrops;  ///< Takes, one at random each time.
  AudioClip completed;

  void OnGameStarted() { Tween::Restart(fadeImage->object(), "OUT"); }
  Sequence ShuffleBooks();
  bool CheckGameCompleted() const;
  void OnGameCompleted() { Tween::Restart(fadeImage->object(), "IN"); }
  void OnSceneLoad() { Scenes::Reload(); }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void Pick();
  void Drop();
  void Play(const AudioClip& clip, float volume = 1);

  Ref<Camera> _mainCamera;
  Ref<Object> _selectedBook;
  bool _isGameCompleted = false;
};

}  // namespace dawdle::book_shelf
