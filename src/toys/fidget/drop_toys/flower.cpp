/*
 * Counts petals as taps drop them, then runs one regrowing cycle. `Regrow` puts the petals back at
 * scale 0 and restarts the stem's tween, whose completion, set up by the scene, calls
 * `ReSpawnPetals`. That plays the growth, and `AfterGrowing` makes the petals tappable again. The
 * tag on each petal decides whether a tap counts.
 */
#include "toys/fidget/drop_toys/flower.h"

namespace dawdle::drop_toys {
namespace {

constexpr float kTwirl = 1.6f;  ///< Radians a second, at most.

}  // namespace

void ColorChangePellam::OnStart() {
  Paint(Random::Pick(petalsColors));
  for (const Ref<Object>& petal : petalsList) {
    petalsPosition.push_back(petal->localPosition());
    petalsAngles.push_back(petal->localEuler());
  }
}

void ColorChangePellam::Paint(Color color) {
  for (const Ref<Object>& petal : petalsList) petal->Get<SpriteRenderer>()->color = color;
}

void ColorChangePellam::ResetPetals() {
  for (const Ref<Object>& petal : petalsList) {
    const auto body = petal->Get<RigidBody>();
    body->useGravity = false;
    body->isKinematic = true;
  }
}

void ColorChangePellam::ResetPatelColor() {
  Paint(Random::Pick(petalsColors));
  // Recorded places are matched by index, so `petalsList` must keep the size and order it had in
  // `OnStart`.
  for (size_t i = 0; i < petalsList.size(); ++i) {
    const Ref<Object>& petal = petalsList[i];
    petal->SetLocalPosition(petalsPosition.at(i));
    petal->SetLocalEuler(petalsAngles.at(i));
    petal->SetLocalScale(0);
  }
}

void ColorChangePellam::ResetTag() {
  for (const Ref<Object>& petal : petalsList) petal->tag = kPetalTag;
}

void ColorChangePellamMat::OnStart() {
  if (Colrs.empty()) return;
  const Color color = Random::Pick(Colrs);
  if (const auto sprite = Objects->Get<SpriteRenderer>()) {
    sprite->color = color;
  } else {
    kit::MaterialOf(Objects).color = color;
  }
}

void FlowerPettels::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  if (Input::PointerDown()) {
    // A petal drifting down in front of the flower must not catch a tap meant for what lies behind it.
    const std::vector<RayHit> hits = Physics::RaycastAll(Camera::Main()->ScreenPointToRay(Input::PointerPosition()));
    const auto hit = std::ranges::find_if(hits, [](const RayHit& each) { return each.object->tag != kFallenTag; });
    if (hit != hits.end() && hit->object->tag == kPetalTag) {
      ++count;
      VibrateMedium();
      kit::PlayTake(sound);
      const Ref<Object> petal = hit->object;
      petal->tag = kFallenTag;
      const Vec3 at = petal->position();
      petal->SetPosition({at.x, at.y, -1});
      const auto body = petal->Get<RigidBody>();
      body->useGravity = true;
      body->isKinematic = false;
      body->angularVelocity = {0, 0, Random::Float(-kTwirl, kTwirl)};  // A petal twirls as it drifts down.
    }
  }
  if (count == kPetalCount) {
    // One past the total, 19, keeps the next frame from starting a second `Regrow` while the first
    // is waiting.
    count = kPetalCount + 1;
    Regrow();
  }
}

Sequence FlowerPettels::Regrow() {
  co_await Seconds(1.5f);
  // Bodies turn kinematic first, so gravity no longer pulls the petals once they are put back.
  petalColorController->ResetPetals();
  petalColorController->ResetPatelColor();
  co_await Seconds(0.3f);
  Tween::Restart(stem);
  // Counting can restart before the petals have grown, because they carry `kFallenTag` until
  // `ResetTag` and no tap can add to it.
  count = 0;
}

void FlowerPettels::SwitchScene() { Scenes::Load(Scene::Active().index()); }

void FlowerPettels::ReSpawnPetals() {
  const auto grower = petalParent->Get<Animator>();
  grower->SetEnabled(true);
  grower->Play(kGrowState);
  AfterGrowing();
}

Sequence FlowerPettels::AfterGrowing() {
  // Matches the one-second growth state the scene builds; a longer growth would be cut off when
  // the animator is disabled.
  co_await Seconds(1);
  petalParent->Get<Animator>()->SetEnabled(false);
  petalColorController->ResetTag();
}

}  // namespace dawdle::drop_toys
