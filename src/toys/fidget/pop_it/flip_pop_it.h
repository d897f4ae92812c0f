// The rules of the flip pop-it: pop every bubble of one face, and it turns over to offer the other.
#pragma once

#include "toys/fidget/pop_it/blend_shape_press.h"

namespace dawdle::pop_it {

/// Counts finished pushes and turns the model over when a face is done.
class kr_ModelManager : public Component {
 public:
  std::vector<Ref<Object>> firstSide, secondSide;  ///< The bubbles of each face.
  int totalBubbleCount = 0;                        ///< Pushes that finish a face.
  Ref<Object> Model;                               ///< What hops and turns.

  void IncrementCounter();

 private:
  void OnStart() override { ColliderManager(secondSide, false); }
  Sequence Hop();
  static void ColliderManager(const std::vector<Ref<Object>>& bubbles, bool enabled);
  Sequence PopManager(std::vector<Ref<Object>> bubbles, float weight, float wait);

  int _bubbleCount = 0;
  bool _isFirstSide = true;
};

/// A bubble that reports to the `kr_ModelManager` on `nextGameObj`.
class kr_BlendShapeManager : public BlendShapePress {
  void OnCompleteBlendInnShape() override;
};

/// Plays its sources in turn, so that quick pops ring on under each other.
class SoundManagerNew : public Component {
 public:
  std::vector<Ref<Object>> AllSounds;  ///< Each has an audio source.

  void Playsound();

 private:
  size_t _count = 0;
};

/// Pushes the bubble under each finger that lands or slides.
class kr_MultiTouch : public Component {
 public:
  Ref<SoundManagerNew> soundManagerNew;
  bool singleTouch = false;  ///< Ignores all input.

 private:
  void OnUpdate() override;
};

}  // namespace dawdle::pop_it
