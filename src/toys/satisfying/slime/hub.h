// What the five games of the slime scene share: the switch between them, the menu and the mixer of ambient sounds.
#pragma once

#include "shell/shell.h"

namespace dawdle::slime {

class GameController1 : public Component {
 public:
  enum class GameState { GAME, MENU };
  static inline PerRun<GameState> gameState;

  Ref<Animator> GAME;  ///< "Windowed" and "Fullscreen".
  Ref<Animator> MENU;  ///< "Open" and "Close".
  bool windowed = false;
  Ref<Object> slimeObject, slimeScrollView;
  Ref<Object> gameParent, soapParent, soapBubblesParent;
  Ref<Object> wrapBubblesParent, resetWrapButton;

  void Home() { Scenes::Load(1); }
  void FullscreenButton();
  void Windowed() { GAME->Play("Windowed"); }
  void Fullscreen() { GAME->Play("Fullscreen"); }
  void ShowMenu();
  void ShowGameFromMenu();

  void BackToSlime() { ShowOnly(slimeObject); }
  void SetShapesGame() { ShowOnly(gameParent); }
  void SetSoapCutting() { ShowOnly(soapParent); }
  void SetSoapBubbles() { ShowOnly(soapBubblesParent); }
  void SetBubblePop() { ShowOnly(wrapBubblesParent); }
  /// Goes round slime, shapes and soap cutting, and leaves the other two groups as they are.
  void NextGame();

 private:
  void OnStart() override;
  void ShowOnly(Ref<Object> group);
  void ShowOfCycle(Ref<Object> group);

  int state = 0;
};

/// The bar with a button for each game.
class BottomScroll : public Component {
 public:
  Ref<GameController1> gameController;
  Ref<Animator> bottomScrollPanelAnimator;
  Ref<Object> buttonsParent;

  void SetGame(int gameIndex);
  void OpenBottomScroll() { bottomScrollPanelAnimator->Play("Open"); }
  void CloseBottomScroll() { bottomScrollPanelAnimator->Play("Close"); }

 private:
  void OnStart() override;
};

/// One row of the mixer. It takes the shape of the picture on its own object.
class SoundContainer : public Component {
 public:
  Ref<Image> soundImage;
  Ref<Slider> volumeSlider;
  Ref<Text> soundNameText;

  void Configure(const Sprite& sprite, std::string text);

 private:
  void OnStart() override { FitToPicture(); }
  Sequence FitToPicture();
};

/// Plays every ambient loop all the time, each as loud as its slider says.
class AmbientManager : public Component {
 public:
  std::vector<AudioClip> clips;
  std::vector<std::string> clipsNames;
  std::vector<Sprite> soundSprites;
  Ref<Object> soundsParentContent;
  Template soundContainerPrefab;
  std::vector<Ref<AudioSource>> sources;
  std::vector<Ref<Slider>> volumeSliders;

  void ChangeVolume(int sliderIndex);
  void ClearSounds() { FadeOut(); }

 private:
  void OnStart() override;
  Sequence FadeOut();
};

}  // namespace dawdle::slime
