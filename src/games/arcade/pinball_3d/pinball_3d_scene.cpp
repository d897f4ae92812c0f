/*
 * Builds the pinball table from code and registers it as a game. Build sets up stage and physics,
 * hangs the parts under one table object and puts the managers on another. Hits, drops and
 * crossings go through Advance to the mission manager, whose missions carry the points. The order
 * in Build matters: the lamps read the mission list, and the hint hand looks up the plunger's
 * handle by name. Positions are in table coordinates, x across and z up the field.
 */
#include "games/arcade/pinball_3d/mechanisms.h"
#include "games/arcade/pinball_3d/pinball_3d_models.h"
#include "kit/sound/varied_source.h"

namespace dawdle::pinball_3d {
namespace {

namespace sound = kit::sound;

// A ball starts in kBallLayer; in kLaneBallLayer it passes the gate, through the pair that Build
// tells physics to ignore.
enum Layer { kFixedLayer, kBallLayer, kLaneBallLayer, kFlipperLayer, kGateLayer };
enum MissionId { kBumperHit, kSlingshotHit, kLaneCrossed, kTargetHit, kBumperRush, kMultiball };
constexpr float kBallMass = 0.06f;

// One-step missions serve as plain scoring: each hit completes one, pays it out and resets it. The
// last two build up a count.
std::vector<Mission> Missions() {
  const auto points = [](int id, const char* description, int score) {
    return Mission{
        .missionId = id, .description = description, .resetOnComplete = true, .score = score, .amountToComplete = 1};
  };
  return {points(kBumperHit, "Hit a bumper", 100),
          points(kSlingshotHit, "Hit a slingshot", 20),
          points(kLaneCrossed, "Roll over a star", 250),
          points(kTargetHit, "Drop a target", 500),
          {.missionId = kBumperRush,
           .description = "After a star, hit five bumpers in time",
           .resetOnComplete = true,
           .timeToComplete = 15,
           .score = 2500,
           .amountToComplete = 5},
          {.missionId = kMultiball,
           .description = "Drop six targets",
           .resetOnComplete = true,
           .canTriggerMultiBall = true,
           .score = 5000,
           .amountToComplete = 6}};
}

// StartMission skips a mission that is already active, so calling it before every step keeps the
// count. For kMultiball five calls raise it to 5, the sixth completes and resets it, and the next
// starts at 1.
void Advance(MissionId id) {
  MissionManager::instance->StartMission(id);
  MissionManager::instance->UpdateMission(id);
}

/// A round bar at the height of a ball's centre. Bars that share an end meet without a seam.
Ref<Object> Bar(Parent parent, Vec2 from, Vec2 to, float bounce = 0.35f) {
  const Ref<Object> bar = parent.Create("Wall", Lifted(Lerp(from, to, 0.5f), kBallRadius));
  // A positive turn about y swings +x towards -z, against the layout's angles, hence the minus.
  bar->SetLocalEuler({0, -AngleOf(to - from), 0});
  // The capsule's length counts its round ends, so one radius is added at either end to centre
  // them on `from` and `to`.
  bar->Add<CapsuleCollider>(kRailRadius, Distance(from, to) + 2 * kRailRadius, LongAxis::X)->bounce = bounce;
  return bar;
}

// Joins neighbouring points, so n points give n - 1 bars, and the last is not joined back to the
// first.
void AddWall(Ref<Object> table, const kit::Outline& line, float bounce = 0.35f) {
  for (size_t i = 1; i < line.size(); ++i) Bar(table, line[i - 1], line[i], bounce);
}

// `from` must be the lower corner on every axis, since `to - from` is the size. Rays pass through,
// so the glass doesn't hide what lies beneath it.
Ref<BoxCollider> Box(Ref<Object> table, const std::string& name, Vec3 from, Vec3 to) {
  const auto box = table->Create(name, Lerp(from, to, 0.5f))->Add<BoxCollider>(to - from);
  box->ignoreRays = true;
  return box;
}

// Tall, so that a ball meets the straight side: at radius 0.25 that reaches 1.25 either way from
// the middle.
Ref<Collider> Post(Ref<Object> post, float radius, float bounce) {
  const auto collider = post->Add<CapsuleCollider>(radius, 3);
  collider->bounce = bounce;
  return collider;
}

void AddCabinet(Ref<Object> table) {
  kit::Solid(table, "Playfield", PlayfieldMesh(), kit::Matte().WithTexture(PlayfieldPicture()), {0, -0.01f, 0});
  kit::Solid(table, "Cabinet", CabinetMesh(), kit::Plastic())->Get<MeshRenderer>()->moreMaterials = {kit::Metal()};
  Box(table, "Floor", {-5, -1, -8}, {5, 0, 8});
  // The glass. A new ball is thrown against the end of it, over the lane, and drops onto the plunger.
  const float glass = 2 * kBallRadius + 0.03f;
  // The 0.03 left above a ball keeps it from hopping over the rails. The two panes leave the lane
  // open up to 1.5 beyond the plunger's face.
  Box(table, "Glass", {-5, glass, -8}, {kDividerX + kRailRadius, 2, 8});
  Box(table, "Glass", {kDividerX, glass, kPlungerY + 1.5f}, {5, 2, 8});

  AddWall(table, Perimeter(kRailRadius, 20), 0.25f);
  AddWall(table, {{kDividerX, kBottom}, {kDividerX, kArchY}});
  Post(table->Create("Rebound", Lifted(kRebound)), 0.25f, 0.45f);
  for (const float side : {-1.f, 1.f}) {
    AddWall(table, Inlane(side), 0.1f);
    AddWall(table, Deflector(side));
    const float y = kRollovers[0].y;
    // Four short rails, at 0.4 and 1.2 on either side, part the top into lanes. They use the first
    // star's height, so the stars have to lie in one row.
    for (const float x : {0.4f, 1.2f}) AddWall(table, {OnField(x, y - 0.25f, side), OnField(x, y + 0.25f, side)});
  }

  const auto drain = Box(table, "Loose Area", {-5, -1, -8}, {kDividerX - kBallRadius, 1, -5.45f});
  drain->isTrigger = true;
  drain->object()->Add<LooseArea>()->drained.Listen(
      [clip = sound::Wrong()] { kit::PlaySound(clip, {.volume = 0.6f}); });
  const auto bounds = Box(table, "Finish", {-6, -3, -9}, {6, 4, 9});
  bounds->isTrigger = true;
  bounds->object()->tag = "Finish";
}

/// Makes `solid` light up and swell for a moment at the trigger "activate".
void AddFlash(Ref<Object> solid, float swell) {
  // `t` runs from 0 to 1, so the effect is strongest at once and ends at scale 1 with no glow. A
  // swell of 0.2 starts at 1.2 and is 1.1 halfway.
  solid->Add<Animator>()->State("activate", 0.25f, [=](float t) {
    solid->SetLocalScale(1 + swell * (1 - t));
    kit::MaterialOf(solid).emission = kit::kYellow.WithAlpha(0.7f * (1 - t));
  });
}

void AddBumpers(Ref<Object> table) {
  constexpr std::array kColors{kit::kPink, kit::kSky, kit::kMint};
  for (size_t i = 0; i < kBumpers.size(); ++i) {
    const Ref<Object> post = table->Create("Bumper", Lifted(kBumpers.at(i)));
    Post(post, kBumperRadius, 0.3f);
    // The flash sits on the model, so the swelling leaves the post's collider as it is.
    AddFlash(kit::Solid(post, "Model", BumperMesh(kColors.at(i)), kit::Plastic()), 0.2f);
    kit::Source(post);
    const auto kicker = post->Add<bumper>();
    kicker->power = 6 * kBallMass;
    kicker->collisionEvent.Listen([] {
      Advance(kBumperHit);
      // There is no StartMission for the rush here: without a star first it is inactive, and the
      // hit isn't counted towards it.
      MissionManager::instance->UpdateMission(kBumperRush);
    });
  }
  for (const float side : {-1.f, 1.f}) {
    const kit::Outline corners = Slingshot(side);
    // The outline is open. The side from its last corner back to the first is left for the kicking
    // face, which stops 0.12 short of either corner.
    AddWall(table, corners, 0.1f);
    const Vec2 along = Normalized(corners.back() - corners.front()) * 0.12f;
    const Ref<Object> face = Bar(table, corners.front() + along, corners.back() - along);
    const Ref<Object> model = kit::Solid(table, "Slingshot", SlingshotMesh(side), kit::Plastic());
    model->SetParent(face);
    // The model's pivot is the table's origin, not its own middle, so a swell would also shift it.
    // Zero leaves the glow alone.
    AddFlash(model, 0);
    kit::Source(face, sound::Boing(0, 1.4f), {.volume = 0.6f});
    face->Add<kit::Takes>()->clips = sound::Variants(sound::Boing, 4, 1.4f);
    const auto kicker = face->Add<bumper>();
    kicker->power = 4.5f * kBallMass;
    kicker->isPinBall = false;
    kicker->collisionEvent.Listen([] { Advance(kSlingshotHit); });
  }
}

Ref<TargetSet> AddTargets(Ref<Object> table) {
  const Ref<Object> set = table->Create("Targets");
  for (const Vec2 place : kTargets) {
    const Ref<Object> target = set->Create("Target", Lifted(place, kBallRadius));
    target->Add<CapsuleCollider>(0.1f, 0.56f, LongAxis::X)->bounce = 0.4f;
    const Ref<Object> model = kit::Solid(target, "Model", TargetMesh(), kit::Plastic());
    // 0 sinks the model to 0.46 below a ball's centre and 1 stands it 0.05 above; the collider on
    // the parent doesn't move with it.
    const auto raise = [=](float amount) { model->SetLocalPosition({0, Lerp(-0.46f, 0.05f, amount), 0}); };
    const auto animator = target->Add<Animator>();
    animator->State("Rise", 0.15f, raise);
    animator->State("Drop", 0.08f, [=](float t) { raise(1 - t); });
    animator->OnFlag("activate", "Rise", "Drop");
    target->Add<Target>()->dropped.Listen([clip = sound::Latch()] {
      kit::PlaySound(clip);
      // Every drop scores, but only drops with a single ball in play count towards the six.
      Advance(kTargetHit);
      // One multiball would otherwise bring on the next for ever.
      if (GameManagerPinball::instance->activeBallsOnPlayfield == 1) Advance(kMultiball);
    });
  }
  return set->Add<TargetSet>();
}

void AddRollovers(Ref<Object> table) {
  for (const Vec2 place : kRollovers) {
    const Ref<Object> lane = table->Create("Rollover", Lifted(place, kBallRadius));
    lane->Add<SphereCollider>(0.1f)->isTrigger = true;
    const auto sensor = lane->Add<Sensor>();
    sensor->isStarter = true;
    sensor->triggerId = kBumperRush;
    const auto stars = kit::effects::Emitter(lane, "Stars", kit::effects::Stars({.scale = 1.2f}));
    lane->Add<Rollover>()->crossed.Listen([=, clip = sound::Coin()] {
      kit::PlaySound(clip, {.volume = 0.6f});
      stars->Play();
      Advance(kLaneCrossed);
      // A star crossed during the rush neither restarts its clock nor clears its count, because
      // StartMission passes over an active mission.
      MissionManager::instance->StartMission(sensor->triggerId);
    });
  }
}

/// As many lamps as the mission has steps, along an arc.
void AddLamps(Ref<Object> table, const Mission& mission, Color color, Vec2 center, float radius, float fromDegrees) {
  const auto lamps = table->Create("Lamps")->Add<MissionLamps>();
  lamps->missionId = mission.missionId;
  lamps->lit = kit::Glow(color);
  lamps->unlit = kit::Plastic(kit::kViolet.Lighter(0.15f));
  for (int i = 0; i < mission.amountToComplete; ++i) {
    // Spreads the lamps evenly about 90 degrees; five from 107 stand at 107, 98.5, 90, 81.5 and
    // 73. The division needs a mission of at least two steps.
    const float angle = Lerp(fromDegrees, 180 - fromDegrees, i / (mission.amountToComplete - 1.f));
    kit::Solid(lamps, "Lamp", LampMesh(), lamps->unlit, Lifted(center + Polar(angle, radius)));
  }
}

Ref<Flipper> AddFlipper(Ref<Object> table, Sides side) {
  const int sign = side == Sides::LEFT ? -1 : 1;
  // The mesh points along +x, so the right arm is turned by half a circle less the droop. Both
  // then point inwards and hang towards the player.
  const Ref<Object> arm =
      kit::Solid(table, sign < 0 ? "Left Flipper" : "Right Flipper", FlipperMesh(), kit::Plastic(),
                 Lifted(FlipperPivot(sign), kBallRadius), {0, sign < 0 ? kFlipperDroop : 180 - kFlipperDroop, 0});
  arm->layer = kFlipperLayer;
  const auto collider = arm->Add<CapsuleCollider>(0.13f, kFlipperLength + 0.26f, LongAxis::X);
  collider->center = {kFlipperLength / 2, 0, 0};
  collider->bounce = 0.25f;
  const auto body = arm->Add<RigidBody>(1);
  // Gravity here also pulls along the table, and would drag on the hinge.
  body->useGravity = false;
  body->maxSpin = 50;
  arm->Add<HingeJoint>(kUp);
  kit::Source(arm);
  const auto flipper = arm->Add<Flipper>();
  flipper->side = side;
  flipper->direction = sign;
  flipper->endPos = 56;
  flipper->power = 900;
  flipper->damper = 40;
  return flipper;
}

Ref<plunger> AddPlunger(Ref<Object> table) {
  const auto tip =
      Box(table, "Plunger", {kDividerX, 0, kPlungerY - 1}, {kHalfWidth, 0.5f, kPlungerY})->object()->Add<plunger>();
  const Vec3 rest(kLaneX, kBallRadius, kPlungerY);
  const Ref<Object> rod = kit::Solid(table, "Rod", PlungerMesh(), kit::Plastic(), rest);
  tip->plugerAnim = rod->Add<Animator>();
  tip->plugerAnim->State("Pull", 1.5f, [=](float t) { rod->SetLocalPosition(rest + kBack * (0.5f * t)); });
  tip->plugerAnim->State("Snap", 0.05f, [=](float) { rod->SetLocalPosition(rest); });
  tip->plugerAnim->OnFlag("activate", "Pull", "Snap");
  tip->hitSound = sound::Punch();

  const Ref<Object> handle =
      kit::Solid(rod, "Handle", kit::Sphere(0.33f, 0.6f), kit::Plastic(kit::kYellow), {0, 0.3f, -0.95f});
  handle->tag = "Click";
  handle->Add<BoxCollider>(Vec3(1.8f, 0.2f, 3), Vec3(0, 0.3f, 0.4f))->isTrigger = true;
  kit::Source(handle, sound::Ratchet(), {.volume = 0.6f});
  Tween::ShakePosition(handle, {0.04f, 0, 0}, 0.1f).Preset();

  tip->topBounds = Bar(table, kGateFrom, kGateTo);
  tip->topBounds->layer = kGateLayer;
  kit::Solid(tip->topBounds, "Flap", kit::RoundedBox({Distance(kGateFrom, kGateTo), 0.1f, 0.08f}, 0.035f, 0.4f),
             kit::Metal(), {0, 0.25f, 0});
  const auto gate = tip->topBounds->Add<OneWayGate>();
  gate->passingLayer = kLaneBallLayer;
  gate->blockedLayer = kBallLayer;
  gate->clearance = kBallRadius / 2;
  tip->leftFlipper = AddFlipper(table, Sides::LEFT);
  tip->rightFlipper = AddFlipper(table, Sides::RIGHT);
  return tip;
}

// Runs for each ball spawned, as the manager's ballPrefab, so everything a ball needs has to be
// set here.
Ref<Object> Ball(Parent parent) {
  const Ref<Object> ball = kit::Solid(parent, "Ball", kit::Sphere(kBallRadius, 0.6f),
                                      kit::Metal(kWhite).WithEmission(kWhite.WithAlpha(0.06f)));
  ball->layer = kBallLayer;
  ball->Add<SphereCollider>(kBallRadius)->friction = 0;
  const auto body = ball->Add<RigidBody>(kBallMass);
  // A fast ball could otherwise jump through a thin rail between two physics steps.
  body->continuous = true;
  body->drag = 0.15f;
  ball->Add<TrailRenderer>(1.4f * kBallRadius, kWhite.WithAlpha(0.45f), 0.14f);
  kit::Source(ball);
  ball->Add<BallControllerPinBall>();
  return ball;
}

void AddDisplay(Ref<Object> game, Ref<plunger> launcher) {
  const Ref<Object> hud = kit::Hud({});
  const auto display = game->Add<UIManager>();
  display->scoreText =
      kit::ScoreChip(hud, "Score", Place::Top({0, -117}), "", {.color = kit::kInk, .ink = kit::kYellow});
  launcher->hand = kit::HintHand(hud, "Hand", Place::Center({-20, 0}),
                                 {.gesture = kit::HintGesture::Hold,
                                  .target = Scene::Find("Handle"),
                                  .caption = "Hold",
                                  .untilTouch = false,
                                  .captionDrop = 250})
                       ->object();
  const Ref<Object> banner = kit::Banner(hud, "Mission Banner", Place::Center({0, 700}, {620, 130}), "");
  const auto missions = game->Get<MissionManager>();
  missions->completed.Listen([=, clip = sound::Success()](const Mission& mission) {
    // Single hits complete missions too, and would flash the banner at each.
    if (mission.amountToComplete == 1) return;
    kit::PlaySound(clip);
    banner->GetInChildren<Text>(true)->text = mission.canTriggerMultiBall ? "Multiball!" : "Bumper rush!";
    banner->SetActive(true);
    missions->After(1.5f, [=] { banner->SetActive(false); });
  });
  // ResetGame comes last because it serves a ball at once, and play should begin with the score
  // and missions cleared.
  const auto again = [=] {
    ScoreManager::instance->ResetScore();
    missions->ResetAllMissions();
    GameManagerPinball::instance->ResetGame();
  };
  display->gameOverPanel =
      kit::Dialog(hud, "Game Over Panel",
                  {.title = "Game Over", .icon = "rocket_launch", .buttons = {{"Play again", again}}})
          ->object();
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky,
                     .width = 8.85f,
                     .target = {0, 0, 0.9f},
                     .pitch = 64,
                     .yaw = 180,
                     .groundAt = -0.55f,
                     .fieldOfView = 26,
                     .light = Vec3(-0.25f, -1, -0.05f)});
  Physics::settings().substeps = 8;
  // With no threshold a ball that has come to rest is not put to sleep, and still answers to the
  // slope and the flippers.
  Physics::settings().sleepThreshold = 0;
  // The arms are held by their hinges alone; touching the fixed parts would only hinder them.
  Physics::IgnoreLayers(kFlipperLayer, kFixedLayer);
  Physics::IgnoreLayers(kLaneBallLayer, kGateLayer);

  const Ref<Object> table = scene.Create("Table");
  // The table's far end now lies towards -z in the world, which is why gravity in
  // GameManagerPinball::OnWake pulls towards +z.
  table->SetEuler({0, 180, 0});
  AddCabinet(table);
  AddBumpers(table);
  AddRollovers(table);

  const Ref<Object> game = scene.Create("Game");
  const auto missions = game->Add<MissionManager>();
  // Filled before the lamps are made, as Find throws on an empty list and the lamps take their
  // number from it.
  missions->missionList = Missions();
  AddLamps(table, missions->Find(kBumperRush), kit::kMint, OnField(0, 1.3f), 2.3f, 107);
  AddLamps(table, missions->Find(kMultiball), kit::kYellow, OnField(0, -1.85f), 1.45f, 152);
  game->Add<ScoreManager>();
  const auto manager = game->Add<GameManagerPinball>();
  manager->ballPrefab = Ball;
  manager->spawnPoint = {table->Create("Spawn Point", {kLaneX, 0.72f, kPlungerY + 1.28f})};
  manager->multiSpawnPoint = table->Create("Multiball Point", Lifted(OnField(0.3f, 5.2f), kBallRadius));
  manager->flipperAudioClips = sound::Variants(sound::Flipper, 4);
  kit::MixCeiling(game);  // A flip can land on a pin's note, a bumper's knock or a target dropping.
  for (int degree = 0; degree < 5; ++degree)
    manager->pinAudioClips.push_back(sound::Xylophone(sound::Pentatonic(degree, 72)));
  manager->targetSet1 = AddTargets(table);
  AddDisplay(game, AddPlunger(table));
}

const Registration kPinball3D({
    .scene = "Pinball3D",
    .title = "Rocket Pinball",
    .categories = {Category::Arcade},
    .color = kit::kCoral,
    .build = Build,
    .icon = {.center = {0.5f, 0.47f}, .size = 1.5f, .wait = 1},
});

}  // namespace
}  // namespace dawdle::pinball_3d
