/*
 * Keeps the stored progress and plays sounds by name. On waking, gamemanager writes the defaults
 * if the store has no "firsttime" mark; on start it shows the content at the stored level's index.
 * NextLevel and resetall change the store and reload the scene, so the new state shows up by that
 * same path.
 */
#include "games/puzzle/hand_trade/progress.h"

namespace dawdle::hand_trade {

void gamemanager::WriteDefaults() {
  setcountActive(1);
  setcoin(0);
  setLevel(0);
  setpourcentage(0);
  setactivSkin(0);
  for (int skin = 0; skin <= 8; ++skin) setskin(skin, skin == 0);
}

void gamemanager::OnWake() {
  instance = this;
  if (Store::Has("firsttime")) return;
  WriteDefaults();
  setplayerCounter(0);
  // The key's presence is the mark; its value is not read.
  Store::SetInt("firsttime", 0);
}

void gamemanager::OnStart() {
  if (getLevel() < std::ssize(LevelsContenu)) LevelsContenu.at(getLevel())->SetActive(true);
}

void gamemanager::OnUpdate() {
  if (InputBlockedOrOverControl()) return;
  // Letter keys are seen only under --debug-keys.
  if (Input::KeyDown(Key{'a'})) resetall();
  if (Input::KeyDown(Key{'n'})) NextLevel();
}

void gamemanager::NextLevel() {
  setLevel(getLevel() + 1);
  Scenes::Reload();
}

void gamemanager::resetall() {
  WriteDefaults();
  // Without the mark the next OnWake also clears playerCounter, which WriteDefaults leaves alone.
  Store::Delete("firsttime");
  Scenes::Reload();
}

void gamemanager::LevelToLoad() {
  Scenes::Load(Store::GetInt("Level", 1, 0, static_cast<int>(Scenes::BuildOrder().size()) - 1));
}

void SoundManager::OnWake() {
  if (instance) return DestroyNow(object());
  instance = this;
  object()->KeepAcrossScenes();
  for (Sounds& sound : sounds) {
    sound.audio = kit::Source(object(), sound.clip, {.volume = sound.volume, .pitch = sound.pitch});
  }
}

void SoundManager::Play(std::string_view name) {
  const auto sound = std::ranges::find(sounds, name, &Sounds::name);
  if (sound == sounds.end()) return;
  if (name == "collect_cube") {
    // The first in a run plays at 1, then 1.01, 1.02 and so on, until a second passes without one.
    sound->audio->pitch = still_pitch ? sound->audio->pitch + 0.01f : 1;
    still_pitch = true;
    timer = 0;
  }
  if (!sound->takes.empty()) sound->audio->clip = Random::Pick(sound->takes);
  sound->audio->Play();
}

void SoundManager::OnUpdate() {
  still_pitch = still_pitch && timer <= 1;
  timer = still_pitch ? timer + Time::Delta() : 0;
}

}  // namespace dawdle::hand_trade
