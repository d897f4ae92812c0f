/*
 * Leads the player through a list of ring puzzles, with the place in the list kept in the store.
 * `CompleteModel` enables the dial of the touched ring, disables them all on release and then asks
 * the slots whether their markers are inside, which they track through trigger contacts. When all
 * are, the panel follows after a pause, and `ModelSwitch` brings up the next puzzle.
 */
#include "games/puzzle/circle_puzzle/circle_puzzle.h"

namespace dawdle::circle_puzzle {
namespace {

constexpr const char* kNumberKey = "CirclePuzzleNumber";
using Models = ModelController_CirclePuzzle;

SoundManagerFidget_CirclePuzzle& Sounds() { return *SoundManagerFidget_CirclePuzzle::instance; }
/// A ring passing a notch ticks many times a turn: each tick a little higher or lower, so that they never sound
/// stamped.
void Tick() { Sounds().PlayIndependentSoundRandomPitch(Sounds().click, 0.9f, 1.12f); }

}  // namespace

int ModelController_CirclePuzzle::StoredNumber() const {
  return Store::GetInt(kNumberKey, 0, 0, static_cast<int>(models.size()) - 1);
}

void ModelController_CirclePuzzle::OnStart() {
  Store::SetInt(kNumberKey, StoredNumber());
  models.at(StoredNumber())->SetActive(true);
}

void ModelController_CirclePuzzle::ModelSwitch() {
  const int next = StoredNumber() + 1;
  panel->SetActive(false);
  models.at(next - 1)->SetActive(false);
  // With four models, number 3 gives `next` 4, which is past the end: the number goes back to 0
  // and the scene starts over.
  if (next < std::ssize(models)) {
    Store::SetInt(kNumberKey, next);
    models.at(next)->SetActive(true);
  } else {
    Store::SetInt(kNumberKey, 0);
    Scenes::Load("CirclePuzzle");
  }
}

void CompleteModel::OnUpdate() {
  if (Input::PointerDown() && !InputBlockedOrOverControl()) {
    const auto hit = Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
    if (hit && hit->object->Get<gesture::Dial>()) hit->object->Get<gesture::Dial>()->SetEnabled(true);
  }
  // Also over a control: a ring left enabled would turn along with the next one.
  if (Input::PointerUp()) Release();
}

void CompleteModel::Release() {
  for (const Ref<Object>& circle : circles) circle->Get<gesture::Dial>()->SetEnabled(false);
  // Stops the old sound before the one for success may start below, which would otherwise be cut
  // off.
  Sounds().StopPlaySingle();
  if (!std::ranges::all_of(colliders, [](Ref<Object> slot) { return slot->Get<InPlace>()->isInPlace; })) return;
  // A marker that stays inside makes no new entry, so another tap during the pause does not count
  // as a second win.
  for (const Ref<Object>& slot : colliders) slot->Get<InPlace>()->isInPlace = false;
  // In this class the member hides the controller type of the same name, hence the alias `Models`.
  ModelController_CirclePuzzle->Get<Models>()->confetti->Play();
  if (SoundOn()) Sounds().PlaySingle(Sounds().tick);
  co_Counter();
}

Sequence CompleteModel::co_Counter() {
  co_await Seconds(3);
  ModelController_CirclePuzzle->Get<Models>()->panel->SetActive(true);
}

void InPlace::OnTriggerEnter(Ref<Collider> other) {
  // Markers are told by name, not by ring. It is the slots' different distances from the centre
  // that keep the rings apart.
  if (other->object()->name == "TargetCube") {
    isInPlace = true;
    VibrateMedium();
    if (SoundOn()) Sounds().PlaySingle(Sounds().slide);
  }
  if (other->object()->tag == "AudioColliders" && SoundOn()) Tick();
}

void InPlace::OnTriggerExit(Ref<Collider> other) {
  if (other->object()->name == "TargetCube") isInPlace = false;
}

}  // namespace dawdle::circle_puzzle
