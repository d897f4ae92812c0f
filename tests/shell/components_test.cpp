/*
 * Puts one small component at a time on a bare object or on the HUD, moves time on by whole frames
 * and compares the result with a figure worked out by hand. Unless a test sets another rate, 60
 * frames are one second. Input goes in through feed and is noticed at the next frame, so presses
 * and releases need frames between them.
 */
#include "shell/components/components.h"

#include "kit/kit.h"
#include "platform/engine.h"
#include "platform/input/feed.h"
#include "shell/settings/sound_and_vibration.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

class ComponentsTest : public EngineTest {
 protected:
  // The bar and the label are built as children of this, so it must stay declared before them.
  Ref<Object> hud = kit::Hud(scene());
  Ref<Object> thing = scene().Create("Thing");
  Ref<Image> bar = kit::ProgressBar(hud, "Bar", Place::Center());
  Ref<Text> label = kit::Label(hud, "Label", Place::Top(), "");

  static void Press(Key key) {
    feed::SetKey(key, true);
    Frames(1);
    feed::SetKey(key, false);
    Frames(1);
  }
};

TEST_F(ComponentsTest, TheLoadingCanvasGivesWayAtNineTenths) {
  thing->SetActive(false);
  const auto canvas = hud->Add<LoadingCanvas>();
  canvas->fillBar = bar;
  canvas->firstModel = thing;
  // The bar gains 1/300 a frame and reaches nine tenths at frame 270. 265 lies just before the
  // change and 275 just after it.
  Frames(265);
  EXPECT_NEAR(bar->fillAmount, 265 / 300.f, 0.01f);
  EXPECT_FALSE(thing->active());
  Frames(10);
  EXPECT_TRUE(thing->active());
  EXPECT_FALSE(hud->active());
}

TEST_F(ComponentsTest, TheLoadingSceneCountsUpAndLoadsOnlyFromItsTable) {
  Scenes::Register("LastScene", [](Scene&) {});
  const auto loader = hud->Add<LoadingScene>();
  loader->LoadingBar = bar;
  loader->percentageText = label;
  // 12 is not in the table, so this call must load nothing; 11 leads to LastScene.
  LoadingScene::SceneNumber = 12;
  loader->goToNextScene();
  LoadingScene::SceneNumber = 11;
  // 120 of 150 frames are 80 per cent, and 33 more pass the end.
  Frames(120);
  EXPECT_EQ(label->text, "80");
  Frames(33);
  EXPECT_EQ(scene().name(), "LastScene");
}

TEST_F(ComponentsTest, EachPressFillsAThirtieth) {
  thing->Add<dawdle::Test>()->fillAmount = bar;
  for (int press = 0; press < 3; ++press) {
    feed::FingerDown(0, {5, 5});
    // Holding the finger for several frames still counts as one press: 3 presses make 3/30.
    Frames(4);
    feed::FingerUp(0);
    Frames(1);
  }
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.1f);
}

TEST_F(ComponentsTest, TheGoalMovesOnAtEachEntry) {
  const auto cycler = thing->Add<SetRandomGoal>();
  cycler->goal = thing;
  for (const float x : {10, 20, 30}) cycler->goalPoses.push_back(scene().Create("Place", {x, 0, 0}));
  thing->Add<SphereCollider>(1)->isTrigger = true;
  thing->Add<GoalTrigger>()->ref_SetRandomGoal = cycler;
  const auto ball = scene().Create("Ball", {-10, 0, 0});
  ball->Add<SphereCollider>(1);
  ball->Add<RigidBody>()->useGravity = false;
  for (const float x : {10, 20, 30, 10}) {
    Frames(3);
    EXPECT_EQ(thing->position().x, x);
    // The ball enters the goal only in the frames of the next round. The entry after the fourth
    // round is never simulated, hence three pulses for four positions.
    ball->SetPosition(thing->position());
  }
  EXPECT_EQ(Haptics::pulsesFired(), 3);
}

TEST_F(ComponentsTest, TimedObjectsHideAgainEachTimeTheyAreShown) {
  thing->SetActive(false);
  thing->Add<TimeToLive>()->destroyType = TimeToLive::DestroyType::OnEnable;
  hud->Add<UIPanel>();
  for (int round = 0; round < 2; ++round) {
    thing->SetActive(true);
    hud->SetActive(true);
    // The checks fall at frames 56, 62, 118 and 124, on either side of one second for the panel
    // and two seconds for the object. The second round shows that both timers begin again.
    for (const int step : {0, 1, 2, 3}) {
      Frames(step % 2 == 0 ? 56 : 6);
      EXPECT_EQ(hud->active(), step == 0);
      EXPECT_EQ(thing->active(), step < 3);
    }
  }
}

TEST_F(ComponentsTest, TheDestroyerFadesInStepsThenRemoves) {
  const auto sprite = thing->Add<SpriteRenderer>();
  thing->Add<Destroyer>();
  Frames(15);
  // Read at frames 15, 45, 75 and so on, midway between the half seconds at which the look can
  // change. The sorting order drops with the first fade.
  for (const float alpha : {1.f, 1.f, 0.8f, 0.5f, 0.3f, 0.3f}) {
    EXPECT_EQ(sprite->color.a, alpha);
    EXPECT_EQ(sprite->sortingOrder, alpha == 1 ? 1 : 0);
    Frames(30);
  }
  EXPECT_FALSE(thing);
}

TEST_F(ComponentsTest, MoversGoAtTheirSpeeds) {
  const auto sound = scene().Create("Hum")->Add<AudioSource>();
  thing->Add<AutoRotate>()->bgAudioSource = sound->object();
  thing->Add<MoveToward>()->destination = scene().Create("There", {0, 1.5f, 0});
  const auto renderer = thing->Add<MeshRenderer>();
  thing->Add<TexturePan>()->scrollSpeed = 0.5f;
  SetSoundOn(false);
  // Half a second: 100 degrees, 2 units and 0.5 of a texture per second give the three figures
  // below.
  Frames(30);
  EXPECT_NEAR(thing->euler().y, 50, 0.01f);
  EXPECT_NEAR(thing->position().y, 1, 0.001f);
  EXPECT_NEAR(renderer->material.textureOffset.x, 0.25f, 0.001f);
  EXPECT_TRUE(sound->mute);
  SetSoundOn(true);
  Frames(30);
  // Another full unit would end at 2, so this proves that the object stops at its destination.
  EXPECT_EQ(thing->position(), Vec3(0, 1.5f, 0));
  EXPECT_FALSE(sound->mute);
}

TEST_F(ComponentsTest, TheSafeAreaIsTheWholeScreen) {
  const auto panel = kit::Panel(hud, "Safe", Place::Center());
  panel->Add<SafeArea>();
  EXPECT_EQ(panel->Get<UiRect>()->size(), Screen::kSize);
}

TEST_F(ComponentsTest, TheGyroCameraStartsFromTheScenesHeadingThenFollows) {
  const auto turn = [](Vec3 radiansPerSecond) {
    for (int frame = 0; frame < 30; ++frame) feed::Spin(radiansPerSecond), Frames(1);
    feed::Spin({});
  };
  thing->SetEuler({0, 70, 0});
  thing->Add<GyroCamera>();
  // Turning during the first second must not count, as the camera only then takes its reference.
  turn({2.5f, 0, 1});
  Frames(34);
  EXPECT_NEAR(thing->euler().y, 70, 0.1f);
  // Half a second at 1 radian per second is about 29 degrees, well over the 10 asked for.
  turn({0, 1, 0});
  Frames(60);
  EXPECT_GT(std::abs(DeltaAngle(thing->euler().y, 70)), 10);
}

TEST_F(ComponentsTest, CameraAnglesAreClamped) {
  const auto script = thing->Add<CameraScript>();
  script->xmin = 10;
  script->xmax = 30;
  for (const auto& [from, to] :
       {std::pair{Vec3(60, 25, 30), Vec3(30, 0, 18)}, {{20, 0, 5}, {20, 0, 5}}, {{2, 0, 5}, {10, 0, 5}}}) {
    thing->SetEuler(from);
    script->ClampCameraRotationAngles();
    // Compared as rotations, since different angle triples can mean the same one.
    EXPECT_LT(Angle(thing->rotation(), Euler(to)), 0.2f);
  }
}

TEST_F(ComponentsTest, DiagonalKeysPushNoHarderThanOne) {
  thing->SetEuler({0, 45, 0});
  const auto body = thing->Add<RigidBody>();
  body->useGravity = false;
  thing->Add<CameraMove>()->m_MovementForce = 6;
  feed::SetKey(Key::Up, true);
  feed::SetKey(Key::Right, true);
  Frames(31);
  // At a heading of 45 degrees the two keys add up to a push along x. Cut to length one, it gives
  // 6 * 0.5 s = 3; uncut it would be about 4.2.
  EXPECT_LT(Distance(body->velocity, {3, 0, 0}), 0.01f);
}

TEST_F(ComponentsTest, FrameCountersShowTheRate) {
  label->object()->Add<FPS_Counter>();
  thing->Add<FPSDisplay>();
  for (const auto& [rate, color] : {std::pair{10, Color{1, 0, 0}}, {20, {1, 0.921569f, 0.0156863f}}, {60, {0, 1, 0}}}) {
    Time::SetTargetFrameRate(rate);
    Frames(2 * rate);
    EXPECT_EQ(label->text, fmt::format("{}.00 FPS", rate));
    EXPECT_EQ(label->color, color);
  }
  // Frames that take no game time must not spoil the reading once time runs again.
  Time::SetScale(0);
  Frames(5);
  Time::SetScale(1);
  Frames(31);
  EXPECT_EQ(label->text, "60.00 FPS");
  EXPECT_EQ(Scene::Find("FPSDisplay/Reading")->Get<Text>()->text, "16.7 ms (60 fps)");
}

TEST_F(ComponentsTest, SpaceSavesNumberedScreenshots) {
  Store::SetInt("A", 3);
  thing->Add<ScreenShoot>();
  Press(Key::Space);
  EXPECT_TRUE(DataFolder::Read("4B.png"));

  thing->Add<ScreenShoot1>();
  kit::Dimmer(hud);
  // A finger resting on the dimmer keeps the first component from shooting, so A stays at 4, but
  // not the second, which counts in Val.
  feed::FingerDown(0, Screen::kCenter);
  Frames(2);
  Press(Key::Space);
  EXPECT_EQ(Store::GetInt("A"), 4);
  EXPECT_EQ(Store::GetInt("Val"), 1);
  EXPECT_TRUE(DataFolder::Read("1B.png"));
}

}  // namespace
}  // namespace dawdle
