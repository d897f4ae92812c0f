// A punching bag in four kinds: two swing by tweens according to where they are hit, two are pushed by physics.
#pragma once

#include "shell/shell.h"

namespace dawdle::mechanisms {

inline constexpr const char* kPhysicsBagCollider = "PunchingBag";

/// Plays the punch sounds in turn.
class Audioscript : public Component {
 public:
  std::vector<AudioClip> Allaudio;
  Ref<AudioSource> playAudio;  ///< Taken from its own object on the first frame.
  int AudioCount = 0;          ///< The next clip.

  /// A medium pulse and the next punch.
  void ClickAudioSound();

 private:
  void OnStart() override { playAudio = Get<AudioSource>(); }
};

/// Takes the punches and changes the bag.
class BoxingBagManager : public Component {
 public:
  Ref<Object> boxingBag;       ///< The swinging part of a tween bag: the first child of its bag object.
  int BegCount = 1;            ///< 1 for a tween bag, 0 for a physics bag.
  Ref<ParticleSystem> Smoke;   ///< The puff where a punch lands.
  Ref<ParticleSystem> Impact;  ///< Stars that burst there with it, if set.
  Ref<Audioscript> audioScript;
  std::vector<Ref<Object>> bagOneObj;  ///< The four bags.
  Ref<Camera> mainCamera;              ///< Taken on the first frame; its object carries a preset tween.

  static constexpr float kSwing = 10;  ///< Degrees.
  static constexpr float kPush = 20;   ///< Impulse, along the ray.

  // The bag buttons.
  void BagOne() { Choose(0, true); }
  void BagTwo() { Choose(1, false); }
  void BagThree() { Choose(2, false); }
  void Bagfour() { Choose(3, true); }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Punch(const RayHit& hit, const Ray& ray);
  void Choose(int bag, bool tweened);
};

}  // namespace dawdle::mechanisms
