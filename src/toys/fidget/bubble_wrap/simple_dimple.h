// The simple dimple: silicone dimples in a hard frame that snap through with a tap. Once every dimple of the board has
// snapped, the board turns over and offers them again from its other side.
#pragma once

#include "shell/shell.h"

namespace dawdle::bubble_wrap {

/// One dimple. Its mesh's blend shape 0 at 100 is the dimple snapped through to the back.
class Korvel_dimple : public Component {
 public:
  /// The board, whose children are its dimples and whose parent is the holder that turns.
  Ref<Object> MainObj;
  bool side1 = true;  ///< The next tap snaps it to 100; false, back to 0.

  static constexpr float kSnapSeconds = 0.3f, kTurnDelay = 1, kTurnSeconds = 0.8f;
  static constexpr float kDip = 2, kDipSeconds = 0.3f;  ///< World units towards the camera and back.

 private:
  void OnEnable() override;
  void OnStart() override { GameManagerFx::Instance->childindex = 0; }
  void OnPointerDown() override;
  Sequence Side1Rotation() { return Turn(Ease::OutQuad); }
  Sequence Side2Rotation() { return Turn(Ease::InSine); }
  Sequence Turn(Ease ease);

  float blendShapeWeight = 0;
  Ref<Object> mainParent;
};

/// The dimples' sounds: a snap picked at random, and the whoosh of a turn.
class PlaySound : public Component {
 public:
  static inline Ref<PlaySound> Instance;
  std::vector<AudioClip> audioClips;
  Ref<AudioSource> woshAudioSource;

  void PlaySimpleDimpleSound();

 private:
  void OnStart() override;

  Ref<AudioSource> audioSource;
};

/// Shows one board of several.
class Orvek_SimpleDimpleController : public Component {
 public:
  std::vector<Ref<Object>> simpleDimple;

  void ModelActivator(int index);
};

}  // namespace dawdle::bubble_wrap
