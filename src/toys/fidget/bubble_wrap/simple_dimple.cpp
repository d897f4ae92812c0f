/*
 * Snaps a dimple through on a tap and turns the board once all have snapped. The dimples share one
 * counter, GameManagerFx's childindex: a tap disables that dimple's collider and raises the count,
 * and the tap that reaches the board's child count starts Turn. Turn resets the counter and
 * enables the colliders for the other side. Choosing a board switches it off and on, which brings
 * its dimples back to their starting state through OnEnable.
 */
#include "toys/fidget/bubble_wrap/simple_dimple.h"

namespace dawdle::bubble_wrap {

void Korvel_dimple::OnEnable() {
  Get<MeshRenderer>()->SetBlendWeight(0, 0);
  const Ref<Object> holder = MainObj->parent();
  // A turn that was under way when the board was put away must not carry on when it comes back.
  Tween::Kill(holder);
  holder->SetRotation({});
  side1 = true;
  GameManagerFx::Instance->childindex = 0;
  Get<BoxCollider>()->SetEnabled(true);
}

void Korvel_dimple::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  PlaySound::Instance->PlaySimpleDimpleSound();
  VibrateMedium();

  const Ref<MeshRenderer> mesh = Get<MeshRenderer>();
  const float target = side1 ? 100 : 0;
  blendShapeWeight = mesh->blendWeight(0);
  Tween::Value(this, blendShapeWeight, target, kSnapSeconds, [this, mesh](float weight) {
    blendShapeWeight = weight;
    mesh->SetBlendWeight(0, weight);
  }).Ease(Ease::InSine);
  mesh->SetBlendWeight(0, target);

  // One tap per side: without this, a dimple tapped twice would count twice and turn the board too
  // soon.
  Get<BoxCollider>()->SetEnabled(false);
  side1 = !side1;
  if (++GameManagerFx::Instance->childindex == MainObj->childCount()) {
    if (target == 100) {
      Side1Rotation();
    } else {
      Side2Rotation();
    }
  }
}

// The delay of 1 second outlasts the 0.3 second snap, so the last dimple is through before the
// board moves.
Sequence Korvel_dimple::Turn(Ease ease) {
  co_await Seconds(kTurnDelay);
  GameManagerFx::Instance->childindex = 0;
  PlaySound::Instance->woshAudioSource->Play();
  mainParent = MainObj->parent();
  // The holder rests at 0 or 180 degrees; the tolerance absorbs rounding.
  const bool showsBack = std::abs(mainParent->rotation().y) > 1e-4f;
  Tween::Rotate(mainParent, {0, showsBack ? 0.f : 180.f, 0}, kTurnSeconds).Ease(showsBack ? Ease::OutQuad : ease);
  const Ref<Object> holder = mainParent;
  Tween::Z(holder, holder->position().z - kDip, kDipSeconds).OnComplete([holder] {
    Tween::Z(holder, holder->position().z + kDip, kDipSeconds);
  });
  for (const Ref<Object>& dimple : MainObj->children()) {
    dimple->Get<BoxCollider>()->SetEnabled(true);
    // The weight that the finished side ended on: 100 after the front, 0 after the back. It agrees
    // with side1, which each tap has already flipped.
    dimple->Get<MeshRenderer>()->SetBlendWeight(0, showsBack ? 0 : 100);
  }
}

void PlaySound::OnStart() {
  Instance = this;
  audioSource = Get<AudioSource>();
}

void PlaySound::PlaySimpleDimpleSound() {
  audioSource->clip = Random::Pick(audioClips);
  audioSource->Play();
}

void Orvek_SimpleDimpleController::ModelActivator(int index) {
  // Hiding the chosen board as well makes it start afresh even if it was the one on show.
  for (const Ref<Object>& board : simpleDimple) board->SetActive(false);
  simpleDimple.at(index)->SetActive(true);
}

}  // namespace dawdle::bubble_wrap
