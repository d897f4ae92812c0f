#include "kit/sound/sound.h"
#include "kit/widgets/widgets.h"
#include "services/providers/first_provider.h"
#include "services/providers/mrec_banner.h"
#include "services/rewarded_button.h"
#include "services/services_test.h"

namespace dawdle {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

class AdsTest : public ServicesTest {
 protected:
  /// Notes the unit and time of each load of a format, and fails those whose unit starts with "bad", or all.
  void WatchLoads(AdFormat watched) {
    // Copies the format, since the function is called long after WatchLoads has returned. An
    // attempt is noted before its outcome is decided, so failed loads are recorded as well, and
    // other formats load as usual.
    StandInAds::faults().failLoad = [=, this](AdFormat format, const std::string& unit) {
      if (format != watched) return false;
      units.push_back(unit);
      times.push_back(Time::Now());
      return failAll || unit.starts_with("bad");
    };
  }
  // Coming back to the foreground is what brings up an app-open ad.
  void Refocus() {
    app.SetForeground(false);
    app.SetForeground(true);
  }
  void CloseAd() {
    app.Wait(0.3f);
    app.Tap("AdClose");
  }
  static Ref<AdMobAdsProvider> first() { return ads().Get<AdMobAdsProvider>(); }

  std::vector<std::string> units;
  std::vector<double> times;
  bool failAll = false;
};

// Shows whether the scene is being updated.
struct FrameCounter : Component {
  void OnUpdate() override { ++frames; }
  int frames = 0;
};

TEST_F(AdsTest, ALockOpensForGoodOnlyAfterAWholeVideo) {
  // Builds the same lock before and after the restart, so the second one can find what the first
  // one stored under "Hat".
  auto open = [this] {
    app.Open(kBlank);
    return Spawn([](Parent parent) {
      const auto lock = kit::Pill(kit::Hud(parent), "Lock", Place::Center(), "Unlock")->object();
      lock->Add<RewardedButton>()->prefName = "Hat";
      return lock;
    });
  };
  Configure("default.json");
  const auto lock = open();
  // Hiding and showing the lock must not make it listen twice, or one tap would send two requests.
  lock->SetActive(false);
  lock->SetActive(true);

  app.Tap("Lock");
  EXPECT_FALSE(app.IsShown("NoRewardNotice"));  // A second request would have found no ad.
  // Closing after 2.5 seconds earns nothing; after 3.1 seconds the reward is given, stored and
  // still there after a restart.
  app.Wait(2.5f);
  app.Tap("AdClose");
  app.Wait(1);
  EXPECT_FALSE(Store::Has("Hat"));

  app.Tap("Lock");
  app.Wait(3.1f);
  app.Tap("AdClose");
  EXPECT_FALSE(lock->active());
  app.Restart();
  EXPECT_FALSE(open()->active());
}

TEST_F(AdsTest, TheSceneUnderACardIsPausedAndSilent) {
  OpenWithNetwork("second");
  const auto toy = Scene::Active().Create("Toy");
  const auto counter = toy->Add<FrameCounter>();
  const auto source = kit::Source(toy, kit::sound::Bell(440));
  source->loop = true;
  source->Play();
  Time::SetScale(0.5f);

  ads().ShowInterstitial(Note("complete"));
  app.Wait(0.2f);
  // The answer is dropped: the call clears what was heard before the card, so the check below
  // covers just the two silent seconds.
  app.Heard();
  const double clock = Time::Now();
  app.Wait(2);
  EXPECT_EQ(counter->frames, 0);
  EXPECT_EQ(Time::Now(), clock);
  EXPECT_FALSE(app.Heard());

  app.Press(Key::Back);
  app.Wait(0.2f);
  EXPECT_GT(counter->frames, 0);
  // The scale the game had set must come back, not the usual 1.
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_TRUE(app.Heard());
  EXPECT_THAT(answers, ElementsAre("complete: Interstitial Shown"));
  // Closing one ad has already led to the next being loaded.
  EXPECT_TRUE(ads().CheckInterstitialIsAvailable());
}

TEST_F(AdsTest, ABackPressThatBringsUpACardDoesNotCloseIt) {
  struct Leaver : Component {
    void OnUpdate() override {
      // The key counts as down in the same frame in which the card appears, so the card must
      // ignore that press. The second press closes the card and must not reach this component,
      // which would bring up another.
      if (Input::KeyDown(Key::Back)) ads().ShowInterstitial();
    }
  };
  OpenWithNetwork("second");
  Scene::Active().Create("Leaver")->Add<Leaver>();
  for (const bool paused : {true, false}) {
    app.Press(Key::Back);
    EXPECT_EQ(Engine::scenePaused(), paused);
  }
}

TEST_F(AdsTest, WithNothingReadyOnlyTheNoticeShowsEvenOnAFrozenClock) {
  app.Open(kBlank);
  Time::SetScale(0);
  ads().ShowInterstitial(Note("a"), Note("b"), Note("c"));
  ads().ShowRewardAd(Note("a"), Note("b"), Note("c"));
  // The notice goes after about 1.5 seconds of real time, as scaled time stands still here. None
  // of the callbacks is called.
  app.Wait(1.4f);
  EXPECT_TRUE(app.IsShown("NoRewardNotice"));
  app.Wait(0.2f);
  EXPECT_FALSE(app.IsShown("NoRewardNotice"));
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(AdsTest, WithoutAnAccountRequestsAreRefused) {
  OpenWithNetwork("second", R"({"account": "none"})");
  EXPECT_FALSE(ads().CheckInterstitialIsAvailable());
  // The interstitial check is refused silently. The three calls that follow log one error each.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_FALSE(ads().CheckRewardIsAvailable());
  ads().ShowInterstitial();
  ads().OnConsentUser(true, 30);
  EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(std::vector<std::string>(3, "No Account Selected!")));
  EXPECT_FALSE(app.IsShown("FullScreenAd") || Store::Has("consent"));
}

TEST_F(AdsTest, BannersMoveHideAndComeBackAfterAnAppOpenAd) {
  for (const char* network : {"first", "second"}) {
    SCOPED_TRACE(network);
    // Looks the card up anew on each call, because the banner may have been rebuilt. The screen is
    // 1920 high, so values under 100 are at the bottom and those over 1820 at the top.
    auto height = [] { return Scene::Find("BannerAd/AdCard")->position().y; };
    app.Restart();
    OpenWithNetwork(network);
    EXPECT_LT(height(), 100);
    ads().ShowBannerAtTop();
    app.Frames(2);
    EXPECT_GT(height(), 1820);
    app.Tap("BannerClose");
    EXPECT_FALSE(app.IsShown("BannerAd"));
    ads().ShowHideBanner();
    EXPECT_TRUE(app.IsShown("BannerAd"));

    Refocus();
    CloseAd();
    // Half a second after the ad closed, neither a new ad nor the banner may show. The banner is
    // back by 1.1 seconds.
    app.Wait(0.5f);
    Refocus();  // Too soon for another.
    EXPECT_FALSE(app.IsShown("BannerAd") || app.IsShown("FullScreenAd"));
    app.Wait(0.6f);
    EXPECT_TRUE(app.IsShown("BannerAd"));

    app.Restart();
    // A banner that was not showing before the ad must not appear after it.
    OpenWithNetwork(network, R"({"banner": {"start": "manual"}})");
    Refocus();
    CloseAd();
    app.Wait(2);
    EXPECT_FALSE(app.IsShown("BannerAd"));
    ads().ShowBanner();
    app.Frames(2);
    EXPECT_TRUE(app.IsShown("BannerAd"));
  }
}

TEST_F(AdsTest, FirstNetworkWalksItsUnits) {
  WatchLoads(AdFormat::Interstitial);
  OpenWithNetwork("first", R"({"firstNetwork": {"interstitial": ["bad-1", "bad-2", "good"]}})");
  // Units are tried in order until one loads. The exchange empties the list, so the next check
  // sees later loads alone.
  EXPECT_THAT(std::exchange(units, {}), ElementsAre("bad-1", "bad-2", "good"));

  failAll = true;
  ads().ShowInterstitial(Note("complete"));
  CloseAd();
  app.Wait(30);
  EXPECT_THAT(std::exchange(units, {}), ElementsAre("good"));  // From where it was, to the end of the list.
  // Finds no ad, but sets off a new walk from the start of the list.
  EXPECT_FALSE(first()->ShowInterstitialAd());
  app.Wait(30);
  EXPECT_THAT(units, ElementsAre("bad-1", "bad-2", "good"));
  EXPECT_THAT(answers, ElementsAre("complete: Interstitial Shown"));
  // Two failures at the start, one after the ad was closed and three in the second walk.
  EXPECT_EQ(TakeErrors().size(), 6);
}

TEST_F(AdsTest, FirstNetworkRotatesAppOpenUnitsAndReloadsAfterAReward) {
  WatchLoads(AdFormat::AppOpen);
  OpenWithNetwork("first", R"({"firstNetwork": {"appOpen": ["a", "b", "c"]}})");
  for (int i = 0; i < 3; ++i) {
    Refocus();
    CloseAd();
    // Longer than the pause after an ad in which another one is refused.
    app.Wait(1.1f);
  }
  // One load at the start and one after each of three ads, going round to the first unit.
  EXPECT_THAT(units, ElementsAre("a", "b", "c", "a"));

  ads().ShowRewardAd(Note("complete"));
  app.Wait(10);
  app.Tap("AdClose");
  EXPECT_THAT(answers, ElementsAre("complete: Rewarded Completed"));
  // The next rewarded ad is loaded after a delay of about two seconds, not at once.
  EXPECT_FALSE(ads().CheckRewardIsAvailable());
  app.Wait(2.1f);
  EXPECT_TRUE(ads().CheckRewardIsAvailable() && ads().isReadyToShowAppOpen);
}

TEST_F(AdsTest, FirstNetworkStartsLateOrNeverWhenItsStartGoesWrong) {
  // Each row names the fault to switch on, the error it should log, if one is checked, and whether
  // the network starts after all, which takes about 3 seconds.
  const std::tuple<bool AdFaults::*, const char*, bool> cases[] = {
      {&AdFaults::failConsentUpdate, "OnConsentInfoUpdated", true},
      {&AdFaults::failConsentForm, "Show Form Method: the form did not load", true},
      {&AdFaults::failFirstNetworkStart, "initialization failed", false},
      {&AdFaults::refuseConsent, nullptr, false},
  };
  for (const auto& [fault, error, startsLate] : cases) {
    app.Restart();
    StandInAds::faults().*fault = true;
    // Rewards come from the other network and have to be ready whatever happens to the first.
    OpenWithNetwork("first", R"({"networks": {"reward": "second"}})");
    app.Wait(2.9f);
    EXPECT_FALSE(ads().CheckInterstitialIsAvailable());
    EXPECT_TRUE(ads().CheckRewardIsAvailable());
    if (error) {
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
    app.Wait(0.3f);
    EXPECT_EQ(ads().CheckInterstitialIsAvailable(), startsLate);
    ads().ShowBanner();
    app.Frames(2);
    EXPECT_EQ(app.IsShown("BannerAd"), startsLate);
    // Drops what the banner request may have logged, so the next case starts with an empty list.
    TakeErrors();
  }
}

TEST_F(AdsTest, AFailedShowLeavesTheSceneRunning) {
  for (const std::string network : {"first", "second"}) {
    app.Restart();
    StandInAds::faults().failShow = [](AdFormat) { return true; };
    OpenWithNetwork(network);
    // The labels tell both the network and the callback apart. Of six callbacks per network, just
    // the failed interstitial of the first one is answered.
    ads().ShowInterstitial(Note(network), Note(network), Note(network + " failed"));
    ads().ShowRewardAd(Note(network), Note(network), Note(network));
    app.Wait(5);
    EXPECT_FALSE(Engine::scenePaused() || ads().isReadyToShowAppOpen);
    // After a failed show the second network has a new ad ready, while the first has none.
    EXPECT_EQ(ads().CheckInterstitialIsAvailable(), network == "second");
    EXPECT_EQ(ads().CheckRewardIsAvailable(), network == "second");
  }
  EXPECT_THAT(answers, ElementsAre("first failed: Interstitial Failed To Show"));
  EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(AdsTest, SecondNetworkBacksOffAndStartsAfreshAfterASuccess) {
  auto gaps = [this] {
    std::vector<float> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    // Cleared so that the next series does not begin with the long gap since the last one.
    times.clear();
    return gaps;
  };
  failAll = true;
  WatchLoads(AdFormat::Rewarded);
  OpenWithNetwork("second");
  // Waits double up to 64, so the retries fall at 2, 6, 14, 30, 62, 126 and 190 seconds. Loading
  // is allowed again at 130, and the try at 190 succeeds.
  app.Wait(130);
  failAll = false;
  app.Wait(70);
  EXPECT_THAT(gaps(), Pointwise(FloatNear(0.1f), {2, 4, 8, 16, 32, 64, 64}));

  failAll = true;
  ads().ShowRewardAd(Note("complete"), Note("skipped"), Note("failed"));
  app.Wait(3.1f);
  app.Tap("AdClose");
  app.Wait(2.5f);
  // The success has set the wait back to 2. The failed callback of the request is still in use and
  // answers both failed loads, after the reward was given.
  EXPECT_THAT(gaps(), Pointwise(FloatNear(0.1f), {2}));
  const char* failed = "failed: Rewarded Ad Failed to load!";
  EXPECT_THAT(answers, ElementsAre("complete: Reward Received.", failed, failed));
}

TEST_F(AdsTest, SecondNetworksColdStartAdEndsTheSplash) {
  Configure("all-ads.json", R"({"consent": "none", "splashSeconds": 9, "networks": {"appOpen": "second"}})");
  app.Wait(1);
  app.Tap("AdClose");
  EXPECT_EQ(Scene::Active().index(), 1);
  // Outlasts the 9 seconds of the splash, whose own end must not load the next scene a second
  // time.
  app.Wait(12);
  EXPECT_EQ(Logged("Next Scene Loaded"), 1);
  EXPECT_FALSE(app.IsShown("FullScreenAd"));
}

TEST_F(AdsTest, AMediumRectangleComesAndGoesWithItsObject) {
  OpenWithNetwork("none");
  const auto holder = Spawn([](Parent parent) {
    const auto object = parent.Create("Holder");
    object->Add<MRecBanner>()->rectBannerPosition = RectBannerPosition::BottomRight;
    return object;
  });
  app.Frames(2);
  const Vec3 center = Scene::Find("RectangleAd/AdCard")->position();
  // Checks just the quarter of the screen, with y upwards, so the size of the card does not
  // matter.
  EXPECT_TRUE(center.x > Screen::kCenter.x && center.y < Screen::kCenter.y);
  holder->SetActive(false);
  EXPECT_FALSE(app.IsShown("RectangleAd"));
}

}  // namespace
}  // namespace dawdle
