/*
 * Builds the pool scene out of objects, colliders and components, and joins them by references.
 * Build makes the entry object and the gameplay root first, then hangs the table, tray, guides,
 * cue ball, rack and controls on that root. AddCueBall returns the CueController that the power
 * bar, the spin picker and the display are then linked with, so it has to run before them. The
 * table's parts are placed in its x-y plane, with -z toward the player, while the controls hang
 * from a parent that is turned upright and so use the screen's directions.
 */
#include "games/arcade/pool/balls.h"
#include "games/arcade/pool/pool_models.h"
#include "games/arcade/pool/shot_controls.h"

namespace dawdle::pool {
namespace {

namespace sound = kit::sound;

/// The tray above the foot of the table stays clear of the top buttons, and the head clear of the "Next" button.
constexpr float kViewWidth = 9.9f;
constexpr Vec3 kViewCenter{-0.36f, kTableCenter.y, 0};
constexpr float kMarginX = 4.17f;  ///< The middle of the strips beside the table, from the middle of the screen.
// Sorting orders, from back to front. The gaps around kHandle are in use: the halo takes 6 and the
// arrow 8, which keeps both above the track at 5 and below the dimmer at 10.
enum Order { kUnderside, kCloth, kShadows, kGuides, kCue, kControls, kHandle = 7, kDimmer = 10, kPicker, kMarker };

// Returns the collider, through which a caller can set the friction or reach the object for its
// layer and tag. There is no RigidBody, so the box stays where it is put.
Ref<BoxCollider> Block(Parent parent, const std::string& name, Vec3 position, Vec3 size, Quat rotation = {}) {
  const Ref<Object> block = parent.Create(name, position);
  block->SetLocalRotation(rotation);
  return block->Add<BoxCollider>(size);
}

Ref<SpriteRenderer> Tinted(Parent parent, const std::string& name, const Sprite& sprite, float width, Color color,
                           int order) {
  const auto renderer = kit::WorldSprite(parent, name, sprite, width, {}, order)->Get<SpriteRenderer>();
  renderer->color = color;
  return renderer;
}

/// A cushion behind the line, on the side that `inside` is on.
void AddCushion(Ref<Object> table, Vec2 from, Vec2 to, Vec2 inside) {
  constexpr float kDepth = 0.3f;
  const Vec2 along = Normalized(to - from);
  // This is one of the line's two normals, flipped if need be to point toward `inside`. For a line
  // running along +x at y 2.645 with `inside` at a greater y, it starts as (0, -1) and becomes (0,
  // 1). The box's centre then lies at y 2.795, which leaves its face exactly on the line.
  Vec2 back(along.y, -along.x);
  if (glm::dot(back, inside - from) < 0) back = -back;
  const auto cushion = Block(table, "Cushion", {Lerp(from, to, 0.5f) + back * (kDepth / 2), 0},
                             {Distance(from, to), kDepth, 3}, Euler(0, 0, AngleOf(along)));
  // 0.2 is the square root of 4 times the 0.01 set in Ball, so the two values have to be changed
  // together.
  cushion->friction = 4;  // With a ball's, 0.2.
  cushion->object()->tag = "bumper";
  // The cue's layerMask and each ball's DontGoThroughtThings both name this layer.
  cushion->object()->layer = kCushionLayer;
}

void AddTable(Ref<Object> game) {
  const Ref<Object> table = game->Create("Table", {kTableCenter, 0});
  const auto look = kit::Cutout(table, "Cloth", {}, {0, 0, kClothZ}, kCloth)->Add<SetTableTexture>();
  look->sprites = {ClothPicture()};
  // Solid but for the pockets, so that nothing under it has to be drawn.
  look->Get<SpriteRenderer>()->material = {.lit = false, .cutoff = 0.95f, .doubleSided = true};
  // With +z down, 0.1 lies beneath the cloth, which is at -0.24 + 0.185 = -0.055.
  look->downside = kit::Cutout(table, "Underside", {}, {0, 0, 0.1f}, kUnderside)->Get<SpriteRenderer>();
  kit::Solid(table, "Rails", RailMesh(), kit::Wood(Color::Hex(0xC9824E)));
  kit::Solid(table, "Fittings", FittingsMesh(), kit::Plastic());

  // Each pair of neighbouring points becomes one box, so four points give three. The middle
  // between a line's two ends lies behind its nose, and that tells AddCushion which side is the
  // solid one.
  for (const kit::Outline& line : CushionLines()) {
    for (size_t i = 1; i < line.size(); ++i)
      AddCushion(table, line[i - 1], line[i], Lerp(line.front(), line.back(), 0.5f));
  }
  for (const Vec2 place : kPockets) {
    const Ref<Object> pocket = table->Create("Pocket", {place, 0.3f});
    pocket->tag = "Pot";
    // A ball's surface meets this trigger when its centre comes within (0.4 - 0.185) + 0.185 = 0.4
    // of the pocket's centre, which is kPocketRadius.
    pocket->Add<CapsuleCollider>(kPocketRadius - kBallRadius, 2.4f, LongAxis::Z)->isTrigger = true;
    pocket->Add<PocketFunnel>();
  }
  // A box around and under everything stops the guide at the back of a pocket, and holds the potted balls.
  for (const float side : {-1.f, 1.f}) {
    // With half the thickness taken off, the inner faces stand 5.83 and 3.195 from the centre.
    // That is just short of the pockets' far rims at 5.9 and 3.33, so a ray through a pocket ends
    // inside it.
    Block(table, "Casing", {side * (kNose.x + 0.65f), 0, 0}, {0.4f, 7, 4})->object()->layer = kCushionLayer;
    Block(table, "Casing", {0, side * (kNose.y + 0.75f), 0}, {12, 0.4f, 4})->object()->layer = kCushionLayer;
  }
  Block(table, "Casing", {0, 0, 2}, {12.4f, 7.2f, 1});
  const auto tray = kit::Solid(table, "Tray", TrayMesh(), kit::Plastic())->Get<MeshRenderer>();
  tray->castShadows = tray->receiveShadows = false;
}

/// A slope that rolls a ball out from under the rail and along to the others.
void AddTraySlope(Ref<Object> game) {
  // The normal points mostly up, along -z, but leans toward +x and a little toward -y. A ball
  // therefore runs out to the side wall first and drifts along it to the end wall.
  const Vec3 normal = Normalized(Vec3(0.55f, -0.09f, -1));
  // Half the box's thickness is 0.5, so its surface passes a ball's radius and another 0.01 below
  // the entry. A ball that appears there does not start inside the slope.
  Block(game, "Tray Slope", kTrayEntry - normal * (kBallRadius + 0.51f), {4, 12, 1}, FromToRotation(kBack, normal));
  // The inner face is one radius beyond kTrayX, so balls that lean on it have their centres at
  // kTrayX. Without friction it does not hold them back as they roll along.
  Block(game, "Tray Side", {kTrayX + kBallRadius + 0.25f, -1, 6}, {0.5f, 8, 3})->friction = 0;
  // Placed in the same way: the first ball stops with its centre at kTrayEndY, and the later ones
  // queue behind it.
  Block(game, "Tray End", {kTrayX, kTrayEndY - kBallRadius - 0.25f, 6}, {3, 0.5f, 3});
}

// Makes the cue ball and, through the rack's template, the numbered ones, so a change to the
// physics here affects them all alike. The texture is left to the caller.
Ref<Object> Ball(Parent parent, Vec3 place) {
  const Ref<Object> ball = kit::Solid(parent, "Ball", kit::Sphere(kBallRadius, 0.6f), kit::Plastic(), place, kUpright);
  ball->layer = kBallLayer;
  ball->Get<MeshRenderer>()->castShadows = ball->Get<MeshRenderer>()->receiveShadows = false;
  const auto collider = ball->Add<SphereCollider>(kBallRadius);
  collider->friction = 0.01f;
  collider->bounce = 0.96f;
  const auto body = ball->Add<RigidBody>(0.055f);
  body->drag = body->angularDrag = 0.3f;
  body->continuous = true;
  // While this is set, knocks can move the ball in x and y but cannot lift it off the cloth.
  body->freeze = Freeze::PositionZ;

  // One take is drawn for each ball and shared by its clack, plop and knock, so that the balls do
  // not all sound the same. The sources are added in the order of the list.
  const int take = Random::Int(0, 4);
  for (const AudioClip& clip :
       {sound::Clack(take), sound::Plop(take, 0.7f), sound::Knock(take, 0.7f), sound::RollLoop()}) {
    kit::Source(ball, clip);
  }
  ball->Add<LockZPosition>()->material = {.friction = 0.3f, .bounce = 0.1f};
  ball->Add<ClothFriction>();
  // A mask holds one bit for each layer, so layer 9 becomes 512. The bare layer number would
  // select other layers.
  ball->Add<DontGoThroughtThings>()->layerMask = 1u << kCushionLayer;
  // The template captures nothing and can be called at any time with any parent. The soft dot is 4
  // radii wide, twice the ball's width, so that its edge shows around the ball.
  ball->Add<FakeShadowController>()->shadowTemplate = [](Parent parent) {
    return Tinted(parent, "Shadow", kit::art::SoftDot(), 4 * kBallRadius, Color::Hex(0x0B3B38, 0.8f), kShadows)
        ->object();
  };
  return ball;
}

void AddGuides(Ref<Object> game) {
  const Ref<Object> guides = game->Create("TargetLine");
  const auto line = [&](const char* name, Color color) {
    const auto renderer = guides->Create(name)->Add<LineRenderer>(0.036f, color);
    // Both ends are put on the cue ball's spot, so a line has no length until its points are
    // moved.
    renderer->points.resize(2, kHeadSpot);
    renderer->sortingOrder = kGuides;
    return renderer->object();
  };
  line("Line", kWhite.WithAlpha(0.85f));
  line("Line2", kWhite.WithAlpha(0.5f));
  line("Line3", kit::kYellow);
  line("Circle", kWhite)->Add<CircleLineRenderer>();
}

Ref<Object> AddHandMarker(Ref<Object> game) {
  // At -3.5 it is nearer the player than the cue at -2 and the guides' height of -3.
  const Ref<Object> marker = game->Create("Ball Hand", {0, 0, -3.5f});
  marker->Add<lockHandRotation>();
  const Ref<Object> ring = kit::WorldSprite(marker, "Ring", kit::art::Ring(), 0.75f, {}, kCue);
  // The ring swells for 0.6 seconds and shrinks for as long, without end.
  Tween::Scale(ring, 1.25f, 0.6f).Loops(Tween::kForever, Loop::Yoyo);
  kit::WorldSprite(marker, "Hand", kit::HandSprite(), 0.85f, {-0.08f, -0.16f, 0}, kHandle)->SetLocalEuler({0, 0, -55});
  return marker;
}

// Covers the cloth from the head cushion at 0.019 - 5.38 = -5.361 to the head string at -2.735605,
// about 2.63 long. It starts hidden, and the cue holds it as whiteBallLimits.
Ref<Object> AddBreakZone(Ref<Object> game) {
  const float head = kTableCenter.x - kNose.x;
  const Ref<Object> zone =
      kit::Solid(game, "Break Zone", kit::Quad({kHeadString - head, 2 * kNose.y}), kit::Flat(kWhite.WithAlpha(0.2f)),
                 {(head + kHeadString) / 2, kTableCenter.y, -0.1f});
  zone->Get<MeshRenderer>()->sortingOrder = kShadows;
  zone->SetActive(false);
  return zone;
}

// Adds to an ordinary ball what only the cue ball needs: a wider grip for the finger, the cue
// itself, the hand marker and the break zone.
Ref<CueController> AddCueBall(Ref<Object> game) {
  const Ref<Object> ball = Ball(game, kHeadSpot);
  kit::MaterialOf(ball).texture = BallPicture(0);
  const std::vector<AudioClip> strikes = sound::Variants(sound::Knock, 4, 1.7f);
  kit::Source(ball, strikes.front());
  // The ball is far smaller than a fingertip.
  const Ref<Object> grip = ball->Create("Grip");
  grip->layer = kGripLayer;
  grip->Add<SphereCollider>(0.55f)->isTrigger = true;
  // The grip is about three times as wide as the ball. Without this it would touch pockets,
  // cushions and other balls well before the ball does.
  for (const int layer : {0, kBallLayer, kCushionLayer}) Physics::IgnoreLayers(kGripLayer, layer);

  const auto cue = ball->Add<CueController>();
  cue->strikes = strikes;
  cue->cue = game->Create("Cue", {Vec2(kHeadSpot), -2});
  // The picture's pivot is the tip, and the cue's origin starts on the ball's centre. The tip is
  // therefore 0.32 behind that centre and 0.135 clear of the ball's surface. AddPowerBar finds
  // this child by its name, so the two names must match.
  kit::Cutout(cue->cue, "Cue Picture", {}, {-0.32f, 0, 0}, kCue);
  cue->cueTextures = {CuePicture()};
  // The cue is at z -2, so adding 2 to kBallZ brings this point back down to the height of the
  // balls.
  cue->posDetector = cue->cue->Create("Behind Ball", {-3, 0, kBallZ + 2});
  // The grip's layer is left out, so the sphere around the cue ball is not picked up through this
  // mask.
  cue->layerMask = 1u << kBallLayer | 1u << kCushionLayer;
  cue->ballHand = AddHandMarker(game);
  cue->whiteBallLimits = AddBreakZone(game);
  cue->audioController = kit::Source(game, "Audio", sound::Chime(4), {.volume = 0.3f})->object();
  kit::Source(cue->audioController, sound::Clatter(), {.volume = 0.5f});
  return cue;
}

// The collider and the script sit on the bar, which stays still, and only the track slides. The
// pointer is measured in the bar's space, so it does not shift while the track moves. The handle
// and its end stop share the track as parent, which makes their local positions comparable.
void AddPowerBar(Ref<Object> controls, Ref<CueController> cue) {
  constexpr float kTop = 2.3f, kTravel = 3.9f;
  const Ref<Object> bar = controls->Create("ShotPower", {-kMarginX, 0.2f, 0});
  bar->Add<BoxCollider>(Vec3(1.4f, kBarSize.y + 0.8f, 0.1f))->isTrigger = true;
  const Ref<Object> track = kit::Cutout(bar, "Track", BarPicture(), {}, kControls);
  const auto power = bar->Add<ShotPowerScript>();
  power->cueScript = cue;
  power->cue = Tinted(track, "Power Handle", kit::art::Dot(), 1.1f, kit::kAccent, kHandle)->object();
  power->cue->SetLocalPosition({0, kTop, 0});
  Tinted(power->cue, "Arrow", kit::IconSprite(Icon("arrow_downward")), 0.62f, kWhite, kHandle + 1);
  power->shotColorIndicator = Tinted(power->cue, "Halo", kit::art::Dot(), 1.2f, kWhite.WithAlpha(0.3f), kHandle - 1);
  // Pulling down lowers y, so the stop is at 2.3 - 3.9 = -1.6.
  power->posEnd = track->Create("End Stop", {0, kTop - kTravel, 0});
  power->cueMain = cue->cue->FindChild("Cue Picture");
  // A sibling of the cue's picture, so that the script can move the one toward the other in local
  // positions. A full pull of 3.9 draws the picture back by half of that, 1.95, from -0.32 to
  // -2.27, which is short of this point.
  power->cueMainMoveTo = cue->cue->Create("Drawn Back", {-3, 0, 0});
  power->anim = bar->Add<Animator>();
  // At 1 the track has gone 1.5 to the left, to -5.67, beyond the screen's edge at -4.95. The
  // captures are copies because the states play long after this function has returned.
  const auto slide = [=](float out) { track->SetLocalPosition({-1.5f * Eased(Ease::InQuad, out), 0, 0}); };
  power->anim->State("MakeVisible", 0.25f, [=](float t) { slide(1 - t); });
  power->anim->State("ShotPowerAnimation", 0.25f, slide);
  cue->ShotPowerIndicator = power;
}

/// A cue ball with a red marker, which is returned.
Ref<Object> SpinBall(Ref<Object> parent, int order) {
  // The face is 5 wide in both uses. A marker 1 wide that strays by SpinController::kReach, 1.65,
  // gets to 2.15 and so stays within the face's 2.5.
  kit::WorldSprite(parent, "Face", SpinBallPicture(), 5, {}, order);
  return Tinted(parent, "Marker", kit::art::Dot(), 1, kit::kCoral, order + 1)->object();
}

void AddSpinPicker(Ref<Object> controls, Ref<CueController> cue) {
  const Ref<Object> shade = kit::Solid(controls, "Spin Backdrop", kit::Quad({10, 18}), kit::Flat(kClear), {0, 0, -1});
  const auto dimmer = shade->Get<MeshRenderer>();
  dimmer->sortingOrder = kDimmer;
  // The quad covers the whole screen, so its picture and its collider both start switched off.
  // Otherwise it would take the touches meant for the table.
  dimmer->SetEnabled(false);
  shade->Add<BoxCollider>(Vec3(10, 18, 0.1f))->SetEnabled(false);
  const auto shield = shade->Add<CueSpinBackgroundController>();
  const auto dim = [=](float amount) {
    dimmer->material.color = kit::kInk.WithAlpha(0.55f * amount);
    dimmer->SetEnabled(amount > 0);
  };
  const auto shading = shade->Add<Animator>();
  // The shield goes up as the fade begins. The way back has no such step, since hideController
  // lowers the shield itself.
  shading->State("ChangeAlpha", 0.2f, dim).At(0, [=] { shield->enableCollider(); });
  shading->State("ChangeAlphaBackwards", 0.2f, [=](float t) { dim(1 - t); });

  // Nearer the player than the backdrop at -1, so that a press reaches the face before the shield.
  const Ref<Object> big = controls->Create("cueSpinBallBig", {0, 0, -2});
  const Ref<Object> face = big->Create("Spin Face");
  face->SetActive(false);
  const auto target = face->Add<BoxCollider>(Vec3(10, 18, 0.1f));  // Everywhere, so that any touch closes it.
  target->isTrigger = true;
  big->Add<RigidBody>()->isKinematic = true;  // So that it hears of presses on its face.
  const auto picker = big->Add<SpinController>();
  picker->circle1 = SpinBall(face, kPicker);
  face->Create("Caption", {0, 3, 0})->Add<WorldText>("Where will you strike?", 0.5f, kWhite)->sortingOrder = kPicker;
  picker->blackRect = shield;
  picker->cueControllerScript = cue;
  // Only the face is switched off at 0. The picker and its animator sit on the parent, which stays
  // active, so they can run the opening from a closed state.
  const auto grow = [=](float amount) {
    face->SetActive(amount > 0);
    face->SetLocalScale(Lerp(0.2f, 1.f, Eased(Ease::OutQuad, amount)));
  };
  const auto fading = big->Add<Animator>();
  fading->State("CueSpinFade", 0.2f, grow);
  fading->State("CueSpinFadeOut", 0.2f, [=](float t) { grow(1 - t); });
  cue->cueSpinObject = picker;

  const Ref<Object> button = controls->Create("Spin", {kMarginX, -2, 0});
  // Scaling the whole button keeps its units the same as the large ball's. PlaceMarkers can then
  // give both markers one offset: 1.65 on the large ball shows as about 0.4 here.
  button->SetLocalScale(0.24f);
  button->Add<BoxCollider>(Vec3(5.4f, 5.4f, 0.4f))->isTrigger = true;
  button->Add<CueSpinShow>()->picker = picker;
  picker->circle2 = SpinBall(button, kControls);
  controls->Create("Spin Caption", {kMarginX, -2.85f, 0})->Add<WorldText>("Spin", 0.34f, kit::kInk);
}

// Returns the display so that Build can hand it to the cue.
Ref<GameControllerScript> AddDisplay(Ref<Object> game) {
  const auto display = kit::Source(game, "Game Controller", sound::Tick())->object()->Add<GameControllerScript>();
  const Ref<Object> hud = kit::Hud({});
  display->numberOfBallsPoted = kit::ScoreChip(hud, "Potted", Place::Top({0, -117}, {0, 80}), "Balls Potted: 0");
  for (const int player : {1, 2}) {
    const auto badge =
        kit::Plate(hud, fmt::format("Badge {}", player), Place::Right({-76, 440.f - 130 * player}, {112, 112}),
                   player == 1 ? kit::kAccent : kit::kCoral, kFullyRound);
    kit::Label(badge, "Label", Place::Center(), fmt::format("P{}", player), {.size = 50, .color = kWhite});
    // Players count from 1 and badges from 0.
    display->badges.at(player - 1) = badge->object()->Add<CanvasGroup>();
  }
  display->bubble = kit::Banner(hud, "Turn Bubble", Place::Bottom({-170, 218}, {460, 88}), "");
  display->restartLevelDialogue =
      kit::Dialog(hud, "Restart Dialog",
                  {.title = "Table cleared!",
                   .body = "All fifteen balls are potted.",
                   .icon = "emoji_events",
                   .buttons = {{.text = "Play again", .onClick = [=] { display->RestartLevel(); }}}})
          ->object();
  const auto hint = kit::HintHand(hud, "Hint", Place::Left({75, 290}), {.path = {{0, -400}}});
  kit::Label(hint, "Aiming Tip", Place::Center({240, -1040}), "Drag to aim", {.size = 44});
  return display;
}

// The order matters: the entry goes first, and the cue ball exists before the rack, the power bar
// and the picker take references to it.
void Build(Scene& scene) {
  const auto stage = kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                                        .width = kViewWidth,
                                        .target = kViewCenter,
                                        .roll = kUpright.z,
                                        .ground = kit::Ground::Wall,
                                        .groundAt = 0.3f,
                                        .orthographic = true});
  stage.camera->object()->Add<CameraAdjustSize>()->widthToBeSeen = kViewWidth;
  // Contacts slower than this do not bounce, so a higher value would make balls that meet gently
  // stop dead.
  Physics::settings().bounceThreshold = 0.05f;
  Physics::settings().substeps = 3;

  // The entry comes first, so that it has cleared the last game before anything else starts.
  const auto entry = scene.Create("Entry")->Add<InitMenuScript>();
  const Ref<Object> game = entry->gameplayObject = scene.Create("Gameplay");
  kit::MixCeiling(game);  // A hard shot drops a ball into a pocket while the knocks it made still ring.
  AddTable(game);
  AddTraySlope(game);
  AddGuides(game);
  const Ref<CueController> cue = AddCueBall(game);
  const auto rack = game->Create("Rack")->Add<SpawnBallsScript>();
  rack->whiteBall = cue->object();
  rack->ballTemplate = [](Parent parent) { return Ball(parent, kFootSpot); };
  // Ball n ends up at index n - 1. The cue ball's picture, number 0, is set in AddCueBall and is
  // not in the list.
  for (int number = 1; number <= kBallCount; ++number) rack->texturesArray.push_back(BallPicture(number));

  // The origin is the middle of the view and the turn matches the camera's, so children are placed
  // with x to the right and y up the screen.
  const Ref<Object> controls = game->Create("Controls", {Vec2(kViewCenter), -5});
  controls->SetEuler(kUpright);
  AddPowerBar(controls, cue);
  AddSpinPicker(controls, cue);
  cue->gameControllerScript = AddDisplay(game);
}

// A static object, so the scene registers itself as the program starts. Build is only handed over
// here, to be run later.
const Registration kPool({
    .scene = "Pool",
    .title = "Pool",
    .categories = {Category::Arcade},
    .color = kit::kMint,
    .build = Build,
    .icon = {.center = {0.5f, 0.36f}, .size = 0.8f, .wait = 0.45f, .script = "wait 0.4\ndrag 0.07,0.35 0.07,0.7 0.1"},
});

}  // namespace
}  // namespace dawdle::pool
