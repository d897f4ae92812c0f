/*
 * Builds the air hockey scene in code: a table with lit rails and two goals, the puck, two
 * paddles, the sounds and the on-screen controls. `Build` runs the steps in an order that matters:
 * `AddDisk` returns the match controller that the paddles and controls are wired to, and the hint
 * hand looks up the player's paddle by tag. Play itself happens in the components added here. They
 * tell objects apart by the tags set in `AddGoal` and `Piece`, so a tag must change in both
 * places.
 */
#include "games/arcade/air_hockey/air_cushion.h"
#include "games/arcade/air_hockey/air_hockey_models.h"
#include "games/arcade/air_hockey/air_hockey_sound_manager.h"
#include "games/arcade/air_hockey/menu_controller.h"
#include "games/arcade/air_hockey/paddles.h"
#include "games/arcade/air_hockey/walls.h"

namespace dawdle::air_hockey {
namespace {

constexpr float kMatchSeconds = 180;
constexpr float kWallThickness = 1.2f;

/// The player's paddle just touches the rails. The computer's stays a puck's width off them, so it cannot pin the puck.
constexpr float kPlayerReach = kHalfWidth - kPaddleRadius, kComputerReach = kPlayerReach - 2 * kDiskRadius - 0.05f;
// Its centre keeps to x within 2.92 either way and z from -5.82 to -0.29, so its edge can reach
// 0.29 over the centre line.
constexpr Boundaries kPlayerHalf{-kPlayerReach, kPlayerReach, kPaddleRadius - kHalfLength, -kPaddleRadius / 2};
// Here x stays within 2.15 and z runs from 1 to 5. The two ranges leave at least 1.29 between the
// centres, more than the 1.16 at which the paddles would touch.
constexpr AIBoundarie kComputerHalf{-kComputerReach, kComputerReach, 1, kComputerHome.z};

/// A thick box behind the line from `from` to `to`, on the side away from the middle of the table.
void AddBarrier(Ref<Object> wall, Vec2 from, Vec2 to) {
  const Vec2 middle = Lerp(from, to, 0.5f), along = Normalized(to - from);
  // One of the line's two perpendiculars, turned round below if it points back towards the origin.
  Vec2 outward(along.y, -along.x);
  if (glm::dot(outward, middle) < 0) outward = -outward;
  const Ref<Object> barrier = wall->Create(wall->name + " Barrier", {middle.x, 0, middle.y});
  barrier->SetRotation(LookRotation({outward.x, 0, outward.y}));
  // Local z points outward after the turn, so the shift by half the thickness puts the inner face
  // on the line: along x = 3.5 the box fills 3.5 to 4.7.
  barrier->Add<BoxCollider>(Vec3(Distance(from, to), 4, kWallThickness), Vec3(0, 0, kWallThickness / 2));
}

void AddRail(Ref<Object> table, const Rail& rail) {
  // Also kept as `defaultMaterial`, so that the wall returns to this look after a flash.
  const Material resting = kit::Plastic(rail.color).WithEmission(rail.color.WithAlpha(0.25f));
  const Ref<Object> wall = kit::Solid(table, "Wall", RailMesh(rail), resting);
  wall->Add<RigidBody>()->isKinematic = true;  // So that it hears of blows to its barriers.
  wall->Add<Walls>()->myColor = rail.color;
  const auto glow = wall->Add<BoundaryGlow>();
  glow->meshRenderer = wall->Get<MeshRenderer>();
  glow->defaultMaterial = resting;
  glow->emissionMaterial = kit::Flat(rail.color.Lighter(0.8f));

  const kit::Outline line = RailLine(rail);
  for (size_t i = 1; i < line.size(); ++i) AddBarrier(wall, line[i - 1], line[i]);
}

// `end` is -1 or 1. The goal's face stands at the back of the pocket, 7.15 from the centre, so the
// puck touches it with its own centre about 6.79 out, wholly past the goal line at 6.4.
void AddGoal(Ref<Object> table, const std::string& tag, float end) {
  const Ref<Object> goal = table->Create(tag, {0, 0, end * (kHalfLength + kGoalDepth + kWallThickness / 2)});
  goal->tag = tag;
  goal->Add<BoxCollider>(Vec3(2 * kHalfWidth, 4, kWallThickness));
}

void AddTable(Scene& scene) {
  const Ref<Object> table = scene.Create("Table", {0, kSurfaceY, 0});
  kit::Solid(table, "Surface", SurfaceMesh(), kit::Matte().WithTexture(SurfacePicture()));
  kit::Solid(table, "Cabinet", CabinetMesh(), kit::Plastic());
  for (const Rail& rail : kRails) AddRail(table, rail);
  AddGoal(table, "Player1Goal", -1);
  AddGoal(table, "Player2Goal", 1);
}

/// Something round that slides. Its collider is a tall capsule, so pieces meet squarely whatever their heights.
Ref<Object> Piece(Scene& scene, const std::string& tag, Vec3 home, MeshPtr mesh, float radius, float mass) {
  const Ref<Object> piece = scene.Create(tag, home);
  piece->tag = tag;
  // The object stays at its home height and the model is lowered to stand on the table: for the
  // player's paddle by -0.1 - 0.168 = -0.268.
  kit::Solid(piece, "Model", std::move(mesh), kit::Plastic(), {0, kSurfaceY - home.y, 0});
  piece->Add<CapsuleCollider>(radius, 3)->friction = 0;
  const auto body = piece->Add<RigidBody>(mass);
  // With gravity off and height and rotation frozen, a piece needs nothing beneath it, and a blow
  // cannot lift or tip it.
  body->useGravity = false;
  body->continuous = true;
  body->freeze = Freeze::PositionY | Freeze::Rotation;
  return piece;
}

Ref<DiskController> AddDisk(Scene& scene) {
  const Ref<Object> disk = Piece(scene, "Disk", {}, DiskMesh(), kDiskRadius, 1);
  disk->Get<Collider>()->bounce = 0.85f;
  disk->Get<RigidBody>()->drag = 0.25f;
  disk->Add<AirCushion>();
  disk->Add<TrailRenderer>(1.6f * kDiskRadius, kit::kOrange.WithAlpha(0.7f), 0.18f)->material.blend = Blend::Additive;

  const auto match = disk->Add<DiskController>();
  match->timeLeft = kMatchSeconds;
  match->collisionParticles = kit::effects::AsTemplate("Sparks", kit::effects::Sparks({.scale = 2.4f, .count = 24}));
  return match;
}

void AddPaddles(Scene& scene, Ref<DiskController> match) {
  constexpr float kMass = 5;
  const Ref<Object> player = Piece(scene, "P1", kPlayerHome, PaddleMesh(kBlue), kPaddleRadius, kMass);
  const auto contacts = player->Add<PlayerControllerAirHockey>();
  contacts->diskController = match;
  contacts->boundaries = kPlayerHalf;
  // Must follow the line above, whose boundaries it reads. Their box has no limit in y.
  player->Add<gesture::MultiSet>(kUp, Vec3(1, 0, 1))->limits = contacts->boundaries.box();
  player->Add<gesture::Chase>(40);

  const auto computer = Piece(scene, "P2", kComputerHome, PaddleMesh(kRed), kPaddleRadius, kMass)->Add<AIController>();
  computer->disk = match->object();
  computer->boundarie = kComputerHalf;
}

void AddSounds(Scene& scene) {
  namespace sound = kit::sound;
  const auto music = kit::Source(scene, "Sounds", sound::Music(sound::Mood::Arcade), {.loop = true});
  // On the music's own object, since `OnStart` plays the audio source it finds there.
  const auto sounds = music->object()->Add<AirHockeySoundManager>();
  sounds->audioSource = [](Parent parent) { return kit::Source(parent, "Sound")->object(); };
  sounds->player1HitDisk = sound::Variants(sound::Clack, 4, 0.8f);
  sounds->player2HitDisk = sound::Variants(sound::Clack, 4, 0.65f);
  sounds->wallHit = sound::Variants(sound::Knock, 4, 1.4f);
  sounds->goalClip = sound::Thud();
  sounds->goalUIClip = sound::Sparkle();
  sounds->winnerClip = sound::Success();
  sounds->loserClip = sound::Failure();
}

void AddControls(Scene& scene, Ref<DiskController> match) {
  const Ref<Object> hud = kit::Hud(scene);
  const auto score = [&](const char* name, float x, Color team) {
    return kit::ScoreChip(hud, name, Place::Top({x, -258}), "0", {.color = team, .ink = kWhite});
  };
  match->p1ScoreText = score("Blue Score", -350, kBlue);
  match->p2ScoreText = score("Red Score", 350, kRed);
  match->timeText = kit::Label(hud, "Time", Place::Top({-190, -258}), "",
                               {.size = 50, .color = kit::kCream, .align = TextAlign::Left});
  kit::RoundButton(hud, "Pause", Place::Top({0, -117}), "pause", [=] { match->PauseMenu(); });
  // Needs `AddPaddles` to have run, as the tag is looked up now.
  kit::HintHand(hud, "Hand", Place::Center(), {.path = {{0, 330}}, .target = Scene::FindWithTag("P1")});
  // The controller's `OnStart` hides this and both dialogs, so their references must be set before
  // it runs.
  match->goalCanvas = kit::Banner(hud, "Goal", Place::Center({}, {560, 190}), "GOAL!");

  const auto menu = hud->Add<MenuController>();
  // The closures copy the references, as they run after this function has returned.
  const auto resume = [=] { match->UnPauseMenu(); };
  const auto restart = [=] { menu->RestartGame(); };
  // Has no title yet: the controller writes the verdict there, and "TIME'S UP!" in the body if the
  // clock decided.
  const auto end = kit::Dialog(hud, "Game Over", {.icon = "flag", .buttons = {{"Play again", restart}}});
  match->gameOverCanvas = end->object();
  match->gameOverText = end->title;
  match->timeUpText = end->body;
  const auto pause = kit::Dialog(
      hud, "Pause Menu", {.title = "Paused", .icon = "pause", .buttons = {{"Resume", resume}, {"Restart", restart}}});
  match->pauseMenuCanvas = pause->object();
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Night,
                     .width = 11,
                     .target = {0, 0, -0.95f},
                     .pitch = 57,
                     .groundAt = -0.75f,
                     .fieldOfView = 22});
  AddTable(scene);
  const Ref<DiskController> match = AddDisk(scene);
  AddPaddles(scene, match);
  AddSounds(scene);
  AddControls(scene, match);
}

// Constructed during static initialisation, which is how `Build` gets handed over. `usesBackKey`
// goes with the controller, which reads Back to pause and resume.
const Registration kAirHockey({
    .scene = "AirHockey",
    .title = "Air Hockey",
    .categories = {Category::Arcade},
    .color = kit::kViolet,
    .build = Build,
    .usesBackKey = true,
    .showcase = true,
    .icon = {.center = {0.5f, 0.3625f}, .size = 0.79f, .wait = 0.2f, .script = "down 1 0.39,0.51"},
});

}  // namespace
}  // namespace dawdle::air_hockey
