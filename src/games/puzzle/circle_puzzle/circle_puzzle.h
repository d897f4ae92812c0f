#pragma once

#include "shell/shell.h"

namespace dawdle::circle_puzzle {

/// Shows the puzzles one after another, and remembers which is up.
class ModelController_CirclePuzzle : public Component {
 public:
  std::vector<Ref<Object>> models;  ///< All hidden at first.
  Ref<ParticleSystem> confetti;
  Ref<Object> panel;

  void ModelSwitch();

 private:
  void OnStart() override;
  int StoredNumber() const;
};

/// Lets the touched ring of one puzzle turn, and checks on each release whether all are home.
class CompleteModel : public Component {
 public:
  std::vector<Ref<Object>> circles;          ///< Each has a dial, which is off at first.
  Ref<Object> ModelController_CirclePuzzle;  ///< Carries the sequence of puzzles.
  std::vector<Ref<Object>> colliders;        ///< The slots.

  Sequence co_Counter();

 private:
  void OnUpdate() override;
  void Release();
};

/// A slot, which knows whether its ring's marker is inside.
class InPlace : public Component {
 public:
  bool isInPlace = false;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
};

}  // namespace dawdle::circle_puzzle
