/*
 * Builds the sheet, icon card and progress bar that both overlays share, then adds the component
 * that drives them and hands it those parts and the activity scenes to pick an icon from.
 */
#include "shell/loading/loading_panels.h"

#include "kit/widgets/widgets.h"
#include "shell/activity_icon.h"
#include "shell/registry.h"

namespace dawdle {
namespace {

struct Parts {
  Ref<Object> root;
  Ref<ActivityIcon> icon;
  Ref<Image> bar;
};

Parts BuildPanel(Parent parent, std::string name) {
  const Ref<Image> sheet = kit::Wallpaper(parent, std::move(name), kit::Backdrop::Peach.top, kit::Backdrop::Lilac.top);
  sheet->blocksTouches = true;
  // Hidden before the callers add their component: `Loading` raises its input flag and picks its
  // icon in `OnEnable`, and its fields are filled in only after `Add`.
  sheet->object()->SetActive(false);
  const Ref<Image> card = kit::Card(sheet, "Loading Card", Place::Center({0, 210}, {560, 560}), kWhite, 108);
  sheet->object()->Add<kit::EaseIn>()->grows = card->object();
  kit::Label(sheet, "Loading Caption", Place::Center({0, -265}), "Loading", {.size = 48, .color = kit::kMutedInk});
  return {sheet->object(), ActivityIcon::Create(card, Place::Fill(20), 90),
          kit::ProgressBar(sheet, "Loading Bar", Place::Center({0, -175}, {680, 36}))};
}

}  // namespace

Ref<Loading> LoadingPanel(Parent parent, std::string name, float seconds) {
  const Parts parts = BuildPanel(parent, std::move(name));
  const auto loading = parts.root->Add<Loading>();
  loading->fillImage = parts.bar;
  // A share of the bar a second: 5 seconds give 0.2. `seconds` must be above zero.
  loading->barFillSpeed = 1 / seconds;
  loading->loadingIcons = ActivityScenes();
  loading->loadingIcon = parts.icon;
  return loading;
}

Ref<LoadingScreen> LoadingScreenPanel(Parent parent, std::string name) {
  const Parts parts = BuildPanel(parent, std::move(name));
  const auto screen = parts.root->Add<LoadingScreen>();
  screen->loadingBar = parts.bar;
  screen->loadingIcons = ActivityScenes();
  screen->loadingIcon = parts.icon;
  return screen;
}

}  // namespace dawdle
