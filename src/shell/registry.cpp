#include "shell/registry.h"

#include <algorithm>
#include <tuple>

#include "platform/scene/frame.h"
#include "shell/overlay/overlay.h"

namespace dawdle {
namespace {

struct Catalogue {
  std::vector<ActivityInfo> activities;
  bool ordered = false;
};

Catalogue& catalogue() {
  static Catalogue catalogue;
  return catalogue;
}

/// Near-copies sort next to each other. Dealing the sorted list out by the golden ratio sends such neighbours far
/// apart and gives every stretch of the menu its share of each category.
void Mix(std::vector<ActivityInfo>& activities) {
  std::ranges::sort(activities, {}, [](const ActivityInfo& a) { return std::tie(a.categories, a.scene); });
  constexpr uint32_t kGoldenStep = 0x9E3779B9;
  std::vector<std::pair<uint32_t, ActivityInfo>> dealt;
  for (ActivityInfo& activity : activities) dealt.emplace_back(dealt.size() * kGoldenStep, std::move(activity));
  std::ranges::sort(dealt, {}, [](const auto& entry) { return std::pair(!entry.second.showcase, entry.first); });
  for (size_t i = 0; i < dealt.size(); ++i) activities[i] = std::move(dealt[i].second);
}

/// The services come first so that they are awake for the activity, and the overlay last so that searches by name meet
/// the activity's own objects before it.
void RegisterScene(const std::string& name, Scenes::Builder build, std::optional<OverlayOptions> overlay) {
  Scenes::Register(name, [build = std::move(build), overlay](Scene& scene) {
    AddSceneServices(scene);
    build(scene);
    if (overlay) AddOverlay(scene, *overlay);
  });
}

const Hook kNumberScenes(Phase::Startup, NumberScenes);

}  // namespace

const char* CategoryName(Category category) {
  constexpr std::array kNames{"Fidget", "Satisfying", "Arcade", "Puzzle", "Casual", "Meditation"};
  return kNames.at(static_cast<size_t>(category));
}

bool ActivityInfo::In(Category category) const { return std::ranges::count(categories, category) > 0; }

Registration::Registration(ActivityInfo activity) : _scene(activity.scene) {
  RegisterScene(_scene, activity.build, OverlayOptions{_scene, activity.usesBackKey, activity.timedAds});
  catalogue().activities.push_back(std::move(activity));
  catalogue().ordered = false;
}

Registration::~Registration() {
  std::erase_if(catalogue().activities, [this](const ActivityInfo& activity) { return activity.scene == _scene; });
  catalogue().ordered = false;
}

InnerScene::InnerScene(InnerSceneInfo inner) {
  std::optional<OverlayOptions> overlay;
  if (inner.overlay) overlay = {inner.activity, inner.usesBackKey, inner.timedAds};
  RegisterScene(inner.scene, std::move(inner.build), overlay);
}

const std::vector<ActivityInfo>& Activities() {
  if (!std::exchange(catalogue().ordered, true)) Mix(catalogue().activities);
  return catalogue().activities;
}

const ActivityInfo* FindActivity(std::string_view scene) {
  const auto found = std::ranges::find(Activities(), scene, &ActivityInfo::scene);
  return found == Activities().end() ? nullptr : &*found;
}

std::vector<std::string> ActivityScenes() {
  std::vector<std::string> scenes;
  for (const ActivityInfo& activity : Activities()) scenes.push_back(activity.scene);
  return scenes;
}

void NumberScenes() {
  std::vector<std::string> order = ActivityScenes();
  order.insert(order.begin(), {kStartUpScene, kCatalogueScene});
  order.push_back(kFavouritesScene);
  Scenes::SetBuildOrder(std::move(order));
}

}  // namespace dawdle
