/*
 * Runs the doll: what a press and a release do to it, how it loses health, and how it is swapped
 * for a new one. A press slackens the buddy and is remembered; the release punches it there, and
 * health at or below zero starts a timed knock-out. The bin flies the old buddy away and spawns
 * the next, whose PlayerData becomes the shared Instance on waking. Code that resumes after a
 * delay therefore reads Instance afresh and acts on the newest buddy. The coin, sound and push
 * helpers also serve the weapons.
 */
#include "games/arcade/buddy_smash/buddy.h"

#include "games/arcade/buddy_smash/selection.h"

namespace dawdle::buddy_smash {
namespace {

constexpr int kMostCoins = 999'999'999;
constexpr float kHealthPerPatch = 10;
// An index, so a buddy needs at least eleven patches.
constexpr int kLastPatch = 10;
constexpr int kArrivalEffectsChild = 5;

std::optional<RayHit2D> PressedThing() {
  return InputBlockedOrOverControl() ? std::nullopt : Physics2D::Raycast(PointerPoint());
}

void SlackenFirstPart() {
  if (const auto first = Scene::Find<balance>()) first->SetEnabled(false);
}

std::array<Ref<ParticleSystem>, 2> ArrivalEffects(Ref<Object> buddy) {
  const Ref<Object> holder = buddy->child(kArrivalEffectsChild);
  return {holder->child(0)->Get<ParticleSystem>(), holder->child(1)->Get<ParticleSystem>()};
}

}  // namespace

int Coins() { return Store::GetInt("Coin", 0, 0, kMostCoins); }
// Caps the sum: 999,999,998 plus 5 is stored as 999,999,999.
void AddCoins(int amount) { Store::SetInt("Coin", std::min(Coins() + amount, kMostCoins)); }

void Earn(int coins) {
  // The new balance must be stored first, because both displays read it back through Coins.
  AddCoins(coins);
  GameManagerBuddy::Instance->UpdateCoins();
  SelectionManager::Instance->coinsText->Show(Coins());
}

bool IsBuddy(Ref<Object> object) { return object && object->tag == "Player"; }
Vec2 PointerPoint() { return Camera::Main()->ScreenToPlane(Input::PointerPosition()); }

float Speak(const std::vector<AudioClip>& lines) {
  PlayerData::Instance->mouth->Get<Animator>()->SetTrigger(fmt::format("Exp Anim {}", Random::Int(1, 3)));
  const AudioClip line = Random::Pick(lines);
  DamageReactionController::Instance->PlayBlow(line);
  return line.length();
}

float React() { return Speak(DamageReactionController::Instance->buddyHitReactionSounds); }
void ShowHit(const Template& effect, Vec2 point) { Destroy(Spawn(effect, Vec3(point, 0)), 1); }

void PushAway(Ref<Collider2D> collider, Vec2 center, float force) {
  // The offset is not normalised, so the push grows with distance: 2 units off at force 600 gives
  // 1200, and a collider right at the center gets none. A body with two colliders in range is
  // pushed once for each.
  if (const auto body = collider->body()) body->AddForce((Vec2(collider->object()->position()) - center) * force);
}

void PushAllAway(Vec2 center, float radius, uint32_t layers, float force) {
  for (const auto& collider : Physics2D::OverlapCircle(center, radius, {.layers = layers})) {
    PushAway(collider, center, force);
  }
}

void GameManagerBuddy::dustBin() {
  // Stays set through the whole swap, about 3.5 seconds, so a second press cannot bin the buddy
  // twice.
  if (isDestroyed) return;
  VibrateMedium();
  go = Scene::Find(kBuddyName);
  FlyToBin();
  dustBinObject->SetActive(false);
  if (SoundOn()) Get<AudioSource>()->Play();
  walls->SetActive(false);
  isDestroyed = true;
  // As long as the tweens in FlyToBin, so the buddy is removed as it lands.
  shortDelay1(1);
}

void GameManagerBuddy::FlyToBin() {
  // The parts have wandered from their root, and would go on falling under it: gather them and hold them still.
  const Vec3 shift = go->Get<Stitches>()->torso->position() - go->position();
  // Left on, it would keep drawing the torso back into the room and the limbs back to the torso
  // during the flight.
  go->Get<Stitches>()->SetEnabled(false);
  // Moves the root to the torso, then each part back by the same amount. Nothing appears to move,
  // but the jump, shrink and spin now centre on the torso.
  go->Move(shift);
  for (const Ref<Object>& part : go->children()) {
    part->Move(-shift);
    Destroy(part->Get<Collider2D>());
    Destroy(part->Get<balance>());
    part->Get<RigidBody2D>()->Stop();
    part->Get<RigidBody2D>()->isKinematic = true;
  }
  Tween::Jump(go, playerDestroyPos->position(), 9, 1, 1);
  Tween::Scale(go, 0.12f, 1).Ease(Ease::Linear);
  Tween::LocalRotate(go, {0, 0, 540}, 1, Turn::Added).Ease(Ease::Linear);
}

Sequence GameManagerBuddy::shortDelay1(float seconds) {
  co_await Seconds(seconds);
  // Removed at once, so that the search for PlayerData below cannot find the old buddy.
  DestroyNow(go);
  walls->SetActive(true);
  const Ref<Object> buddy = Spawn(playerPrefab, Vec3(0));
  buddy->name = kBuddyName;
  Scene::Find<PlayerData>()->playerParent = buddy;
  for (const auto& effect : ArrivalEffects(buddy)) effect->Play();
  shortDelay2(buddy, 1.5f);
}

Sequence GameManagerBuddy::shortDelay2(Ref<Object> buddy, float seconds) {
  co_await Seconds(seconds);
  for (const auto& effect : ArrivalEffects(buddy)) effect->Stop();
  co_await Seconds(1);
  isDestroyed = false;
  dustBinObject->SetActive(true);
}

void PlayerData::OnStart() {
  const auto wardrobe = Scene::Find<SelectionManager>();
  // An index of -1 means nothing is worn, and the prefab's own sprite stays.
  if (wardrobe->wearCapIndex != -1) cap->sprite = wardrobe->buddyCaps.at(wardrobe->wearCapIndex).sprite;
  if (wardrobe->wearDressIndex != -1) dress->sprite = wardrobe->buddyDresses.at(wardrobe->wearDressIndex).sprite;
}

void PlayerData::SetBalancing(bool on) {
  for (const Ref<Object>& part : playerParts) {
    if (const auto righting = part->Get<balance>()) righting->SetEnabled(on);
  }
}

void balance::OnStep() { rb->MoveRotation(LerpAngle(rb->rotation(), restingAngle, force * Time::kStep)); }

void Stitches::OnStep() {
  constexpr float kTopSpeed = 70;
  for (const Ref<Object>& part : object()->children()) {
    const auto body = part->Get<RigidBody2D>();
    // Limits the speed but keeps the direction: a part moving at 140 is slowed to 70.
    body->velocity = ClampLength(body->velocity, kTopSpeed);
  }
}

void Stitches::OnLateUpdate() {
  constexpr float kSlack = 0.3f, kClearance = 2;
  // Keeps the torso within 8.6 to either side and between -9.6 and 13 in height. This comes before
  // the limbs, whose gaps are measured from where the torso ends up.
  const Vec2 at = torso->position(), inside = glm::clamp(at, kRoom.min + kClearance, kRoom.max - kClearance);
  if (inside != at) torso->SetPosition(Vec3(inside, 0));
  for (const Ref<Object>& part : object()->children()) {
    const auto joint = part->Get<Seam>();
    if (!joint) continue;
    const Vec3 gap = torso->ToWorld(Vec3(joint->socket, 0)) - part->ToWorld(Vec3(joint->anchor, 0));
    // Gaps up to 0.3 are left to the joint; a wider one is closed in a single move.
    if (Length(gap) > kSlack) part->Move(gap);
  }
}

void PlayerController::OnUpdate() {
  if (Input::PointerDown()) {
    if (const auto pressed = PressedThing(); pressed && IsBuddy(pressed->object)) {
      VibrateMedium();
      balanceController(false);
      Earn(1);
    }
  }
  // A release during a knock-out is ignored and leaves isclicked set, so the first release after
  // the revival can still right the buddy.
  if (Input::PointerUp() && isclicked && !DamageReactionController::Instance->isDead) {
    balanceController(true);
    isclicked = false;
  }
}

Sequence PlayerController::balanceController(bool value) {
  if (value) {
    co_await Seconds(1);
  } else {
    isclicked = true;
  }
  PlayerData::Instance->SetBalancing(value);
}

void DamageReactionController::OnUpdate() {
  // Replaced on each press, even by nothing, so a release never punches a spot from an earlier
  // press.
  if (Input::PointerDown()) hit = PressedThing();
  // The collider is tested because it may have gone since the press, as when FlyToBin destroys it.
  if (Input::PointerUp() && hit && hit->collider && IsBuddy(hit->object)) Punch(hit->point);
  // Repeated while the buddy is out, because a release shortly before the knock-out may still
  // switch balancing back on when its second has passed.
  if (isDead) SlackenFirstPart();
}

void DamageReactionController::Punch(Vec2 point) {
  VibrateMedium();
  if (!std::exchange(isCoin, true)) Earn(punchCoinValue);
  PlayBlow(Random::Pick(punchSounds));
  // A buddy that is out can still be punched for show, but loses no health.
  if (!isDead) {
    if (Chance(7, 1)) React();
    reduceHealth(punchDamage);
  }
  Spawn(punchPrefab, Vec3(point, 0));
  ShowHit(punchParticlePrefab, point);
}

void DamageReactionController::reduceHealth(float damage) {
  totalHealth -= damage;
  const auto& patches = PlayerData::Instance->buddyPatches;
  if (totalHealth > 0) {
    // Health of 95 rounds up to 10 tens and shows patch 0; 42 rounds up to 5 and shows patch 5.
    // Above 100 the index is negative and no patch shows. One patch is shown per call, so a heavy
    // blow can skip some.
    const int patch = kLastPatch - static_cast<int>(std::ceil(totalHealth / kHealthPerPatch));
    if (patch >= 0) patches.at(patch)->SetActive(true);
  } else if (!check) {
    patches.at(kLastPatch)->SetActive(true);
    check = true;
    DIE();
  }
}

void DamageReactionController::PlayBlow(const AudioClip& clip) {
  SoundManager_Orvek::instance->PlayIndependentSound(clip, ShareLoudness(1));
}

void DamageReactionController::PlaySingleBlow(const AudioClip& clip) {
  const Ref<SoundManager_Orvek> sounds = SoundManager_Orvek::instance;
  Fade();
  // This sound plays at the source's own volume, but is counted here so that those after it are
  // quieter.
  _ringing += sounds->efxSource->volume;
  sounds->PlaySingle(clip);
}

void DamageReactionController::Fade() {
  constexpr double kFade = 0.12;  // Seconds for what still rings to fall to about a third.
  const double now = Time::Now(), since = now - _lastSound;
  // A negative gap means the clock has started over, so nothing can still be ringing. Otherwise a
  // loudness of 1 is down to about 0.37 after 0.12 seconds.
  _ringing = since < 0 ? 0 : _ringing * static_cast<float>(std::exp(-since / kFade));
  _lastSound = now;
}

float DamageReactionController::ShareLoudness(float loudness) {
  Fade();
  // Three sounds of loudness 1 at the same moment play at 1, 0.5 and 0.4.
  const float volume = loudness / (1 + _ringing);
  _ringing += volume;
  return volume;
}

void DamageReactionController::GameobjectActivator(const std::vector<Ref<Object>>& objects, bool value) {
  for (const Ref<Object>& object : objects) object->SetActive(value);
}

// Ten points for each patch, so eleven patches give 110. Setting the value instead of adding wipes
// out damage taken during a knock-out.
void DamageReactionController::Heal() { totalHealth = PlayerData::Instance->buddyPatches.size() * kHealthPerPatch; }

void DamageReactionController::ShowKnockedOut(bool out) {
  const Ref<PlayerData> buddy = PlayerData::Instance;
  isDead = out;
  buddy->mouth->Get<Animator>()->SetEnabled(!out);
  buddy->mouth->Get<SpriteRenderer>()->sprite = out ? deadMouthExpression : normalMouthExpression;
  GameobjectActivator(buddy->eyeDots, !out);
  GameobjectActivator(buddy->eyeCross, out);
  const auto stars = buddy->StunnedCirclingStarsParticle->Get<ParticleSystem>();
  out ? stars->Play() : stars->Stop();
}

void DamageReactionController::DIE() {
  ShowKnockedOut(true);
  SlackenFirstPart();
  PlayBlow(knockOutSound);
  ReAlive();
}

Sequence DamageReactionController::ReAlive() {
  co_await Seconds(6);
  ShowKnockedOut(false);
  GameobjectActivator(PlayerData::Instance->buddyPatches, false);
  // The buddy wakes up limp; balancing returns with a later release in PlayerController.
  PlayerData::Instance->DeActivateParts();
  Heal();
  check = false;
}

void PunchForce::OnStart() {
  PushAllAway(object()->position(), fieldofImpact, layerToHit, force);
  Destroy(object());
}

void Multires::OnUpdate() {
  // Indexed by Side, so the order must match the enumerators: TopLeft is 2 and gives {0, 1}.
  constexpr std::array<Vec2, 9> kAnchors{
      {{0, 0}, {0, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0.5f, 0.5f}}};
  if (!uiCamera) return;
  // The offset counts in screens: Right with an x of -0.1 lands at 0.9 of the width and half the
  // height.
  Vec2 pixel = (kAnchors.at(static_cast<int>(side)) + Vec2(relativeOffset)) * Screen::kSize;
  if (uiCamera->orthographic) pixel = glm::roundEven(pixel);
  const Vec3 place(Vec2(uiCamera->ScreenToWorld(pixel, relativeOffset.z)), relativeOffset.z);
  // Leaves the position alone when the change is too small to see.
  if (Distance(object()->position(), place) >= 1e-5f) object()->SetPosition(place);
}

}  // namespace dawdle::buddy_smash
