// The one record of each activity. It feeds both menus, the next-activity chain, the scene numbers and the icons.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kit/palette.h"
#include "platform/scene/scene.h"

namespace dawdle {

inline constexpr const char* kStartUpScene = "StartUp";
inline constexpr const char* kCatalogueScene = "NewSelection";
inline constexpr const char* kFavouritesScene = "SelectionScene";

/// Sound toys and small novelties are Casual; breathing, sand drawing and the slowest toys are Meditation.
enum class Category { Fidget, Satisfying, Arcade, Puzzle, Casual, Meditation };
inline constexpr std::array kCategories{Category::Fidget, Category::Satisfying, Category::Arcade,
                                        Category::Puzzle, Category::Casual,     Category::Meditation};
const char* CategoryName(Category category);

/// How `drive icons` takes assets/icons/<scene>.png from the scene itself.
struct IconShot {
  Vec2 center{0.5f, 0.5f};  ///< Of the square, in fractions of the screen from the top left, as in a driver script.
  float size = 1;           ///< Its side, as a fraction of the screen's width.
  float wait = 0.5f;        ///< Seconds between the script's end and the picture.
  std::string script;       ///< Driver steps, one a line, played once the scene is open.
  bool controls = false;    ///< Keeps the scene's canvases in the picture, for a game that is drawn on one.
};

struct ActivityInfo {
  std::string scene;  ///< At most 23 characters, since analytics events are made from it.
  /// About 16 characters fit a tile. It is also the store key of a play counter, so it must equal no other key.
  std::string title;
  std::vector<Category> categories;  ///< The first is the main one.
  Color color = kit::kViolet;        ///< Tints its tile in the featured row.
  Scenes::Builder build;
  bool usesBackKey = false;  ///< Otherwise the back key acts as "Home".
  bool timedAds = true;      ///< False spares the activity the countdown and its interstitial.
  bool showcase = false;     ///< Listed ahead of the rest: for the dozen that make the best first screen.
  IconShot icon;

  bool In(Category category) const;
};

/// A constant at namespace scope that adds an activity. Its scene gets the overlay and the shared services by itself.
class Registration {
 public:
  explicit Registration(ActivityInfo activity);
  Registration(const Registration&) = delete;
  ~Registration();

 private:
  std::string _scene;
};

struct InnerSceneInfo {
  std::string scene;
  std::string activity;  ///< The scene name of the activity it belongs to, from which "Next" goes on.
  Scenes::Builder build;
  bool overlay = true;  ///< False leaves out the buttons and the back key; the shared services are there either way.
  bool usesBackKey = false;
  bool timedAds = true;
};

/// Adds a further scene of an activity. It loads by name only: it has no number and is in no menu.
class InnerScene {
 public:
  explicit InnerScene(InnerSceneInfo inner);
};

/// In menu order, which mixes the categories and depends on the records alone. An index is an activity's number.
const std::vector<ActivityInfo>& Activities();
/// Null for any other scene.
const ActivityInfo* FindActivity(std::string_view scene);
/// Their scene names, in the same order.
std::vector<std::string> ActivityScenes();

/// Sets the engine's build order: start-up, the catalogue, the activities, the favourites menu. It runs by itself
/// whenever the engine starts.
void NumberScenes();

}  // namespace dawdle
