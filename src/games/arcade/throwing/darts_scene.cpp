/*
 * Puts together the balloon-dart scene from meshes modelled in code and registers it with the
 * shell. Build makes the stage, then the booth with its twelve balloons, then the spot, whose
 * spawner receives `Dart` as its template along with its sounds, particles and hint. Throw and
 * booth meet through tags and colliders: the board is "inside", a balloon is "bloon", and a dart
 * strikes with a small hull at its point.
 */
#include "games/arcade/throwing/darts.h"
#include "kit/sound/varied_source.h"

namespace dawdle::throwing {
namespace {

namespace effects = kit::effects;
namespace outline = kit::outline;

constexpr Vec2 kBoardSize{4.9f, 5.1f};
constexpr float kBoardY = 0.7f;
constexpr Color kBoardBlue = Color::Hex(0x4D55B0);

/// Shows another object whenever its own is shown.
class ShownWith : public Component {
 public:
  Ref<Object> other;

 private:
  // `other` must be set before this object is enabled. Hiding this object leaves the other one as
  // it is.
  void OnEnable() override { other->SetActive(true); }
};

void DrawBoard(kit::Sketch& sketch) {
  sketch.Background(kit::Shading::Radial(sketch.center(), 330, {kBoardBlue.Lighter(0.2f), kBoardBlue}));
  // Twelve wedges of 15 degrees start every 30, so rays and gaps are equally wide. Their length of
  // 400 passes the corners of the 440 by 460 drawing, which lie about 318 from its centre.
  for (float angle = 0; angle < 360; angle += 30) {
    sketch.Polygon({{0, 0}, Polar(angle, 400), Polar(angle + 15, 400)}, sketch.center());
  }
  sketch.Fill(kWhite.WithAlpha(0.08f));
}

MeshPtr BoothMesh() {
  kit::Assembly booth;
  // The opening is 0.1 smaller than the cloth each way, so the frame covers the cloth's edge by
  // 0.05 on every side.
  booth.Add(kit::Extrude(outline::RoundedRect(kBoardSize + 0.5f, 0.35f, 4), 0.4f,
                         {.bevel = 0.1f, .holes = {outline::RoundedRect(kBoardSize - 0.1f, 0.15f, 4)}, .detail = 0.7f}),
            {.at = {0, kBoardY, 0}, .color = kit::kYellow});
  // The bulbs climb from -1.6 to 2.74 along the middle of the frame's side, which runs from x =
  // 2.4 to 2.7. Material 1 is the glow that AddBoard appends.
  for (int i = 0; i < 8; ++i) {
    booth.AddPair(kit::Sphere(0.09f, 0.35f), {.at = {2.55f, -1.6f + i * 0.62f, -0.22f}, .material = 1});
  }

  // The awning's stripes lean out from the wall and end in scallops.
  kit::Outline stripe = outline::Arc(0.31f, 180, 360, 8);
  // The arc ends at its right-hand corner, so the right side must go up first; the other order
  // would make the outline cross itself.
  stripe.insert(stripe.end(), {{0.31f, 0.95f}, {-0.31f, 0.95f}});
  // A negative odd `i` leaves -1, which also counts as true, so the colours alternate across zero.
  // Stripes 0.62 wide stand 0.6 apart and overlap by 0.02, which leaves no gaps.
  for (int i = -4; i <= 4; ++i) {
    const Color color = i % 2 ? kit::kCream : kit::kCoral;
    booth.Add(kit::Extrude(stripe, 0.12f, {.detail = 0.6f}),
              {.at = {i * 0.6f, 3.2f, -0.75f}, .turn = {32, 0, 0}, .color = color});
    booth.Add(kit::RoundedBox({0.62f, 3.4f, 0.2f}, 0.06f, 0.5f),
              {.at = {i * 0.62f, -3.9f, -0.4f}, .color = kit::kTeal.Lighter(i % 2 ? 0.55f : 0.3f)});
  }
  booth.Add(kit::Capsule(0.11f, 5.75f, 0.5f), {.at = {0, 3.98f, -0.3f}, .turn = {0, 0, 90}, .color = kit::kYellow});
  booth.Add(kit::RoundedBox({5.7f, 0.26f, 1.2f}, 0.11f), {.at = {0, -2.15f, -0.35f}, .color = kit::kBeech});
  return booth.Build();
}

MeshPtr BalloonMesh() {
  const kit::Outline profile{{0, -0.66f},    {0.08f, -0.65f}, {0.045f, -0.55f}, {0.25f, -0.4f},
                             {0.48f, 0.08f}, {0.34f, 0.48f},  {0.17f, 0.575f},  {0, 0.6f}};
  return kit::Lathe(profile, {.smooth = true, .detail = 0.66f});
}

void AddBoard(Scene& scene) {
  const Ref<Object> booth = kit::Solid(scene, "Booth", kit::Cached("throwing/booth", BoothMesh), kit::Plastic());
  booth->Get<MeshRenderer>()->moreMaterials = {kit::Glow(kit::kCream)};
  booth->Add<DartRack>();
  const Material cloth = kit::Matte().WithTexture(kit::Drawn("throwing/board", {440, 460}, DrawBoard).texture);
  const Ref<Object> board = kit::Solid(booth, "Board", kit::Quad(kBoardSize), cloth, {0, kBoardY, 0});
  board->tag = "inside";
  // The front face lies at 1.1 - 1 = 0.1, just behind the cloth, so a point goes in a little
  // before it strikes. The box is wider and taller than the cloth and also stops throws that pass
  // beside it.
  board->Add<BoxCollider>(Vec3(6, 9, 2), Vec3(0, -1, 1.1f));

  const MeshPtr ribbon =
      kit::Tube({{0, -0.64f, 0}, {0.06f, -0.74f, 0.1f}, {-0.05f, -0.84f, 0.2f}, {0.02f, -0.95f, 0.3f}}, 0.014f,
                {.smooth = true, .detail = 0.35f});
  for (int i = 0; i < 12; ++i) {
    const int column = i % 4, row = i / 4;
    // Columns stand at x = -1.68, -0.56, 0.56 and 1.68, rows at y = -0.75, 0.67 and 2.09. Balloon
    // 6, for example, is column 2 of row 1, at (0.56, 0.67).
    const Vec3 at((column - 1.5f) * 1.12f, -0.75f + row * 1.42f, -0.4f);
    const Ref<Object> balloon =
        kit::Solid(scene, "Balloon", BalloonMesh(), kit::Plastic(kit::Rainbow(column + row * 3)), at, {0, 0, -4});
    balloon->tag = "bloon";
    // A trigger reports a dart without stopping it, so the dart can fly on to the board.
    balloon->Add<SphereCollider>(0.42f, Vec3(0, 0.06f, 0))->isTrigger = true;
    kit::Solid(balloon, "Ribbon", ribbon, kit::Matte(kit::kCream))->Get<MeshRenderer>()->castShadows = false;
    // It starts at -4 degrees and swings to 4 and back; the random length keeps the balloons out
    // of step.
    Tween::LocalRotate(balloon, {0, 0, 4}, Random::Float(1.2f, 2))
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
  }
}

/// Its point is at the origin and leads along +z.
MeshPtr DartMesh() {
  const kit::Outline fin =
      outline::Rounded({{0, -0.72f}, {0.27f, -0.98f}, {0.27f, -1.22f}, {0, -1.13f}}, 0.05f, true, 45);
  const MeshPtr upright =
      kit::Assembly()
          .Add(kit::Cone(0.026f, 0.004f, 0.3f, kit::kAutoBevel, 0.3f), {.at = {0, -0.12f, 0}, .color = kit::kSteel})
          .Add(kit::Capsule(0.075f, 0.42f, 0.4f), {.at = {0, -0.43f, 0}, .color = kit::kGold})
          .Add(kit::Cylinder(0.082f, 0.1f, 0.02f, 0.35f), {.at = {0, -0.45f, 0}, .color = kit::kInk.Lighter(0.2f)})
          .Add(kit::Capsule(0.035f, 0.62f, 0.3f), {.at = {0, -0.87f, 0}, .color = kit::kCream})
          .AddAround(2, kit::Extrude(fin, 0.025f, {.detail = 0.3f}), {.turn = {0, 40, 0}, .color = kit::kCoral})
          .AddAround(2, kit::Extrude(fin, 0.025f, {.detail = 0.3f}), {.turn = {0, -40, 0}, .color = kit::kOrange})
          .Build();
  return kit::Placed(upright, {.turn = {90, 0, 0}});
}

Ref<Object> Dart(Parent parent) {
  // The caller gets the root and moves that; the pitch, the body and the swipe belong to the
  // child.
  const Ref<Object> root = parent.Create("Dart Root");
  const Ref<Object> dart = root->Create("Dart");
  dart->SetLocalEuler({DartThrow::kPitch, 0, 0});
  kit::Solid(dart, "Model", kit::Cached("throwing/dart", DartMesh), kit::Plastic(), {}, {-12, 0, 0}, Vec3(1.12f))
      ->Get<MeshRenderer>()
      ->castShadows = false;
  // Only the point strikes, so that the flights brush past the balloons beside it.
  dart->Add<ConvexCollider>(kit::Sphere(0.13f, 0.3f));
  const auto swipe = dart->Add<Swipe_DartThrow>();
  MakeThrowable(swipe);
  // A slower, higher throw than a balloon's: a swipe that starts anywhere on the barrel or the flights, and not only
  // at the point, ends on the balloon the finger went to.
  swipe->throwForceInXandY = 0.55f;
  // Both forces replace what MakeThrowable set, so they must come after it. A swipe of 100 pixels
  // straight up now pushes up with 55, not 78.
  swipe->throwForceInZ = 594;
  // The body exists only since MakeThrowable. Strong damping of the spin keeps the dart from
  // turning in flight.
  dart->Get<RigidBody>()->angularDrag = 40;
  swipe->Splashcolor = {kit::kCoral};
  swipe->trailParticle = effects::Emitter(dart, "Trail", effects::Stream(effects::Glints({.scale = 0.5f}), 40));
  ParticleSettings scraps = effects::Confetti({.scale = 1.1f, .count = 30});
  scraps.spread = {0, 180};
  scraps.speed = {3, 7};
  scraps.lifetime = {0.6f, 0.95f};
  swipe->bloomParticle = effects::AsTemplate("Scraps", scraps);
  return root;
}

void Build(Scene& scene) {
  namespace sound = kit::sound;
  ThrowingStage(scene, kit::Backdrop::Lilac);
  AddBoard(scene);

  const Ref<Object> spot = scene.Create("Spot", {0, -1.2f, kSpotZ});
  spot->Add<DartThrow>();
  const auto game = spot->Add<SpawnBall_DartThrow>();
  game->ball = Dart;
  // Every throw sounds the whoosh and the stick, and most pop a balloon: each has several takes.
  game->soundAudioSource1 = kit::TakesSource(scene, "Stick Sound", sound::Variants(sound::Knock))->Get<AudioSource>();
  game->soundAudioSource2 =
      kit::TakesSource(scene, "Pop Sound", sound::Variants(sound::BalloonPop, 3))->Get<AudioSource>();
  game->soundAudioSource3 =
      kit::TakesSource(scene, "Throw Sound", sound::Variants(sound::Whoosh, 3, 1.4f))->Get<AudioSource>();
  game->winSound = kit::Source(scene, "Win Sound", sound::Fanfare());
  game->sparkles = effects::Emitter(scene, "Sparkles", effects::Stars(), {0, kBoardY, -1});

  const Ref<Object> hud = kit::Hud(scene);
  // The confetti lies behind the banner, and is thrown when the banner shows.
  const Ref<Object> confetti = effects::ScreenConfettiWhenShown("Confetti");
  confetti->SetParent(hud);
  game->finalParticles = kit::Banner(hud, "Celebration", Place::Center({0, 130}), "All popped!", kit::kCoral);
  game->finalParticles->Add<ShownWith>()->other = confetti;
  game->indicator = kit::HintHand(hud, "Hand", Place::Center({0, -90}),
                                  {.path = {{90, 520}}, .seconds = 0.7f, .target = spot, .untilTouch = false})
                        ->object();
}

const Registration kDarts({
    .scene = "Darts",
    .title = "Balloon Darts",
    .categories = {Category::Arcade},
    .color = kit::kCoral,
    .build = Build,
    .icon = {.center = {0.5f, 0.41f}, .size = 1, .wait = 0.7f, .script = "drag 0.5,0.8 0.62,0.52 0.2"},
});

}  // namespace
}  // namespace dawdle::throwing
