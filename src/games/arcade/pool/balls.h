// The rack, and what each ball does by itself.
#pragma once

#include "games/arcade/pool/game.h"

namespace dawdle::pool {

/// Brings a ball to rest, sounds its contacts, and takes it from a pocket to the tray.
class LockZPosition : public Component {
 public:
  struct Surface {
    float friction = 0.6f, bounce = 0;
  };
  enum Sound { kClick, kPocket, kCushion, kRolling };

  Ref<RigidBody> rigid;
  std::vector<Ref<AudioSource>> audioSources;  ///< By `Sound`.
  bool ballActive = true;                      ///< It is in play.
  bool poted = false;
  float minVelocity = 0.005f;  ///< Squared.
  float minAngularVelocity = 0.25f;
  Surface material;        ///< Its own from the moment it drops.
  bool ballMoved = false;  ///< It is in the tray.
  bool audioDisabled = false, ballInactivePlayedAudio = false;
  bool _ballInMovement = false;

  void DisableWhiteBall();
  void DisableBall();
  /// Balls go to the tray at least 2 s apart.
  Sequence ShowMessage();
  void MovePosition();
  void DeActiveWhite() { object()->SetActive(false); }
  void DisableMeshRenderer() { Get<MeshRenderer>()->SetEnabled(false); }
  void SetBallMoved() { ballMoved = true; }

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void Drop();
  void Play(Sound sound, float volume = 1);
};

/// Racks the balls, and ends each shot once they all lie still.
class SpawnBallsScript : public Component {
 public:
  static constexpr float kMaxSpin = 150;

  Template ballTemplate;  ///< Builds a ball at the apex of the rack.
  Ref<Object> whiteBall;
  std::vector<TexturePtr> texturesArray;  ///< Ball 1 first.
  std::array<Ref<Object>, kBallCount + 1> balls;
  std::array<Ref<LockZPosition>, kBallCount + 1> enabledScripts;
  Ref<CueController> cueControllerScript;
  int updateCount = 0;

  void showLines() { Log::Debug("Pool: ready for the next shot"); }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { Screen::KeepAwake(false); }
  void Enlist(int number, Ref<Object> ball, std::string tag);
};

/// The cloth's grip on a ball in play, which is held at one height and so presses on nothing. It turns sliding into
/// rolling, which is what makes a ball follow or draw, and slows the roll.
class ClothFriction : public Component {
  void OnStep() override;
};

/// Draws a ball that has dropped toward the middle of the pocket.
class PocketFunnel : public Component {
  void OnTriggerStay(Ref<Collider> other) override;
};

/// Puts a fast ball back in front of anything it passed through in the last step.
class DontGoThroughtThings : public Component {
 public:
  uint32_t layerMask = ~0u;
  float skinWidth = 0.1f;
  float radius = 0, minimumExtent = 0, partialExtent = 0, sqrMinimumExtent = 0;
  Vec3 previousPosition;

 private:
  void OnStart() override;
  void OnStep() override;
};

/// Keeps a shadow under the ball, falling away from the lamp over the table's centre.
class FakeShadowController : public Component {
 public:
  Template shadowTemplate;
  Ref<Object> shadow, table;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;
};

/// The radius of a ball in the world.
inline float RadiusOf(Ref<Object> ball) { return ball->Get<SphereCollider>()->radius * ball->localScale().x; }
inline bool IsBall(Ref<Object> object) { return object->tag.find("Ball") != std::string::npos; }

}  // namespace dawdle::pool
