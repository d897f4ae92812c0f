/*
 * Exercises what the shell lays over a running activity: leaving, replaying, going on to the next
 * one, settings, timed ads and a few shared parts. Most tests open an activity, let a measured
 * time pass, press a button and look at the scene, the load count or the global state. Settings
 * such as time scale, gravity and the input flags outlive a scene, so several tests spoil them
 * first and check that they are restored. Registering and setting up ads must come before the
 * first use of the app.
 */
#include "shell/overlay/game_lose.h"
#include "shell/overlay/home.h"
#include "shell/shell_test.h"

namespace dawdle {
namespace {

class Overlay : public ShellTest {
 protected:
  // The builder often captures locals of the test by reference. It runs once per load of the
  // scene, so a reload would fill those locals again.
  void OpenCustom(Scenes::Builder build) {
    Add({.scene = "Custom", .title = "Custom", .categories = {Category::Casual}, .build = std::move(build)});
    app().Open("Custom");
  }
};

TEST_F(Overlay, NextComesAfterTenSecondsAndLeadsOnThroughTheChain) {
  app().Open("Toy3");
  app().Wait(9.8f);
  EXPECT_FALSE(app().IsShown("Next"));
  // Now 10.4 s have passed since the first wait began.
  app().Wait(0.6f);
  app().Tap("Next");
  app().Wait(2.7f);
  // The way to the next activity takes about three seconds, and input stays blocked until then.
  EXPECT_TRUE(app().scene() == "Toy3" && InputBlocked());
  // The modulo wraps from the last activity to the first.
  EXPECT_TRUE(Reaches(Activities()[(NumberOf("Toy3") + 1) % Activities().size()].scene, 0.5f));
}

TEST_F(Overlay, TheChainWrapsIgnoresCaseAndHasNoButtonForAStranger) {
  std::string last = Activities().back().scene;
  // The inner scene names its activity in capitals, so the button can appear only if case is
  // ignored.
  std::ranges::transform(last, last.begin(), ::toupper);
  const InnerScene inside({.scene = "Inside", .activity = last, .build = [](Scene&) {}});
  // Names no activity, so it has no place in the chain and nothing to lead on to.
  const InnerScene stranger({.scene = "Stranger", .build = [](Scene&) {}});
  app().Play("open \"Stranger\"\nwait 11\nexpect hidden \"Next\"\nopen \"Inside\"\nwait 11\ntap \"Next\"");
  EXPECT_TRUE(Reaches(Activities().front().scene, 3.2f));
}

TEST_F(Overlay, CountsDownToAnInterstitialAtFortySecondsAndThenEveryNinety) {
  UseAds();
  app().Open("Toy0");
  app().Wait(39.5f);
  EXPECT_FALSE(InputBlocked());
  // The checks fall at 40.5, 41.5 and 42.5 s. Input is already blocked and the banner gone while
  // the digits show, and the ad itself follows at about 43 s.
  for (const char* digit : {"3", "2", "1"}) {
    app().Wait(1);
    EXPECT_TRUE(app().HasText(digit) && InputBlocked() && !AdIsUp() && !app().IsShown("BannerAd")) << digit;
  }
  ASSERT_TRUE(CloseAd(0.7f));
  EXPECT_FALSE(InputBlocked());
  // Closing the ad ends at about 43.5 s. Another 86 s stop just short of 40 + 90 = 130 s, and the
  // next 2 s pass it.
  EXPECT_FALSE(app().WaitUntil(InputBlocked, 86));
  EXPECT_TRUE(app().WaitUntil(InputBlocked, 2));
  // These names are the scene followed by the seconds played: 15 and 120 have been reached by now,
  // 135 has not.
  EXPECT_TRUE(Sent("Toy015") && Sent("Toy0120") && !Sent("Toy0135"));

  app().Tap("Home");
  ASSERT_TRUE(Reaches("SelectionScene", 0.2f));
  // The ad on the way home comes without a countdown, so input is not blocked by the overlay.
  EXPECT_FALSE(InputBlocked());
  EXPECT_TRUE(AdIsUp() && Sent("Toy0Home") && app().IsShown("BannerAd"));
}

TEST_F(Overlay, AnActivityCanDeclineTimedAdsAndKeepTheBackKey) {
  UseAds();
  Add({.scene = "Own", .title = "Own", .build = [](Scene&) {}, .usesBackKey = true, .timedAds = false});
  app().Open("Own");
  app().Press(Key::Back);
  // The wait goes well past the 40 s at which a countdown would start.
  EXPECT_FALSE(app().WaitUntil(InputBlocked, 45));
  EXPECT_EQ(app().scene(), "Own");
  app().Play("open \"Toy0\"\nkey back\nexpect scene \"SelectionScene\"");
}

TEST_F(Overlay, EverySecondReplayOffersAnInterstitial) {
  UseAds();
  app().Open("Toy0");
  app().Wait(2);
  for (int replay = 1; replay <= 3; ++replay) {
    const int loads = Scenes::LoadCount();
    app().Tap("Replay");
    // Only the second of the three replays meets an ad. On the others CloseAd waits its full time
    // and returns false.
    EXPECT_EQ(CloseAd(2.2f), replay == 2);
    app().Wait(1.2f);
    // With or without an ad, a replay loads the scene exactly once.
    EXPECT_EQ(Scenes::LoadCount(), loads + 1);
  }
}

TEST_F(Overlay, EveryWayOutWorksFromAFrozenGameAndLeavesNothingBehind) {
  app().Open("Toy0");
  // Replay appears twice because every second one takes the path that offers an interstitial, here
  // with no ads set up.
  for (const char* button : {"Home", "Catalogue", "Replay", "Replay"}) {
    SCOPED_TRACE(button);
    Scenes::Load("Toy0");
    app().Frames(2);
    // Leaves the game as a paused one might be: time stands still, multi-touch is off and both
    // blocking flags are set. A way out that waited for scaled time would never finish.
    Time::SetScale(0);
    Input::SetMultiTouch(false);
    Loading::IsLoadingOn = UIHovar::isPanelOpen = true;
    const int loads = Scenes::LoadCount();
    app().Tap(button);
    app().Wait(3.3f);
    EXPECT_EQ(Scenes::LoadCount(), loads + 1);
    EXPECT_TRUE(Time::Scale() == 1 && Input::MultiTouch() && !InputBlockedOrPanelOpen());
  }
}

TEST_F(Overlay, HomeRestoresGravityAndResetsTheNails) {
  app().Open("Toy0");
  // Gravity belongs to the physics world and not to the scene, so loading the menu alone would not
  // bring it back.
  Physics::SetGravity({0, 0, 50});
  Store::SetInt("NailHit", 4);
  app().Tap("Home");
  EXPECT_EQ(Physics::settings().gravity, Vec3(0, -9.81f, 0));
  EXPECT_EQ(Store::GetInt("NailHit"), 0);
}

TEST_F(Overlay, SoundOffSilencesLaterSourcesAndLaterScenesAndVibrationOffStopsPulses) {
  app().Open("Toy0");
  // The settings panel has to open and work while time stands still.
  Time::SetScale(0);
  // The button is named after the present state, so tapping SoundOn switches sound off. The stored
  // 1 means off.
  app().Play("tap \"Settings\"\nwait 1.1\ntap \"SoundOn\"\ntap \"VibrationOn\"\nexpect store \"Sound\" 1");
  app().Tap("Replay");
  app().Wait(0.3f);
  // The result is dropped on purpose: what sounded before this point must not count in the next
  // check.
  app().Heard();
  kit::Ambience(Scene::Active(), kit::sound::MotorLoop());
  VibrateHeavy();
  app().Wait(0.3f);
  EXPECT_FALSE(app().Heard());
  EXPECT_EQ(Haptics::pulsesFired(), 0);

  app().Play("tap \"Settings\"\nwait 1.1\ntap \"SoundOff\"\ntap \"VibrationOff\"\nwait 0.5");
  app().Heard();
  VibrateMedium();
  app().Wait(0.3f);
  // The loop was started while sound was off and must become audible without being started again.
  EXPECT_TRUE(app().Heard());
  EXPECT_EQ(Haptics::pulsesFired(Haptics::Strength::Medium), 1);
  // The panel was still open, so this tap closes it.
  app().Play("tap \"Settings\"\nwait 1.1\nexpect hidden \"SoundOn\"");
}

TEST_F(Overlay, ASourceThatOutlivesTheSceneIsSilentOnlyOnTheWayToTheCatalogue) {
  app().Open("Toy0");
  const auto music = kit::Ambience(Scene::Active(), kit::sound::MotorLoop());
  // Keeps the source alive through the load, so its mute flag can be read on both sides of it.
  music->object()->KeepAcrossScenes();
  app().Tap("Catalogue");
  EXPECT_TRUE(music->mute && InputBlocked());
  ASSERT_TRUE(Reaches("NewSelection", 0.7f));
  EXPECT_FALSE(music->mute);
}

TEST_F(Overlay, FlipTurnsTheBoardOnceAndFreesOnlyUnpoppedBubbles) {
  std::vector<Ref<Object>> bubbles;  // Two on each side.
  Ref<Object> board;
  OpenCustom([&](Scene& scene) {
    board = scene.Create("Board", {0, 2, 0});
    const auto mesh = std::make_shared<Mesh>();
    // One blend shape, so that a bubble has a weight to set. Weight 100 marks it as popped.
    mesh->blendShapes.emplace_back();
    for (const char* name : {"First", "Second"}) {
      const Ref<Object> side = board->Create(name);
      for (int i = 0; i < 2; ++i) {
        bubbles.push_back(side->Create("Bubble"));
        bubbles.back()->Add<MeshRenderer>()->mesh = mesh;
        // At the start only the upper side can be pressed.
        bubbles.back()->Add<BoxCollider>()->SetEnabled(side == board->child(0));
      }
    }
    bubbles[3]->Get<MeshRenderer>()->SetBlendWeight(0, 100);
    kit::Source(scene, "Woosh", kit::sound::Whoosh());
    FlipButton(kit::Hud(scene), Place::Center(), board);
  });
  const auto pressable = [&] {
    std::string pattern;
    for (const Ref<Object> bubble : bubbles) pattern += bubble->Get<Collider>()->enabled() ? 'x' : '-';
    return pattern;
  };
  // The second tap comes during the turn and must not start another one.
  app().Play("tap \"Flip\"\ntap \"Flip\"\nwait 0.6\nexpect sound");
  // The first side is shut off, and of the second side only the bubble that was not popped opens.
  // Turning back opens both bubbles of the first side.
  EXPECT_EQ(pressable(), "--x-");
  EXPECT_NEAR(board->position().y, 2, 1e-4);
  // Compares by angle, since different Euler triples can describe the same rotation.
  EXPECT_LT(Angle(board->rotation(), Euler(-90.256f, 0, 180)), 0.2f);
  app().Play("tap \"Flip\"\nwait 0.6");
  EXPECT_EQ(pressable(), "xx--");
}

TEST_F(Overlay, AHomeObjectRestartsTheActivity) {
  OpenCustom([](Scene& scene) {
    kit::FlatStage(scene);
    const Ref<Object> house = scene.Create("House");
    house->Add<BoxCollider>();
    house->Add<Home>();
  });
  const int loads = Scenes::LoadCount();
  app().Tap({0.5, 0.5});
  EXPECT_EQ(Scenes::LoadCount(), loads + 1);
}

TEST_F(Overlay, TheLosePanelOffersToContinueOnlyOnce) {
  Ref<GameLose> lose;
  OpenCustom([&](Scene& scene) {
    const Ref<Object> panel = scene.Create("Lose");
    lose = panel->Add<GameLose>();
    for (auto* part : {&lose->retryBtn, &lose->Logo, &lose->rays, &lose->continueButton}) *part = panel->Create("Part");
    for (int i = 0; i < 3; ++i) lose->counting.push_back(panel->Create("Digit"));
    lose->retryBtn->SetActive(false);
  });
  // The offer is still open shortly before five seconds have passed. The next wait goes past that
  // and swaps Continue for Retry.
  app().Wait(3.9f);
  EXPECT_NEAR(lose->rays->localEuler().z, 295, 4);
  EXPECT_NEAR(lose->counting[2]->localScale().x - lose->counting[1]->localScale().x, 1, 0.05);
  EXPECT_TRUE(lose->continueButton->active() && !lose->retryBtn->active());
  app().Wait(1.1f);
  EXPECT_TRUE(!lose->continueButton->active() && lose->retryBtn->active());

  // Switching the panel off and on stands for a second loss. The button is shown by hand first, so
  // that the panel has to hide it itself.
  lose->continueButton->SetActive(true);
  lose->object()->SetActive(false);
  lose->object()->SetActive(true);
  EXPECT_FALSE(lose->continueButton->active() || lose->counting[0]->active());
}

}  // namespace
}  // namespace dawdle
