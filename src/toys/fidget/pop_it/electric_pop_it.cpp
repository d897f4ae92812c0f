/*
 * Runs a timed game of popping the marked bubbles. Each board marks a few bubbles at random and
 * counts the marked ones pressed; a wrong press costs a step of the controller's countdown. A
 * cleared board reports to the controller, which fills the bar and either flips the board for
 * another round or completes the level. The countdown runs as a sequence beside this and fails the
 * level when it runs out. Boards reach the controller through its static instance, which must be
 * set before a touch arrives.
 */
#include "toys/fidget/pop_it/electric_pop_it.h"

namespace dawdle::pop_it {
namespace {

constexpr int kFewestLit = 2, kMostLit = 5;
constexpr int kRoundsToALevel = 3;
constexpr float kRoundShare = 0.35f;  ///< Of the bar, for each cleared board: three fill it.
constexpr float kPushSeconds = 0.3f;
constexpr float kMarkerJump = 100;  ///< Logical pixels: one world unit of a sprite.

}  // namespace

void ElectricPopit::BeginBoard() {
  _correctBlend = 0;
  _correctBlendCount = Random::Int(kFewestLit, kMostLit + 1);
  std::vector<Ref<Object>> pool = popObjects;
  for (int i = 0; i < _correctBlendCount && !pool.empty(); ++i) {
    const auto drawn = pool.begin() + Random::Int(0, static_cast<int>(pool.size()));
    (*drawn)->tag = CorrectPopTag;
    (*drawn)->Get<MeshRenderer>()->material = selectedMaterial;
    // Taken out of the pool, so that no bubble is drawn twice.
    pool.erase(drawn);
  }
}

void ElectricPopit::ResetPopIt() {
  for (const Ref<Object>& bubble : popObjects) {
    bubble->tag = "Pop";
    bubble->Get<MeshRenderer>()->material = defaultMaterial;
    bubble->Get<MeshRenderer>()->SetBlendWeight(0, 0);
    bubble->Get<BoxCollider>()->SetEnabled(true);
  }
  // This comes last, because the loop above would wipe the tags and materials of the bubbles just
  // chosen.
  BeginBoard();
}

void ElectricPopit::OnUpdate() {
  // A tap on a panel's button must not also pop the bubble behind it.
  if (!Input::PointerDown() || Ui::PointerOverControl()) return;
  const auto hit = Physics::Pick(Input::PointerPosition());
  if (!hit || hit->object->tag == "Finish" || !hit->object->IsUnder(object())) return;
  const auto controller = ElectricPopItController::Instance;
  // A pressed bubble takes no more touches until the board is reset, so it is counted once.
  hit->collider->SetEnabled(false);
  controller->PlayPopSound();
  BlendInn(hit->object);
  if (hit->object->tag == CorrectPopTag) {
    ++_correctBlend;
    VibrateMedium();
    if (_correctBlend == _correctBlendCount) {
      Log::Debug("Level Complete!");
      // The wait is longer than the 0.3 seconds of a push, so the last bubble has time to sink
      // before the board ends.
      After(0.5f, [this] { OnLevelComplete(); });
    }
  } else {
    Log::Debug("Wrong pop click");
    controller->OnWrongPopItClicked(Input::PointerPosition());
  }
}

void ElectricPopit::BlendInn(Ref<Object> bubble) {
  const Ref<MeshRenderer> mesh = bubble->Get<MeshRenderer>();
  _blendShapeWeight = mesh->blendWeight(0);
  // Overlapping pushes share the field, but each writes its own weight to the mesh it captured, so
  // they do not disturb one another.
  Tween::Value(this, _blendShapeWeight, 100, kPushSeconds, [this, mesh](float weight) {
    _blendShapeWeight = weight;
    if (mesh) mesh->SetBlendWeight(0, weight);
  }).Ease(Ease::Linear);
}

void ElectricPopit::OnLevelComplete() {
  for (const Ref<Object>& bubble : popObjects) bubble->Get<BoxCollider>()->SetEnabled(false);
  ElectricPopItController::Instance->OnLevelBarComplete();
}

void ElectricPopItController::OnWake() {
  Instance = this;
  _audioSource = Get<AudioSource>();
  _levelNumberCounter = Store::GetInt(PrefName, 1, 1, 1'000'000);
  _recordLevelNumberCounter = Store::GetInt(RecordLevelPrefName, 0, 0, 1'000'000);
  levelNumber->Show("Level {0}", _levelNumberCounter);
  recordLevelNumber->Show("Record: Level {0}", _recordLevelNumberCounter);
  StartLevel();
}

void ElectricPopItController::StartLevel() {
  if (currentPopIt) DestroyNow(currentPopIt);
  currentPopIt = Spawn(Random::Pick(popIts));
  Tween::Restart(fade, "fadeOut");
}

void ElectricPopItController::StartGame() {
  ShowTimer();
  // One countdown at a time: a level continued within a step of its end would otherwise run two.
  StopSequences();
  GameTimer();
}

Sequence ElectricPopItController::GameTimer() {
  while (true) {
    co_await Seconds(kStepSeconds);
    // Checked after the wait, so a level completed during it ends the countdown without losing
    // another step.
    if (_isLevelCompleted) co_return;
    // Wrong taps may already have brought the timer to 0, and this step then makes it -1; hence
    // the test for zero or less, and the fixed "0" shown below.
    if (--_levelTimer <= 0) {
      Log::Debug("Level Failed");
      Tween::Restart(gameplay, "out");
      levelFail->SetActive(true);
      Tween::Restart(levelFail, "active");
      raycastBlock->SetActive(true);
      levelTimer->Show("0");
      VibrateHeavy();
      co_return;
    }
    ShowTimer();
  }
}

void ElectricPopItController::PlayPopSound() {
  if (!popSounds.empty()) _audioSource->PlayOneShot(Random::Pick(popSounds));
}

void ElectricPopItController::OnWrongPopItClicked(Vec2 screenPosition) {
  VibrateMedium();
  const Ref<Object> marker = Spawn(negativeTime, Vec3(screenPosition, 0), {}, gameplay);
  Tween::Jump(marker, targetForNegativeTime->position(), kMarkerJump, 1).OnComplete([marker] {
    if (marker) marker->SetActive(false);
  });
  Destroy(marker, 1.1f);
  // The level fails at the next step; until then the countdown rests at 0 rather than running below it.
  _levelTimer = std::max(_levelTimer - 1, 0);
  ShowTimer();
}

void ElectricPopItController::OnLevelBarComplete() {
  ++_roundCounter;
  // The first two cleared boards bring the bar to 0.35 and 0.7 and flip the board; the third
  // brings it to 1.05 and ends the level.
  _fillBarProgress += kRoundShare;
  Tween::Field(progressBar, &Image::fillAmount, _fillBarProgress, 1);
  if (_roundCounter < kRoundsToALevel) {
    currentPopIt->Get<Animator>()->Play("flipAndReset");
    return;
  }
  _isLevelCompleted = true;
  Log::Debug("Level Complete!");
  After(1, [this] { ShowLevelCompleteDialogue(); });
  levelCompleteParticles->SetActive(true);
}

void ElectricPopItController::ShowLevelCompleteDialogue() {
  Tween::Restart(gameplay, "out");
  levelComplete->SetActive(true);
  Tween::Restart(levelComplete, "active");
}

void ElectricPopItController::ClearProgress() {
  _roundCounter = 0;
  _fillBarProgress = 0;
  progressBar->fillAmount = 0;
  _isLevelCompleted = false;
}

void ElectricPopItController::OnContinueButtonPressed() {
  ClearProgress();
  ++_levelNumberCounter;
  // The record trails the level by one: from level 1 and record 0, the first continue gives level
  // 2 and record 1, the highest level completed.
  if (_recordLevelNumberCounter < _levelNumberCounter) {
    ++_recordLevelNumberCounter;
    Store::SetInt(RecordLevelPrefName, _recordLevelNumberCounter);
  }
  Store::SetInt(PrefName, _levelNumberCounter);
  levelNumber->Show("Level {0}", _levelNumberCounter);
  recordLevelNumber->Show("Record: Level {0}", _recordLevelNumberCounter);
  levelCompleteParticles->SetActive(false);
  Tween::Restart(fade, "fadeIn");
}

// Repeats the same level: its number and the record stay, while the bar, the rounds and the
// countdown start over.
void ElectricPopItController::OnRetryLevelButtonPressed() {
  ClearProgress();
  _levelTimer = kFullTimer;
  ShowTimer();
  Tween::Restart(fade, "fadeIn");
}

}  // namespace dawdle::pop_it
