/*
 * Spawns windows from templates, keeps them on a stack and decides what the back action does for
 * the top one. Those decisions compare window names, so renaming a window changes its behaviour. A
 * window leaves the stack before its closing animation ends, so the stack can already be used
 * while the window fades. A new board is loaded by a delayed call, after the old windows have been
 * taken down.
 */
#include "games/puzzle/block_puzzle/window_stack.h"

#include "games/puzzle/block_puzzle/game_play.h"

namespace dawdle::block_puzzle {

bool InputManager::canInput(float delay, bool disableOnAvailable) {
  // Read before touch is blocked, so the press that closes the gate still gets true.
  const bool available = isTouchAvailable;
  if (available && disableOnAvailable) DisableTouchForDelay(delay);
  return available;
}

void InputManager::DisableTouchForDelay(float delay) {
  DisableTouch();
  // An earlier pending call would open the gate too soon. With gates of 0.25 seconds begun at 0
  // and at 0.2, touch returns at 0.45 and not at 0.25.
  CancelCalls("EnableTouch");
  After("EnableTouch", delay, [this] { EnableTouch(); });
}

void InputManager::SetAvailable(bool available) {
  isTouchAvailable = available;
  if (eventSystem) eventSystem->interactable = available;
}

void InputManager::OnUpdate() {
  if (Input::KeyDown(Key::Back) && !InputBlocked()) OnBackButtonPressedEvent();
}

void PopupAnimation::OnWake() {
  if (WindowContent) PopupAnimator = WindowContent->Get<Animator>();
  if (BlackLayImage) BlackLayFadeAnimator = BlackLayImage->Get<Animator>();
  // Switching the effects off here lets the later methods use the animators without testing them
  // for null.
  if (!BlackLayFadeAnimator) UseBackgroundFadeEffect = false;
  if (!PopupAnimator) AnimateOnLoad = AnimateOnDestroy = false;
}

void PopupAnimation::ShowStartAnimation() {
  if (!AnimateOnLoad || !WindowContent) return;
  PopupAnimator->SetTrigger("Open");
  if (UseBackgroundFadeEffect) BlackLayFadeAnimator->SetTrigger("FadeIn");
}

void PopupAnimation::OnWindowAdded() {
  // The delayed call lets `SpawnUIScreen` finish activating the window before the animation is
  // triggered.
  After("ShowStartAnimation", 0, [this] { ShowStartAnimation(); });
}

void PopupAnimation::OnWindowRemove() {
  // A window closed right after it was added must not start its opening animation on top of the
  // closing one.
  CancelCalls("ShowStartAnimation");
  if (AnimateOnDestroy && WindowContent) {
    PopupAnimator->SetTrigger("Close");
    if (UseBackgroundFadeEffect) BlackLayFadeAnimator->SetTrigger("FadeOut");
  }
  // A window that is kept is hidden at once. Otherwise the closing animation has 0.2 seconds
  // before the object is destroyed.
  if (!DestroyOnRemove) return object()->SetActive(false);
  After("OnRemoveTransitionComplete", 0.2f, [this] { OnRemoveTransitionComplete(); });
}

bool ExtentionMethods::OnWindowLoad(Ref<Object> window) {
  const Ref<PopupAnimation> animation = window->Get<PopupAnimation>();
  if (animation) animation->OnWindowAdded();
  return bool(animation);
}

bool ExtentionMethods::OnWindowRemove(Ref<Object> window) {
  const Ref<PopupAnimation> animation = window->Get<PopupAnimation>();
  if (animation) animation->OnWindowRemove();
  return bool(animation);
}

Ref<Object> StackManager::SpawnUIScreen(const std::string& name, bool doAddToStack) {
  Log::Debug("{}", name);
  const auto found = templates.find(kTemplateFolder + name);
  if (found == templates.end()) throw std::runtime_error(fmt::format("there is no window \"{}\"", name));
  const Ref<Object> window = Spawn(found->second, GameController::Instance()->UICanvas);
  window->name = name;
  window->SetLocalScale(1);
  window->Get<UiRect>()->SetPlace(Place::Fill());
  ExtentionMethods::OnWindowLoad(window);
  window->SetActive(true);
  if (doAddToStack) PushWindow(window);
  return window;
}

void StackManager::PushWindow(Ref<Object> window) {
  // A `UIScreen` pushes itself when it wakes, and `SpawnUIScreen` may push the same object again.
  // One entry for each window means that one pop takes it off.
  if (!std::ranges::count(WindowStack, window)) WindowStack.push_back(window);
}

Ref<Object> StackManager::PopWindow() {
  const Ref<Object> top = PeekWindow();
  if (!WindowStack.empty()) WindowStack.pop_back();
  return top;
}

void StackManager::RemoveTopWindow() {
  const Ref<Object> top = PopWindow();
  // A window without a `PopupAnimation` has nobody to destroy it later, so that happens here.
  if (top && !ExtentionMethods::OnWindowRemove(top)) Destroy(top);
}

// Destroys at once, without closing animations, so that no board on the stack is left when the
// next one is spawned.
void StackManager::DestroyAllWindows() {
  while (!WindowStack.empty()) DestroyNow(PopWindow());
}

void StackManager::OnBackButtonPressed() {
  // An empty stack gives an empty name and ends in the last branch, where there is nothing to
  // remove.
  const std::string top = PeekWindow() ? PeekWindow()->name : "";
  if (top == "MainScreen") {
    SpawnUIScreen("Quit", true);
  } else if (top == "Gameplay") {
    SpawnUIScreen("Paused", true);
  } else if (top == "Rescue") {
    GamePlay::Instance()->OnRescueDiscarded();
  } else if (top == "Gameover") {
    // The game-over window is popped first so that it can close in its own way, while the windows
    // below it go at once.
    RemoveTopWindow();
    DestroyAllWindows();
    SpawnUIScreen("Main menu", true);
  } else {
    RemoveTopWindow();
    // The block of 0.25 seconds outlasts the 0.2 seconds that an animated window needs to go away.
    InputManager::Instance()->DisableTouchForDelay();
  }
}

void StackManager::LoadGamePlayFromModeSelection() {
  DestroyAllWindows();
  After("LoadGamePlay", 0, [this] { LoadGamePlay(); });
}

void StackManager::RestartGamePlay() {
  // Must come before the windows are destroyed, while `Running` can still find the game.
  if (const Ref<GamePlay> game = GamePlay::Running(); game && game->playing()) game->Abandon();
  const Ref<Object> top = PeekWindow();
  if (top && (top->name == "Gameover" || top->name == "Paused")) RemoveTopWindow();
  DestroyAllWindows();
  After("LoadGamePlay", 0.1f, [this] { LoadGamePlay(); });
}

void StackManager::CloseGameplay() {
  const Ref<Object> top = PeekWindow();
  if (!top) return;
  if (top->name == "Gameplay") RemoveTopWindow();
  SpawnUIScreen("Main menu", true);
}

}  // namespace dawdle::block_puzzle
