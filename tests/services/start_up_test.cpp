/*
 * Drives the app from its first frame through splash, consent, remote configuration and the first
 * ads, and checks which scene, panel and ad networks come out. Settings are written with Configure
 * before the app starts or restarts, since they are read at the start. The remote tests add a
 * local server at /c and record the load and update events in `heard`. Log lines add up over a
 * whole test, restarts included, so expected counts do too.
 */
#include <fstream>

#include "services/analytics_manager.h"
#include "services/remote_config_manager.h"
#include "services/services_test.h"
#include "support/test_server.h"

namespace dawdle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using StartUpTest = ServicesTest;

TEST_F(StartUpTest, DefaultSettingsReachTheMenuAfterOneSecond) {
  Configure("default.json");
  for (const bool online : {true, false}) {
    app.Restart();
    app.SetNetwork(online);
    app.Wait(0.9f);
    EXPECT_TRUE(app.HasText("Dawdle"));
    EXPECT_EQ(Scene::Active().index(), 0);
    // 0.9 and 0.2 make 1.1 seconds, just past the one-second splash.
    app.Wait(0.2f);
    EXPECT_EQ(Scene::Active().index(), 1);
    EXPECT_TRUE(ads().CheckRewardIsAvailable());
    EXPECT_FALSE(ads().CheckInterstitialIsAvailable());
    app.Wait(3);
    EXPECT_FALSE(app.IsShown("NoInternetPanel"));
  }
}

TEST_F(StartUpTest, AllAdsWaitForConsentThenShowTheColdStartAd) {
  Configure("all-ads.json");
  app.SetNetwork(false);
  app.Wait(65);  // Past the splash and a second failed fetch.
  EXPECT_EQ(Scene::Active().index(), 0);
  // The first fetch fails at the start and the second a minute later, both within the 65 seconds.
  EXPECT_EQ(Logged("Data not loaded"), 2);
  // No age is chosen yet, so this tap must not store a consent, and neither must a look at the
  // policy.
  app.Tap("Continue");
  app.Tap("Privacy policy");
  EXPECT_FALSE(Store::Has("consent"));
  EXPECT_THAT(Links::opened(), ElementsAre(Settings::Current().links.privacyPolicy));

  app.Tap("AgeSlider");
  // Read before the tap, because the dialog with the age line closes with it.
  const auto texts = app.Texts();
  app.Tap("Continue");
  EXPECT_THAT(texts, testing::Contains(fmt::format("{} Year(s) old", ads().GetUserCurrentAge())));
  EXPECT_GT(ads().GetUserCurrentAge(), 0);

  // Once with the dialog just answered, once without it and with a network.
  for (int run = 1; run <= 2; ++run) {
    // The cold-start ad holds the first scene until it is closed, however long that takes.
    app.Wait(10);
    EXPECT_FALSE(app.IsShown("ConsentDialog"));
    EXPECT_EQ(Scene::Active().index(), 0);
    app.Tap("AdClose");
    EXPECT_EQ(Scene::Active().index(), 1);
    app.Wait(5);
    EXPECT_EQ(Logged("Next Scene Loaded"), run);
    EXPECT_TRUE(app.IsShown("BannerAd"));
    EXPECT_TRUE(ads().CheckInterstitialIsAvailable() && ads().CheckRewardIsAvailable());
    app.Restart();
    app.SetNetwork(true);
  }
}

TEST_F(StartUpTest, WithoutAnalyticsNoAdsStartButTheSplashEnds) {
  Configure("default.json");
  // Set before the first wait, so that the app meets it while starting.
  AnalyticsClient::SetDependencyStatus(DependencyStatus::UnavailableOther);
  app.Wait(1.2f);
  EXPECT_EQ(Scene::Active().index(), 1);
  EXPECT_FALSE(ads().CheckRewardIsAvailable());
  // Taking the expected error also keeps the fixture from failing the test at its end.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UnavailableOther")));
}

TEST_F(StartUpTest, OpeningASceneCutsTheSplashShortForGood) {
  app.Frames(2);
  app.Open(kBlank);
  const auto second = Scene::Active().Create("Second")->Add<AdsManager>();
  app.Wait(3);
  EXPECT_EQ(app.scene(), kBlank);
  // The extra manager removes itself and leaves the first one in place.
  EXPECT_FALSE(second);
  EXPECT_TRUE(AdsManager::Instance);
}

TEST_F(StartUpTest, EventNamesAreCleanedAndTheirFileIsCapped) {
  auto file = [] { return DataFolder::Read(AnalyticsClient::kFile).value(); };
  // Sent before the app has started, it is dropped without an error: the three lines counted below
  // are the login and two of the names that follow.
  AnalyticsManager::TriggerFirebaseEvent("early");
  app.Open(kBlank);
  // The limit of 40 counts UTF-16 units, not bytes. This name has 39 + 1 = 40 units in 41 bytes
  // and passes, while the one with the emoji has 39 + 2 = 41 and is refused.
  const std::string longest = std::string(39, 'a') + "é";
  for (const std::string& name : {std::string("a b:c-d./"), longest, std::string(39, 'b') + "🙂"}) {
    AnalyticsManager::TriggerFirebaseEvent(name);
  }
  EXPECT_THAT(file(),
              testing::AllOf(StartsWith(R"({"event":"login")"), HasSubstr("\"a_b_c_d./\""), HasSubstr(longest)));
  EXPECT_EQ(std::ranges::count(file(), '\n'), 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("exceed 40")));

  // Over 300,000 bytes in all, more than the file may hold. The oldest lines go first, so the
  // login is lost, the file still begins with a whole line and the newest event is in it.
  for (int i = 0; i < 300; ++i) AnalyticsManager::TriggerFirebaseEvent("bulk", {{"pad", std::string(1000, 'x')}});
  AnalyticsManager::TriggerFirebaseEvent("last");
  EXPECT_LE(file().size(), AnalyticsClient::kMaxFileBytes);
  EXPECT_THAT(file(), testing::AllOf(StartsWith(R"({"event":"bulk")"), HasSubstr("\"last\"")));
}

TEST_F(StartUpTest, ABadSettingsFileIsOneClearLine) {
  const std::string path = folder + "/bad.json";
  // The messages are compared whole, so the first case also proves that the key in the broken text
  // is not repeated in the error.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"secondNetwork\": {\"sdkKey\": \"secret", "not valid JSON at line 2"},
      {"", "not valid JSON at line 1"},
      {"[]", "must hold one JSON object"},
      {R"({"splashSeconds": -1})", R"("splashSeconds" must be a whole number from 0 to 600)"},
      {R"({"consent": true})", R"("consent" must be one of "ask", "none")"},
      {R"({"links": {"privacy": ""}})", R"("links.privacy" is not a setting)"},
      {R"({"links": {"about": "/bin/sh"}})", R"("links.about" must be an http, https, market or mailto link)"},
      {R"({"firstNetwork": {"reward": [1]}})", R"("firstNetwork.reward" must be a list of texts)"},
  };
  for (const auto& [text, problem] : cases) {
    std::ofstream(path) << text;
    EXPECT_THAT([&] { Settings::Load(path); },
                testing::ThrowsMessage<SettingsError>(fmt::format("Settings file {}: {}", path, problem)));
  }
  // A folder can be opened as a path but holds no text to read, and has to end in the same kind of
  // error.
  EXPECT_THROW(Settings::Load(folder), SettingsError);
}

TEST_F(StartUpTest, ALocalConfigurationIsInForceWhenASceneOpens) {
  std::ofstream(folder + "/remote.json") << R"({"interstitial": 2})";
  // The relative name is looked up beside the settings file. The 2 in it picks the second network,
  // which is the one given an interstitial unit here.
  Configure("default.json", R"({"remoteConfig": "remote.json", "secondNetwork": {"interstitial": "unit"}})");
  app.Open(kBlank);
  EXPECT_TRUE(ads().CheckInterstitialIsAvailable());
}

class RemoteConfigTest : public ServicesTest {
 protected:
  RemoteConfigTest() {
    Configure("default.json", fmt::format(R"({{"remoteConfig": "{}", "remoteConfigLogs": true}})", server.Url("/c")));
  }
  /// Starts a run and waits for its first fetch to end.
  void Start() {
    // Listeners of an earlier run do not survive the restart, so they are added again each time,
    // and before the scene opens so that no event is missed.
    app.Restart();
    heard.clear();
    RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.Listen(
        [this](const RemoteConfig* config) { heard.push_back(config ? "loaded" : "nothing"); });
    RemoteConfigManager::FirebaseRemoteConfigUpdatedEvent.Listen([this](auto*) { heard.push_back("updated"); });
    app.Open(kBlank);
    ASSERT_TRUE(app.WaitUntil([this] { return !heard.empty(); }, 10));
  }
  // Passes only if one single event arrives, so the new text must differ from the values in force.
  void Update(const std::string& json) {
    server.Serve("/c", json);
    heard.clear();
    app.WaitUntil([this] { return !heard.empty(); }, 20);
    ASSERT_THAT(heard, ElementsAre("updated"));
  }

  TestServer server;
  std::vector<std::string> heard;
};

TEST_F(RemoteConfigTest, RetriesEveryMinuteThenKeepsTheValuesForLaterRuns) {
  Start();
  app.Wait(59);
  EXPECT_EQ(server.Requests("/c"), 1);
  // 2 and 3 both give Applovin, the text "1" counts as the number 1 and gives Admob, and -1 gives
  // None.
  server.Serve("/c", R"({"banner": 2, "interstitial": "1", "reward": 3, "appOpen": -1})");
  app.Wait(70);
  EXPECT_THAT(heard, ElementsAre("nothing", "loaded"));
  EXPECT_EQ(Logged("MAX SDK Initialized"), 1);

  for (const bool restarted : {false, true}) {
    if (restarted) {
      // With the server down, the values can come only from the store, and the event still says
      // "loaded".
      server.Serve("/c", "down", 503);
      Start();
      EXPECT_THAT(heard, ElementsAre("loaded"));
    }
    EXPECT_EQ(ads().bannerNetworkType, NetworkType::Applovin);
    EXPECT_EQ(ads().interstitialNetworkType, NetworkType::Admob);
    EXPECT_EQ(ads().rewardedNetworkType, NetworkType::Applovin);
    EXPECT_EQ(ads().appOpenNetworkType, NetworkType::None);
  }
}

TEST_F(RemoteConfigTest, GarbageIsAFailedFetch) {
  // Valid JSON that is just too long. Were it accepted, its reward of 0 would switch rewards off
  // and the check in the loop would notice.
  const std::string large = R"({"reward": 0, "pad": ")" + std::string(RemoteConfigClient::kMaxBytes, 'x') + "\"}";
  for (const std::string& body : {std::string("<html>"), std::string("[1]"), std::string(60000, '['), large}) {
    server.Serve("/c", body);
    Start();
    EXPECT_THAT(heard, ElementsAre("nothing"));
    EXPECT_TRUE(app.WaitUntil([] { return ads().CheckRewardIsAvailable(); }, 1));
  }
  EXPECT_FALSE(Store::Has("FirebaseRemoteConfig"));
}

TEST_F(RemoteConfigTest, ASilentServerDoesNotHoldTheSplash) {
  // Start is not used here, as it waits for the end of a fetch that never ends.
  server.Hang("/c");
  app.Wait(1.2f);
  EXPECT_EQ(Scene::Active().index(), 1);
  EXPECT_EQ(RemoteConfigClient::lastFetch().status, FetchStatus::Pending);
}

TEST_F(RemoteConfigTest, UpdatesArriveAlsoAfterAnError) {
  server.Serve("/c", R"({"reward": 2, "banner": 0})");
  Start();
  server.Serve("/c", "garbage");
  EXPECT_TRUE(app.WaitUntil([this] { return Logged("Error occurred while listening") > 0; }, 20));
  EXPECT_TRUE(ads().CheckRewardIsAvailable());
  Update(R"({"reward": 0, "banner": 0, "interstitial": 2})");
  // The comparison is with the last good values, not with the garbage: reward went from 2 to 0,
  // interstitial is new and banner stayed 0.
  EXPECT_EQ(Logged("Updated keys: interstitial, reward"), 1);
  EXPECT_FALSE(ads().CheckRewardIsAvailable());
}

TEST_F(RemoteConfigTest, ARequiredConnectionFreezesTheAppUntilARetryFindsIt) {
  server.Serve("/c", R"({"internetConnectivity": true})");
  Start();
  // The panel stops time and must put back the scale it found, even a 0. In that second round the
  // connection check has to run while game time stands still.
  for (const float scaleBefore : {1.f, 0.f}) {
    Time::SetScale(scaleBefore);
    app.SetNetwork(false);
    app.Wait(2.5f);
    app.Tap("Try again");
    EXPECT_TRUE(app.IsShown("NoInternetPanel"));
    EXPECT_EQ(Time::Scale(), 0);
    app.SetNetwork(true);
    app.Tap("Try again");
    EXPECT_FALSE(app.IsShown("NoInternetPanel"));
    EXPECT_EQ(Time::Scale(), scaleBefore);
  }
}

TEST_F(RemoteConfigTest, AnUpdateThatDropsTheRequirementTakesThePanelAway) {
  server.Serve("/c", R"({"internetConnectivity": true})");
  Start();
  app.SetNetwork(false);
  app.Wait(2.5f);
  ASSERT_TRUE(app.IsShown("NoInternetPanel"));
  // The update needs the network, but its return alone does not close the panel.
  app.SetNetwork(true);
  Update(R"({"internetConnectivity": false})");
  EXPECT_FALSE(app.IsShown("NoInternetPanel"));
  EXPECT_EQ(Time::Scale(), 1);

  // Shows that the connection check can be switched on again after it was dropped.
  Update(R"({"internetConnectivity": true})");
  app.SetNetwork(false);
  app.Wait(2.5f);
  EXPECT_TRUE(app.IsShown("NoInternetPanel"));
}

}  // namespace
}  // namespace dawdle
