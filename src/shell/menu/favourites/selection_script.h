#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "shell/menu/favourites/activity_button.h"
#include "shell/menu/favourites/activity_lists.h"

namespace dawdle {

/// The favourites menu: favourites, recents, the random pick and the interstitials between them and an activity.
class SelectionScript : public Component {
 public:
  static inline Ref<SelectionScript> Instance;

  Ref<Object> loadingScreen;
  Ref<UiRect> selectionPanel;  ///< The content of a ScrollView; at anchored y 0 its top is in view.
  Ref<Object> favoritePanel;
  Ref<Object> recentFavoriteTutorialPanel;     ///< Shown while there are no favourites.
  Ref<Object> removeFavoriteActivityTutorial;  ///< Tells how to remove one.
  std::vector<Ref<Object>> recentActivities;   ///< Hidden slots, each with an ActivityIcon in it.
  Color inactiveButtonSprite, activeButtonSprite;
  Ref<Image> currentSelectedButton;
  AudioClip favoriteAddedSound, favoriteRemovedSound;
  std::vector<Ref<ActivityButton>> activityButtons;  ///< An index here is an activity's number.
  /// Tiles of the category pages; each takes the number of the main tile with its name.
  std::vector<Ref<ActivityButton>> fidgetsActivityButtons, toysActivityButtons;
  Template favoriteSlot;                     ///< Built under `favoritePanel` as often as there are favourites.
  std::vector<std::string> activitySprites;  ///< The icon, by scene name, of each number.
  int64_t _canShowAdOnSelectionButton = 0;   ///< Every so many starts offer an interstitial; 0 is never.
  Event<> onListsLoaded;

  void SelectionButton(std::string sceneName);
  void SelectionButton(int buildIndex);
  /// For a recent slot.
  void ButtonClicked(Ref<ActivityIcon> image);
  void OnRandomActivityButton();

  void SaveFavoriteActivities(int id);
  void RemoveFavoriteActivity(int id);
  bool IsFavoriteActivity(int id) const;
  void SetFavoriteActivity();
  void OnFavoriteSectionSelected();
  void SetFavoritePanelSelectionStatus(bool selected) { favoritePanelSelection = selected; }
  bool GetFavoritePanelSelectionStatus() const { return favoritePanelSelection; }
  void SetFavoriteRemovalActivity();
  void SaveRecentActivities(int id);

  void OnCategorySelectionButton(Ref<Image> button);
  /// To the end of the list, and to its beginning.
  void MovePanelDown();
  void MovePanelUp();
  static void MoreGamesButton();

 private:
  void OnWake() override;
  void OnStart() override;
  void NumberTiles();
  void LoadFavorites();
  void LoadRecents();
  void StoreFavorites();
  float EndOfList() const;
  void ScrollTo(float y, float seconds);
  Sequence OpenThroughGate(std::string sceneName);
  Sequence OpenAfterLoading(int buildIndex);

  bool favoritePanelSelection = false;
  Ref<AudioSource> favoriteAudioSource;
  std::vector<Ref<ActivityButton>> favoriteActivityButtons;
  FavoriteActivity favoriteActivityData;
  RecentActivity recentActivityData;
};

}  // namespace dawdle
