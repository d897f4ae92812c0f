// The rules of the pop-it spinners: hold to spin, and every bubble that passes under the finger pops. When enough have
// popped, a face comes back out.
#pragma once

#include "toys/fidget/pop_it/blend_shape_press.h"

namespace dawdle::pop_it {

/// Counts finished pushes and lets a face back out when they reach `totalBubbleCount`. The spinners do not turn
/// over, so a scene whose bubbles are all on top gives both faces the same bubbles.
class SpinnerModelManager : public Component {
 public:
  std::vector<Ref<Object>> firstSide, secondSide;  ///< The bubbles of each face.
  int totalBubbleCount = 0;                        ///< Pushes that finish a face.
  Ref<AudioSource> rotateAudio;

  /// One finished push; the bubbles' push-completed message "IncrementCounter" calls it.
  void IncrementCounter();

 protected:
  struct Timing {
    float colliderWait;
    bool releaseFirst;  ///< Starts the release sequence before the collider one.
  };

  /// After `wait` seconds, turns every bubble's collider on or off.
  Sequence ColliderManager(std::vector<Ref<Object>> bubbles, bool value, float wait);
  /// After `wait` seconds, lets every bubble out. `value` is not used: the press decides where "out" is.
  Sequence PopManager(std::vector<Ref<Object>> bubbles, float value, float wait);

 private:
  void OnMessage(std::string_view message) override;
  virtual Timing timing() const = 0;
  virtual void Release(Ref<Object> bubble) = 0;

  int _bubbleCount = 0;
  bool _isFirstSide = true;
};

template <class Press, float kColliderWait, bool kReleaseFirst>
class SpinnerModel : public SpinnerModelManager {
  Timing timing() const override { return {kColliderWait, kReleaseFirst}; }
  void Release(Ref<Object> bubble) override { bubble->Get<Press>()->BlendOut(); }
};

class ModelManagerKorvel : public SpinnerModel<BlendShapeManagerKorvel, 1.3f, false> {};
class ModelManagerKorvel1 : public SpinnerModel<BlendShapeManagerKorvel, 1.5f, true> {};
class ModelManagerKorvel2 : public SpinnerModel<BlendShapeManagerKorvel2, 1.5f, true> {};

/// The input of a pop-it spinner. Held, the pointer spins `spiner` and pops the bubble under it; in multi-touch mode
/// each finger pops and nothing spins.
class SpinnerTouch : public Component {
 public:
  Ref<Object> spiner;       ///< Has the rigid body, turning about y, and the whirr's audio source.
  bool singletouch = true;  ///< Hold to spin and pop; else several fingers pop.
  float torque = 100;

  /// Adds a coin to the stored "Coin" and shows the balance on "TxtCoins". `where` is not used.
  void AddCoin(Vec3 where);
  static int Coins();

  struct Traits {
    bool loadingGuard;    ///< While loading, silences the whirr and ignores everything.
    bool spinEveryFrame;  ///< Else only while the pointer is held.
    bool kickOnPress;     ///< One more push of torque in the frame the pointer goes down.
  };

 protected:
  SpinnerTouch() = default;

 private:
  void OnStart() override { rigid = spiner->Get<RigidBody>(); }
  void OnUpdate() override;
  void ReadSpin();
  void Pop(const RayHit& hit, bool single);
  virtual Traits traits() const = 0;
  virtual void PlayPop(bool single) = 0;
  virtual void Press(Ref<Object> bubble) = 0;

  Ref<RigidBody> rigid;
  float vel = 0;
};

template <class Manager>
void PlayRandomPop(Ref<Manager> manager) {
  if (!manager->popSound.empty()) manager->PlaySingle(Random::Pick(manager->popSound));
}

template <class Pusher, class MultiSounds, SpinnerTouch::Traits kTraits>
class SpinnerTouchAs : public SpinnerTouch {
  Traits traits() const override { return kTraits; }
  void PlayPop(bool single) override {
    if (single) return PlayRandomPop(SoundManagerFidget_9Korvel::instance);
    if constexpr (std::is_same_v<MultiSounds, SoundManagerDialActivity>) {
      PlayRandomPop(MultiSounds::Instance);
    } else {
      PlayRandomPop(MultiSounds::instance);
    }
  }
  void Press(Ref<Object> bubble) override { bubble->Get<Pusher>()->BlendInn(); }
};

class MultiTouchKorvel
    : public SpinnerTouchAs<BlendShapeManagerKorvel, SoundManagerFidget_9Korvel, {true, false, false}> {};
class MultiTouchKorvel1
    : public SpinnerTouchAs<BlendShapeManagerKorvel1, SoundManagerFidget_9Korvel1, {false, true, false}> {};
class MultiTouchKorvel2
    : public SpinnerTouchAs<BlendShapeManagerKorvel2, SoundManagerDialActivity, {false, true, true}> {
 public:
  Ref<AudioSource> popSound;
};

}  // namespace dawdle::pop_it
