/*
 * Drives two separate toys: a cutter that drops the bars it touches, and a saw that takes pieces
 * off a plank. Cutter contacts raise two counters, which a per-frame update polls to bring in new
 * sets. Changes in the drag target sink the saw until its blade's trigger tilts, then releases,
 * the plank's first piece and counts it. The game controller polls that count, locks the saw and
 * runs a timed exchange of planks, whose last step clears both count and lock.
 */
#include "toys/satisfying/cutting/cutting.h"

#include <limits>

namespace dawdle::cutting {

// The bar cutter.

void CuttingManager::OnStart() {
  if (cuttingThings.empty()) return;
  // A count that is negative or of another type starts again from the first set, and one that would overflow does too.
  const int visits = Store::GetInt(kCuttingThingsKey, 0, 0, std::numeric_limits<int>::max() - 1);
  // The store holds the running total of visits, not an index: with 3 sets, totals 0, 1, 2, 3 show
  // sets 0, 1, 2, 0.
  cuttingThingsIndex = visits % static_cast<int>(cuttingThings.size());
  cuttingThings[cuttingThingsIndex]->SetActive(true);
  Store::SetInt(kCuttingThingsKey, visits + 1);
}

void CutterController::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Object> entering = other->body() ? other->body()->object() : other->object();
  if (entering->tag == kFrontBarsTag || entering->tag == kOuterBarsTag) Cut(entering);
}

void CutterController::Cut(Ref<Object> bar) {
  const bool front = bar->tag == kFrontBarsTag;
  if (const auto body = bar->Get<RigidBody>()) {
    body->useGravity = true;
    body->isKinematic = false;
  }
  bar->SetLocalPosition(bar->localPosition() + Vec3(0, 0, kPush));
  bar->SetRotation(Euler(static_cast<float>(Random::Int(15, 45)), 0, 0));
  VibrateMedium();
  if (SoundOn()) {
    if (const auto source = bar->Get<AudioSource>()) source->Play();
  }
  // Untagged at once, so that it never counts again, however often it meets the cutter.
  bar->tag = kUntagged;
  ++(front ? count : outerBarCount);
  // Shrinking runs from 3.65 s to 3.95 s, so it ends just ahead of the removal at 4 s.
  Tween::Scale(bar, 0, 0.3f).Delay(kLifetime - 0.35f).Ease(Ease::InBack);  // Gone, rather than vanished.
  Destroy(bar, kLifetime);
}

void OuterBarsMovement::OnUpdate() {
  if (InputBlocked()) return;
  const Ref<CutterController> cutter = CutterController::Instance;
  if (!cutter) return;
  // Moves whichever set `bars` holds when called, so the front refill has to start its slide
  // before the outer refill replaces `bars` in the same frame.
  const auto slideIn = [this] { Tween::LocalZ(bars, kRestZ, kSlideSeconds).Ease(Ease::OutCubic); };
  if (cutter->count == kFullSet) {
    isSpawn = true;
    bars = Spawn(outerspawn, spawnParent);
    Log::Debug("{}", bars->name);
    cutter->count = 0;
  }
  if (isSpawn) {
    slideIn();
    isSpawn = false;
  }
  if (cutter->outerBarCount >= kFullSet) {
    bars = Spawn(outerspawn, spawnParent);
    isRepeat = true;
    cutter->outerBarCount = 0;
  }
  if (isRepeat) {
    slideIn();
    isRepeat = false;
  }
}

// The saw.

void SawMovement::OnStart() {
  OnVariableChange.Listen(this, [this](float value) { VariableChangeHandler(value); });
  // The saw has not moved yet: its place is where the readings start from.
  angle = chaseComponent->target().z;
}

void SawMovement::AngleValue(float value) {
  if (value == angle) return;
  angle = value;
  OnVariableChange(value);
}

void SawMovement::OnUpdate() {
  if (InputBlocked()) return;
  if (Input::PointerUp()) cuttingSound->Stop();
  AngleValue(chaseComponent->target().z);
}

void SawMovement::VariableChangeHandler(float) {
  VibrateMedium();
  // Somewhere along the rasp's strokes, so that each cut does not begin alike.
  if (!cuttingSound->isPlaying()) cuttingSound->PlayFrom(Random::Float(0, cuttingSound->clip.length()));
  particles->SetActive(true);
  if (const auto system = particles->Get<ParticleSystem>()) system->Play();
  Tween::Y(SawParent, SawParent->position().y - kSink, 0.01f).Ease(Ease::Linear);
}

void SawCollisionDetector_Orvek::OnStart() {
  if (!woodPiecesParent) woodPiecesParent = Scene::Find("WoodPieces");
}

void SawCollisionDetector_Orvek::OnTriggerEnter(Ref<Collider> other) {
  const std::string& name = other->object()->name;
  if (name == "Mid Collider") {
    // Cut pieces leave this parent, so child 0 is the next one to cut.
    if (woodPiecesParent && woodPiecesParent->childCount() > 0) {
      woodPiecesParent->child(0)->SetRotation(Euler(kMidTilt));
    }
  } else if (name == "Final Collider") {
    if (woodPiecesParent && woodPiecesParent->childCount() > 0) {
      ++count;
      const Ref<Object> piece = woodPiecesParent->child(0);
      piece->child(0)->Add<RigidBody>(0.4f);
      VibrateMedium();
      piece->SetParent(Scene::Find("Ground"));
      // Tested after the piece has left. A plank of six children is down to 5, 4, 3 and 2 after
      // the first four cuts, which each shift it, and to 1 after the fifth, when only the end
      // piece remains.
      if (woodPiecesParent->childCount() > 1) {
        Tween::X(woodPiecesParent, woodPiecesParent->position().x + kShift, 0.5f);
      }
    }
    SawMove();
  }
}

void SawCollisionDetector_Orvek::SawMove() {
  multiSetComponent->SetEnabled(false);
  const Ref<Object> saw = multiSetComponent->object();
  Tween::LocalMove(saw, kLifted, 1);
  // `holdSaw` is read when the timer fires, not when the lift begins, so a hold set just after the
  // last cut also governs the lift which that cut started.
  After(1, [this, saw] {
    Tween::Kill(saw);
    saw->SetLocalPosition(sawResetPos->localPosition());
    if (!holdSaw) multiSetComponent->SetEnabled(true);
  });
}

void SawGameController_Orvek::OnStart() {
  if (!Ground) Ground = Scene::Find("Ground");
}

void SawGameController_Orvek::OnUpdate() {
  // The count stays at five until the new plank has arrived, so `check` keeps later frames from
  // starting the exchange again.
  if (InputBlocked() || Ui::PointerOverControl() || sawCollisionDetectorOrvek->count < kPieces || check) return;
  check = true;
  audioSource->Stop();
  sawCollisionDetectorOrvek->holdSaw = true;
  sawCollisionDetectorOrvek->SawMove();
  // Stars rise off the pile of cut pieces, with a chime, before the plank is carried away.
  Vec3 pile{};
  int pieces = 0;
  for (const Ref<RigidBody>& body : Ground->GetAllInChildren<RigidBody>()) {
    pile += body->object()->position();
    ++pieces;
  }
  if (pieces > 0) kit::effects::Burst(pile / float(pieces) + Vec3(0, 0.4f, 0), kit::effects::Stars({.scale = 1.1f}));
  if (doneSound) kit::PlaySound(doneSound, {.volume = 0.5f});
  const Ref<Object> plank = sawCollisionDetectorOrvek->woodPiecesParent;
  for (int i = 0; i < kPieces; ++i) {
    if (Ground->childCount() == 0) break;
    // Reparenting takes the piece out of this list, so the next one is again child 0.
    const Ref<Object> piece = Ground->child(0);
    // Held still, so that they leave with the plank instead of staying where they fell.
    for (const Ref<RigidBody>& body : piece->GetAllInChildren<RigidBody>()) body->isKinematic = true;
    piece->SetParent(plank);
  }
  WoodInComDelay();
}

Sequence SawGameController_Orvek::WoodInComDelay() {
  co_await Seconds(1);
  const Ref<Object> old = sawCollisionDetectorOrvek->woodPiecesParent;
  Tween::Move(old, kGone, 1).Ease(Ease::InQuad);
  co_await Seconds(1);
  const Ref<Object> plank = Spawn(woodPrefab, woodStartPos, Quat());
  Destroy(old);
  plank->SetParent(Scene::Find("Saw_Activity"));
  sawCollisionDetectorOrvek->woodPiecesParent = plank;
  Tween::Move(plank, woodEndPos, 1);
  co_await Seconds(1);
  sawCollisionDetectorOrvek->count = 0;
  sawCollisionDetectorOrvek->holdSaw = false;
  // The lift timers ran out under the hold and left the drag off, so it has to be switched back on
  // here.
  sawCollisionDetectorOrvek->multiSetComponent->SetEnabled(true);
  flag = false;
  check = false;
}

}  // namespace dawdle::cutting
