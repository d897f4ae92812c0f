// The doll: how it stands, what a tap does to it, its health, and the dustbin that brings a new one.
#pragma once

#include "shell/shell.h"

namespace dawdle::buddy_smash {

inline constexpr const char* kBuddyName = "------Player------";
/// Between the walls, the floor and the ceiling.
inline constexpr Rect kRoom{{-10.6f, -11.6f}, {10.6f, 15}};

/// The balance that the whole app shares.
int Coins();
void AddCoins(int amount);
/// Adds them, and shows the new balance.
void Earn(int coins);

bool IsBuddy(Ref<Object> object);
/// Where the pointer is in the room.
Vec2 PointerPoint();
/// True one time in `outcomes`, when the draw is `lucky`.
inline bool Chance(int outcomes, int lucky) { return Random::Int(0, outcomes) == lucky; }
/// The buddy pulls a face and says one of `lines`. Returns how long that takes.
float Speak(const std::vector<AudioClip>& lines);
/// What it does when it is hit.
float React();
/// An effect that lasts a second at most.
void ShowHit(const Template& effect, Vec2 point);
/// Pushes a collider's body away from `center`, harder the farther off it is. One without a body is left alone.
void PushAway(Ref<Collider2D> collider, Vec2 center, float force);
/// Pushes away every collider on `layers` within `radius` of `center`.
void PushAllAway(Vec2 center, float radius, uint32_t layers, float force);

class GameManagerBuddy : public Component {
 public:
  static inline Ref<GameManagerBuddy> Instance;
  float gunDamage = 0;  ///< Of one bullet contact; set by the gun in use,
  int coinValue = 0;    ///< as are a bullet's coins.
  Ref<Object> playerDestroyPos;
  Template playerPrefab;
  Ref<Object> go;  ///< The buddy on its way to the bin.
  Ref<Text> coinText;
  int adCounter = 0;
  bool isDestroyed = false;  ///< One buddy is being swapped for the next.
  Ref<Object> walls, dustBinObject;

  void UpdateCoins() { coinText->Show(Coins()); }
  void dustBin();

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override { UpdateCoins(); }
  void FlyToBin();
  Sequence shortDelay1(float seconds);
  Sequence shortDelay2(Ref<Object> buddy, float seconds);
};

/// On each buddy; the newest is the `Instance`.
class PlayerData : public Component {
 public:
  static inline Ref<PlayerData> Instance;
  std::vector<Ref<Object>> playerParts;
  std::vector<Ref<Object>> buddyPatches;
  Ref<Object> playerParent;
  Ref<Object> mouth;  ///< Has an animator and a sprite renderer.
  Ref<SpriteRenderer> dress, cap;
  std::vector<Ref<Object>> eyeCross, eyeDots;
  Ref<Object> StunnedCirclingStarsParticle;

  Ref<Object> head() const { return playerParts.at(4); }
  void SetBalancing(bool on);
  void DeActivateParts() { SetBalancing(false); }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
};

/// Turns a body part back toward its resting angle.
class balance : public Component {
 public:
  float restingAngle = 0;
  float force = 750;
  Ref<RigidBody2D> rb;

 private:
  void OnStart() override { rb = Get<RigidBody2D>(); }
  void OnStep() override;
};

/// Sews a limb to the torso.
class Seam : public HingeJoint2D {
 public:
  Vec2 socket;  ///< Where its anchor belongs, in the torso's space.
};

/// On a buddy. Joints and walls give under a blast or a saw; this puts back whatever they let go.
class Stitches : public Component {
 public:
  Ref<Object> torso;

 private:
  void OnStep() override;
  void OnLateUpdate() override;
};

/// Lets the buddy go limp under a press, and pays a coin for it.
class PlayerController : public Component {
 public:
  static inline Ref<PlayerController> Instance;
  bool isclicked = false;

  /// Off at once, or on after a second.
  Sequence balanceController(bool value);

 private:
  void OnWake() override { Instance = this; }
  void OnUpdate() override;
};

class DamageReactionController : public Component {
 public:
  static inline Ref<DamageReactionController> Instance;
  Sprite deadMouthExpression, normalMouthExpression;
  std::vector<AudioClip> buddyHitReactionSounds, buddyWeaponSelectionSounds, punchSounds;
  AudioClip knockOutSound;
  float totalHealth = 0;
  bool isDead = false;
  Template punchPrefab, punchParticlePrefab;
  float punchDamage = 0;
  std::optional<RayHit2D> hit;  ///< Of the last press.
  bool check = false;           ///< This life's knock-out has happened.
  bool isCoin = false;          ///< The bonus for the first tap is paid.
  int punchCoinValue = 0;

  void reduceHealth(float damage);
  /// Plays a blow, cry, word or blast. Those that come hard on one another share one loudness, so
  /// that a flurry of taps is no louder than a single one.
  void PlayBlow(const AudioClip& clip);
  /// The same on the sound manager's one effects source, which cuts its last sound and plays at its own volume.
  void PlaySingleBlow(const AudioClip& clip);
  /// How loud a sound that starts now may be, of `loudness`; it then counts toward the next.
  float ShareLoudness(float loudness);
  static void GameobjectActivator(const std::vector<Ref<Object>>& objects, bool value);

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override { Heal(); }
  void OnUpdate() override;
  void Punch(Vec2 point);
  void Heal();
  void ShowKnockedOut(bool out);
  void DIE();
  Sequence ReAlive();
  /// Lets what still rings die away to now.
  void Fade();

  float _ringing = 0;  ///< How much of the last sounds' loudness still rings.
  double _lastSound = 0;
};

/// Pushes what is around it once, and is gone.
class PunchForce : public Component {
 public:
  float fieldofImpact = 0;
  float force = 0;
  uint32_t layerToHit = 0;

 private:
  void OnStart() override;
};

class DestroyItem : public Component {
  void OnStart() override { Destroy(object(), 3); }
};

/// Pins a world object to a place on the screen.
class Multires : public Component {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
  Ref<Camera> uiCamera;
  Side side = Side::Center;
  Vec3 relativeOffset;  ///< x and y in screens; z in the world.

 private:
  void OnUpdate() override;
};

}  // namespace dawdle::buddy_smash
