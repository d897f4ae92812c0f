// Build a wall of thirteen bricks, then blow it up.
#pragma once

#include "shell/shell.h"

namespace dawdle::brick_stack {

class BricksController : public Component {
 public:
  static constexpr int kBricks = 13;
  /// The first slot of each row, and the end of the last.
  static constexpr std::array kRowStarts{0, 3, 5, 8, 10, kBricks};
  static inline Ref<BricksController> Instance;

  std::vector<Ref<Object>> LaneBricks;  ///< The slots, in building order.
  std::vector<Ref<Object>> MainBricks;
  std::vector<Sprite> ScreenExplosion;
  Ref<Object> CubeColliders, ExplosionButton, ExplosionEffect, BrickPlaceSound;
  Ref<Button> ExplosionSpriteButton;
  Sprite ButtonOff, ButtonOn;
  Ref<Image> ScreenExplosionImage;
  Template ExplosionBall;

  int brickCount = 0;
  bool GameEnd = false;  ///< The wall is complete.
  Ref<Object> CurrentBrickMain;

  void explosionbuttonFun();
  /// Hands the finished wall over to physics.
  void Enablecolliders();

 private:
  void OnWake() override;
  void OnUpdate() override;
  void ShowCurrentRow();
  void FreezeBricks(Freeze freeze);
  void SetButtonPressed(bool pressed);
  Sequence ExplosionButtonOff();
  Sequence ResetAll();
};

/// A slot: it keeps the brick that enters it.
class BricksCollision : public Component {
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// The bomb: it goes off on touching anything.
class ExplosionBricks : public Component {
 public:
  float radius = 0, force = 0;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  bool _spent = false;
};

/// While enabled, carries its brick under the pointer: over the yard, up the front of the wall, and squarely into any
/// open slot that it comes near. It switches itself off when the pointer lifts.
class BrickCarrier : public Component {
 public:
  float hoverHeight = 0;
  float wallClearance = 0;  ///< How far in front of the slots it travels.
  Bounds limits;

 private:
  void OnEnable() override { object()->Send("Picked"); }
  void OnUpdate() override;
  Ref<Object> SlotOn(const Ray& ray) const;
};

}  // namespace dawdle::brick_stack
