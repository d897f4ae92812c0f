/*
 * Runs one endless spawn loop that names each bulb, sets it spinning and limits its life, while a
 * detector on each bulb turns a press into a break, reaching the shared sound through `Instance`.
 */
#include "toys/fidget/drop_toys/bulbs.h"

namespace dawdle::drop_toys {

void BulbManger::OnStart() {
  Instance = this;
  StarGame();
}

Sequence BulbManger::StarGame() {
  while (true) {
    ++count;
    co_await Seconds(bulbSpawnerTimeDelay);

    const Ref<Object> bulb = Spawn(instantiateObj, Random::Pick(Positions));
    bulb->name = fmt::format("Bulb {}", count);
    bulb->Get<RigidBody2D>()->gravityScale = gravityAmount;
    Tween::LocalRotate(bulb, {0, 0, kSpin}, 1, Turn::Added)
        .Ease(Ease::Linear)
        .Loops(Tween::kForever, Loop::Incremental);
    Destroy(bulb, kLifetime);

    co_await Seconds(Time::Delta() / 10);
    // With the default values, bulb 50 makes the gravity scale 0.5 and the delay 0.7 seconds. Bulb
    // 250 brings the delay to its 0.3 floor, but gravity keeps growing.
    if (count % 50 == 0) {
      gravityAmount += 0.1f;
      bulbSpawnerTimeDelay -= 0.1f;
      // Tenths do not add up exactly in floating point: 0.8 less five of them must land on the floor.
      if (bulbSpawnerTimeDelay <= kShortestDelay + 1e-4f) bulbSpawnerTimeDelay = kShortestDelay;
    }
  }
}

void kr_CollionDetector::OnPointerDown() {
  if (InputBlocked()) return;
  VibrateMedium();
  const Ref<Object> bulb = object();
  bulb->Get<SpriteRenderer>()->sprite = secondImage;
  kit::PlayTake(BulbManger::Instance->bulbsound->object());
  // Child order matters: 0 is the whole look, 1 the broken one.
  bulb->child(0)->SetActive(false);
  bulb->child(1)->SetActive(true);
  bulb->Get<RigidBody2D>()->gravityScale = kBrokenGravity;
  Destroy(Ref<Component>(this));  // A bulb breaks once.
}

}  // namespace dawdle::drop_toys
