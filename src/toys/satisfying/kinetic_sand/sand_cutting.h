#pragma once

#include "shell/shell.h"

namespace dawdle::kinetic_sand {

/// Presses a knife through one slice of a sand bar for as long as its own collider is held.
class SandCutting : public Component {
 public:
  static constexpr float kRaised = 3.06f, kThrough = 1.7f;  ///< Heights of the knife.
  static constexpr float kSliceThickness = 0.095f;

  Ref<Object> Sand, Knife;
  Ref<Object> Tabletuk, SandCuttingSound;  ///< With the sounds of a landing and of the cut.
  Ref<Object> confeti;                     ///< With particles and a sound.
  std::vector<Ref<Object>> SandPiece;      ///< In cutting order. Blend shape 0 presses a slice in.
  float chk = -0.0001f;                    ///< The bar's z.
  bool click = false;
  float move = kTop;
  int piece = 0;
  float weight = 0;
  Event<Ref<Object>> onSliceFalls;

  bool finished() const { return piece >= std::ssize(SandPiece); }
  Sequence Ending();

 private:
  static constexpr float kTop = 3.07f;

  void OnEnable() override { sandCuttingSound = SandCuttingSound->Get<AudioSource>(); }
  void OnPointerDown() override;
  void OnUpdate() override;
  void Release();
  void Press();
  void DropSlice();
  void SetKnifeHeight(float y);

  Ref<AudioSource> sandCuttingSound;
};

}  // namespace dawdle::kinetic_sand
