#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <list>

#include "drive/driver.h"
#include "platform/clients/analytics_client.h"
#include "shell/shell.h"

namespace dawdle {

/// The whole app with ten more activities, "Toy0" to "Toy9", that do nothing. Their titles are "Toy no. 0" and so on.
class ShellTest : public testing::Test {
 protected:
  ShellTest() {
    for (int i = 0; i < 10; ++i) {
      Add({.scene = fmt::format("Toy{}", i),
           .title = fmt::format("Toy no. {}", i),
           .categories = {i % 2 ? Category::Puzzle : Category::Fidget},
           .build = [](Scene& scene) { kit::FlatStage(scene); }});
    }
  }
  ~ShellTest() override {
    _driver.reset();
    std::filesystem::remove(_config);
  }

  /// Before the first use of `app`.
  void Add(ActivityInfo activity) { _activities.emplace_back(std::move(activity)); }
  /// Likewise: a banner, interstitials and rewarded videos, with no dialog or app-open ad in the way.
  void UseAds(int interstitialDivisor = 0) {
    _config = std::filesystem::temp_directory_path() / fmt::format("dawdle-shell-{}.json", getpid());
    std::ofstream(_config) << R"({"account": "GooglePlay", "banner": {"start": "auto"},
        "networks": {"banner": "second", "interstitial": "second", "reward": "second"},
        "secondNetwork": {"sdkKey": "key", "banner": "unit", "interstitial": "unit", "reward": "unit"},
        "interstitialDivisor": )"
                           << interstitialDivisor << "}";
  }
  Driver& app() { return _driver ? *_driver : _driver.emplace(DriverOptions{.config = _config}); }

  bool AdIsUp() { return app().IsShown("FullScreenAd"); }
  /// Waits for an ad, and closes it. False if none came.
  bool CloseAd(float within) {
    if (!app().WaitUntil([this] { return AdIsUp(); }, within)) return false;
    app().Wait(0.5f);
    app().Tap("AdClose");
    return true;
  }
  bool Reaches(const std::string& scene, float within) {
    const bool reached = app().WaitUntil([&] { return app().scene() == scene; }, within);
    app().Frames(2);
    return reached;
  }
  /// Scrolls to the tile or chip of that name on the page that is in view.
  Ref<Object> InView(const std::string& name) {
    for (const Ref<Object> object : ObjectsNamed(name)) {
      const auto list = object->GetInParent<ScrollView>();
      if (!list || !Ui::VisibleRect(list->object())) continue;
      Tween::Kill(list->content);
      list->Reveal(object->Get<UiRect>(), list->vertical ? 400 : 50);
      app().Frames(2);
      return object;
    }
    throw DriveError("no list shows " + name);
  }
  void Hold(const Spot& spot, float seconds) {
    app().Down(0, spot);
    app().Wait(seconds);
    app().Up(0);
    app().Frames(2);
  }

  static int NumberOf(std::string_view scene) { return FindActivity(scene) - Activities().data(); }
  static bool Sent(const std::string& event) {
    return DataFolder::Read(AnalyticsClient::kFile).value_or("").find('"' + event + '"') != std::string::npos;
  }

 private:
  std::list<Registration> _activities;
  std::filesystem::path _config;
  std::optional<Driver> _driver;
};

}  // namespace dawdle
