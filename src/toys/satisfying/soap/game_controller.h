// The frame around the carving: states, screens, levels and coins.
#pragma once

#include "shell/shell.h"

namespace dawdle::soap {

class ParticleControlScript;
class PresentAnimator;
class ShopManager;
class SoapManager;

enum class GameState { MENU, GAME, LEVELCOMPLETE, GAMEOVER };

struct CustomGradient {
  Color topColor, botColor;
};

/// Writes a random gradient to its object's material.
class BackgroundManager : public Component {
 public:
  std::vector<CustomGradient> gradients;

  void SetRandomBackground();

 private:
  void OnStart() override { SetRandomBackground(); }
};

class GameControllerSoap : public Component {
 public:
  static inline GameState gameState = GameState::MENU;
  static inline int COINS = 0;
  static inline int LEVEL = 0;  ///< From 0.

  Ref<ShopManager> shopManager;
  Ref<SoapManager> soapManager;
  Ref<BackgroundManager> backgroundManager;
  Ref<CanvasGroup> MENU, GAME, LEVELCOMPLETE, GAMEOVER;  ///< `LEVELCOMPLETE` has an animator with a state "Idle".
  Ref<Object> settingsParent;
  Ref<Text> coinsText, levelText;
  Ref<ParticleSystem> confettiBurstParticles;
  Ref<ParticleControlScript> starParticles;
  Ref<Image> starImage;  ///< Where coins and stars fly to.
  Ref<AudioSource> levelCompleteSound;
  Template presentContainerPrefab;
  Ref<PresentAnimator> lastPresentAnimator;
  Ref<Object> lastPresentStuff;
  Ref<ParticleControlScript> controlledCoins;
  Ref<ParticleSystem> levelCompleteParticles;

  void SetMenu();
  void SetGame() { Enter(GameState::GAME, GAME); }
  void SetShop();
  void SetGameover() { Enter(GameState::GAMEOVER, GAMEOVER); }
  void SetLevelComplete();
  void CheckForLevelComplete();
  Sequence LevelCompleteCoroutine();
  void SetNextLevel();
  /// Ends in the menu.
  void SetNextLevel1();
  void UpdateCoins();
  void UpdateLevelText() { levelText->Show("Level {}", LEVEL + 1); }

  void Settings() { settingsParent->SetActive(!settingsParent->active()); }
  void ShowSettings() { settingsParent->SetActive(true); }
  void HideSettings() { settingsParent->SetActive(false); }

  void PlayRewardCoins() { ShowPresentStuff(); }
  void PlayStarParticles();
  void ShowPresentStuff();
  void HidePresentStuff();
  void PlayControlledCoins() { CoinsCoroutine(); }
  Sequence CoinsCoroutine();

  /// Hides the other screens; with none given, all of them.
  void ShowOnly(Ref<CanvasGroup> screen);

 private:
  void OnWake() override;
  void OnStart() override;
  void Enter(GameState state, Ref<CanvasGroup> screen);

  bool first = true;
  std::vector<Ref<CanvasGroup>> canvases;
};

/// The progress ball, which fills a little after each level and pays a coin for each frame of that.
class LevelComplete : public Component {
 public:
  Ref<GameControllerSoap> gameController;
  Ref<Image> ballFill;
  Ref<Text> fillPercentText;
  Ref<AudioSource> starSound;  ///< Optional.
  Ref<Object> nextButton;

  void FillBall();
  void PlayStarSound();
  void HideNextButton() { nextButton->SetActive(false); }
  void ShowNextButton() { nextButton->SetActive(true); }

 private:
  void OnStart() override;
  Sequence FillBallCoroutine();
  void ShowFill(float fill);
};

/// The game's own sound switch.
class SoundsButton : public Component {
 public:
  static inline bool state = true;

  Ref<Object> soundsParent;  ///< Each child has an audio source.
  Ref<Image> image;
  Sprite soundOnSprite, soundOffSprite;

  void TurnSoundOn() { Turn(true); }
  void TurnSoundOff() { Turn(false); }
  void SwitchSoundState();
  void SaveState() { Store::SetInt("SOUNDS", state ? 0 : 1); }
  void SetSounds(int volume);
  bool IsSoundOn() const { return state; }

 private:
  void OnWake() override { Turn(Store::GetInt("SOUNDS", 0, 0, 1) == 0); }
  void Turn(bool on);
};

/// Bobs a control, out of phase with its siblings.
class SinMove : public Component {
 public:
  Vec2 magnitude;
  float frequency = 0, offset = 0;

 private:
  void OnStart() override { initialPos = Get<UiRect>()->anchoredPosition(); }
  void OnUpdate() override;

  Vec2 initialPos;
};

/// A consent panel that never shows.
class GDPR : public Component {
 public:
  void ClosePanel();

 private:
  void OnStart() override { Destroy(object()); }
};

}  // namespace dawdle::soap
