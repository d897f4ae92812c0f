// Cutting food: a blade that spins while the finger is down and turns the food into flying pieces, and a hinged knife
// that a button brings down through one slice after another.
#pragma once

#include "shell/shell.h"

namespace dawdle::food_cutting {

/// A mesh and where its middle was before it was moved to the origin.
using Slice = std::pair<MeshPtr, Vec3>;

/// `count` slices of even `thickness` across `axis`, the first ending at `start + thickness` along it, each about its
/// own middle. The cut faces take the second material.
std::vector<Slice> EvenSlices(MeshPtr whole, int count, float start, float thickness, Vec3 axis);

/// Turns each slice of the food that reaches it into a flying piece, and swaps the carrot and the cucumber.
class Orvek_PiecesCollisionDetector : public Component {
 public:
  Template carrotPiecePrefab, cucumberPiecePrefab;
  Template carrotPrefab, cucumberPrefab;
  std::vector<Ref<Object>> pieceInitPos;  ///< Where pieces start, and along whose forward axes they go.
  Ref<Object> foodInitPos;
  int carrotPiecesNum = 0, cucumberPiecesNum = 0;
  int activeModel = 0;  ///< 0 carrot, 1 cucumber.
  int count = 0;        ///< Pieces of the food on the board.
  Ref<Object> foodParent;
  Ref<Object> rotator;        ///< Carries the blade's spin, played by a `TweenController`.
  Ref<Object> handIndicator;  ///< Optional.

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void LaunchPiece();
};

/// Shrinks a flying piece away once it has landed.
class Orvek_DestroyPieces : public Component {
 private:
  void OnStart() override { Fade(); }
  Sequence Fade();
};

/// Two buttons choose the house knife or the big knife.
class eventAddition : public Component {
 public:
  Ref<Object> houseKnifeCarrot, bigKnifeCarrot, houseKnifeCucumber, bigKnifeCucumber;

  void knifesingle();
  void bigKnifeSingle();
};

/// Brings the knife down through the next slice at each tap of its button, and starts the food again after the last.
class KnifeManager : public Component {
 public:
  std::vector<Ref<Object>> fruit;  ///< In cutting order.
  std::vector<float> knifeOffset;  ///< World z of each slice's far face.
  int fruitPieceIndex = 0;
  float knifeUpPos = 0.57f, knifeDownPos = 0.5f;
  Vec3 knifeStartingPos;
  Ref<AudioSource> finalCuttingSound;
  Ref<Object> panel;
  Ref<Button> knifeButton;
  Ref<Object> itemsParts;
  float movementOffset = 0;

  void KnifeCutting();
  Sequence CuttingCompleted();

 private:
  void OnStart() override;
  Sequence Cut();

  bool _cutting = false;  ///< A cut is under way; a tap meanwhile is ignored.
  bool _completed = false;
};

}  // namespace dawdle::food_cutting
