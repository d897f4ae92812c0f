// Everything on screen is a window on a stack. Here are the stack, the gate against double taps, and the game's setup.
#pragma once

#include <map>

#include "games/puzzle/block_puzzle/basics.h"
#include "games/puzzle/block_puzzle/singleton.h"

namespace dawdle::block_puzzle {

class GameController : public Singleton<GameController> {
 public:
  static inline PerRun<GameMode> gameMode{GameMode::CLASSIC};
  Ref<Object> UICanvas;  ///< The parent of the windows.

  static bool isInternetAvailable() { return Network::Reachable(); }
  void QuitGame() { After("QuitGameWithDelay", 0.5f, QuitGameWithDelay); }
  static void QuitGameWithDelay() { Engine::Quit(); }
};

struct GameModesInfo {
  std::string modeName;
  GameMode gameMode{};
  int modeIndex = 0;
  bool isActive = false;
};

class GameInfo : public Singleton<GameInfo> {
 public:
  static inline PerRun<std::string> ReviewURL;
  std::vector<GameModesInfo> gameModesInfo;
  std::string ReviewURL_Google, ReviewURL_iOS, AboutURL;

 private:
  void OnStart() override { ReviewURL = ReviewURL_Google; }
};

/// Labels a mode's button.
class GameModeData : public Component {
 public:
  std::string GameModeName;
};

class InputManager : public Singleton<InputManager> {
 public:
  static constexpr float kGateSeconds = 0.25f;
  static inline PerRun<bool> isTouchAvailable{true};
  static inline Event<> OnBackButtonPressedEvent;
  static inline Event<Vec2> OnMouseUpEvent;
  Ref<CanvasGroup> eventSystem;  ///< Over all of the game's controls.

  /// Whether touch is available. If it is, it may then be blocked for `delay` seconds.
  bool canInput(float delay = kGateSeconds, bool disableOnAvailable = true);
  void DisableTouchForDelay(float delay = kGateSeconds);
  void DisableTouch() { SetAvailable(false); }
  void EnableTouch() { SetAvailable(true); }

 private:
  void OnUpdate() override;
  /// The flag outlives the scene, and the call that would set it again does not.
  void OnDisable() override { EnableTouch(); }
  void SetAvailable(bool available);
};

/// Opens and closes its window through the animators of the content and of the dimming behind it.
class PopupAnimation : public Component {
 public:
  bool AnimateOnLoad = true, AnimateOnDestroy = true, DestroyOnRemove = true, UseBackgroundFadeEffect = true;
  Ref<Image> BlackLayImage;
  Ref<Object> WindowContent;
  Ref<Animator> PopupAnimator, BlackLayFadeAnimator;

  void ShowStartAnimation();
  void OnWindowAdded();
  void OnWindowRemove();
  void OnRemoveTransitionComplete() { Destroy(object()); }

 private:
  void OnWake() override;
};

/// Each is false for a window without a `PopupAnimation`.
struct ExtentionMethods {
  static bool OnWindowLoad(Ref<Object> window);
  static bool OnWindowRemove(Ref<Object> window);
};

class StackManager : public Singleton<StackManager> {
 public:
  static constexpr const char* kTemplateFolder = "Prefabs/UIScreens/";
  std::map<std::string, Template> templates;  ///< By the folder and a window's name.
  std::vector<Ref<Object>> WindowStack;       ///< The top is last.

  /// Throws when there is no such template.
  Ref<Object> SpawnUIScreen(const std::string& name, bool doAddToStack);
  void PushWindow(Ref<Object> window);
  /// Empty on an empty stack.
  Ref<Object> PeekWindow() const { return WindowStack.empty() ? nullptr : WindowStack.back(); }
  Ref<Object> PopWindow();
  /// Pops it, and lets it close in its own way.
  void RemoveTopWindow();

  void OnBackButtonPressed();
  void OnCloseButtonPressed() { OnBackButtonPressed(); }
  void LoadGamePlayFromModeSelection();
  void LoadGamePlay() { SpawnUIScreen("Gameplay", true); }
  void RestartGamePlay();
  void CloseGameplay();
  /// No window is up, and none is on its way.
  bool idle() const { return WindowStack.empty() && !HasCall("LoadGamePlay"); }

 private:
  void OnStart() override { Time::SetTargetFrameRate(60); }
  /// However many windows lie over the board, there must never be two boards.
  void DestroyAllWindows();
};

}  // namespace dawdle::block_puzzle
