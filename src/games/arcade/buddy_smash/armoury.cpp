/*
 * Builds the weapons as templates and hands them to the shop. Each builder prepares pictures,
 * sounds and effects once and captures them in a function, which makes a fresh object under the
 * given parent whenever it is called. The objects share a pattern: a body and colliders on the
 * parent object, with the picture as its first child. AddWeapons fills the shop's lists, then
 * creates one controller object for each kind of weapon. Bombs and melee weapons also reach for
 * the current DamageReactionController when built, so one must be awake by then.
 */
#include "games/arcade/buddy_smash/controllers.h"
#include "games/arcade/buddy_smash/explosives.h"
#include "games/arcade/buddy_smash/props.h"
#include "games/arcade/buddy_smash/weapons.h"

namespace dawdle::buddy_smash {
namespace {

namespace effects = kit::effects;
namespace sound = kit::sound;

/// The sound of a weapon being put in the room, which shares its loudness with the blows.
void PlaceSound(const AudioClip& clip) {
  kit::PlaySound(clip, {.volume = DamageReactionController::Instance->ShareLoudness(1)});
}

constexpr int kWeaponOrder = 50;

/// An object whose first child shows the picture.
Ref<Object> Prop(Parent parent, std::string name, const Sprite& picture, int layer, Vec2 pictureAt = {}) {
  const Ref<Object> prop = parent.Create(std::move(name));
  prop->layer = layer;
  // The picture must stay the first child, since Whirl is given child(0). As a separate object it
  // can be shifted or spun without touching the body and colliders on its parent.
  kit::Cutout(prop, "Picture", picture, Vec3(pictureAt, 0), kWeaponOrder);
  return prop;
}

void Whirl(Ref<Object> picture, float secondsPerTurn) {
  // Linear easing and a full added turn make the end of one loop meet the start of the next, so
  // the spin shows no hitch.
  Tween::LocalRotate(picture, {0, 0, -360}, secondsPerTurn, Turn::Added).Ease(Ease::Linear).Loops(Tween::kForever);
}

Ref<RigidBody2D> Weightless(Ref<Object> object, float mass) {
  const auto body = object->Add<RigidBody2D>(mass);
  body->gravityScale = 0;
  // A small, fast body could otherwise pass right through a thin one between two physics steps.
  body->continuous = true;
  return body;
}

Template Bullet(const std::string& art) {
  // The captures are evaluated once, when the template is made, so firing a bullet does not
  // prepare its picture and stuffing again.
  return [picture = Art(art), stuffing = Stuffing(4)](Parent parent) {
    const Ref<Object> bullet = Prop(parent, "Bullet", picture, kBulletLayer);
    bullet->Add<CircleCollider2D>(0.3f)->ignoreRays = true;
    Weightless(bullet, 0.15f);
    const auto impact = bullet->Add<destroyBullet>();
    impact->fieldofImpact = 1.5f;
    impact->force = 200;
    impact->layerToHit = kBuddyOnly;
    impact->bloodParticlePrefab = stuffing;
    return bullet;
  };
}

// AddWeapons fills this by position, so the order of the fields matters. The gum cannon's 3, 3,
// 0.45, 3, 2 are barrels, volleys, rate, damage and coins.
struct GunModel {
  std::string bullet;
  int barrels = 1, volleys = 1;
  float rate = 0, damage = 0;
  int coins = 0;
  // Needs at least one entry, because Gun takes the front one.
  std::vector<AudioClip> shots;  ///< Takes.
};

Weapon Gun(const std::string& name, const GunModel& model) {
  // Captures by value: the model is a temporary in AddWeapons and is gone by the time a gun is
  // built.
  return {name, [=, bullet = Bullet(model.bullet), reload = sound::Latch()](Parent parent) {
            const Ref<Object> object = Prop(parent, name, ItemArt(name), 0, {-0.6f, -0.6f});
            const auto gun = object->Add<GunShotController>();
            for (int barrel = 0; barrel < model.barrels; ++barrel) {
              // Spreads the muzzles evenly about the middle. Three barrels give -1, 0 and 1, so
              // they sit at -0.65, 0 and 0.65; a single barrel gives 0. Dividing by a float keeps
              // the halves that an even number of barrels would need.
              const float offset = barrel - (model.barrels - 1) / 2.f;
              gun->bulletInitPos.push_back(object->Create("Muzzle", {1.6f, offset * 0.65f, 0}));
            }
            gun->bulletFlash =
                kit::Cutout(object, "Flash", Art("flash"), {2.9f, 0, 0}, kWeaponOrder + 1)->Get<SpriteRenderer>();
            // Starts fully transparent, so a gun that has just been built shows no flash.
            gun->bulletFlash->color.a = 0;
            gun->bulletPrefab = bullet;
            gun->bulletSpeed = 480;
            gun->gunReloadWait = 0.2f;
            gun->bulletShootRate = model.rate;
            gun->bulletQuantity = model.volleys;
            gun->damage = model.damage;
            gun->coinValue = model.coins;
            gun->gunReloadSound = reload;
            gun->gunShootSound = model.shots.front();
            gun->gunShootTakes = model.shots;
            return object;
          }};
}

Template BlastEffect() {
  ParticleSettings smoke = effects::Stars({.color = kWhite, .scale = 9, .count = 14, .flat = true});
  smoke.sprite = Art("fluff");
  smoke.size = {2.5f, 4.5f};
  smoke.colors = {kit::kYellow, kit::kOrange, kWhite};
  smoke.sortingOrder = 80;
  return [=, bang = Art("bang")](Parent parent) {
    const Ref<Object> blast = parent.Create("Blast")->Add<ParticleSystem>(smoke)->object();
    const Ref<Object> flash = kit::Cutout(blast, "Bang", bang, {}, 90);
    // The flash pops up to size in 0.22 seconds, and the fade is delayed by just that long. It is
    // gone after 0.37 seconds, while the smoke, which belongs to the parent object, carries on.
    Tween::Scale(flash, 1.7f, 0.22f).From(0.3f).Ease(Ease::OutBack);
    Tween::Fade(flash, 0, 0.15f).Delay(0.22f).ThenDestroy();
    return blast;
  };
}

/// `fit` gives it its collider and whatever else sets it apart.
template <class Kind>
Weapon Bomb(const std::string& name, float damage, int coins, void (*fit)(Ref<Object>)) {
  // Made once per weapon and copied onto each bomb. The shift binds tighter than the bar, so the
  // mask is the buddy's layers plus the explosive layer, and a blast can reach other bombs. The
  // coins also pick the explosion: 4 gives 1, 5 gives 2, while 6 and 12 both give 0.
  const Charge charge{.fieldofImpact = 7,
                      .force = 600,
                      .layerToHit = kBuddyOnly | 1u << kExplosiveLayer,
                      .bombBlastParticle = BlastEffect(),
                      .damage = damage,
                      .coinValue = coins,
                      .bombDrop = sound::Thud(),
                      .bombBlast = sound::Explosion(coins % 3)};
  return {name, [=](Parent parent) {
            const Ref<Object> bomb = Prop(parent, name, ItemArt(name), kExplosiveLayer);
            bomb->Add<RigidBody2D>()->angularDrag = 1;
            // Assigns just the Charge part of the new component, leaving whatever the particular
            // kind adds as it was constructed.
            static_cast<Charge&>(*bomb->Add<Kind>()) = charge;
            // Has to follow the adding of the rigid body, because FitCylinder and FitMissile look
            // it up to change its gravity.
            fit(bomb);
            PlaceSound(sound::Plop());
            return bomb;
          }};
}

void FitBomb(Ref<Object> bomb) {
  bomb->Add<CircleCollider2D>(1.3f, Vec2(0, -0.35f))->bounce = 0.4f;
  bomb->Create("Fuse", {0.9f, 1.6f, 0})
      ->Add<ParticleSystem>(effects::Stream(effects::Sparks({.scale = 2.5f, .flat = true}), 40));
}

void FitCylinder(Ref<Object> cylinder) {
  cylinder->Add<BoxCollider2D>(Vec2(2.2f, 3.7f));
  cylinder->Get<RigidBody2D>()->gravityScale = 4.5f;  // A drop of its own height or two is then knock enough.
}

void FitMine(Ref<Object> mine) { mine->Add<BoxCollider2D>(Vec2(3.1f, 1.4f)); }

void FitMissile(Ref<Object> missile) {
  missile->Add<CapsuleCollider2D>(Vec2(3.4f, 1.2f));
  // Without gravity the rocket does not sink on its way.
  missile->Get<RigidBody2D>()->gravityScale = 0;
  missile->Add<RocketMotor>();
  missile->Create("Exhaust", {-2, 0, 0})
      ->Add<ParticleSystem>(effects::Stream(effects::Dust({.color = kit::kOrange, .scale = 3, .flat = true}), 50));
}

Weapon Throwable(const std::string& name, int damage, int coins, bool whirls, AudioClip hitSound) {
  return {name, [=, stuffing = Stuffing(6)](Parent parent) {
            const Ref<Object> thrown = Prop(parent, name, ItemArt(name), kBulletLayer);
            // Spins the picture alone. The body's rotation is frozen below, so the collider stays
            // level while the star appears to turn.
            if (whirls) Whirl(thrown->child(0), 0.25f);
            // Shorter than the picture, so that it sinks in before it stops.
            thrown->Add<BoxCollider2D>(Vec2(whirls ? 0.8f : 2, 0.4f))->ignoreRays = true;
            const auto body = thrown->Add<RigidBody2D>(0.35f);
            body->gravityScale = 0.3f;
            body->continuous = true;
            body->freeze = Freeze::RotationZ;
            // Removes the thing three seconds after it starts, whether or not it hit anything.
            thrown->Add<DestroyItem>();
            const auto hit = thrown->Add<WeaponHit>();
            hit->bloodParticlePrefab = stuffing;
            hit->damage = damage;
            hit->coinValue = coins;
            hit->hitSound = hitSound;
            return thrown;
          }};
}

// Shared by the melee arms and the ball, so that both deal damage, pay coins and shed stuffing
// through the same contact component.
void Strikes(Ref<Object> object, int damage, int coins, AudioClip hitSound) {
  const auto contact = object->Add<ColdWeaponContactPoint>();
  contact->bloodParticlePrefab = Stuffing(6);
  contact->damage = damage;
  contact->coinValue = coins;
  contact->chainHitSound = hitSound;
}

/// Whirls round a pin in the wall. Its picture has the handle at the left and the head at the right.
Weapon Melee(const std::string& name, int damage, int coins, float degreesPerSecond, AudioClip hitSound) {
  return {name, [=](Parent parent) {
            const Ref<Object> pin = parent.Create(name);
            kit::Cutout(pin, "Pin", Art("pin"), {}, kWeaponOrder + 1);
            const Ref<Object> arm = Prop(pin, "Striker", ItemArt(name), kMeleeLayer, {3, 0});
            // The circle covers the head at the far end and not the handle, so the buddy is struck
            // by the head alone.
            arm->Add<CircleCollider2D>(1.5f, Vec2(4.9f, 0))->bounce = 0.6f;
            Weightless(arm, 3);
            // A pointer left of the buddy's head gives -1, otherwise 1, so the mallet's motor runs
            // at -330 or 330 degrees a second. This reads the current buddy, so one must exist
            // when the weapon is built.
            const float toward = PointerPoint().x < PlayerData::Instance->head()->position().x ? -1 : 1;
            // The head lies to the right in the picture, so a quarter turn starts the arm pointing
            // straight up.
            arm->SetLocalEuler({0, 0, 90});
            arm->Add<HingeJoint2D>()->motor = {.speed = toward * degreesPerSecond, .maxTorque = 3500};
            Strikes(arm, damage, coins, hitSound);
            PlaceSound(sound::Whoosh());
            // Returns the pin and not the arm: the arm is its child, so whoever holds the pin has
            // the whole weapon.
            return pin;
          }};
}

Template Saw() {
  const Template sparks = effects::AsTemplate("Sparks", effects::Sparks({.scale = 6, .count = 3, .flat = true}));
  return [=](Parent parent) {
    const Ref<Object> saw = Prop(parent, "Saw", Art("buzz_saw"), kBulletLayer);
    Whirl(saw->child(0), 0.4f);
    saw->Add<CircleCollider2D>(1.8f);
    // As with the paper star, the blade's turning is for show; the body itself cannot rotate.
    Weightless(saw, 0.5f)->freeze = Freeze::RotationZ;
    const auto blade = saw->Add<BuzzSawCollisionPoint>();
    blade->sparkParticlePrefab = sparks;
    blade->damage = 0.4f;
    blade->coinValue = 6;
    return saw;
  };
}

Ref<Object> Ball(Parent parent) {
  const Ref<Object> ball = Prop(parent, "Ball", Art("beach_ball"), kBulletLayer);
  ball->Add<CircleCollider2D>(1.4f)->bounce = 0.7f;
  const auto body = ball->Add<RigidBody2D>(1.2f);
  // Kinematic, so the ball hangs where it was made instead of dropping at once.
  body->isKinematic = true;
  body->continuous = true;
  ball->Add<DestroyItem>();
  Strikes(ball, 4, 4, sound::Bounce());
  PlaceSound(sound::Plop());
  return ball;
}

}  // namespace

void AddWeapons(Scene& scene, Ref<SelectionManager> shop) {
  // A gun fires in volleys, so each shot sound has several takes.
  shop->guns = {
      Gun("Buddy Cork Gun", {"cork", 1, 6, 0.3f, 3, 1, sound::Variants(sound::Pop, 3, 0.7f)}),
      Gun("Buddy Foam Blaster", {"foam_dart", 1, 14, 0.1f, 1.5f, 1, sound::Variants(sound::Shot, 3, 1.4f)}),
      Gun("Buddy Gum Cannon",
          {"gumball", 3, 3, 0.45f, 3, 2, {sound::Shot(1, 0.8f), sound::Shot(4, 0.8f), sound::Shot(5, 0.8f)}})};
  shop->explosives = {Bomb<BombController>("Buddy Bomb", 6, 4, FitBomb),
                      Bomb<CylinderController>("Buddy Gas Bottle", 7, 5, FitCylinder),
                      Bomb<MineController>("Buddy Mine", 7, 6, FitMine),
                      Bomb<MissileHit>("Buddy Rocket", 9, 12, FitMissile)};
  shop->throwAbles = {Throwable("Buddy Pencil", 4, 2, false, sound::Chop()),
                      Throwable("Buddy Plunger", 6, 3, false, sound::Boing()),
                      Throwable("Buddy Paper Star", 8, 4, true, sound::Slice())};
  shop->coldWeapons = {Melee("Buddy Mallet", 5, 6, 330, sound::Squeak()),
                       Melee("Buddy Flail", 8, 12, 480, sound::Chain())};

  shop->weaponContainer = scene.Create("Weapon Container");
  shop->weaponContainer->Add<WeaponSweeper>();
  // The position in this list is the index used below, so its order must agree with kGuns,
  // kExplosives and the other constants. A new kind needs a place in both.
  for (const char* kind : {"Gun", "Explosive", "Throwable", "Melee", "Saw", "Swipe"}) {
    shop->controller.push_back(scene.Create(fmt::format("{} Controller", kind)));
  }
  shop->controller.at(kGuns)->Add<GunsController>()->activeGun = shop->guns.front().build;
  shop->controller.at(kExplosives)->Add<InitBombs>();
  shop->controller.at(kThrowables)->Add<ProjectileObjects>();
  shop->controller.at(kMelee)->Add<ColdWeaponsController>();
  shop->controller.at(kSaw)->Add<BuzzSawController>()->buzzsaw = Saw();
  const auto swipe = shop->controller.at(kSwipe)->Add<SwipeForce>();
  swipe->weapon = Ball;
  swipe->throwForce = 2.2f;
  // Called last, when the list of controllers is complete and each one has its component.
  shop->controllerActivator(kGuns);
}

}  // namespace dawdle::buddy_smash
