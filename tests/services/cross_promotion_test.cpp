/*
 * Runs the house-ad component against a local server that hands out a JSON list at /list and
 * pictures at /tall and /wide. A test serves its list, calls Start, which reopens the app and
 * begins a load with a new manager and adapter, and then polls Ready until that load has ended.
 * The data folder outlives Start within a test, so a second Start exercises the cache. Request
 * counts add up over the runs of a test and show what was fetched or skipped.
 */
#include <filesystem>
#include <fstream>

#include "platform/audio/audio_source.h"
#include "services/cross_promotion/cross_promotion_ads_provider.h"
#include "services/services_test.h"
#include "support/test_server.h"

namespace dawdle {
namespace {

using testing::ElementsAre;

constexpr const char* kCachedList = "CrossPromotionData/house/CommonLink.save";

class CrossPromotionTest : public ServicesTest {
 protected:
  CrossPromotionTest() {
    server.Serve("/tall", Texture(4, 8, kWhite).EncodePng());
    server.Serve("/wide", Texture(8, 4, kWhite).EncodePng());
  }

  // An empty picture stands for the server's tall one. The id goes into the JSON unescaped, so it
  // must hold no quotes or backslashes.
  std::string Entry(const std::string& id, const std::string& picture = {}) {
    return fmt::format(R"({{"bundleID": "{}", "portraitImagePath": "{}", "landscapeImagePath": "{}"}})", id,
                       picture.empty() ? server.Url("/tall") : picture, server.Url("/wide"));
  }
  std::string ServeList(std::vector<std::string> interstitials, std::vector<std::string> banners = {}) {
    const std::string list = fmt::format(
        R"({{"interstitialGamesList": {{"interstitialDataList": [{}]}}, "bannerGamesList": {{"bannerDataList": [{}]}}}})",
        fmt::join(interstitials, ","), fmt::join(banners, ","));
    server.Serve("/list", list);
    return list;
  }
  /// Begins a run with the component in it.
  void Start(bool landscape = false) {
    app.Restart();
    app.Open(kBlank);
    manager = CrossPromotionManager::Create({}, server.Url("/list"), "house");
    adapter = manager->object()->Add<CrossPromotionAdsProvider>();
    // Set before the load begins, because it decides which of an entry's two pictures is used.
    manager->landscape = landscape;
    manager->LoadDataFileFromLocal();
  }
  // Turns true also when no entry is usable: it tells that loading is over, not that there is
  // something to show.
  bool Ready() {
    return app.WaitUntil([this] { return adapter->CheckInterstitialIsAvailable(); }, 60);
  }

  TestServer server;
  Ref<CrossPromotionManager> manager;
  Ref<CrossPromotionAdsProvider> adapter;
};

TEST_F(CrossPromotionTest, DownloadsOnceThenRunsFromTheCache) {
  const std::string list =
      ServeList({Entry(Settings().applicationId), Entry("org.other.Game")}, {Entry("org.other.Toy")});
  Start();
  ASSERT_TRUE(Ready());
  EXPECT_FALSE(adapter->CheckBannerIsAvailable());
  manager->LoadCrossPromotionBannerADFromServer();
  ASSERT_TRUE(app.WaitUntil([this] { return app.IsShown("PromotionBanner"); }, 10));
  EXPECT_EQ(DataFolder::Read(kCachedList), SerialiseText(list));
  // Entry 0 of the list is the app itself, so no picture is kept for it.
  EXPECT_FALSE(DataFolder::Read("CrossPromotionData/house/Interstitial0.png"));

  // This run calls neither Ready nor the banner load: the cached list and pictures must be enough
  // for both ads at once.
  Start();
  const auto music = Scene::Active().Create("Music")->Add<AudioSource>();
  const auto quiet = Scene::Active().Create("Quiet")->Add<AudioSource>();
  const auto stopped = Scene::Active().Create("Stopped")->Add<AudioSource>();
  quiet->volume = 0.3f;
  stopped->volume = 0;
  for (const char* button : {"PromotionClose", "PromotionPicture"}) {
    ASSERT_TRUE(adapter->ShowInterstitialAd(Note(button)));
    EXPECT_TRUE(music->volume == 0 && quiet->volume == 0);
    app.Tap(button);
    // Each source comes back at its own volume, not at full volume.
    EXPECT_TRUE(music->volume == 1 && quiet->volume == 0.3f && stopped->volume == 0);
  }
  app.Tap("PromotionBanner");
  EXPECT_THAT(answers, ElementsAre("PromotionClose: Cross-promotion Interstitial",
                                   "PromotionPicture: Cross-promotion Interstitial"));
  // PromotionClose opens no link, the picture leads to the Game and the banner to the Toy.
  EXPECT_THAT(Links::opened(), ElementsAre("market://details?id=org.other.Game", "market://details?id=org.other.Toy"));
  EXPECT_EQ(server.Requests("/list"), 1);
  EXPECT_EQ(server.Requests("/tall"), 2);
}

TEST_F(CrossPromotionTest, ADamagedCacheIsDownloadedAgain) {
  ServeList({Entry("org.other.Game")});
  DataFolder::Write(kCachedList, SerialiseText("{").substr(0, 20));
  Start(true);
  ASSERT_TRUE(Ready() && adapter->ShowInterstitialAd());
  EXPECT_EQ(manager->interstitialADImage->sprite.pixelSize(), Vec2(8, 4));
}

TEST_F(CrossPromotionTest, UnfitEntriesLeaveNothingToShow) {
  std::filesystem::create_directory(folder + "/applications");
  std::ofstream(folder + "/applications/org.other.Installed.desktop") << "[Desktop Entry]\n";
  ASSERT_TRUE(Texture(4, 4).SavePng(folder + "/local.png"));
  server.Serve("/text", "not a picture");
  // The first four entries point at /tall, which must see no request, so they have to be refused
  // before any download.
  ServeList({Entry("org.other.Installed"), Entry("a.b&referrer=x"), Entry("../a.b"), Entry(""),
             Entry("org.other.File", "file://" + folder + "/local.png"), Entry("org.other.Text", server.Url("/text"))});

  const char* found = getenv("XDG_DATA_DIRS");
  const std::string before = found ? found : "";
  // Changed only while the list loads, as the environment belongs to the whole process and later
  // tests would see it too.
  setenv("XDG_DATA_DIRS", folder.c_str(), true);
  Start();
  EXPECT_TRUE(Ready());
  setenv("XDG_DATA_DIRS", before.c_str(), true);

  EXPECT_EQ(server.Requests("/tall"), 0);
  // One request and two retries, which take 4 of the 8 seconds below. The file address takes the
  // other 4, although it names a valid picture.
  EXPECT_EQ(server.Requests("/text"), 3);
  EXPECT_GE(Time::Now(), 8);  // Two pictures, each tried again twice, 2 s apart.
  const auto source = Scene::Active().Create("Music")->Add<AudioSource>();
  EXPECT_FALSE(adapter->ShowInterstitialAd());
  EXPECT_EQ(source->volume, 1);
}

TEST_F(CrossPromotionTest, AMissingListIsAskedForTenTimesAndABadOneIsNotCached) {
  Start();
  app.Wait(60);
  EXPECT_EQ(server.Requests("/list"), 10);

  int exceptions = 0;
  for (const char* bad :
       {"<html>", "[]", R"({"interstitialGamesList": {"interstitialDataList": [{"bundleID": 1}]}})"}) {
    server.Serve("/list", bad);
    Start();
    // Logged counts over the whole test, so the expected number grows by one with each bad list.
    ++exceptions;
    EXPECT_TRUE(app.WaitUntil([&] { return Logged("CrossPromotion: Exception : ") == exceptions; }, 10)) << bad;
    EXPECT_FALSE(DataFolder::Read(kCachedList));
  }
}

}  // namespace
}  // namespace dawdle
