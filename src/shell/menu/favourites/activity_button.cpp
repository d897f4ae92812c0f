/*
 * Tells a tap from a long press with one delayed call. A press starts it, and a release or a
 * disabled tile cancels it. If it runs, it adds or removes the favourite through SelectionScript
 * and sets a flag that makes the click after it open nothing.
 */
#include "shell/menu/favourites/activity_button.h"

#include "platform/engine.h"
#include "services/analytics_manager.h"
#include "shell/menu/favourites/selection_script.h"
#include "shell/registry.h"

namespace dawdle {
namespace {

constexpr const char* kLongPressCall = "UpdateFavoriteStatus";
constexpr float kLongPressSeconds = 1;

}  // namespace

void ActivityButton::SetFavoriteActivityData(int id, const std::string& icon) {
  activityId = id;
  activityIcon->scene = object()->name = icon;
  title->text = FindActivity(icon)->title;
  object()->parent()->SetActive(true);
  object()->SetActive(true);
  RefreshStar();
}

void ActivityButton::RefreshStar() {
  if (object()->childCount() < 2) return;
  star = object()->child(1);
  // The star stays hidden while no menu is awake; NumberTiles refreshes it once the favourites are
  // loaded.
  star->SetActive(SelectionScript::Instance && SelectionScript::Instance->IsFavoriteActivity(activityId));
}

void ActivityButton::OnPress(const PointerEvent&) {
  // Cleared here and not on release, because a click that follows the release still has to see it.
  _isFavoriteSelected = false;
  CancelCalls(kLongPressCall);
  After(kLongPressCall, kLongPressSeconds, [this] { UpdateFavoriteStatus(); });
}

void ActivityButton::OnRelease(const PointerEvent&) { CancelCalls(kLongPressCall); }

void ActivityButton::UpdateFavoriteStatus() {
  _isFavoriteSelected = true;
  const Ref<SelectionScript> menu = SelectionScript::Instance;
  // The event goes first: a removal hands this slot, and its name, to the next favourite.
  if (menu->GetFavoritePanelSelectionStatus()) {
    AnalyticsManager::TriggerFirebaseEvent("Favorite_Removed_" + object()->name);
    menu->RemoveFavoriteActivity(activityId);
    return;
  }
  AnalyticsManager::TriggerFirebaseEvent("Favorite_Added_" + object()->name);
  Tween::PunchScale(object()->child(0), Vec3(0.2f), 0.5f, 4, 1);
  star->SetActive(true);
  Tween::Restart(star);
  menu->SaveFavoriteActivities(activityId);
}

void ActivityButton::LoadScene() {
  if (_isFavoriteSelected) return;
  // Stored before the opening starts, which leaves this scene.
  SelectionScript::Instance->SaveRecentActivities(activityId);
  SelectionScript::Instance->SelectionButton(activityIcon->scene);
}

}  // namespace dawdle
