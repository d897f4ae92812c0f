/*
 * Runs two forms of a biscuit-carving game. In one, a manager spawns biscuits in a stored order,
 * and a needle's 2D contacts either crack the biscuit or free its sides; freeing enough sides
 * makes the manager advance the order and swap biscuits after a delay. In the other, collisions
 * wear pieces through tagged layers while shared counters track broken pieces and mistakes, and a
 * win or too many mistakes clears the counters and reloads the scene. The model picker uses that
 * same reload, keeping its choice and panel position outside the scene.
 */
#include "toys/satisfying/dalgona/dalgona.h"

namespace dawdle::dalgona {
namespace {

constexpr const char* kBiscuitKey = "DalgonaCandy";
constexpr int kPiecesSpared = 15;

}  // namespace

void DalgonaSounds::Rubbing() {
  MainSound->clip = Random::Pick(RubSound);
  MainSound->PlayIfIdle();
}

void DalgonaManager::OnWake() {
  Instance = this;
  // With an empty list there is no valid index to spawn from.
  if (!dalgonaBiscuits.empty()) SpawnNextCandy();
}

int DalgonaManager::StoredIndex() const { return Store::GetInt(kBiscuitKey, 0, 0, std::ssize(dalgonaBiscuits) - 1); }

void DalgonaManager::OnCandyCompleted() {
  ShowFinishParticles();
  // Saved before the delays, so leaving during the farewell still moves on to the next biscuit.
  // With 4 biscuits, index 3 wraps to 0. The new one appears after 2 + 1.5 seconds.
  Store::SetInt(kBiscuitKey, (StoredIndex() + 1) % static_cast<int>(dalgonaBiscuits.size()));
  After(2, [this] { ShowNextBiscuit(); });
}

void DalgonaManager::ShowNextBiscuit() {
  Destroy(_finishParticle);
  Tween::Restart(_currentBiscuit, "Out");
  After(1.5f, [this] { SpawnNextCandy(); });
}

void DalgonaManager::SpawnNextCandy() {
  Destroy(_currentBiscuit);
  _currentBiscuit = Spawn(dalgonaBiscuits.at(StoredIndex()));
  _currentBiscuit->SetActive(true);
  Log::Debug("{}", _currentBiscuit->name);
}

void DalgonaManager::ShowFinishParticles() {
  _finishParticle = Spawn(finishParticles, {0, 0.3f, -0.8f}, Euler(-90, 0, 0));
  _finishParticle->Get<ParticleSystem>()->Play();
}

void NeedleController::OnStart() {
  _myParent = object()->parent();
  _myParent->Get<gesture::Selectable>()->Select();
  gesture::fingerUp.Listen(this, &NeedleController::OnFingerUp);
}

void NeedleController::OnFingerUp() {
  _myParent->SetLocalPosition(kRest);
  if (trail) trail->Clear();
}

void NeedleController::OnUpdate() {
  const Vec3 moved = object()->position() - lastPosition;
  // The squared length is compared, so the threshold is a distance of 0.00001. The last position
  // stays put below it, which lets slow drift add up until it counts. The drag value therefore
  // counts frames with movement, not distance.
  if (glm::dot(moved, moved) < 1e-10f) return;
  SetDragValue(DragValue() + 1);
  lastPosition = object()->position();
}

void NeedleController::SetDragValue(float value) {
  _dragValue = value;
  OnNeedleDrag();
}

void NeedleController::OnNeedleDrag() {
  if (!*_isNeedleInsideBiscuit || std::fmod(DragValue(), 3.f) != 0) return;
  Log::Debug("Rub");
  DalgonaSounds::Instance->Rubbing();
  VibrateMedium();
}

void NeedleController::OnTriggerStay2D(Ref<Collider2D> other) {
  // Set on each step of contact, so leaving one ground collider while still over another is put
  // right by the next step.
  if (other->object()->tag == "ground") _isNeedleInsideBiscuit = true;
}

void NeedleController::OnTriggerExit2D(Ref<Collider2D> other) {
  if (other->object()->tag == "ground") _isNeedleInsideBiscuit = false;
}

void NeedleController::OnTriggerEnter2D(Ref<Collider2D> other) {
  // The step that ends a try may hold further contacts, which must not end it again.
  if (_numberOfCracks >= kLives || _numberOfSides >= numberOfSides) return;
  if (other->object()->tag == "Pieces") Crack(other);
  // FreeSide disables a side's colliders, and contacts from the same step may still arrive for
  // them.
  if (other->object()->tag == "freckle" && other->enabled()) TouchSide(other->object());
}

void NeedleController::Crack(Ref<Collider2D> piece) {
  ++_numberOfCracks;
  DalgonaSounds::Instance->Breaking();
  Tween::RestartAfresh(Camera::Main()->object());
  Tween::RestartAfresh(piece->object()->parent());
  if (_numberOfCracks == kLives) {
    Log::Debug("Game Over");
    PutAway();
    After(2, [this] { ShowNextCandy(); });
  }
  // One piece can cost only one life.
  piece->SetEnabled(false);
}

// A side comes free when two different colliders under it are touched in succession. From a fresh
// start, A1 then A2 frees side A, while A1 twice does not, and A1, B1, A2 does not either, because
// the touch on B breaks the pair.
void NeedleController::TouchSide(Ref<Object> collider) {
  if (!_freckle || collider == _crackCollider) {
    _freckle = collider->parent();
    _crackCollider = collider;
  } else if (collider->parent() != _freckle) {
    _freckle = collider->parent();
  } else {
    FreeSide();
  }
}

void NeedleController::FreeSide() {
  ++_numberOfSides;
  if (SoundOn()) _freckle->Get<AudioSource>()->Play();
  Tween::RestartAfresh(_freckle);
  // Or crossing one side over and over would finish the biscuit.
  for (const auto& collider : _freckle->GetAllInChildren<Collider2D>()) collider->SetEnabled(false);
  _freckle = {};
  VibrateHeavy();
  if (_numberOfSides < numberOfSides) return;
  PutAway();
  DalgonaManager::Instance->OnCandyCompleted();
  Log::Debug("Done!");
}

void NeedleController::PutAway() {
  _myParent->Get<gesture::Selectable>()->Deselect();
  OnFingerUp();
}

GameManagerDalgona& GameManagerDalgona::Instance() {
  static PerRun<GameManagerDalgona> instance;
  return *instance;
}

// The tag is the piece's state, and a piece goes on its third touch. The tests must stay
// exclusive: Scratch changes the tag at once, so separate ifs would carry a piece through all its
// layers in one contact.
void DalgonaCandy::OnCollisionEnter(const Collision& collision) {
  const Ref<Object> other = collision.object;
  if (other->tag == "layer1") {
    Scratch(other, "layer2", layer2mat);
  } else if (other->tag == "layer2") {
    Scratch(other, "layer3", layer3mat);
  } else if (other->tag == "layer3") {
    BreakAway(other);
  } else if (other->tag == "innerstar") {
    HitInnerShape();
  }
}

void DalgonaCandy::Scratch(Ref<Object> piece, const char* tag, const Material& material) {
  DalgonaSounds::Instance->Rubbing();
  piece->tag = tag;
  kit::MaterialOf(piece) = material;
  particle->Play();
  VibrateMedium();
}

void DalgonaCandy::BreakAway(Ref<Object> piece) {
  DalgonaSounds::Instance->Rubbing();
  // Raised first, since both the progress bar and the completion test read it.
  ++StaticDecals::fracturecount;
  MaxProgress();
  OnCompletion();
  onBreak(piece);
  Destroy(piece);
  VibrateMedium();
}

void DalgonaCandy::HitInnerShape() {
  ++StaticDecals::breakpoint;
  ModelController->Get<ModelSwitch>()->CountText();
  // The first hit shows `crack`, the second `crack1`, the third `crack2`. The bound keeps later
  // hits from indexing past the array, where `at` would throw.
  if (StaticDecals::breakpoint <= kLives) {
    DalgonaSounds::Instance->Breaking();
    std::array{crack, crack1, crack2}.at(StaticDecals::breakpoint - 1)->SetActive(true);
  }
  ++StaticDecals::count;
  Tween::LocalMove(needle, kRest, 0);
  // The finger takes hold anew: with its old grip it would pull the needle straight back into the shape.
  const auto drag = needle->Get<gesture::DragTranslate>();
  drag->SetEnabled(false);
  // After a win the drag stays off, even if the needle still strikes the shape before the reload.
  drag->SetEnabled(!gameend);
  if (StaticDecals::count == kLives) ResumeGame();
}

void DalgonaCandy::DisplayTime(float seconds) {
  const int whole = static_cast<int>(std::floor(seconds));
  timertext->Show("{:02}:{:02}", whole / 60, whole % 60);
}

void DalgonaCandy::MaxProgress() {
  // Full when the candy is cleared, which spares the last few pieces.
  progressSlider->max = std::max<int>(1, std::ssize(Fractures) - kPiecesSpared);
  progressSlider->SetValue(StaticDecals::fracturecount);
}

// With 100 pieces, 85 broken are enough. The size is signed, so a candy of fewer than 15 gives a
// negative limit rather than a huge one, and counts as cleared from the start.
bool DalgonaCandy::Cleared() const { return StaticDecals::fracturecount >= std::ssize(Fractures) - kPiecesSpared; }

void DalgonaCandy::OnCompletion() {
  if (!Cleared() || gameend) return;
  gameend = true;
  needle->Get<gesture::DragTranslate>()->SetEnabled(false);
  Tween::LocalMove(needle, Vec3(10.526f, -1.104f, -1.554f), 0);
  DalgonaManager::Instance->ShowFinishParticles();
  Outer->SetActive(false);
  CompletePanel();
}

Sequence DalgonaCandy::CompletePanel() {
  if (!Cleared()) co_return;
  co_await Seconds(3);
  ResumeGame();
}

void DalgonaCandy::ResumeGame() {
  // The counters are not part of the scene, so a reload alone would carry them into the next try.
  StaticDecals::Clear();
  needle->Get<gesture::DragTranslate>()->SetEnabled(true);
  Scenes::Reload();
}

void ModelSwitch::OnStart() {
  if (const auto& kept = GameManagerDalgona::Instance(); kept.ManagePst) MainPanel->SetLocalPosition(kept.PstDalgona);
  Show(StoredModel());
  TextLife->Show(Count);
}

void ModelSwitch::Show(int model) {
  for (const Ref<Object>& other : models) other->SetActive(false);
  models.at(model)->SetActive(true);
}

void ModelSwitch::PlayWithModel(int Select) {
  Show(Select);
  Store::SetInt("DalgonaCount", Select);
  // Has to be stored before the reload, because OnStart reads it to put the panel back where it
  // was.
  GameManagerDalgona::Instance() = {.PstDalgona = MainPanel->localPosition(), .ManagePst = true};
  DalgonaCandy::Instance->ResumeGame();
}

void ModelSwitch::CountText() {
  if (Count != 0) TextLife->Show(--Count);
}

}  // namespace dawdle::dalgona
