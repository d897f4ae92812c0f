// Brushing a muddy boot clean, one side after another.
#pragma once

#include "shell/shell.h"

namespace dawdle::shoe_polish {

/// Counts the frames in which the brush's head moves, cleans a side of the boot at 70, 140 and 250 of them, and ends.
class ManagerKorvel : public Component {
 public:
  static constexpr int kFirstSide = 70, kSecondSide = 140, kLastSide = 250, kMostStrokes = 500;
  static inline Ref<ManagerKorvel> Instance;

  Ref<Object> Cleaner;  ///< The head whose movement counts.
  Ref<ParticleSystem> snowparticles;
  Ref<Object> Shineparticles, Shineparticles1;
  Ref<ParticleSystem> CleanerParticles;
  Ref<Object> ShoeSetup;
  Ref<Object> Brush;  ///< Dragged, and kept on the boot by its `ConstrainToCollider`.
  Ref<Object> Shoe;
  Ref<Object> ShoeMainside, Shoeleftside, Shoerightside;
  TexturePtr maintex;   ///< Clean.
  TexturePtr maintex1;  ///< Dirty.
  TexturePtr Side1tex, Side1tex1, Side2tex, Side2tex1;
  Vec3 PreviousPos;
  Ref<AudioSource> ShoeSound;
  std::vector<AudioClip> strokes;  ///< Takes of the brushing sound, one picked each time it starts. Optional.
  Ref<Object> Boot;
  Ref<Object> colider;
  Ref<Object> Burush;  ///< Bounces at the second side.
  Ref<Object> coliderpos1, Brushpos1, coliderpos0, Brushpos0, coliderpos2, Brushpos2;
  Ref<ParticleSystem> dustParticles;
  bool iscomplete = false;
  int counter = 0;
  bool checktransform = false;  ///< The finger is down.

  Sequence PolishComplete();

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnUpdate() override;
  void Constrain(bool on);
  void Dirty();
  static void Show(Ref<Object> side, const TexturePtr& texture);
};

/// Turns the boot upright again when something tagged "Pop" strikes it.
class BootRotations : public Component {
 public:
  Ref<Object> Boot;
  Ref<Object> colider, Brush, coliderpos1, Brushpos1, coliderpos0, Brushpos0, coliderpos2, Brushpos2;

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace dawdle::shoe_polish
