/*
 * Builds the Tower Stacking scene and registers it with the shell. Build lays out the stage, the
 * services, the town and the sounds, then the crane, whose PlayerController is handed to the
 * camera, the score listener and the GameManager. Small components run each frame afterwards:
 * Trolley follows the hook, Sky recolours the backdrop by camera height, and FarCloud keeps
 * drifting clouds behind the tower. The order in Build matters, since later steps use objects made
 * by earlier ones and the GameManager has to come last.
 */
#include "games/arcade/tower_stacking/cube_controller.h"
#include "games/arcade/tower_stacking/models.h"
#include "games/arcade/tower_stacking/player_controller.h"
#include "games/arcade/tower_stacking/screens.h"
#include "games/arcade/tower_stacking/skins.h"
#include "services/settings.h"

namespace dawdle::tower_stacking {
namespace {

constexpr int kLives = 3;
// World units per storey. The models are 1 unit high, so this is also their scale.
constexpr float kStorey = 5;
constexpr float kJibY = 22, kHookY = 14;
/// The rope swings only a few degrees, so it hangs from far above the screen. What is seen of it ends at the jib.
constexpr float kRopeLength = 84;
constexpr kit::Backdrop kDay{Color::Hex(0x8FD0FA), Color::Hex(0xE6F4FF)};

/// Runs along the jib above the hook, and pays out the cable.
class Trolley : public Component {
 public:
  Ref<Object> hook, cable;

 private:
  void OnLateUpdate() override {
    // Read in the late update, once the frame's updates have moved the hook; otherwise the cable
    // would trail a frame behind.
    const Vec3 end = hook->position() + kUp * 0.6f;
    object()->SetLocalPosition(kRight * (end.x * 0.88f));
    // Measured after the trolley has moved, because the cable starts from its new place.
    const Vec3 drop = end - object()->position();
    cable->SetRotation(FromToRotation(kDown, Normalized(drop)));
    // The cable's mesh hangs from y = 0 to -1, so its length serves directly as the y scale.
    cable->SetLocalScale({1, Length(drop), 1});
  }
};

/// Day turns to sunset and dusk as the camera rises.
class Sky : public Component {
  void OnLateUpdate() override {
    static const Curve<Color> sky{{0, kDay.bottom},
                                  {40, kDay.top},
                                  {80, Color::Hex(0xB9C4FA)},
                                  {120, Color::Hex(0xFFCFC2)},
                                  {170, Color::Hex(0xC9A6EE)},
                                  {240, Color::Hex(0x5A55A8)}};
    // The first colour stop is reached with the camera at y = 20.
    const float height = object()->position().y - 20;
    Get<Camera>()->backdropBottom = sky(height);
    // The top reads the curve 40 units ahead, so each colour appears overhead before it sinks to
    // the bottom. At height 0 the pair equals kDay, the backdrop that the stage starts with.
    Get<Camera>()->backdropTop = sky(height + 40);
  }
};

/// Keeps a cloud behind the tower whichever way it is turned, until it has drifted out of sight.
class FarCloud : public Component {
  void OnUpdate() override {
    // Child 0 has to be the puff. It is placed along the world's z axis, so a turned parent cannot
    // swing it in front of the tower; at scale 5 it sits 13 units back.
    object()->child(0)->SetPosition(object()->position() + kForward * (8 + object()->localScale().x));
    if (std::abs(object()->position().x) > 32) Destroy(object());
  }
};

Ref<Object> Cloud(Parent parent, int shape) {
  const Material fluff = kit::Matte().WithEmission(kWhite.WithAlpha(0.36f));
  const Ref<Object> cloud = kit::Solid(parent, "Puff", CloudMesh(shape), fluff);
  cloud->Get<MeshRenderer>()->castShadows = cloud->Get<MeshRenderer>()->receiveShadows = false;
  return cloud;
}

void AddTown(Scene& scene) {
  const Ref<Object> ground = kit::Solid(scene, "Street", StreetMesh(), kit::Silicone());
  // The box is 10 high and centred 5 down, so its top is the street level, y = 0.
  ground->Add<BoxCollider>(Vec3(200, 10, 200), kDown * 5);
  const auto skyline = kit::Solid(scene, "Skyline", SkylineMesh(), kit::Matte().WithEmission(kWhite.WithAlpha(0.1f)));
  skyline->Get<MeshRenderer>()->castShadows = skyline->Get<MeshRenderer>()->receiveShadows = false;
  int shape = 0;
  for (const Vec3 at : {Vec3(-6, 14, 30), Vec3(14, 16, 24), Vec3(-2, 36, 26), Vec3(12, 42, 20)}) {
    const Ref<Object> cloud = Cloud(scene, shape++ % 3);
    cloud->SetPosition(at);
    // `shape` has already grown by one here, so the clouds get scales of 9, 7, 9 and 7. Below,
    // periods of 10 to 13 seconds keep them from drifting in step.
    cloud->SetLocalScale(7.f + shape % 2 * 2);
    Tween::X(cloud, at.x + 3, 9.f + shape).Ease(Ease::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
  }
}

Ref<Object> MakeStorey(Parent parent, const Skin& skin, const std::vector<Template>& decorations) {
  const Ref<Object> storey = StoreyModel(parent, skin, Random::Pick(skin.walls));
  storey->tag = "Player";
  // Centred half a unit down because the model's origin is at its top.
  storey->Add<BoxCollider>(Vec3(1), kDown * 0.5f);
  const auto body = storey->Add<RigidBody>();
  body->useGravity = false;
  // Continuous detection keeps a fast block from passing through the one below between two physics
  // steps.
  body->continuous = true;
  const auto block = storey->Add<CubeController>();
  // The controller is added switched off, so a fresh storey waits until something enables it.
  block->SetEnabled(false);
  block->breakForce = 65000;  // A block that falls across the edge takes storeys with it; one that grazes does not.
  const auto character = storey->Add<Character>();
  // Character turns this into the store key, so renaming a skin would lose its purchases.
  character->characterName = skin.name;
  character->price = skin.price;
  character->isFree = skin.price == 0;
  character->decorationHolder = storey;
  character->blockDecorations = decorations;
  return storey;
}

/// Those that outlive the scene.
void AddServices(Scene& scene) {
  const auto skins = scene.Create("Character Manager")->Add<CharacterManager>();
  const std::vector<Template> decorations = Decorations();
  for (const Skin& skin : Skins()) {
    // Holding the skin by reference works because Skins returns a static list. The templates must
    // keep that list's order, as the stored index is read against both.
    skins->characters.push_back([&skin, decorations](Parent parent) { return MakeStorey(parent, skin, decorations); });
  }
  scene.Create("Daily Reward Controller")->Add<DailyRewardController>();

  const Settings& settings = Settings::Current();
  const auto info = scene.Create("App Info")->Add<AppInfo>();
  info->APP_NAME = "Dawdle";
  info->BUNDLE_ID = settings.applicationId;
  info->FACEBOOK_LINK = settings.links.facebook;
  info->TWITTER_LINK = settings.links.twitter;
  info->FACEBOOK_ID = info->TWITTER_NAME = "";  // Those links are whole already.
}

void AddSounds(Scene& scene) {
  namespace sound = kit::sound;
  const Ref<Object> object = scene.Create("Sound Manager");
  const auto sounds = object->Add<SoundManager>();
  sounds->bgmSource = kit::Source(object);
  // Music and effects need separate sources, since each switch mutes a whole source. With no
  // specialSfxSource set, special sounds fall back to this one.
  sounds->sfxSource = kit::Source(object);
  // A landing sounds its thud, its knock and often a note at once: together they should still peak near -6 dB.
  sounds->sfxSource->volume = 0.45f;
  sounds->background = {sound::Music(sound::Mood::Playful)};
  sounds->button = {sound::Tap()};
  sounds->coin = {sound::Coin()};
  sounds->gameOver = {sound::Failure()};
  sounds->tick = {sound::Tick()};
  sounds->rewarded = {sound::Fanfare()};
  sounds->unlock = {sound::Success()};
  // Every landing sounds both, so each has several takes.
  sounds->score = {sound::Knock(0, 0.8f), sound::Variants(sound::Knock, 4, 0.8f)};
  sounds->drop = {sound::Thud(), sound::Variants(sound::Thud, 4)};
  sounds->wrong = {sound::Wrong()};
  sounds->Cheer = {sound::Cheer()};
  for (int note = 0; note < 7; ++note) sounds->musicNote.push_back({sound::MusicBox(sound::Major(note, 72))});
}

void AddEffects(Scene& scene, PlayerController& rig) {
  namespace effects = kit::effects;
  ParticleSettings dust = effects::Dust({.color = kWhite, .scale = 4, .count = 10});
  dust.shape = ParticleSettings::Shape::Ring;
  dust.extents = Vec3(3);
  dust.spread = {80, 90};
  dust.lifetime = {0.35f, 0.55f};
  dust.sizeOverLife = {{0, 0.25f}, {1, 0.6f}};
  rig.scoreEffect = effects::Emitter(scene, "ScoreEffect", dust);
  ParticleSettings stars = effects::Stars({.scale = 5.5f, .count = 18, .flat = true});
  stars.extents = Vec3(3);
  // Without the depth test the stars are drawn over the storeys instead of being hidden by them.
  stars.material.depthTest = false;
  rig.perfectEffect = effects::Emitter(scene, "PerfectEffect", stars);
  for (int shape = 0; shape < 3; ++shape) {
    // `shape` is captured by value because the template is called long after the loop has ended.
    rig.clouds.push_back([shape](Parent parent) {
      const Ref<Object> cloud = parent.Create("Cloud");
      // The puff must be the first child, as FarCloud moves child 0.
      Cloud(cloud, shape);
      cloud->Add<CloudController>();
      cloud->Add<FarCloud>();
      return cloud;
    });
  }
}

Ref<PlayerController> AddCrane(Scene& scene) {
  const auto rig = scene.Create("Crane")->Add<PlayerController>();
  const Parent crane(rig);
  // At y = 14 + 84 = 98, which puts the hook at 14 when the rope hangs straight. At this length
  // one degree of swing moves the hook about 1.5 units sideways.
  const Vec3 top = kUp * (kHookY + kRopeLength);
  rig->cubeOnTop = crane.Create("Sheave", top);
  rig->rope = crane.Create("Rope", top);
  // Kinematic, so the rope is moved by code and not by forces or collisions.
  rig->rope->Add<RigidBody>()->isKinematic = true;
  rig->hook = kit::Solid(rig->rope, "Hook", HookMesh(), kit::Plastic(), kDown * kRopeLength);
  // The grip hangs 1 unit plus the height of the slings below the hook; the sling height is
  // multiplied by kStorey because the slings are scaled with the storey.
  rig->hook->Create("Grip", kDown * (1 + kSlingHeight * kStorey));
  // Belongs to the scene and not to the rope, so it does not swing with it. It starts below the
  // street, out of view.
  rig->Clinch = kit::Solid(scene, "Clinch", SlingMesh(), kit::Plastic(), kDown * 5);

  const Ref<Object> jib = kit::Solid(crane, "Jib", JibMesh(), kit::Plastic(), kUp * kJibY);
  jib->Get<MeshRenderer>()->castShadows = false;
  const auto trolley = kit::Solid(jib, "Trolley", TrolleyMesh(), kit::Plastic())->Add<Trolley>();
  trolley->hook = rig->hook;
  // Exactly 1 unit long, as Trolley stretches it by the measured distance. AddPair mirrors it to
  // make the second strand at x = -0.3.
  const MeshPtr strand = kit::Tube({{0.3f, 0, 0}, {0.3f, -1, 0}}, 0.06f, {.ends = kit::TubeEnds::Open, .detail = 0.5f});
  trolley->cable =
      kit::Solid(trolley, "Cable", kit::Assembly().AddPair(strand).Build(), kit::Matte(kit::kInk.Lighter(0.2f)));
  AddEffects(scene, *rig);
  return rig;
}

/// Hangs on the hook until the game begins.
void AddShowStorey(Ref<Object> grip) {
  // Uses the static lookup, which reads the Store and needs no CharacterManager instance.
  const Skin& skin = Skins().at(CharacterManager::StoredCharacterIndex(std::ssize(Skins())));
  // A bare model without body, collider or CubeController, so it cannot take part in the game. The
  // first wall colour and decoration are used, so it looks the same each time.
  const Ref<Object> storey = StoreyModel(grip, skin, skin.walls.at(0));
  storey->name = "Show Storey";
  storey->SetLocalScale(kStorey);
  Decorations().at(0)(storey);
  kit::Solid(storey, "Slings", SlingMesh(), kit::Plastic());
  // Any change of state removes it, which clears the hook for the first real block.
  GameManager::GameStateChanged.Listen(storey, [=](GameState, GameState) { Destroy(storey); });
}

void Build(Scene& scene) {
  const auto stage = kit::Stage(scene, {.backdrop = kDay,
                                        .width = 22,
                                        .target = {0, 11, 0},
                                        .pitch = 7,
                                        .yaw = 10,
                                        .ground = kit::Ground::None,
                                        .light = Vec3(0.42f, -0.5f, 0.76f)});
  AddServices(scene);
  AddTown(scene);
  AddSounds(scene);
  const Ref<PlayerController> rig = AddCrane(scene);
  stage.camera->object()->Add<CameraController>()->playerTransform = rig->object();
  stage.camera->object()->Add<Sky>();
  const Ref<Object> hud = AddScreens(scene, stage.camera, kLives)->mainCanvas;
  // The parent passed in is ignored: the label belongs on the canvas, not in the world.
  rig->addCoin = [hud](Parent) { return MakeCoinLabel(hud); };
  ScoreManager::ScoreUpdated.Listen(rig, [rig](int) {
    // Only odd values of CubeNumber add a cloud, so when it rises by one per score, every second
    // score brings one.
    if (rig->CubeNumber % 2 == 1) rig->CreateCloud();
  });

  // The manager comes last: a restarted game begins as soon as it starts, and needs the rest to have started.
  const Ref<Object> managers = scene.Create("Game Manager");
  managers->Add<ScoreManager>();
  managers->Add<CoinManager>();
  const auto game = managers->Add<GameManager>();
  game->targetFrameRate = 60;
  // The same constant goes to AddScreens, so the lives shown and the lives played with agree.
  game->life = kLives;
  game->playerController = rig;
  game->hookTrans = rig->hook->FindChild("Grip");
  game->localScale = Vec3(kStorey);
  game->craneSwingingRadius = 1.25f;
  game->craneSwingingSpeed = 1.8f;
  game->minSwaying = 0.25f;
  game->maxSwaying = 1;
  game->increaseSwayingRatio = 0.07f;
  game->cloudSpeedMin = 0.3f;
  game->cloudSpeedMax = 1.1f;
  game->cloudSizeMin = 5;
  // Needs hookTrans, so it follows the GameManager's setup.
  AddShowStorey(game->hookTrans);
}

const Registration kTowerStacking({
    .scene = "TowerStacking",
    .title = "Tower Stacking",
    .categories = {Category::Arcade},
    .color = kit::kSky,
    .build = Build,
    .icon = {.center = {0.48f, 0.745f},
             .size = 0.8f,
             .wait = 0.2f,
             .script = "tap \"Play\"\nwait 0.8\ntap 0.5,0.6\nwait 1.7\ntap 0.5,0.6\nwait 1.72\ntap 0.5,0.6"},
});

}  // namespace
}  // namespace dawdle::tower_stacking
