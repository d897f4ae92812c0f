/*
 * Keeps what the sand scenes share: which items are unlocked, events by name, and the sounds.
 * LockButtonScript writes a reward into the lists of GlobalVariables, and LockItems reads them
 * back to decide which buttons stay shut. EventManager passes named events to listeners.
 * SoundManagerSand checks the sound flags, where 0 means on, before it plays anything.
 */
#include "drawing/sand/sand_state.h"

namespace dawdle::sand {
namespace {

// Indices 0 to 2 of the sands and of each sticker group are never locked by LockItems.
constexpr int kFreeItems = 3;

// Relies on AddPadlock having made the padlock child 0. Returns the item so that a caller can go
// on to click it.
Ref<Object> SetLocked(Ref<Object> item, bool locked) {
  item->Get<Button>()->interactable = !locked;
  item->child(0)->SetActive(locked);
  return item;
}

bool HasClip(Ref<AudioSource> source) { return source && source->clip.length() > 0; }

}  // namespace

void GlobalVariables::OnWake() {
  object()->KeepAcrossScenes();
  UnlockedSandsIndexList->clear();
  UnlockedStickersIndexList->clear();
  // While this is set, both LockItems return at once and the lists are not consulted.
  UnlockAll = true;
  // Whatever would have cleared these went with the scene that was left.
  Scenes::loaded.Listen(this, [](Scene&) {
    PopUpShown = false;
    WaveShown = false;
    if (!InDissolvingScene()) IsPending = false;
  });
}

void GlobalVariables::LockItems(Ref<Object> sandBGs) {
  if (UnlockAll) return;
  for (int i = kFreeItems; i < sandBGs->childCount(); ++i) {
    if (std::ranges::count(*UnlockedSandsIndexList, i) == 0) LockItem(sandBGs->child(i));
  }
}

// Locks everything past the free items first and then reopens the earned ones, so the order
// matters. The canvas must exist by then, because UnlockSticker looks it up by name.
void GlobalVariables::LockItems(const std::vector<Ref<Object>>& stickerGroups) {
  if (UnlockAll) return;
  for (const Ref<Object>& group : stickerGroups) {
    for (int i = kFreeItems; i < group->childCount(); ++i) LockItem(group->child(i));
  }
  for (const StickerIndexPair& pair : *UnlockedStickersIndexList) UnlockSticker(pair);
}

void GlobalVariables::LockItem(Ref<Object> item) { SetLocked(item, true); }

Ref<Object> GlobalVariables::UnlockSticker(StickerIndexPair pair) {
  // Through the canvas, since the menu is usually hidden.
  _stickersHolder = Scene::Find("Canvas")->FindChild("Menus/ItemsSelect/AnimationHolder/StickersHolder");
  return SetLocked(_stickersHolder->child(pair.StickerGroupIndex)->child(pair.StickerIndex), false);
}

// Running the button's click after unlocking selects the new sand at once, as a tap would.
void GlobalVariables::UnlockItem(int sandIndex) {
  _sandBgHolder = Scene::Find("Canvas/Menus/SandSelect/ButtonsHolder");
  SetLocked(_sandBgHolder->child(sandIndex), false)->Get<Button>()->onClick();
}

void GlobalVariables::UnlockItem(StickerIndexPair pair) { UnlockSticker(pair)->Get<Button>()->onClick(); }

// Changes only the buttons and not the lists, so a later LockItems can shut the same items again.
void GlobalVariables::UnlockAllItems(Ref<Object> itemsHolder) {
  for (const Ref<Object>& group : itemsHolder->children()) {
    for (const Ref<Object>& item : group->children()) SetLocked(item, false);
  }
}

// The padlock's parent is the item, and its place among its siblings is the index that gets
// stored. This only records the reward, and UnlockItem opens the button. A repeated entry does no
// harm, since the lists are only searched or replayed.
void LockButtonScript::UnlockVideoReward() {
  const Ref<Object> item = object()->parent();
  if (InScene(kPickerScene)) {
    GlobalVariables::UnlockedSandsIndexList->push_back(item->siblingIndex());
  } else if (InScene(kDrawingScene)) {
    pair = {item->parent()->siblingIndex(), item->siblingIndex()};
    GlobalVariables::UnlockedStickersIndexList->push_back(pair);
  }
}

// Looks the manager up again whenever the reference is empty. It can still return null, after
// logging, so callers test the result.
Ref<EventManager> EventManager::instance() {
  if (!eventManager) eventManager = Scene::Find<EventManager>();
  if (!eventManager) Log::Error("There needs to be one active EventManger script on a GameObject in your scene.");
  return eventManager;
}

void EventManager::StartListening(const std::string& eventName, Ref<Component> owner, std::function<void()> listener) {
  if (const auto manager = instance()) manager->_events[eventName].Listen(owner, std::move(listener));
}

// Uses the stored reference rather than instance(), so removing a listener once the manager is
// gone does not log an error.
void EventManager::StopListening(const std::string& eventName, Ref<Component> owner) {
  if (eventManager && eventManager->_events.contains(eventName)) eventManager->_events.at(eventName).Remove(owner);
}

void EventManager::TriggerEvent(const std::string& eventName) {
  if (const auto manager = instance(); manager && manager->_events.contains(eventName))
    manager->_events.at(eventName)();
}

void SoundManagerSand::OnStart() {
  ReadSettings();
  Screen::KeepAwake(true);
}

// With nothing saved the flags stay as they are. SoundOn() is turned round to fit, so sound that
// is on gives 0.
void SoundManagerSand::ReadSettings() {
  if (!Store::Has("Sound")) return;
  musicOn = Store::GetInt("Music", 0, 0, 1);
  soundOn = SoundOn() ? 0 : 1;
}

void SoundManagerSand::PlayEffect(Ref<AudioSource> source) {
  ReadSettings();  // The settings panel can be opened in the middle of a picture.
  if (HasClip(source) && soundOn == 0) source->Play();
}

void SoundManagerSand::Play_GameplayMusic() {
  if (HasClip(gameplayMusic) && musicOn == 0) gameplayMusic->Play();
}

void SoundManagerSand::Stop_GameplayMusic() {
  if (HasClip(gameplayMusic) && musicOn == 0) gameplayMusic->Stop();
}

// The step is taken per frame, not per second: from 0.5 by 0.125 takes four frames. It must be
// above zero or the loop never ends. The old volume returns only after Stop, ready for the next
// play.
Sequence SoundManagerSand::FadeOut(Ref<AudioSource> source, float step) {
  const float volume = source->volume;
  while (source->volume != 0) {
    source->volume = MoveTowards(source->volume, 0, step);
    co_await NextFrame();
  }
  source->Stop();
  source->volume = volume;
}

// Expects an AudioSource on every child of this object, so nothing else should be hung under it.
void SoundManagerSand::SetMuted(bool muted) {
  for (const Ref<Object>& child : object()->children()) child->Get<AudioSource>()->mute = muted;
}

}  // namespace dawdle::sand
