/*
 * Paints the catalogue camera's backdrop from the stored theme index when the component wakes, and
 * steps to the next theme on request. The store holds the choice and the camera only shows it.
 */
#include "shell/menu/catalogue/themes.h"

#include "platform/net/links.h"
#include "platform/storage/store.h"
#include "services/settings.h"
#include "shell/state/fb_logs.h"

namespace dawdle {
namespace {

constexpr const char* kThemeKey = "Theme";

}  // namespace

void Themes::OnWake() {
  Instance = this;
  Show(StoredIndex());
}

int Themes::StoredIndex() const { return Store::GetInt(kThemeKey, 0, 0, std::ssize(themes) - 1); }

void Themes::Show(int index) {
  currentTheme->backdropTop = themes.at(index).top;
  currentTheme->backdropBottom = themes.at(index).bottom;
}

void Themes::ChangeTheme() {
  // Wraps round: with three themes and 2 stored, (2 + 1) % 3 gives 0.
  const int index = (StoredIndex() + 1) % std::ssize(themes);
  Store::SetInt(kThemeKey, index);
  Show(index);
  FbLogs::CheckActivity("Theme_Selected_" + std::to_string(index));
}

void Themes::PrivacyPolicy() { Links::Open(Settings::Current().links.privacyPolicy); }
void Themes::TermOfUse() { Links::Open(Settings::Current().links.termsOfUse); }

}  // namespace dawdle
