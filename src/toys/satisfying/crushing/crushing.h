// Breaking things with physics: a crusher that things are dropped into, and a wall that things are thrown at.
#pragma once

#include "shell/shell.h"

namespace dawdle::crushing {

inline constexpr Vec3 kDropPoint{13.64533f, 5.885791f, -22.55175f};  ///< Where a pressed object waits to fall.
inline constexpr const char* kWallTag = "Wall";

/// Places a random object at the spawn point, and the next one after each is cleared away.
class CrucherController : public Component {
 public:
  static inline Ref<CrucherController> instance;

  std::vector<Template> objectPrefab;
  Ref<Object> spawnPoint;
  Ref<Object> cloneObj;
  Ref<Object> handIndicator;

  /// Clears the object, then a second later places the next.
  Sequence NextObject();

 private:
  void OnWake() override;
  void OnStart() override { Spawn(); }
  void Spawn();
};

/// Lifts its object to the drop point while the finger is down, and lets it fall when the finger comes up.
class MousePosition : public Component {
 public:
  float minX = 0, maxX = 1080, minY = 0, maxY = 1920;  ///< Logical pixels.
  Ref<Camera> mainCamera;
  float CameraZDistance = 10;
  bool justOneTime = true;  ///< Not dropped yet.
  AudioClip lifted;         ///< At the press. Optional.

 private:
  void OnStart() override { mainCamera = Camera::Main(); }
  void OnUpdate() override;
};

enum class CrusherType { Left = 0, Right = 1 };

/// Hands the first object that comes in after each new object to the crusher, which carries it.
class CrusherTrigger : public Component {
 public:
  static inline bool checkTrigger = true;  ///< The next object to enter is attached.

  CrusherType crusherType = CrusherType::Left;
  Ref<Object> crucherBody;
  bool triggerDone = false;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// Falls into its pieces after enough time touching things, and is cleared away.
class CrusherLogic : public Component {
 public:
  std::vector<Ref<Object>> objects;  ///< The pieces, without physics until the break.
  float timeSinceLastHit = 3;        ///< Seconds of contact before it breaks.
  float timer = 0;
  bool justOnetime2 = true;  ///< Not broken yet.
  Ref<AudioSource> ac;
  std::function<void()> onBreak;  ///< The scene's show of the break, if any.

  Sequence DestroyObject();

 private:
  void OnStart() override { ac = Get<AudioSource>(); }
  void OnCollisionStay(const Collision& collision) override;
};

/// Shows its hidden chunks after two seconds of contact. No sound, pulse or next object.
class ChunkBreak : public Component {
 public:
  std::vector<Ref<Object>> chunks;
  float timer = 0;
  float timeSinceLastHit = 2;
  bool justOnetime = true;

  void DestroyObject();

 private:
  void OnCollisionStay(const Collision& collision) override;
};

/// Destroys whatever falls into it.
class DestroyGarbageObject : public Component {
 private:
  void OnTriggerEnter(Ref<Collider> other) override { Destroy(other->object()); }
};

/// Makes an object ready to throw, throws it at an upward swipe, and makes the next when it smashes.
class GameControllerBreakable : public Component {
 public:
  static inline Ref<GameControllerBreakable> instance;
  static inline PerRun<int> Count;  ///< Wall hits since the pieces were last cleared.
  static inline PerRun<int> Currentindex;
  static constexpr float kSwipe = 0.5f;  ///< Of the "Mouse Y" axis.

  Ref<Object> CurrentItem;
  Ref<Object> wall;
  std::vector<Template> Items;
  bool Applyforce = true;
  Ref<Object> OldFracturedPieces, NewFracturePieces;
  Template FracturePiecesPrefab;
  Ref<Object> Objparent;
  Ref<Object> handIndicator;
  AudioClip thrown;  ///< At the swipe. Optional.

  void spawner();
  /// Plays once on the controller's source, whatever the setting.
  void PlayBreakableSound(const AudioClip& clip);

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;
  void NewItem();
};

/// On a throwable: smashes it at the wall.
class CollisionDetector : public Component {
 public:
  AudioClip audioClip;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  bool _hit = false;
};

}  // namespace dawdle::crushing
