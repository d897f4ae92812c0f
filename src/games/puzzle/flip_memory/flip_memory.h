#pragma once

#include "shell/shell.h"

namespace dawdle::flip_memory {

/// A block with a picture on its underside. Its box collider is off while it is open.
class FlipBlock : public Component {
 public:
  static constexpr const char* Out = "flipOut";
  static constexpr const char* Back = "flipBack";

  Ref<Object> flipItem;  ///< Shows the picture, and has the animator.
  AudioClip flipOutSound, flipBackSound;
  std::string myTag;  ///< The name of its picture.

  void FlipOut() { _flipBlockAnimator->SetTrigger(Out); }
  void FlipBack() { _flipBlockAnimator->SetTrigger(Back); }
  void SetMaterial(const Material& material) { kit::MaterialOf(flipItem) = material; }
  void SetGameObjectTagName(std::string name) { myTag = std::move(name); }
  void EnableCollider();
  void PlayFlipOutSound() { _audioSource->PlayOneShot(flipOutSound); }
  /// Blocks turn back together, two with the refusal or all at a new deal, so each knock plays softer.
  void PlayFlipBackSound(float volumeScale = 1) { _audioSource->PlayOneShot(flipBackSound, volumeScale); }

 private:
  void OnStart() override;

  Ref<AudioSource> _audioSource;
  Ref<Animator> _flipBlockAnimator;
};

/// Deals the pairs, takes the taps, and deals again when all are found.
class FlipPuzzleController : public Component {
 public:
  std::vector<Ref<FlipBlock>> blocks;  ///< Two for each material.
  std::vector<Material> randomMaterials;
  Ref<Text> numberOfMovesText;
  Ref<Object> particles;
  AudioClip correctSound1, correctSound2, wrongSound1, wrongSound2, finalParticleSound1, finalParticleSound2;
  bool isAbleToSelectBlock = true;

  void SetupBoard();
  void CheckSameBlock(Ref<FlipBlock> block);
  Sequence FlipBackAll(Ref<FlipBlock> first, Ref<FlipBlock> second);
  void ResetLevel();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void PlayEither(const AudioClip& one, const AudioClip& other, float volumeScale = 1);

  int _numberOfMoves = 0, _correctCounter = 0;
  Ref<Camera> _mainCamera;
  Ref<AudioSource> _audioSource;
  Ref<FlipBlock> _previouslySelectedGameObject;
};

}  // namespace dawdle::flip_memory
