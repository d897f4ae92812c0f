// A slice of watermelon whose seeds are picked out by a finger; the last of them brings a fresh slice.
#pragma once

#include "kit/sound/varied_source.h"
#include "shell/shell.h"

namespace dawdle::drop_toys {

inline constexpr const char* kSeedTag = "seed";
inline constexpr int kSeedCount = 32;

/// Picks every seed that a held finger passes over.
class WaterMelonSeed : public Component {
 public:
  std::vector<Ref<Object>> sound;  ///< Each has an audio source; one, at random, plays for each seed.
  int _count = 0;                  ///< Seeds picked.
  Ref<Camera> _mainCamera;         ///< Taken on the first frame.
  Template juice;                  ///< Made where each seed was. Optional.

 private:
  void OnStart() override { _mainCamera = Camera::Main(); }
  void OnUpdate() override;
  void PickAlong(Vec2 from, Vec2 to);
  void Pick(const RayHit& hit);

  std::optional<Vec2> _lastPointer;  ///< Empty unless the finger was down in the previous frame.
  bool _pressedHere = false;         ///< The finger that is down came down on this slice.
};

}  // namespace dawdle::drop_toys
