/*
 * Drives the round of play: GameControllerSoap switches screens, and gameState decides whether a
 * finished soap counts. Completion runs through a timed sequence that raises LEVEL, spawns the
 * next soap and returns to play, while a present leads through a coin flight to HidePresentStuff.
 * COINS and LEVEL are static and loaded from the store in OnWake. Whoever adds to COINS calls
 * UpdateCoins afterwards, which shows and stores the sum.
 */
#include "toys/satisfying/soap/game_controller.h"

#include "toys/satisfying/soap/cutter.h"
#include "toys/satisfying/soap/my_utils.h"
#include "toys/satisfying/soap/present.h"
#include "toys/satisfying/soap/shop.h"

namespace dawdle::soap {
namespace {

/// Far enough below the largest int that counting on from it is safe.
constexpr int kLargestStored = 1'000'000'000;

}  // namespace

void BackgroundManager::SetRandomBackground() {
  const CustomGradient gradient = Random::Pick(gradients);
  kit::MaterialOf(object()).Set("_ColorBot", gradient.topColor);
  kit::MaterialOf(object()).Set("_ColorMid", gradient.botColor);
}

void GameControllerSoap::OnWake() {
  COINS = Store::GetInt("COINS", 0, 0, kLargestStored);
  coinsText->Show(COINS);
  LEVEL = Store::GetInt("LEVEL", 0, 0, kLargestStored);
  UpdateLevelText();
}

void GameControllerSoap::OnStart() {
  // ShowOnly walks this list, so it is filled first. SetMenu then spawns the first soap, and
  // SetGame takes over at once, so play starts without a stop in the menu.
  canvases = {MENU, GAME, LEVELCOMPLETE, GAMEOVER};
  SetMenu();
  SetGame();
}

void GameControllerSoap::ShowOnly(Ref<CanvasGroup> screen) { MyUtils::HideAllCGs(canvases, screen); }

void GameControllerSoap::Enter(GameState state, Ref<CanvasGroup> screen) {
  ShowOnly(screen);
  gameState = state;
}

void GameControllerSoap::SetMenu() {
  Enter(GameState::MENU, MENU);
  shopManager->object()->SetActive(false);
  // Later soaps are spawned by SetNextLevel1 before it comes here, so without the flag each of
  // those calls would spawn two.
  if (std::exchange(first, false)) soapManager->SpawnSoap(LEVEL);
}

// Leaves gameState as it was; SetMenu switches the shop off again.
void GameControllerSoap::SetShop() {
  ShowOnly({});
  shopManager->object()->SetActive(true);
}

void GameControllerSoap::SetLevelComplete() {
  gameState = GameState::LEVELCOMPLETE;
  levelCompleteParticles->Play();
  LevelCompleteCoroutine();
}

// SetLevelComplete changes gameState, so further calls return early until SetGame, and one soap
// raises LEVEL once.
void GameControllerSoap::CheckForLevelComplete() {
  if (gameState != GameState::GAME) return;
  SetLevelComplete();
  levelCompleteSound->Play();
  Log::Debug("Level Complete");
  confettiBurstParticles->PlayAt({0, -5, 0});
}

// With LEVEL at 0, this stores 1 after two seconds and shows "Level 2"; two seconds later the soap
// for level 1 is spawned.
Sequence GameControllerSoap::LevelCompleteCoroutine() {
  co_await Seconds(2);
  Store::SetInt("LEVEL", ++LEVEL);
  UpdateLevelText();
  co_await Seconds(2);
  SetNextLevel();
}

void GameControllerSoap::SetNextLevel() {
  SetNextLevel1();
  SetGame();
}

void GameControllerSoap::SetNextLevel1() {
  LEVELCOMPLETE->Get<Animator>()->Play("Idle");
  backgroundManager->SetRandomBackground();
  soapManager->SpawnSoap(LEVEL);
  SetMenu();
}

void GameControllerSoap::UpdateCoins() {
  coinsText->Show(COINS);
  Store::SetInt("COINS", COINS);
}

void GameControllerSoap::PlayStarParticles() {
  starParticles->PlayControlledParticles({}, starImage->rect(), false, false, false);
}

void GameControllerSoap::ShowPresentStuff() {
  ShowOnly({});
  // The old present goes first, or the search by type below could come upon its animator.
  DestroyNow(lastPresentStuff);
  lastPresentStuff = Spawn(presentContainerPrefab);
  lastPresentAnimator = Scene::Find<PresentAnimator>();
  lastPresentAnimator->OpeningHandler.Listen(this, &GameControllerSoap::PlayControlledCoins);
}

void GameControllerSoap::HidePresentStuff() {
  Destroy(lastPresentStuff);
  SetNextLevel1();
}

Sequence GameControllerSoap::CoinsCoroutine() {
  co_await Seconds(1.5f);
  controlledCoins->PlayControlledParticles(Vec3(Screen::kCenter, 0), starImage->rect(), false, false, false);
}

void LevelComplete::OnStart() {
  const float stored = Store::GetFloat("LASTFILL");
  ShowFill(stored >= 0 && stored <= 1 ? stored : 0);
}

void LevelComplete::ShowFill(float fill) {
  ballFill->fillAmount = Clamp01(fill);
  fillPercentText->Show("{:.0f}%", ballFill->fillAmount * 100);
}

void LevelComplete::FillBall() {
  HideNextButton();
  FillBallCoroutine();
}

Sequence LevelComplete::FillBallCoroutine() {
  const float initial = ballFill->fillAmount, target = initial + Random::Float(0.12f, 0.17f);
  // Once t reaches 1, a target of up to 1 is set exactly, which ends the loop. From 0.95 the
  // target may be 1.08, but ShowFill clamps to 1, so the two would never be equal; the break ends
  // that case, without a coin for its frame.
  for (float t = 0; ballFill->fillAmount != target;) {
    ShowFill(t < 1 ? Lerp(initial, target, t) : target);
    if (ballFill->fillAmount >= 1) break;
    ++GameControllerSoap::COINS;
    gameController->UpdateCoins();
    t += Time::Delta();
    co_await NextFrame();
  }
  Store::SetFloat("LASTFILL", ballFill->fillAmount);
  ShowNextButton();
}

void LevelComplete::PlayStarSound() {
  if (starSound) starSound->Play();
}

void SoundsButton::Turn(bool on) {
  SetSounds(on ? 1 : 0);
  state = on;
  image->sprite = on ? soundOnSprite : soundOffSprite;
}

void SoundsButton::SwitchSoundState() {
  // Turn alone changes the sound for this run; the choice is stored only by SaveState.
  Turn(!state);
  SaveState();
}

void SoundsButton::SetSounds(int volume) {
  for (const Ref<Object>& child : soundsParent->children()) child->Get<AudioSource>()->volume = volume;
}

void SinMove::OnUpdate() {
  // With an offset of 0.5, the sibling at index 2 runs 1 radian ahead of the one at index 0.
  const float swing = std::sin(offset * object()->siblingIndex() + frequency * Time::Now());
  Get<UiRect>()->SetAnchoredPosition(initialPos + magnitude * swing);
}

void GDPR::ClosePanel() {
  Store::SetInt("GDPR", 1);
  Destroy(object());
}

}  // namespace dawdle::soap
