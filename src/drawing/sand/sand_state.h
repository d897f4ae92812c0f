// What the scenes of the sand drawing share: flags, unlocked items, events and sound.
#pragma once

#include "shell/shell.h"

namespace dawdle::sand {

inline constexpr const char* kEntryScene = "SandDrawing";
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kPickerScene = "MainScene";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kDrawingScene = "Gameplay";

inline bool InScene(std::string_view name) { return Scene::Active().name() == name; }
/// Whether the scene is one of those that the dissolve joins.
inline bool InDissolvingScene() { return InScene(kPickerScene) || InScene(kLoadingScene) || InScene(kDrawingScene); }

/// One button of the sticker menu.
struct StickerIndexPair {
  int StickerGroupIndex = 0;
  int StickerIndex = 0;
};

/// Lasts for the whole run; nothing of it is stored.
class GlobalVariables : public Component {
 public:
  static inline PerRun<bool> UnlockAll;
  static inline PerRun<std::vector<int>> UnlockedSandsIndexList;
  static inline PerRun<std::vector<StickerIndexPair>> UnlockedStickersIndexList;
  static inline PerRun<bool> IsPending;  ///< A sand is being chosen or a sticker placed.
  static inline PerRun<bool> PopUpShown, WaveShown;
  static inline PerRun<bool> IsLoading;  ///< The dissolve is running.
  static inline PerRun<int> SandIndex;
  static inline PerRun<Sprite> BrushSprite, BrushEdge, SandBg;

  /// All but the first three of a holder, and those unlocked already. Nothing while `UnlockAll` is set.
  static void LockItems(Ref<Object> sandBGs);
  static void LockItems(const std::vector<Ref<Object>>& stickerGroups);
  /// An item is a button whose first child is its padlock.
  static void LockItem(Ref<Object> item);
  static Ref<Object> UnlockSticker(StickerIndexPair pair);
  /// These two also click the item.
  static void UnlockItem(int sandIndex);
  static void UnlockItem(StickerIndexPair pair);
  static void UnlockAllItems(Ref<Object> itemsHolder);
  static void DisableLog() { Log::SetVerbose(false); }

 private:
  void OnWake() override;

  static inline Ref<Object> _sandBgHolder, _stickersHolder;
};

/// On an item's padlock. A click records the item as unlocked, which shows the next time items are locked.
class LockButtonScript : public Control {
 public:
  StickerIndexPair pair;

  void UnlockVideoReward();

 private:
  void OnPress(const PointerEvent&) override { Log::Debug("Object to unlock: {}", object()->parent()->name); }
  void OnClick(const PointerEvent&) override { UnlockVideoReward(); }
};

/// Events by name. A listener is known by the component that owns it.
class EventManager : public Component {
 public:
  /// Empty, with an error, in a scene that has none.
  static Ref<EventManager> instance();
  static void StartListening(const std::string& eventName, Ref<Component> owner, std::function<void()> listener);
  static void StopListening(const std::string& eventName, Ref<Component> owner);
  static void TriggerEvent(const std::string& eventName);

 private:
  static inline Ref<EventManager> eventManager;
  std::map<std::string, Event<>> _events;
};

/// Its sources are its object's children.
class SoundManagerSand : public Component {
 public:
  static inline Ref<SoundManagerSand> Instance;

  int musicOn = 1, soundOn = 1;  ///< Like the stored settings: 0 is on.
  Ref<AudioSource> buttonClick, menuMusic, gameplayMusic, waveSound, takePhotoSound, sandPainting;

  void Play_ButtonClick() { PlayEffect(buttonClick); }
  void Play_WaveSound() { PlayEffect(waveSound); }
  void Play_TakePhotoSound() { PlayEffect(takePhotoSound); }
  void Play_GameplayMusic();
  void Stop_GameplayMusic();
  /// Lowers the volume by `step` a frame, then stops the source and gives it its volume back.
  Sequence FadeOut(Ref<AudioSource> source, float step);
  void MuteAllSounds() { SetMuted(true); }
  void UnmuteAllSounds() { SetMuted(false); }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void ReadSettings();
  void PlayEffect(Ref<AudioSource> source);
  void SetMuted(bool muted);
};

/// The app's settings panel owns sound and music, which leaves these bindings nothing to do.
class SoundSettings : public Component {
 public:
  void InitialiseSoundSettings() {}
  void SoundOnOff() {}
  void MusicOnOff() {}
};

}  // namespace dawdle::sand
