/*
 * Deals pairs of pictures onto the blocks and judges the taps two by two. `isAbleToSelectBlock` is
 * the lock: a tap closes it, and it opens again when the first block is noted, a pair is found or
 * a wrong pair has been turned back. `_previouslySelectedGameObject` tells a first tap from a
 * second, and an open block's collider is off, so it cannot be matched with itself.
 */
#include "games/puzzle/flip_memory/flip_memory.h"

namespace dawdle::flip_memory {
namespace {

// Has to equal the number of materials dealt, since the round ends at this count.
constexpr int kPairs = 9;

void Close(Ref<FlipBlock> block, float volumeScale) {
  block->FlipBack();
  block->PlayFlipBackSound(volumeScale);
}

}  // namespace

void FlipBlock::OnStart() {
  _audioSource = Get<AudioSource>();
  _flipBlockAnimator = flipItem->Get<Animator>();
}

void FlipBlock::EnableCollider() {
  if (const auto collider = Get<BoxCollider>()) collider->SetEnabled(true);
}

void FlipPuzzleController::OnStart() {
  _mainCamera = Camera::Main();
  _audioSource = Get<AudioSource>();
  SetupBoard();
}

void FlipPuzzleController::SetupBoard() {
  // The copy shrinks with each deal, so no block gets two pictures. It must hold at least two
  // blocks for each material.
  std::vector<Ref<FlipBlock>> undealt = blocks;
  particles->SetActive(false);
  numberOfMovesText->Show(_numberOfMoves = 0);
  for (const Material& material : randomMaterials) {
    for (int copy = 0; copy < 2; ++copy) {
      const Ref<FlipBlock> block = Random::Pick(undealt);
      block->SetMaterial(material);
      // Pairs are compared by this name, so no two materials may share one.
      block->SetGameObjectTagName(material.name);
      block->EnableCollider();
      std::erase(undealt, block);
    }
  }
}

void FlipPuzzleController::OnUpdate() {
  if (!Input::PointerDown() || InputBlockedOrOverControl() || !isAbleToSelectBlock) return;
  const auto hit = Physics::Raycast(_mainCamera->ScreenPointToRay(Input::PointerPosition()));
  if (!hit || hit->object->tag != "flip") return;

  isAbleToSelectBlock = false;
  hit->collider->SetEnabled(false);
  // Counts blocks turned, not pairs: a pair found at the first try costs two moves.
  numberOfMovesText->Show(++_numberOfMoves);
  const auto block = hit->object->Get<FlipBlock>();
  block->FlipOut();
  block->PlayFlipOutSound();
  if (_previouslySelectedGameObject) return CheckSameBlock(block);
  _previouslySelectedGameObject = block;
  isAbleToSelectBlock = true;
}

void FlipPuzzleController::CheckSameBlock(Ref<FlipBlock> block) {
  if (block->myTag != _previouslySelectedGameObject->myTag) {
    FlipBackAll(_previouslySelectedGameObject, block);
    return;
  }
  VibrateMedium();
  isAbleToSelectBlock = true;
  PlayEither(correctSound1, correctSound2);
  for (const Ref<FlipBlock>& found : {block, _previouslySelectedGameObject}) {
    kit::effects::Burst(found->object()->position() + kUp * 0.6f, kit::effects::Stars());
  }
  _previouslySelectedGameObject = {};
  if (++_correctCounter < kPairs) return;
  _correctCounter = 0;
  particles->SetActive(true);
  PlayEither(finalParticleSound1, finalParticleSound2);
  // The lock is open during these two seconds, but every dealt block's collider stays off until
  // `SetupBoard` enables it.
  After("ResetLevel", 2, [this] { ResetLevel(); });
}

Sequence FlipPuzzleController::FlipBackAll(Ref<FlipBlock> first, Ref<FlipBlock> second) {
  // Leaves both pictures in view for a second, with the lock still closed.
  co_await Seconds(1);
  VibrateHeavy();
  // Two knocks and the buzz start together and add up: each is kept low enough that the three peak with the rest.
  PlayEither(wrongSound1, wrongSound2, 0.6f);
  Close(first, 0.4f);
  Close(second, 0.35f);
  first->EnableCollider();
  second->EnableCollider();
  // Cleared before the lock opens, so that the next tap counts as a first one.
  _previouslySelectedGameObject = {};
  co_await Seconds(0.5f);
  isAbleToSelectBlock = true;
}

void FlipPuzzleController::ResetLevel() {
  for (const Ref<FlipBlock>& block : blocks) Close(block, 0.1f);
  SetupBoard();
  OfferInterstitial();
}

void FlipPuzzleController::PlayEither(const AudioClip& one, const AudioClip& other, float volumeScale) {
  _audioSource->PlayOneShot(Random::Int(0, 2) == 0 ? one : other, volumeScale);
}

}  // namespace dawdle::flip_memory
