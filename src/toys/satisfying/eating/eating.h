// Eating toys: a character who chews the food dragged to its mouth, and a snack that loses a bite at every tap.
#pragma once

#include "shell/shell.h"

namespace dawdle::eating {

inline constexpr const char* kPizzaTag = "Player";  ///< What the mouth knows the pizza by.
inline constexpr const char* kLegPieceTag = "tooth";

/// Puts the two foods on their stands, and once both are eaten swings the stands out and back in with fresh ones.
class EatingManager : public Component {
 public:
  Template pizzaPrefab, legPiecePrefab;  ///< Each carries an `EatingPickup`.
  Ref<Object> pizzaPos, legPiecePos;     ///< The stands, each with a preset tween that brings it in.
  Ref<Object> pizza, legPiece;           ///< The foods on the stands now.
  int counter = 0;                       ///< Eaten in this round.
  Ref<Object> audioSource;               ///< Holds the toy's sounds; shown only while sound is on.

  static constexpr float kRefillDelay = 1;  ///< Seconds between the stands swinging out and coming back.

  /// One food has been eaten.
  void CheckStatus();

 private:
  void OnStart() override { SpawnFoods(); }
  void OnUpdate() override;
  void SpawnFoods();
  Sequence Refill();
};

/// Drags a food inside a box in the world, by the pointer's movement across the screen.
class EatingPickup : public Component {
 public:
  Ref<Object> target;  ///< Moved by the drag; normally the food itself.
  float maxY = 0, minY = 0, maxX = 0, minX = 0;
  float moveSpeedCoefY = 1, moveSpeedCoefX = 1;  ///< World units for a drag the width of the screen.
  float moveMagY = 0, moveMagX = 0;              ///< This frame's movement.
  float targetPosY = 0, targetPosX = 0;
  float ySpeed = 0, xSpeed = 0;
  bool startDraging = false;
  Vec3 slidePressedPos, slideReleasedPos;  ///< Pointer positions from the screen's centre: the previous, the current.
  bool pickable = true;

  /// Starts a drag as a press on the food does.
  void OnMouseDownManually();
  void ControlStatus(bool allowed) { pickable = allowed; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnPointerDown() override { OnMouseDownManually(); }
  void OnUpdate() override;

  static Vec3 FromCentre(Vec2 pointer);
};

/// The mouth: whatever enters it is eaten, and the two foods each start their own chewing.
class FoodTrigger : public Component {
 public:
  Ref<EatingManager> manager;
  Ref<Object> pizzaTimeline, legPieceTimeline;  ///< Each carries a `Timeline` and a `PlayableDirectorCallback`.
  Ref<Object> mainCharacter;                    ///< The idle model, hidden while a timeline plays.

  /// True allows dragging, false blocks it.
  static inline Event<bool> enableControl;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// Reports the end of an eating timeline and brings the idle character back.
class PlayableDirectorCallback : public Component {
 public:
  Ref<Timeline> director;
  Event<> onAction;  ///< Normally wired to `EatingManager::CheckStatus`.
  Ref<Object> mainBoy;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Stopped();
};

/// One snack: its picture and the sounds of biting it.
struct EatingObjectData {
  Sprite eatingObject;
  std::vector<AudioClip> eatingObjectSound;
};

/// Each tap on the snack bites a piece out where the finger touched. The food buttons send the plate off and bring it
/// back with another snack.
class Eating : public Component {
 public:
  Template eatSpriteCutOut;  ///< A bite-shaped hole.
  Ref<AudioSource> audioSource;
  Ref<SpriteRenderer> eatingObjectRenderer;
  std::vector<EatingObjectData> eatingObjectData;
  Ref<Object> platTweenAnimation;  ///< The plate, with preset tweens "In" and "Out".
  Ref<Object> cutOutParent;

  static constexpr float kSwitchPause = 1;  ///< Seconds before the new snack, and again before taps count.
  static inline const Vec3 kPlateEntry{-9, 0, 0};

  void SetCurrentEatItem(int index);
  /// The end of the plate's "Out" tween: the plate comes in from the left.
  void MovePlateInScene();

  bool readyToSwitch() const { return _readyToSwitch; }
  int bites() const { return static_cast<int>(_eatingSprites.size()); }

 private:
  void OnStart() override;
  void OnPointerDown() override;
  Sequence Switch(int index);

  Ref<Camera> _mainCamera;
  int _currentSelectedEatingObjectData = 0;
  std::vector<Ref<Object>> _eatingSprites;
  bool _readyToSwitch = true;
};

}  // namespace dawdle::eating
