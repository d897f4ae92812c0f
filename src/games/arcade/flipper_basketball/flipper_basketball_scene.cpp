/*
 * Builds the scene and registers it: cabinet, painted court, three gliding hoops, pedal, ball and
 * score. The layout hangs on one arc: Descent works out from the launch speed and angle where a
 * falling ball passes a height, and both the hoops and the hole painted on the floor are placed by
 * it. Build puts the spawner at the launch point, turned so that its balls fly to the back wall,
 * and hands it the ball's template and the hoops' baskets. From then on the components run the
 * game.
 */
#include "games/arcade/flipper_basketball/basketball.h"

namespace dawdle::flipper_basketball {
namespace {

namespace outline = kit::outline;
namespace sound = kit::sound;

// The rim leaves 0.3 free around a centred ball, which is the room for error in timing a kick.
constexpr float kBallRadius = 0.45f, kRimRadius = 0.75f, kNetDepth = 0.95f;
constexpr Vec3 kLaunch{0, 0.95f, 0};  ///< Where the ball rests on the pedal.
// The ball gets the same two values, so a change moves flight and hoops together. The angle is
// about 77 degrees: 10.33 upward and 2.37 towards the wall, with a peak near 6.39 above the floor.
constexpr float kSpeed = 10.6f, kAngle = 1.345f;
constexpr float kHalfWidth = 2.7f, kFront = -1.2f, kBackWall = 5.9f, kWallHeight = 7.2f;

/// The time and place at which the falling ball passes a height.
Vec3 Descent(float height) {
  // The gravity has to match Physics::gravity(), which the flight uses.
  const float up = kSpeed * std::sin(kAngle), gravity = 9.81f;
  // The larger root is the way down; the smaller would be the way up. For 5.1 it gives (10.33 +
  // 5.03) / 9.81 = 1.57 s and a depth of 3.72. A height above the peak makes the root's argument
  // negative and the result NaN.
  const float seconds = (up + std::sqrt(up * up - 2 * gravity * (height - kLaunch.y))) / gravity;
  return {0, height, seconds * kSpeed * std::cos(kAngle)};
}

MeshPtr BallMesh() {
  return kit::Cached("flipper_basketball/ball", [] {
    const Color seam = Color::Hex(0x6E3528);
    // The seam's middle lies just below the surface, so the ring is more than half sunk into the
    // ball.
    const auto ring = [](float radius) { return kit::Torus(radius - 0.008f, 0.018f, 0.6f); };
    // The side seams lie where a plane at this distance cuts the ball: 0.306 off centre, the
    // circle's radius is √(0.45² − 0.306²) = 0.33.
    const float offset = 0.68f * kBallRadius;
    return kit::Assembly()
        .Add(kit::Sphere(kBallRadius, 0.9f), {.color = Color::Hex(0xFF8F42)})
        .Add(ring(kBallRadius), {.color = seam})
        .Add(ring(kBallRadius), {.turn = {0, 0, 90}, .color = seam})
        .AddPair(ring(std::sqrt(kBallRadius * kBallRadius - offset * offset)),
                 {.at = {offset, 0, 0}, .turn = {0, 0, 90}, .color = seam})
        .Build();
  });
}

/// Its blend shape is the net as a ball drags it down.
MeshPtr NetMesh() {
  return kit::Cached("flipper_basketball/net", [] {
    kit::Assembly net;
    // Two sets of ten cords lean opposite ways. They drift apart by 36 degrees a row, which is
    // also the spacing of ten cords, so they cross at each row and form the meshes.
    for (const float lean : {-1.f, 1.f}) {
      kit::Path cord;
      for (int row = 0; row <= 4; ++row) {
        const float depth = row / 4.f;
        // Narrows from 0.75 at the rim to 0.435 at the bottom, slightly less than the ball's
        // radius.
        const Vec2 around = Polar(lean * 18 * row, kRimRadius * (1 - 0.42f * Eased(Ease::OutQuad, depth)));
        cord.push_back({around.x, -depth * kNetDepth, around.y});
      }
      net.AddAround(10, kit::Tube(cord, 0.025f, {.ends = kit::TubeEnds::Open, .detail = 0.4f}));
    }
    // Height is 0 at the rim, so the top stays put while the bottom goes from -0.95 to -1.52 and
    // 0.33 towards the wall, the way the ball flies. A score sets this shape to full weight.
    return kit::WithBlendShape(net.Build(), [](Vec3 p) { return Vec3(p.x, p.y * 1.6f, p.z - 0.35f * p.y); });
  });
}

/// The rim about the origin, with the board behind it on an arm `reach` long.
MeshPtr HoopMesh(float reach, Color color) {
  // The board stands at 0.9, and the arm fills the rest up to `reach`, which must therefore be
  // larger. The highest hoop has a reach of 2.18 and so an arm of 1.28; the lowest has 1.46 and
  // 0.56.
  const float boardZ = kRimRadius + 0.15f;
  const auto frame = [](Vec2 size, float corner, float radius) {
    return kit::Tube(kit::path::Upright(outline::RoundedRect(size, corner, 4)), radius,
                     {.closed = true, .detail = 0.6f});
  };
  return kit::Assembly()
      .Add(kit::Torus(kRimRadius, 0.065f, 0.8f), {.color = Color::Hex(0xF8535A)})
      .Add(kit::RoundedBox({0.4f, 0.2f, 0.2f}, 0.05f, 0.5f),
           {.at = {0, -0.03f, boardZ - 0.08f}, .color = Color::Hex(0xF8535A)})
      .Add(kit::Extrude(outline::RoundedRect({2.3f, 1.6f}, 0.3f), 0.1f, {.detail = 0.4f}), {.at = {0, 0.62f, boardZ}})
      .Add(frame({2.3f, 1.6f}, 0.3f, 0.08f), {.at = {0, 0.62f, boardZ}, .color = color})
      .Add(frame({0.95f, 0.68f}, 0.1f, 0.04f), {.at = {0, 0.48f, boardZ - 0.05f}, .color = Color::Hex(0xF8535A)})
      .Add(kit::RoundedBox({0.4f, 0.3f, reach - boardZ}, 0.06f, 0.5f),
           {.at = {0, 0.6f, (reach + boardZ) / 2}, .color = kit::kSteel})
      .Build();
}

/// A rail across the back wall, held at each end by a round bracket.
MeshPtr RailMesh() {
  // 4.8 long, with brackets at 2.35 to either side. A carriage is 0.31 wide from its middle and
  // sways at most 1.3, so it stays clear of them.
  const float length = 2 * kHalfWidth - 0.6f;
  return kit::Assembly()
      .Add(kit::RoundedBox({length, 0.12f, 0.12f}, 0.05f, 0.5f))
      .AddPair(kit::Cylinder(0.16f, 0.1f, 0.03f, 0.5f),
               {.at = {length / 2 - 0.05f, 0, 0.02f}, .turn = {90, 0, 0}, .color = kit::kAccent})
      .Build();
}

/// The block that slides along a rail and carries a hoop's arm: a shell in the hoop's colour with a lamp on it.
MeshPtr CarriageMesh(Color color) {
  return kit::Assembly()
      .Add(kit::RoundedBox({0.62f, 0.34f, 0.2f}, 0.09f, 0.6f), {.color = color})
      .Add(kit::Sphere(0.07f, 0.4f), {.at = {0, 0, -0.1f}, .color = kWhite})
      .Build();
}

void DrawCourt(kit::Sketch& sketch) {
  const Vec2 size = sketch.size();
  // The fixed seed gives the same boards at each drawing.
  Dice dice(4);
  for (float x = 27; x < size.x; x += 54) {
    // Each column starts at its own offset, which staggers the joints. A start between -100 and 0
    // with boards 240 long covers the top edge, and the extra 120 covers the bottom one.
    for (float y = dice.Float(-100, 0); y < size.y + 120; y += 240) {
      sketch.RoundedRect({x, y}, {54, 240}, 1)
          .Fill(Color::Hex(0xF6CB90).Lighter(dice.Float(0, 0.25f)))
          .Stroke(Color::Hex(0xDDA96C), 1.5f);
    }
  }
  const float middle = size.x / 2;
  sketch.RoundedRect({middle, 110}, {230, 330}, 4).Fill(kit::kTeal).Stroke(kWhite, 8);
  sketch.Arc({middle, 275}, 85, 0, 180).Ellipse({middle, 60}, {232, 370}).Stroke(kWhite, 8);
  sketch.Circle({middle, size.y - 115}, 105).Fill(kit::kYellow.WithAlpha(0.8f)).Stroke(kWhite, 8);
  // The court is drawn at 100 pixels to a unit with the back wall at the top. The ball reaches
  // floor height at a depth of 5.21, so the hole lies 69 pixels from the top.
  const Vec2 hole(middle, 100 * (kBackWall - Descent(0).z));
  sketch.Circle(hole, 62).Fill(kit::kInk).Stroke(kit::kCream, 10);
}

/// A panel painted on the back wall behind the rails: a big ball in outline over soft dots.
void DrawBackPanel(kit::Sketch& sketch) {
  const Vec2 size = sketch.size(), middle = sketch.center();
  const Color panel = kit::kViolet.Lighter(0.4f), line = kit::kViolet.Lighter(0.6f);
  // The 8 pixels taken off leave room for the outer half of the outline.
  sketch.RoundedRect(middle, size - Vec2(8), 60).Fill(panel).Stroke(line, 8);
  for (float x = 40; x < size.x - 20; x += 56) {
    for (float y = 40; y < size.y - 20; y += 56) sketch.Circle({x, y}, 5).Fill(line.WithAlpha(0.45f));
  }
  const float radius = 0.36f * size.x;
  // The fill covers the dots inside the ball, so it has to follow them.
  sketch.Circle(middle, radius).Fill(panel).Stroke(line, 14);
  sketch.Line({{middle.x - radius, middle.y}, {middle.x + radius, middle.y}}).Stroke(line, 12);
  sketch.Line({{middle.x, middle.y - radius}, {middle.x, middle.y + radius}}).Stroke(line, 12);
  for (const float side : {-1.f, 1.f}) {
    // The ends sit on the ball's outline, since 0.62² + 0.78² is about 1.
    sketch
        .Bow({middle.x + side * 0.62f * radius, middle.y - 0.78f * radius}, {middle.x + side * 0.2f * radius, middle.y},
             {middle.x + side * 0.62f * radius, middle.y + 0.78f * radius})
        .Stroke(line, 12);
  }
}

MeshPtr CabinetMesh() {
  return kit::Cached("flipper_basketball/cabinet", [] {
    const float length = kBackWall - kFront, middle = (kBackWall + kFront) / 2;
    kit::Assembly cabinet;
    // The top of the base is at -0.01, just under the court's picture at 0, so the two surfaces do
    // not flicker through each other.
    cabinet.Add(kit::RoundedBox({2 * kHalfWidth + 0.5f, 0.6f, length + 0.5f}, 0.22f),
                {.at = {0, -0.31f, middle}, .color = kit::kAccent});
    const kit::Outline wall = outline::RoundedRect({2 * kHalfWidth + 0.2f, kWallHeight + 1}, 1, 8);
    // Puts the wall's top at `kWallHeight` and its bottom at -1, so that the lower rounded corners
    // lie below the floor.
    const Vec3 wallCenter(0, kWallHeight / 2 - 0.5f, kBackWall + 0.15f);
    // Squashes everything under -0.3 flat, which takes away the rounded lower end of the wall and
    // its frame.
    const auto aboveFloor = [](Vec3 p) { return Vec3(p.x, std::max(p.y, -0.3f), p.z); };
    const MeshPtr back = kit::Assembly()
                             .Add(kit::Extrude(wall, 0.3f), {.at = wallCenter, .color = kit::kViolet.Lighter(0.25f)})
                             .Add(kit::Tube(kit::path::Upright(wall), 0.2f, {.closed = true}),
                                  {.at = wallCenter + kBack * 0.1f, .color = kit::kAccent})
                             .Build();
    cabinet.Add(kit::Deformed(back, aboveFloor));
    // The outline is given as depth and height; the turn of -90 degrees below lays its first axis
    // along the cabinet. The side climbs from 0.4 at the front to 2.2 at the wall.
    const kit::Outline side = outline::Rounded({{kFront, -0.2f},
                                                {kBackWall, -0.2f},
                                                {kBackWall, 2.2f},
                                                {kBackWall - 1.2f, 2.2f},
                                                {kFront + 2.2f, 0.5f},
                                                {kFront, 0.4f}},
                                               0.5f);
    cabinet.AddPair(kit::Extrude(side, 0.3f, {.bevel = 0.12f}),
                    {.at = {kHalfWidth + 0.05f, 0, 0}, .turn = {0, -90, 0}, .color = kit::kCoral});
    for (int i = 0; i < 5; ++i) {
      cabinet.AddPair(kit::Sphere(0.12f, 0.4f),
                      {.at = {kHalfWidth + 0.1f, 2.8f + 0.8f * i, kBackWall - 0.13f}, .color = kit::kYellow});
    }
    const MeshPtr star = kit::Extrude(outline::Star(5, 0.3f, 0.16f), 0.12f, {.bevel = 0.04f, .detail = 0.4f});
    for (int i = -2; i <= 2; ++i) {
      // The stars form an arch: the middle one is larger and at 1.25, the outer two are at 0.97.
      cabinet.Add(
          star,
          {.at = {0.8f * i, 1.25f - 0.07f * i * i, kBackWall - 0.03f}, .scale = i ? 1 : 1.3f, .color = kit::kYellow});
    }
    return cabinet.Build();
  });
}

void AddCourt(Scene& scene) {
  kit::Solid(scene, "Cabinet", CabinetMesh(), kit::Plastic());
  const Vec2 size(2 * kHalfWidth, kBackWall - kFront);
  // DrawCourt places the hole by this scale of 100, so the two have to change together.
  const TexturePtr boards = kit::Drawn("flipper_basketball/court", size * 100, DrawCourt).texture;
  kit::Solid(scene, "Court", kit::Quad(size), kit::Matte().WithTexture(boards), {0, 0, (kBackWall + kFront) / 2},
             {90, 0, 0});
  const Vec2 panelSize(2 * kHalfWidth - 0.9f, 3.9f);
  const Sprite panel = kit::Drawn("flipper_basketball/back_panel", panelSize * 100, DrawBackPanel);
  // Sits 0.01 before the wall to stay visible, and the cutoff drops the transparent corners around
  // the rounded panel.
  kit::Solid(scene, "Back Panel", kit::Quad(panelSize),
             kit::Matte().WithTexture(panel.texture).With(&Material::cutoff, 0.5f), {0, 4.45f, kBackWall - 0.01f});
  const Ref<Object> chute = scene.Create("Ball Return", {0, -5.9f, 0});
  chute->tag = "Finish";
  // The top is at -0.9, so a ball of radius 0.45 touches it when it has sunk wholly below the
  // floor. The width catches it wherever it comes down.
  chute->Add<BoxCollider>(Vec3(40, 10, 40))->isTrigger = true;
}

/// A hoop whose rail crosses the ball's way down. It glides `sway` to either side, so the kick has to be timed.
Ref<Object> AddHoop(Scene& scene, float height, float sway, float seconds, Color color) {
  const Vec3 place = Descent(height);
  const Ref<Object> rail = kit::Solid(scene, "Rail", kit::Cached("flipper_basketball/rail", RailMesh),
                                      kit::Plastic(kit::kCream), {0, height + 0.6f, kBackWall});
  rail->Get<MeshRenderer>()->castShadows = false;
  // Starts at one end of the sway, so that the endless tween to the other end swings evenly about
  // 0, where the ball falls. `seconds` is one crossing, half of the full cycle.
  const auto stand = scene.Create("Stand", place + kLeft * sway)->Add<HoopStand>();
  Tween::X(stand->object(), sway, seconds).Ease(Ease::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
  // The carriage rides the rail with the stand, so a rail whose hoop is away still shows where it will come out.
  kit::Solid(stand, "Carriage", CarriageMesh(color), kit::Plastic(), {0, 0.6f, kBackWall - place.z - 0.1f});
  stand->hoop = kit::Solid(stand, "Hoop", HoopMesh(kBackWall - place.z, color), kit::Plastic());
  // Matches HoopStand's initial state; the hoop comes out once the manager switches its basket on.
  stand->hoop->SetActive(false);
  stand->net = kit::Solid(stand->hoop, "Net", NetMesh(), kit::Matte())->Get<MeshRenderer>();

  // A wall inside the far side of the rim, which the ball's cheek meets when it is half way in.
  stand->basket = stand->net->object()->Create("Basket", {0, 1.75f, kBallRadius + 0.08f});
  // CollisionController finds the basket by this tag and takes its parent to be the net, so the
  // nesting matters.
  stand->basket->tag = "Basket";
  // Reaches from 0.25 below the rim to 3.75 above it. A ball centred on the rim overlaps it from
  // -0.25 to 0.45, a ratio of 0.61, which counts as `down`. Its near face is at 0.43, just inside
  // the 0.45 that the ball reaches.
  stand->basket->Add<BoxCollider>(Vec3(0.5f, 4, 0.2f))->isTrigger = true;
  stand->basket->SetActive(false);
  return stand->basket;
}

void AddPedal(Scene& scene) {
  constexpr float kArm = 1.5f, kHingeHeight = 0.22f;
  // The collider stays still while the visible arm swings; a kick comes from touching it with
  // `pedalup` set. Its top is at 0.5, which holds the ball's centre at `kLaunch`.
  const Ref<Object> seat = scene.Create("Pedal", kLaunch + kDown * (kBallRadius + 0.25f));
  seat->tag = "Pedal";
  seat->Add<BoxCollider>(Vec3(1, 0.5f, 1));

  const MeshPtr hinge = kit::Assembly()
                            .Add(kit::Cylinder(0.11f, 1.3f, 0.04f, 0.5f), {.turn = {0, 0, 90}, .color = kit::kSteel})
                            .AddPair(kit::RoundedBox({0.24f, 0.55f, 0.6f}, 0.11f, 0.7f),
                                     {.at = {0.45f, -0.02f, 0}, .color = kit::kAccent})
                            .Build();
  // Turned round so that the arm reaches from the hinge back towards the player. At the rest angle
  // the cup's floor is about 0.5 high, right under the waiting ball.
  const Ref<Object> mount =
      kit::Solid(scene, "Hinge", hinge, kit::Plastic(), {0, kHingeHeight, kArm - 0.12f}, {0, 180, 0});
  const MeshPtr cup = kit::Lathe(
      {{0, -0.14f}, {0.5f, -0.14f}, {0.68f, 0.14f}, {0.54f, 0.14f}, {0.4f, -0.02f}, {0, -0.02f}}, {.round = 0.05f});
  const MeshPtr spoon = kit::Assembly()
                            .Add(kit::RoundedBox({0.5f, 0.18f, kArm - 0.2f}, 0.08f),
                                 {.at = {0, -0.04f, kArm / 2 - 0.35f}, .color = kit::kSky})
                            .Add(cup, {.at = {0, 0, kArm}, .color = kit::kSky})
                            .Build();
  const Ref<Object> arm = kit::Solid(mount, "Arm", spoon, kit::Plastic(), {}, {FlipperBasketBall::kRestAngle, 0, 0});
  // Comes before the pedal component, whose OnWake looks up the audio source.
  kit::Source(arm);
  const auto pedal = arm->Add<FlipperBasketBall>();
  pedal->pedalUpSound = sound::Boing();
  pedal->pedalDownSound = sound::Knock();
  pedal->pedalUpTakes = sound::Variants(sound::Boing);
  pedal->pedalDownTakes = sound::Variants(sound::Knock);
}

Ref<Object> Ball(Parent parent) {
  const Ref<Object> ball = kit::Solid(parent, "Ball", BallMesh(), kit::Silicone(), kUp * 0.35f, {20, 70, 10});
  ball->Add<SphereCollider>(kBallRadius);
  // Starting 0.35 above the launch point, the ball drops straight onto the pedal. The flight sets
  // positions directly, so the freeze does not hold it back.
  ball->Add<RigidBody>()->freeze = Freeze::PositionX | Freeze::PositionZ;
  const auto controller = ball->Add<CollisionController>();
  controller->Initialvelocity = kSpeed;
  controller->angle = kAngle;
  controller->winner = sound::Success();
  return ball;
}

void Build(Scene& scene) {
  // The ground at -0.61 is the underside of the cabinet's base.
  kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                     .width = 7.55f,
                     .target = {0, 2.95f, 2.6f},
                     .pitch = 26,
                     .groundAt = -0.61f,
                     .light = Vec3(0.22f, -0.8f, 0.85f),
                     .shadows = 0.7f});
  AddCourt(scene);
  AddPedal(scene);

  const Ref<Object> origin = scene.Create("Game", kLaunch);
  // Turns the spawner's +x, along which flights run, towards the back wall.
  origin->SetEuler({0, -90, 0});
  const auto manager = origin->Add<BasketBallManager>();
  manager->BallPrefab = Ball;
  // A lower hoop stands nearer the wall, as the ball is further along by then: depths are 3.72,
  // 4.12 and 4.44. The order does not matter, since the manager picks at random.
  manager->Baskets = {AddHoop(scene, 5.1f, 1.3f, 2.1f, kit::kYellow), AddHoop(scene, 4.1f, 0.9f, 2.6f, kit::kTeal),
                      AddHoop(scene, 3.1f, 1.3f, 1.6f, kit::kPink)};

  const Ref<Object> hud = kit::Hud(scene);
  manager->Scores = kit::ScoreChip(hud, "Score", Place::Top({0, -117}), "0", {.icon = "sports_basketball"});
  // Looks the pedal up by name, so AddPedal must have run.
  kit::HintHand(hud, "Hand", Place::Center({-60, 0}), {.target = Scene::Find("Pedal")});
}

const Registration kFlipperBasketball({
    .scene = "FlipperBasketball",
    .title = "Basket Kick",
    .categories = {Category::Arcade},
    .color = kit::kViolet,
    .build = Build,
    .icon = {.center = {0.5f, 0.505f}, .size = 1.46f, .wait = 1.5f, .script = "wait 2\ntap 0.5,0.7"},
});

}  // namespace
}  // namespace dawdle::flipper_basketball
