/*
 * Builds the balloon scene out of generated pictures and meshes. Build gives the camera a drawn
 * wall that DryingPaint can paint on, adds the scenery, the trigger zone and the sound sources,
 * and ends with a spawner whose ball is the Balloon template. That template prepares its mesh,
 * splash pictures and sounds once and captures them, so spawning a balloon only wires them to a
 * new object. The object names, the tag and the child order set here are what the balloon's script
 * looks up, so both sides must change together.
 */
#include "games/arcade/throwing/balloon_throw.h"

namespace dawdle::throwing {
namespace {

namespace effects = kit::effects;
namespace outline = kit::outline;
using kit::Shading;

constexpr int kSplashShapes = 6;
// Scales the skin and sizes the trigger sphere, which keeps the two matched.
constexpr float kBalloonRadius = 0.4f;

/// A blot with arms, flung drops and a few runs.
void DrawSplash(kit::Sketch& sketch, Vec2 center, float radius, Color color, int seed) {
  // The shape follows from the order of the draws, so an added or removed draw changes everything
  // drawn after it.
  Dice dice(seed + 7);
  const Shading paint = Shading::Radial(center, radius, {color, color, color.Darker(0.1f)}, Vec2(-0.2f * radius));
  kit::Outline blot;
  const int arms = dice.Int(8, 12);
  for (int arm = 0; arm < arms; ++arm) {
    const float step = 360.f / arms, angle = (arm + dice.Float(-0.12f, 0.12f)) * step;
    const float reach = radius * dice.Float(0.52f, 0.8f);
    // Each arm adds a valley halfway back to the previous arm, a shoulder, the tip and a second
    // shoulder. The lowest shoulder is at 0.52 * 0.87 = 0.45 of the radius, still outside the
    // valley's 0.4, so an arm always sticks out.
    blot.insert(blot.end(), {Polar(angle - step / 2, radius * 0.4f), Polar(angle - step * 0.17f, reach * 0.87f),
                             Polar(angle, reach), Polar(angle + step * 0.17f, reach * 0.87f)});
    // Arms 0, 3, 6 and so on fling no drop. The farthest edge of a drop is at 0.8 + 0.12 + 0.065 =
    // 0.985 of the radius, so the splash stays within the radius asked for.
    if (arm % 3) sketch.Circle(center + Polar(angle, reach + radius * 0.12f), radius * dice.Float(0.03f, 0.065f));
  }
  // Fills the drops gathered in the loop, all at once.
  sketch.Fill(paint);
  // The runs start at the height of the center, where the blot, filled last, covers their upper
  // ends.
  for (const float x : {-0.26f, 0.03f, 0.27f}) {
    const Vec2 end = center + Vec2(x, dice.Float(0.62f, 0.92f)) * radius;
    sketch.Line({{end.x, center.y}, end}).Stroke(paint, radius * 0.06f).Circle(end, radius * 0.05f).Fill(paint);
  }
  sketch.Polygon(outline::Spline(blot), center).Fill(paint);
}

void DrawWall(kit::Sketch& sketch) {
  sketch.Background(Color::Hex(0xE6D8D2));
  Dice dice(3);
  const Vec2 brick(90, 42);
  // The grid spans 7 * 90 = 630 by 24 * 42 = 1008, more than the 540 by 960 picture. Odd rows
  // shift by half a brick, 45.
  for (int row = 0; row < 24; ++row) {
    for (int column = 0; column < 7; ++column) {
      const Vec2 at = Vec2(column + row % 2 * 0.5f, row) * brick;
      const Color face = Lerp(Color::Hex(0xFFFBF5), Color::Hex(0xFBEADF), dice.Float());
      // Drawn first and 2 lower than the face, so that a thin darker edge shows below it.
      sketch.RoundedRect(at + Vec2(0, 2), brick - 5.f, 7).Fill(Color::Hex(0xD9C7C2));
      sketch.RoundedRect(at, brick - 5.f, 7).Fill(face);
    }
  }
  // A target painted on the bricks, a little worn.
  const Vec2 bull(270, 410);
  sketch.Circle(bull, 196).Shadow(8, {0, 5}, Color::Hex(0x8C6B62, 0.2f)).Fill(kit::kCream);
  const std::array rings{kit::kSky, kit::kCream, kit::kCoral, kit::kCream, kit::kYellow};
  for (int ring = 0; ring < std::ssize(rings); ++ring) {
    // The radii run 184, 147, 110, 73, 36. The largest must come first, since each disc covers the
    // middle of the one before.
    const float radius = 184 - ring * 37.f;
    sketch.Circle(bull, radius).Fill(rings.at(ring).WithAlpha(ring % 2 ? 0.95f : 0.72f));
  }
  sketch.Circle(bull, 40).Fill(kit::kCoral.WithAlpha(0.85f)).Stroke(kWhite.WithAlpha(0.8f), 5);
  // Repeats the radii of rings 0 and 2 to outline them, so a change to the ring sizes must be made
  // here too.
  for (const float radius : {184.f, 110.f}) sketch.Circle(bull, radius).Stroke(kWhite.WithAlpha(0.75f), 5);
  DrawSplash(sketch, {115, 290}, 92, kit::kYellow, 11);
  DrawSplash(sketch, {430, 540}, 84, kit::kPink, 12);
}

Template Splash(int shape) {
  const Sprite picture = kit::Drawn(fmt::format("throwing/splash {}", shape), {360, 360}, [=](kit::Sketch& sketch) {
    // White lets the sprite's color set the tint, because drying multiplies the two. The radius of
    // 176 leaves a margin of 4 inside the picture's half width of 180.
    DrawSplash(sketch, sketch.center(), 176, kWhite, shape);
  });
  return [=](Parent parent) {
    // The size is drawn anew for each splash, while the picture is shared by all splashes of this
    // shape.
    const Ref<Object> splash = kit::WorldSprite(parent, "Splash", picture, Random::Float(2, 2.6f));
    Tween::Scale(splash, 1.f, 0.12f).From(0.4f);
    return splash;
  };
}

/// Plump at the bottom, with its knot on top.
MeshPtr BalloonMesh(float detail) {
  const kit::Outline profile{{0, -1},        {0.6f, -0.83f}, {0.98f, -0.15f}, {0.8f, 0.55f},
                             {0.35f, 1.02f}, {0.11f, 1.24f}, {0.2f, 1.45f},   {0, 1.46f}};
  return kit::Assembly()
      .Add(kit::Lathe(profile, {.smooth = true, .detail = detail}), {.scale = kBalloonRadius})
      .Add(kit::Torus(0.12f, 0.075f, 0.4f), {.at = {0, 1.24f * kBalloonRadius, 0}, .scale = kBalloonRadius})
      .Build();
}

Template Balloon() {
  const MeshPtr mesh = kit::Cached("throwing/water balloon", [] {
    // The squashed shape is 1.22 times as wide and 0.72 times as high. As 1.22 * 1.22 * 0.72 is
    // about 1.07, the balloon seems to keep its volume.
    return kit::WithBlendShape(BalloonMesh(0.9f), [](Vec3 p) { return p * Vec3(1.22f, 0.72f, 1.22f); });
  });
  std::vector<Template> splashes;
  for (int shape = 0; shape < kSplashShapes; ++shape) splashes.push_back(Splash(shape));
  const std::vector<AudioClip> sounds = kit::sound::Variants(kit::sound::Splash, 4);

  return [=](Parent parent) {
    const Ref<Object> root = parent.Create("Water Balloon");
    const auto swipe = root->Add<SwipeScript_PaperThrow>();
    MakeThrowable(swipe);
    root->Add<SphereCollider>(kBalloonRadius)->isTrigger = true;
    // The skin is a child of its own, so the tween that scales it leaves the root and its collider
    // alone.
    swipe->balloon = kit::Solid(root, "Skin", mesh, kit::Jelly(), {}, {0, 0, -8});
    swipe->balloon->Get<MeshRenderer>()->castShadows = false;
    Tween::Scale(swipe->balloon, Vec3(1.04f, 0.95f, 1.04f), 0.55f)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
    swipe->balloonAnimator = root->Add<Animator>();
    // The weight starts and ends at 0 with its peak halfway, so the loop repeats without a jump.
    swipe->balloonAnimator->State("Wobble", 0.22f)
        .BlendWeight(swipe->balloon, 0, {{0, 0}, {0.11f, 100}, {0.22f, 0}})
        .Loop();
    swipe->balloonAnimator->SetDefault("Wobble");
    // Stays off while the balloon waits; the swipe script turns it on at launch.
    swipe->balloonAnimator->SetEnabled(false);
    swipe->Splashcolor.assign(kit::kRainbow.begin(), kit::kRainbow.end());
    swipe->sprites = splashes;
    swipe->sounds = sounds;
    swipe->particles = [](Parent above) {
      ParticleSettings drops = effects::Splash({.scale = 1.5f, .count = 34, .flat = true});
      drops.spread = {0, 150};
      const Ref<Object> spray = above.Create("Spray")->Add<ParticleSystem>(drops)->object();
      // Must be the spray's first child, because SpriteSpawn colors the spray and its child 0.
      spray->Create("Ring")->Add<ParticleSystem>(effects::Ripple({.scale = 1.6f, .flat = true}));
      return spray;
    };
    return root;
  };
}

MeshPtr BuntingMesh() {
  // A parabola for the sag: the height is 3.55 in the middle and 3.55 + 0.06 * 9 = 4.09 at x = 3
  // and x = -3. Cord and flags both use it, so the flags stay on the cord.
  const auto cord = [](float x) { return Vec3(x, 3.55f + 0.06f * x * x, -0.9f); };
  kit::Assembly bunting;
  bunting.Add(
      kit::Tube({cord(-3), cord(-1.5f), cord(0), cord(1.5f), cord(3)}, 0.022f, {.smooth = true, .detail = 0.5f}),
      {.color = kit::kWalnut});
  const MeshPtr flag =
      kit::Extrude(outline::Rounded({{-0.32f, 0.04f}, {0, -0.7f}, {0.32f, 0.04f}}, 0.05f), 0.06f, {.detail = 0.4f});
  for (int i = -3; i <= 3; ++i) {
    // The turn follows the cord's slope. For i = 3, x is 2.28 and the slope 0.12 * 2.28 = 0.27,
    // about 15.3 degrees, against a turn of 15.6.
    bunting.Add(flag, {.at = cord(i * 0.76f), .turn = {0, 0, i * 5.2f}, .color = kit::Rainbow(i + 3)});
  }
  return bunting.Build();
}

MeshPtr GardenMesh() {
  const Color leaf = Color::Hex(0x74D18C);
  kit::Assembly garden;
  garden.Add(kit::Ellipsoid({6, 1.7f, 3.4f}, 0.9f), {.at = {0, -4.85f, -1.6f}, .color = leaf.Lighter(0.2f)});
  Dice dice(5);
  for (int i = 0; i < 9; ++i) {
    // Bushes grow towards the sides: before the random part the radius is 0.42 in the middle and
    // 0.42 + 0.03 * 7.84 = 0.66 at x = 2.8.
    const float x = (i - 4) * 0.7f, radius = 0.42f + 0.03f * x * x + dice.Float(0, 0.1f);
    const Vec3 at(x, -3.1f, -1);
    garden.Add(kit::Sphere(1, 0.6f), {.at = at, .scale = radius, .color = leaf.Darker(i % 2 * 0.12f)});
    // Leaves the three middle bushes, at -0.7, 0 and 0.7, without a daisy.
    if (std::abs(x) < 1) continue;
    const MeshPtr daisy = kit::Assembly()
                              .AddAround(5, kit::Sphere(0.065f, 0.3f), {.at = {0, 0.095f, 0}}, kForward)
                              .Add(kit::Sphere(0.06f, 0.3f), {.at = {0, 0, -0.03f}, .color = kit::kYellow})
                              .Build();
    // The offset is 1.0 to 1.15 bush radii long, so the daisy sits at the surface or just off it
    // and isn't buried in the leaves.
    garden.Add(daisy, {.at = at + Vec3(0, dice.Float(0.3f, 0.65f), -0.95f) * radius});
  }
  return garden.Build();
}

/// A garden tap on the wall, whose hose runs down into the hedge.
MeshPtr TapMesh() {
  const Color brass = kit::kGold;
  kit::Assembly tap;
  tap.Add(kit::Cylinder(0.19f, 0.07f, 0.025f, 0.6f), {.turn = {90, 0, 0}, .color = kit::kCream.Darker(0.06f)})
      .Add(kit::Tube({{0, 0, 0}, {0, 0, -0.2f}, {0, -0.07f, -0.3f}, {0, -0.24f, -0.33f}}, 0.062f,
                     {.smooth = true, .detail = 0.6f}),
           {.color = brass})
      .Add(kit::Cylinder(0.085f, 0.12f, 0.03f, 0.5f), {.at = {0, -0.3f, -0.33f}, .color = brass})
      .Add(kit::Cylinder(0.03f, 0.16f, 0.012f, 0.4f), {.at = {0, 0.1f, -0.13f}, .color = brass});
  for (const float degrees : {0.f, 90.f}) {
    tap.Add(kit::RoundedBox({0.34f, 0.055f, 0.07f}, 0.025f, 0.5f),
            {.at = {0, 0.18f, -0.13f}, .turn = {0, degrees + 20, 0}, .color = kit::kCoral});
  }
  tap.Add(kit::Sphere(0.05f, 0.4f), {.at = {0, 0.2f, -0.13f}, .color = kit::kCoral});
  // Starts below the spout, at the same depth. At the scale of 1.7 given in Build the hose ends at
  // a height of -1.55 - 1.12 * 1.7 = -3.45, below the bush centers at -3.1.
  tap.Add(kit::Tube({{0, -0.34f, -0.33f}, {0.02f, -0.62f, -0.36f}, {-0.18f, -0.86f, -0.3f}, {-0.1f, -1.12f, -0.15f}},
                    0.06f, {.smooth = true, .detail = 0.6f}),
          {.color = kit::kMint.Darker(0.12f)});
  return tap.Build();
}

MeshPtr TubMesh() {
  kit::Assembly tub;
  tub.Add(kit::Cone(0.55f, 0.7f, 0.75f, 0.06f, 0.7f), {.color = kit::kSky})
      .Add(kit::Torus(0.7f, 0.065f, 0.6f), {.at = {0, 0.37f, 0}, .color = kit::kCream})
      .Add(kit::Torus(0.61f, 0.03f, 0.6f), {.at = {0, -0.12f, 0}, .color = kit::kCream});
  for (int i = 0; i < 5; ++i) {
    // Four balloons form a ring at 40, 130, 220 and 310 degrees; the fifth has radius 0 and rests
    // higher, on top of them.
    const Vec2 at = Polar(i * 90 + 40, i < 4 ? 0.37f : 0);
    tub.Add(BalloonMesh(0.4f), {.at = {at.x, i < 4 ? 0.5f : 0.82f, at.y},
                                .turn = {at.y * 70, 0, -at.x * 90},
                                .scale = 0.72f,
                                .color = kit::Rainbow(i * 2)});
  }
  return tub.Build();
}

void Build(Scene& scene) {
  const Ref<Camera> camera = ThrowingStage(scene, kit::Backdrop::Peach).camera;
  // DryingPaint writes into this texture, so it gets a clone and the drawn picture stays
  // unpainted. The component has to be on the camera's object, where it looks for the camera.
  camera->backdropPicture = kit::Drawn("throwing/wall", {540, 960}, DrawWall).texture->Clone();
  camera->object()->Add<DryingPaint>();
  kit::Solid(scene, "Bunting", kit::Cached("throwing/bunting", BuntingMesh), kit::Matte())
      ->Get<MeshRenderer>()
      ->castShadows = false;
  kit::Solid(scene, "Garden", kit::Cached("throwing/garden", GardenMesh), kit::Matte());
  kit::Solid(scene, "Tub", kit::Cached("throwing/tub", TubMesh), kit::Plastic(), {-1.5f, -2.97f, -2.9f});
  kit::Solid(scene, "Tap", kit::Cached("throwing/tap", TapMesh), kit::Plastic(), {2.05f, -1.55f, -0.55f}, {0, -35, 0})
      ->SetLocalScale(1.7f);

  const Ref<Object> zone = scene.Create("Wall", {0, 0, 1.2f});
  zone->tag = "inside";
  // Being 2 deep around z = 1.2, the zone begins at z = 0.2. It is a trigger because the balloon
  // bursts in OnTriggerEnter.
  zone->Add<BoxCollider>(Vec3(14, 20, 2))->isTrigger = true;
  kit::Source(scene, "sounds1", kit::sound::Whoosh());
  // Has no clip of its own: each burst picks one of the balloon's sounds and plays it here.
  kit::Source(scene, "sounds");

  const auto spawner = scene.Create("Spot", {0, -1.75f, kSpotZ})->Add<SpawnBall_PaperThrow>();
  // Must be set before the spawner's OnStart, which spawns the first balloon from it.
  spawner->ball = Balloon();
  spawner->indicator =
      kit::HintHand(kit::Hud(scene), "Hand", Place::Center(),
                    {.path = {{0, 620}}, .seconds = 0.7f, .target = spawner->object(), .untilTouch = false})
          ->object();
}

const Registration kBalloonThrow({
    .scene = "BalloonThrow",
    .title = "Water Balloons",
    .categories = {Category::Arcade, Category::Casual},
    .color = kit::kSky,
    .build = Build,
    .icon = {.center = {0.38f, 0.71f},
             .size = 0.74f,
             .wait = 1.5f,
             .script = "drag 0.5,0.8 0.2,0.62 0.2\nwait 0.5\ndrag 0.5,0.8 0.54,0.62 0.2"},
});

}  // namespace
}  // namespace dawdle::throwing
