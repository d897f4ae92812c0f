// Fifteen loose balls on a little table: carry them into the triangle, then break them with the white.
#include "games/puzzle/snooker_rack/snooker_rack.h"

namespace dawdle::snooker_rack {
namespace {

namespace outline = kit::outline;

constexpr float kRadius = 0.1f, kPocketRadius = 0.115f, kSpacing = 2.04f * kRadius;
/// The cloth lies low enough for a ball in hand, at height 0.2, to pass over the others.
constexpr float kCloth = -0.14f, kRestY = kCloth + kRadius;
constexpr Vec2 kHalf{0.76f, 1.24f};  ///< Between the cushions.
constexpr Vec3 kRackAt{0, kCloth, 0.66f};
// The centres of the three corner balls form a triangle with sides of 4 * 0.204 = 0.816, whose
// corners lie 0.816 / sqrt(3) = 0.471 from its middle. A ball that touches both walls has its
// centre 2 * kRadius from the corner, and 0.03 is play: 0.701 in all.
constexpr float kRackRadius = 4 * kSpacing * 0.57735f + 2 * kRadius + 0.03f;  ///< To an inner corner.
// Turns an object's own z axis upwards. Slots and balls share it, so a locked ball's local z is
// its height above the slot.
constexpr Vec3 kZUp{-90, 0, 0};
constexpr Color kFelt = Color::Hex(0x45BE8C);

std::vector<Vec2> Pockets() {
  std::vector<Vec2> pockets;
  for (const float x : {-1.f, 1.f}) {
    // Middle pockets are pushed out sideways only, as z is 0 there: (0.805, 0). Corner pockets
    // move out on both axes: (0.775, 1.255).
    for (const float z : {-1.f, 0.f, 1.f}) pockets.push_back(Vec2(x, z) * (kHalf + (z == 0 ? 0.045f : 0.015f)));
  }
  return pockets;
}

/// Once the white is on the table, makes its ball lively, loud and able to drop into a pocket.
class BreakBall : public Component {
  // The white ball's being active is the signal for the break;
  // SnookerBallController::GameCompleted gives it once all the balls are racked.
  static bool Breaking() { return SnookerBallController::Instance->whiteBall->active(); }

  void OnUpdate() override {
    if (!Breaking()) return;
    // These replace the dull values from AddBall, which keep the balls calm while they are being
    // racked.
    Get<Collider>()->bounce = 0.92f;
    Get<Collider>()->friction = 0.1f;
    Get<RigidBody>()->drag = Get<RigidBody>()->angularDrag = 0.4f;
    const Vec3 at = object()->position();
    for (const Vec2 pocket : Pockets()) {
      // The limit is wider than the pocket because the cushions stop a ball's centre kRadius short
      // of them. In a corner it gets to (0.66, 1.14), which is 0.163 from the pocket at (0.775,
      // 1.255); a limit of kPocketRadius, 0.115, would catch nothing there.
      if (Distance(Vec2(at.x, at.z), pocket) > 0.19f) continue;
      // Switching itself off first makes the ball drop once. Without collider and physics the
      // tweens alone move it.
      SetEnabled(false);
      Get<Collider>()->SetEnabled(false);
      Get<RigidBody>()->isKinematic = true;
      Tween::Move(object(), Vec3(pocket.x, kCloth, pocket.y), 0.2f);
      Tween::Scale(object(), 0.2f, 0.25f).Ease(Ease::InQuad).ThenHide();
      // One of four takes, as every ball that is potted plops.
      kit::PlaySound(kit::sound::Plop(Random::Int(0, 4)));
    }
  }
  // Takes over the sound of the coloured balls, as BallHandler is silent for a ball that is locked
  // in. Speed 2.5 plays at half volume, 5 and above at full.
  void OnCollisionEnter(const Collision& hit) override {
    if (!Breaking() || hit.speed() <= 0.4f) return;
    // The white meets the whole pack in one step: a couple of clacks a frame say so without a roar.
    static int64_t frame = -1;
    static int heard = 0;
    // Both statics are shared by all the balls. The first hit of a frame finds an older number and
    // restarts the count, the second still plays, and the third stops at the check below.
    if (std::exchange(frame, Time::Frame()) != Time::Frame()) heard = 0;
    if (++heard > 2) return;
    Get<AudioSource>()->PlayOneShot(Get<AudioSource>()->clip, Clamp01(hit.speed() / 5));
  }
};

/// Material 0 is wood, 1 cloth and 2 the fittings.
MeshPtr TableMesh() {
  return kit::Cached("SnookerRackTable", [] {
    const Vec2 inside = kHalf * 2 + 0.12f;
    // Gives the signed distance to the bed joined with the six pockets, below zero inside. The
    // smooth minimum rounds the edge where a pocket meets the bed. Bed and pockets are made once
    // in the capture, as the function is called for many points.
    const auto opening = [bed = outline::RoundedRect(inside, 0.05f), pockets = Pockets()](Vec2 p) {
      float distance = outline::SignedDistance(bed, p);
      for (const Vec2 pocket : pockets) distance = kit::SmoothMin(distance, Distance(p, pocket) - kPocketRadius, 0.03f);
      return distance;
    };
    // The traced area reaches 0.984 by 1.56 from the middle, which takes in the pockets' outer
    // edges at 0.92 and 1.37. The pockets overlap the bed, so the opening is a single outline.
    const kit::Outline hole = outline::Trace(opening, {-inside * 0.6f, inside * 0.6f}, 140).front();
    const MeshPtr frame = kit::Extrude(outline::RoundedRect(inside + 0.33f, 0.2f), 0.32f,
                                       {.bevel = 0.022f, .holes = {hole}, .lying = true, .detail = 0.7f});
    kit::Assembly table;
    table.Add(frame, {.at = kDown * 0.06f})
        .Add(kit::RoundedBox({inside.x + 0.14f, 0.1f, inside.y + 0.14f}),
             {.at = kDown * 0.05f, .color = kFelt, .material = 1})
        .Add(kit::Tube(kit::path::Lying(outline::Arc(0.3f, 180, 360)), 0.005f, {.detail = 0.4f}),
             {.at = {0, 0, -0.72f}, .material = 1})
        .Add(kit::Capsule(0.005f, 2 * kHalf.x, 0.3f), {.at = {0, 0, -0.72f}, .turn = {0, 0, 90}, .material = 1});
    const Color cushion = kFelt.Darker(0.12f);
    // The cushions stop 0.11 short of each pocket's corner or middle line: a side piece is 1.24 -
    // 0.22 = 1.02 long about z = 0.62, so it runs from 0.11 to 1.13.
    for (const float end : {-1.f, 1.f}) {
      table
          .Add(kit::RoundedBox({2 * kHalf.x - 0.22f, 0.1f, 0.1f}, 0.04f),
               {.at = {0, 0.04f, end * (kHalf.y + 0.05f)}, .color = cushion, .material = 1})
          .AddPair(kit::RoundedBox({0.1f, 0.1f, kHalf.y - 0.22f}, 0.04f),
                   {.at = {kHalf.x + 0.05f, 0.04f, end * kHalf.y / 2}, .color = cushion, .material = 1})
          .AddPair(kit::Sphere(0.018f, 0.3f), {.at = {0.3f, 0.095f, end * (kHalf.y + 0.145f)}, .material = 2});
      for (const float along : {0.25f, 0.5f, 0.75f}) {
        table.AddPair(kit::Sphere(0.018f, 0.3f),
                      {.at = {kHalf.x + 0.145f, 0.095f, end * along * kHalf.y}, .material = 2});
      }
    }
    for (const Vec2 pocket : Pockets()) {
      const Vec3 at(pocket.x, 0, pocket.y);
      // The signs alone turn a corner guard to an exact diagonal; the pocket's own position would
      // give about 58 degrees instead of 45.
      const float facing = AngleOf(pocket.y == 0 ? pocket : glm::sign(pocket));
      const float half = pocket.y == 0 ? 80 : 72;
      const kit::Path guard =
          kit::path::Lying(outline::Arc(kPocketRadius + 0.012f, facing - half, facing + half), 0.092f);
      table.Add(kit::Cylinder(kPocketRadius, 0.012f, 0.004f, 0.7f), {.at = at, .color = kit::kInk, .material = 1})
          .Add(kit::Tube(guard, 0.026f, {.detail = 0.6f}), {.at = at, .color = kit::kGold, .material = 2});
    }
    return table.Build();
  });
}

void AddTable(Scene& scene) {
  const Ref<Object> table =
      kit::Solid(scene, "Table", TableMesh(), kit::Wood(Color::Hex(0xC98552), Grain::WoodZ), kUp * kCloth);
  table->Get<MeshRenderer>()->moreMaterials = {kit::Matte(), kit::Plastic()};
  kit::MaterialOf(table).grainScale *= 2.4f;
  // Rays pass through the table, cushions and triangle walls, so that a drag finds just the balls,
  // the slots and the "Cloth" box below.
  table->Add<BoxCollider>(Vec3(4, 1, 5), kDown * 0.5f)->ignoreRays = true;
  // The drag keeps to where a ball fits.
  const Ref<Object> reach = table->Create("Cloth");
  reach->tag = "Player";
  // The top of this box is 0.01 under the cloth, so balls rest on the table and not on it. When
  // the finger leaves it there is no hit, and the ball waits at its last place.
  reach->Add<BoxCollider>(Vec3(2 * (kHalf.x - kRadius), 0.02f, 2 * (kHalf.y - kRadius)), kDown * 0.02f);
  const Ref<Object> cushions = table->Create("Cushions");
  // The tag must contain "Pot" for the white to sound on the cushions in BallHandler, yet differ
  // from "Pot1", which would lock balls in.
  cushions->tag = "PotRail";
  for (const float side : {-1.f, 1.f}) {
    // Each wall is 1 thick with its centre 0.5 beyond the line, so its inner face lies on kHalf.
    cushions->Add<BoxCollider>(Vec3(1, 3, 5), kRight * side * (kHalf.x + 0.5f))->ignoreRays = true;
    cushions->Add<BoxCollider>(Vec3(4, 3, 1), kForward * side * (kHalf.y + 0.5f))->ignoreRays = true;
  }
}

Ref<Animator> AddRack(Scene& scene) {
  for (int row = 0, number = 0; row < 5; ++row) {
    for (int place = 0; place <= row; ++place) {
      // Rows of 1 to 5 balls have their mean at row 40 / 15 = 8 / 3, which puts the middle of the
      // pack on kRackAt. Row 0 comes out at z = -0.471, nearest the white, and row 4 at +0.236.
      // The slot is 0.06 above the cloth; the 0.04 added by SetPositionAndRotation brings a ball
      // to its resting height, kRadius.
      const Vec3 offset((place - row / 2.f) * kSpacing, kRadius - 0.04f, (row - 8 / 3.f) * kSpacing * 0.866f);
      const Ref<Object> slot = scene.Create(fmt::format("Slot {}", number++), kRackAt + offset);
      slot->SetEuler(kZUp);
      slot->tag = "Pot1";
      // The top of the collider is only 0.015 above the cloth, so a ball carried at height 0.2
      // passes over it and one that is let go falls onto it.
      slot->Add<CylinderCollider>(0.08f, 0.05f, LongAxis::Z)->center = kBack * (kRadius - 0.03f);
      kit::Solid(slot, "Spot", kit::Disc(0.06f, 0.5f), kit::Matte(kFelt.Lighter(0.3f)), kBack * (kRadius - 0.043f),
                 {180, 0, 0});
    }
  }
  const auto triangle = [](float radius, float round) {
    return outline::Moved(outline::Polygon(3, radius, round), {}, 180);
  };
  const MeshPtr mesh = kit::Extrude(triangle(kRackRadius + 0.1f, kRadius + 0.05f), 0.1f,
                                    {.bevel = 0.02f, .holes = {triangle(kRackRadius, kRadius)}, .lying = true});
  const Vec3 down = kRackAt + kUp * 0.05f;
  const Ref<Object> rack = kit::Solid(scene, "Triangle", mesh, kit::Plastic(kit::kCream), down);
  const Ref<Object> walls = rack->Create("Walls");
  // The middle of a triangle's side is half as far out as its corner, hence kRackRadius / 2. One
  // box turned by thirds of a circle makes all three walls.
  for (const float degrees : {0.f, 120.f, 240.f}) {
    const Ref<Object> wall = walls->Create("Wall");
    wall->SetLocalEuler({0, degrees, 0});
    wall->Add<BoxCollider>(Vec3(1.45f * kRackRadius, 0.1f, 0.04f), kForward * (kRackRadius / 2 + 0.025f))->ignoreRays =
        true;
  }
  const auto animator = rack->Add<Animator>();
  // The walls go almost at once, so the triangle cannot drag the balls along as it leaves. The
  // animator stays off until GameCompleted enables it.
  animator->State("Lift", 1)
      .Position(rack,
                {{0, down}, {0.3f, down + kUp * 0.4f, Ease::OutQuad}, {1, down + Vec3(2.2f, 0.8f, 0), Ease::InQuad}})
      .At(0.02f, [walls] { walls->SetActive(false); })
      .At(1, [rack] { rack->SetActive(false); });
  animator->SetDefault("Lift");
  animator->SetEnabled(false);
  return animator;
}

/// 1 to 8 are plain and the rest striped.
TexturePtr BallPicture(int number) {
  // Numbers eight apart share a colour: 1 and 9 both take entry 0, 7 and 15 entry 6, and 8 alone
  // has the last.
  constexpr std::array<uint32_t, 8> kColors{0xFFC933, 0x3F8FEE, 0xF5484F, 0x8E6CF0,
                                            0xFF8F3D, 0x1FB5C4, 0xF573B8, 0x3A3F66};
  return kit::
      Drawn(fmt::format("snooker_rack/ball {}", number), {256, 128},
            [&](kit::Sketch& s) {
              s.Background(kit::kCream);
              // At 300 wide the band runs past both edges of the 256 picture and so closes around
              // the ball. A height of 140 covers all 128 rows, while 66 leaves cream above and
              // below.
              s.RoundedRect(s.center(), {300, number > 8 ? 66 : 140}, 1).Fill(Color::Hex(kColors.at((number - 1) % 8)));
              s.Circle(s.center(), 22).Fill(kWhite).Text(std::to_string(number), s.center(), 31).Fill(kit::kInk);
            })
          .texture;
}

Ref<Object> AddBall(Scene& scene, std::string name, Vec2 at, const Material& paint, int take) {
  const Ref<Object> ball = scene.Create(std::move(name), {at.x, kRestY, at.y});
  ball->SetEuler(kZUp + Vec3(0, Random::Float(-40, 40), 0));
  kit::Solid(ball, "Model", kit::Sphere(kRadius, 0.75f), paint, {}, {180, 0, 0});
  ball->Add<SphereCollider>(kRadius)->bounce = 0.2f;
  const auto body = ball->Add<RigidBody>();
  body->drag = body->angularDrag = 2;
  body->maxSpin = 60;
  // BallHandler and BreakBall both play this source's clip, so the ball needs it for racking and
  // for the break.
  kit::Source(ball, kit::sound::Clack(take % 4), {.volume = 0.36f});
  ball->Add<BallHandler>();
  ball->Add<BreakBall>();
  return ball;
}

void AddBalls(Scene& scene, Ref<SnookerBallController> game) {
  std::vector<Vec2> places;
  // Sixteen places in four staggered rows; i / 4 must stay an integer division. Place 5, for
  // example, is at (-0.12, -0.48).
  for (int i = 0; i < 16; ++i)
    places.emplace_back((i % 4 - 1.5f) * 0.34f + (i / 4 % 2 ? 0.05f : -0.05f), -0.2f - i / 4 * 0.28f);
  Random::Shuffle(places);
  for (int number = 1; number <= 15; ++number) {
    // Place 0 of the shuffled list stays empty. The nearest places are 0.297 apart, so two shifts
    // of 0.04 still leave more than a ball's width between centres.
    const Vec2 at = places.at(number) + Random::InCircle() * 0.04f;
    const Ref<Object> ball =
        AddBall(scene, fmt::format("Ball {}", number), at, kit::Plastic().WithTexture(BallPicture(number)), number);
    ball->tag = "Ball";
    game->ballsRigidbody.push_back(ball->Get<RigidBody>());
  }
  // Standing 0.008 to the side, the white meets the front ball a little off its centre.
  game->whiteBall = AddBall(scene, "White ball", {0.008f, -0.72f}, kit::Plastic(), 0);
  game->whiteBall->tag = "WhiteBall";
  game->whiteBall->Get<BallHandler>()->isWhiteBall = true;
  // The white is struck hard, and continuous detection keeps it from passing through a ball
  // between two steps.
  game->whiteBall->Get<RigidBody>()->continuous = true;
  // Its spot lies among the loose balls, so it has to stay away until they are racked.
  game->whiteBall->SetActive(false);
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                     .width = 2.28f,
                     .target = {0, kCloth, -0.19f},
                     .pitch = 68,
                     .groundAt = kCloth - 0.22f,
                     .fieldOfView = 22,
                     .light = Vec3(0.16f, -1, -0.22f)});
  // Gravity is set here because the tic-tac-toe controller sets a different one.
  Physics::SetGravity({0, -9.81f, 0});
  AddTable(scene);
  const auto game =
      kit::Source(scene, "Game", kit::sound::Chime(5), {.volume = 0.55f})->object()->Add<SnookerBallController>();
  // The ray meets the "Cloth" box at height -0.15, and adding 0.35 gives 0.2, the height to which
  // Drag lifts a ball.
  game->ballOffset = kUp * (0.21f - kCloth);
  game->whiteBallForce = 520;
  game->triangleAnimator = AddRack(scene);
  AddBalls(scene, game);
  game->particles = kit::effects::ScreenConfettiWhenShown("Confetti");
  kit::Source(game->particles, kit::sound::Success(), {.playOnWake = true});

  const Ref<Object> hud = kit::Hud(scene);
  const Ref<Object> first = game->ballsRigidbody.front()->object();
  // The hint's path is measured on the screen, from Ball 1 to the rack, so the camera and the
  // balls must exist already.
  const Vec2 carry(Camera::Main()->WorldToScreen(kRackAt) - Camera::Main()->WorldToScreen(first->position()));
  kit::HintHand(hud, "Drag hint", Place::Center(), {.path = {carry}, .target = first});
  game->handIndicator =
      kit::HintHand(hud, "Break hint", Place::Center(), {.target = game->whiteBall, .untilTouch = false})->object();
  game->handIndicator->SetActive(false);
  game->fade = kit::Plate(hud, "Fade", Place::Fill(), kit::kCream.WithAlpha(0))->object();
  // Stored under the name that ShowFadeObject restarts; when the fade has covered the screen the
  // scene is loaded again.
  Tween::Fade(game->fade, 1, 0.6f).From(0.f).OnComplete([=] { game->LoadScene(); }).Preset("IN");
}

// The names must match those given in AddRack and AddBalls. Rows start at slots 0, 1, 3, 6 and 10,
// so these are the tip, both ends of the third row, and the start and middle of the last.
constexpr const char* kFirstBalls = R"(drag "Ball 1" "Slot 0" 0.4
drag "Ball 2" "Slot 3" 0.4
drag "Ball 3" "Slot 5" 0.4
drag "Ball 8" "Slot 10" 0.4
drag "Ball 5" "Slot 12" 0.4)";

const Registration kSnookerRack({.scene = "SnookerRack",
                                 .title = "Snooker Rack",
                                 .categories = {Category::Puzzle, Category::Casual},
                                 .color = kit::kMint,
                                 .build = Build,
                                 .icon = {
                                     .center = {0.5f, 0.475f}, .size = 1.3f, .wait = 1.2f, .script = kFirstBalls}});

}  // namespace
}  // namespace dawdle::snooker_rack
