/*
 * Runs both toys from one component, with the mode chosen on waking. In bubble mode each frame
 * joins the last pointer position to the present one, probes along that line and pops what it
 * finds, until the count reaches the whole sheet and the scene reloads. In fish mode two
 * self-renewing sequences send in fish from either side, and a tap makes the fish under it flee.
 * Switching off a collider is what keeps a bubble or fish from being hit twice. A second component
 * picks the sheet's look and must do so before the first pop, which uses the popped picture.
 */
#include "toys/fidget/bubble_wrap/bubble_wrap.h"

namespace dawdle::bubble_wrap {
namespace {

constexpr const char* kHandKey = "Hand";  ///< 1 once a bubble has ever been popped.
constexpr float kProbeSpacing = 30;       ///< Logical pixels, well under a bubble's width.

}  // namespace

// The mode flag is read here, so it must be set before the component wakes. The pond is switched
// on before FishGenerates puts the first fish into it.
void BubleWrap::OnWake() {
  if (!isBubblePopActivity) {
    _activities = 1;
    fishActivity->SetActive(true);
    FishGenerates();
    FishGenerate1();
    return;
  }
  bubbleActivity->SetActive(true);
  _activities = 0;
}

void BubleWrap::OnStart() {
  if (isBubblePopActivity) {
    if (bubbleWrapText) bubbleWrapText->SetActive(true);
    bubbleWrapSound = Get<AudioSource>();
  }
  if (bubblePopHandIcon) {
    const int hand = Store::GetInt(kHandKey);
    Log::Debug("{}", hand);
    // Pop stores 1, so the hand stays hidden on later visits too.
    bubblePopHandIcon->SetActive(hand <= 0);
  }
}

void BubleWrap::OnUpdate() {
  if (_activities == 1) {
    if (!InputBlockedOrOverControl() && Input::PointerDown()) TapFish();
    return;
  }
  // Ahead of the guard: a release over a button must still end the stroke.
  if (!Input::PointerHeld()) _bubbleDown = false;
  // Emptied before the guard, so a frame that returns early breaks the line; otherwise the next
  // stroke would pop bubbles between its start and the old position.
  const std::optional<Vec2> lastPointer = std::exchange(_lastPointer, std::nullopt);
  if (InputBlocked() || Ui::PointerOverControl()) return;

  if (Input::PointerDown()) _bubbleDown = true;
  if (!_bubbleDown) return;
  const Vec2 pointer = Input::PointerPosition();
  PopAlong(lastPointer.value_or(pointer), pointer);
  _lastPointer = pointer;
}

// A quick finger passes several bubbles between two frames.
void BubleWrap::PopAlong(Vec2 from, Vec2 to) {
  // Steps stay under 30 pixels: a move of 100 gives 4 probes, 25 apart. A finger at rest still
  // gets one. Counting from 1 skips the start, which the previous frame has probed.
  const int probes = 1 + static_cast<int>(Distance(from, to) / kProbeSpacing);
  for (int probe = 1; probe <= probes; ++probe) {
    const auto hit = Physics::Pick(Lerp(from, to, static_cast<float>(probe) / probes));
    if (hit && hit->object->tag == kBubbleTag) Pop(hit->object);
  }
}

void BubleWrap::Pop(Ref<Object> bubble) {
  VibrateMedium();
  bubblePopHandIcon->SetActive(false);
  Store::SetInt(kHandKey, 1);

  // Later probes must miss this bubble, or it would be counted again and the sheet would end
  // early.
  bubble->Get<BoxCollider>()->SetEnabled(false);
  bubble->Get<SpriteRenderer>()->sprite = wrappedBubble;
  bubble->SetLocalEuler({0, 0, Random::Float(-12, 12)});  // No two crumple quite alike.
  Tween::PunchScale(bubble, {-0.2f, -0.2f, 0}, 0.25f, 2, 0.5f);
  puff->object()->SetPosition(bubble->position());
  puff->Emit(1);

  bubbleWrapSound->clip = Random::Pick(bubbleWrapSounds);
  if (++_totalBubbles == kBubbleCount) {
    kit::PlaySound(bubbleWrapSound->clip);  // The source would fall silent with its scene.
    Scenes::Reload();
  } else if (!bubbleWrapSound->isPlaying()) {
    bubbleWrapSound->Play();
  }
}

void BubleWrap::TapFish() {
  const auto hit = Physics::Pick(Input::PointerPosition());
  if (!hit || (hit->object->tag != kRightFishTag && hit->object->tag != kLeftFishTag)) return;
  VibrateMedium();
  fishesSplashSound->clip = Random::Pick(fishSplashSound);
  fishesSplashSound->Play();
  if (splash) {
    splash->object()->SetPosition(hit->object->position());
    splash->Emit(18);
  }
  Flee(hit->object);
}

void BubleWrap::Flee(Ref<Object> fish) {
  fish->Get<BoxCollider>()->SetEnabled(false);
  // Stops the swim across. It has to come before the new tweens, which belong to the same fish.
  Tween::Pause(fish);
  // Back to the side it came from: a fish from the right swims left, so it flees to x = 5. The
  // negative x scale below mirrors it to face that way.
  const float away = fish->tag == kRightFishTag ? 5 : -5;
  Tween::Scale(fish, {-0.5f, 0.5f, 0.5f}, 0.1f).Delay(0.15f);
  Tween::LocalMove(fish, Vec3(away, fish->localPosition().y, 0), 2).Delay(0.15f);
  // Longer than the flight, which ends after 0.15 + 2 = 2.15 seconds.
  Destroy(fish, kFleeingLife);
}

// Renews itself by starting a fresh sequence after the wait. Fish come from the left at 0, 4, 8
// seconds and so on.
Sequence BubleWrap::FishGenerates() {
  SpawnFish(true);
  co_await Seconds(kFishPeriod);
  FishGenerates();
}

// Waits first, so the right side starts at 4 seconds and the first fish swims alone.
Sequence BubleWrap::FishGenerate1() {
  co_await Seconds(kFishPeriod);
  SpawnFish(false);
  FishGenerate1();
}

void BubleWrap::SpawnFish(bool fromLeft) {
  const float y = Random::Float(-3.5f, 5.3f);
  const Ref<Object> fish = Spawn(fishToSpawn, Vec3(fromLeft ? -6 : 6, y, 0), {}, fishActivity);
  const Ref<SpriteRenderer> look = fish->Get<SpriteRenderer>();
  look->sprite = Random::Pick(fishesToSpawn);
  look->flipX = !fromLeft;
  fish->tag = fromLeft ? kLeftFishTag : kRightFishTag;
  // 16 units in 10 seconds at a constant height. The fish is removed at 12, after it has arrived.
  Tween::LocalMove(fish, Vec3(fromLeft ? 10 : -10, y, 0), kFishCrossing).Ease(Ease::Linear);
  Destroy(fish, kFishLife);
}

void BubbleWrapChanges::OnStart() {
  // One roll indexes both lists, so they must be equally long and in the same order; a missing
  // popped look makes at() throw.
  const int look = Random::Int(0, static_cast<int>(wraps.size()));
  bubbleWrapScript->wrappedBubble = unWraps.at(look);
  for (const Ref<SpriteRenderer>& bubble : bubbleSprite) bubble->sprite = wraps.at(look);
}

}  // namespace dawdle::bubble_wrap
