// The duel's stored progress and its named sounds.
#pragma once

#include "shell/shell.h"

namespace dawdle::hand_trade {

/// Shows the stored level's content, and keeps the stored values.
class gamemanager : public Component {
 public:
  static inline Ref<gamemanager> instance;

  std::vector<Ref<Object>> LevelsContenu;  ///< All hidden at first.
  std::vector<Template> obj;               ///< The items that either side may bring.
  Ref<ParticleSystem> p1;                  ///< Plays at a win.

  static int getLevel() { return Store::GetInt("level", 0, 0, 999'999); }
  static void setLevel(int value) { Store::SetInt("level", value); }
  static int getcoin() { return Store::GetInt("coin"); }
  static void setcoin(int value) { Store::SetInt("coin", value); }
  static int getcountActive() { return Store::GetInt("count"); }
  static void setcountActive(int value) { Store::SetInt("count", value); }
  static int getplayerCounter() { return Store::GetInt("playerCounter"); }
  static void setplayerCounter(int value) { Store::SetInt("playerCounter", value); }
  static int getpourcentage() { return Store::GetInt("pourcentage"); }
  static void setpourcentage(int value) { Store::SetInt("pourcentage", value); }
  static int getMenuActive() { return Store::GetInt("menu"); }
  static void setMenuActive(int value) { Store::SetInt("menu", value); }
  static int getactivSkin() { return Store::GetInt("activSkin"); }
  static void setactivSkin(int value) { Store::SetInt("activSkin", value); }
  static int getskin(int number) { return Store::GetInt(fmt::format("skin{}", number)); }
  static void setskin(int number, int value) { Store::SetInt(fmt::format("skin{}", number), value); }

  static void NextLevel();
  static void resetall();
  static void LevelToLoad();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  static void WriteDefaults();
};

struct Sounds {
  std::string name;
  AudioClip clip;
  float volume = 1, pitch = 1;
  Ref<AudioSource> audio;
  std::vector<AudioClip> takes;  ///< Optional: played in place of `clip`, one at random each time.
};

/// Plays sounds by name. The first one outlives its scene, and later ones remove themselves.
class SoundManager : public Component {
 public:
  static inline Ref<SoundManager> instance;

  std::vector<Sounds> sounds;
  float timer = 0;
  bool still_pitch = false;  ///< "collect_cube" was played within the last second, and the next will be higher.

  void Play(std::string_view name);

 private:
  void OnWake() override;
  void OnUpdate() override;
};

}  // namespace dawdle::hand_trade
