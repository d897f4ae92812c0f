/*
 * Switches the scene between its games by activating object groups, and mixes looping sounds
 * through sliders. A button of BottomScroll passes its index to SetGame, which calls the matching
 * GameController1 method. AmbientManager ties each clip to a source, a slider, a name and a sprite
 * by one shared index.
 */
#include "toys/satisfying/slime/hub.h"

namespace dawdle::slime {

void GameController1::OnStart() {
  gameState = GameState::GAME;
  windowed = false;
  slimeObject->SetActive(true);
  slimeScrollView->SetActive(true);
}

void GameController1::FullscreenButton() {
  windowed ? Fullscreen() : Windowed();
  windowed = !windowed;
}

void GameController1::ShowMenu() {
  MENU->Play("Open");
  gameState = GameState::MENU;
}

void GameController1::ShowGameFromMenu() {
  MENU->Play("Close");
  gameState = GameState::GAME;
}

// A group outside these three turns them all off, and the scroll view too; ShowOnly relies on this
// for the two bubble games.
void GameController1::ShowOfCycle(Ref<Object> group) {
  for (const Ref<Object>& other : {slimeObject, gameParent, soapParent}) other->SetActive(other == group);
  slimeScrollView->SetActive(group == slimeObject);
}

void GameController1::ShowOnly(Ref<Object> group) {
  ShowOfCycle(group);
  for (const Ref<Object>& other : {soapBubblesParent, wrapBubblesParent}) other->SetActive(other == group);
  resetWrapButton->SetActive(group == wrapBubblesParent);
}

void GameController1::NextGame() {
  const std::array cycle{slimeObject, gameParent, soapParent};
  // Wraps round: from 2, (2 + 1) % 3 gives 0, the slime that OnStart shows.
  state = (state + 1) % cycle.size();
  ShowOfCycle(cycle.at(state));
}

void BottomScroll::OnStart() {
  int index = 0;
  for (const Ref<Button>& button : buttonsParent->GetAllInChildren<Button>()) {
    // The index is copied into each listener, so the order of the buttons must match that of
    // kGames.
    button->onClick.Listen(this, [this, game = index++] { SetGame(game); });
  }
}

void BottomScroll::SetGame(int gameIndex) {
  constexpr std::array kGames{&GameController1::BackToSlime, &GameController1::SetShapesGame,
                              &GameController1::SetSoapCutting, &GameController1::SetSoapBubbles,
                              &GameController1::SetBubblePop};
  // A button beyond the fifth does nothing.
  if (gameIndex >= 0 && gameIndex < std::ssize(kGames)) std::invoke(kGames[gameIndex], *gameController);
}

void SoundContainer::Configure(const Sprite& sprite, std::string text) {
  if (sprite) soundImage->sprite = sprite;
  soundNameText->text = std::move(text);
}

Sequence SoundContainer::FitToPicture() {
  co_await NextFrame();
  const Vec2 picture = Get<Image>()->sprite.size();
  const float width = Get<UiRect>()->size().x;
  // Keeps the width and the picture's proportions: a 200 by 100 picture in a row 300 wide gets a
  // height of 150.
  Get<UiRect>()->SetSize({width, width * picture.y / picture.x});
}

void AmbientManager::OnStart() {
  for (const AudioClip& clip : clips) {
    const std::string name = fmt::format("Source_{}", sources.size());
    sources.push_back(kit::Source(Parent(object()), name, clip, {.volume = 0, .loop = true, .playOnWake = true}));
    sources.back()->PlayIfIdle();
  }
  // The sources exist before any slider can call ChangeVolume. Names and sprites must be at least
  // as many as the clips, since at() throws past the end.
  for (int i = 0; i < std::ssize(clips); ++i) {
    const auto row = Spawn(soundContainerPrefab, soundsParentContent)->Get<SoundContainer>();
    row->object()->name = clipsNames.at(i);
    volumeSliders.push_back(row->volumeSlider);
    row->volumeSlider->onChanged.Listen(this, [this, i](float) { ChangeVolume(i); });
    row->Configure(soundSprites.at(i), clipsNames.at(i));
  }
}

void AmbientManager::ChangeVolume(int sliderIndex) {
  sources.at(sliderIndex)->PlayIfIdle();
  sources.at(sliderIndex)->volume = volumeSliders.at(sliderIndex)->value();
}

Sequence AmbientManager::FadeOut() {
  for (bool audible = true; audible;) {
    audible = false;
    for (int i = 0; i < std::ssize(volumeSliders); ++i) {
      const float volume = volumeSliders[i]->value();
      audible |= volume > 0.01f;
      // Each frame keeps nine tenths of the volume, so a slider at 1 needs 44 frames to fall below
      // 0.01; the next pass sets it to exactly 0.
      volumeSliders[i]->SetValue(volume > 0.01f ? Lerp(volume, 0.f, 0.1f) : 0);
      ChangeVolume(i);
    }
    co_await NextFrame();
  }
}

}  // namespace dawdle::slime
