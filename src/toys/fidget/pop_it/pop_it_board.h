// The rules of the two-sided pop-it boards. Each has two faces of bubbles, children 0 and 1 of the board; pressing a
// bubble in on one face pushes the bubble of the same name out on the other.
#pragma once

#include "toys/fidget/pop_it/blend_shape_press.h"

namespace dawdle::pop_it {

/// The board turned over by hand, with the overlay's flip button. Each finger that lands or slides on a bubble of the
/// face that is up pushes it in, and the bubble of the same name on the face away comes out. The scene's
/// `MainObject` names the board; "Bublepop0" to "Bublepop6" are its pops, in turn.
class Rotating1 : public Component {
 public:
  static constexpr float kPushed = 80;  ///< The weight of a bubble that has been pushed in.

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Push(const RayHit& hit);

  float blendOne = 0;
};

/// Shows which face of the hand-turned board is up whenever it is tapped, and clicks ("Press").
class Rotating : public Component {
  void OnPointerDown() override;
};

/// Counts the pushes of one face, whose first `Count` children are its bubbles, and has the board turned over when
/// they are all in. The bubbles' push-completed message "ResetAll" reaches it.
class BlendCountCheck : public Component {
 public:
  int Count = 0;

  void ResetAll();
  /// Lets the face's bubbles out and makes them pressable.
  void ResetPopit();

 private:
  void OnStart() override { GameManager::Instance->count = 0; }
  void OnMessage(std::string_view message) override;
};

/// Turns the board it is on over in half a second ("Woosh"), offering the other face with all of its bubbles out.
class RotationManager : public Component {
 public:
  void RotationManage();
  /// Hide face 0 or face 1, once it has turned away.
  void StartRotation() { object()->child(0)->SetActive(false); }
  void StartRotation1() { object()->child(1)->SetActive(false); }

  static constexpr float kTurnSeconds = 0.5f;
};

/// Shows the board that was chosen last in this run. Choosing another opens the scene afresh with it.
class ManagePopits : public Component {
 public:
  std::vector<Ref<Object>> Popits;  ///< The boards, all hidden in the scene.

  void SelectPopit(int Select);
  int shown() const { return i; }

 private:
  void OnStart() override;

  int i = 0;
};

}  // namespace dawdle::pop_it
