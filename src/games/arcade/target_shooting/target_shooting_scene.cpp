/*
 * Builds the shooting gallery: its meshes, the templates for targets and bullets, and the gun with
 * its crosshair. Build places the gallery and a wall collider, gives the spawner its target
 * template and then adds the gun. The templates are functions that make a new object on each call,
 * while the pictures and sounds they use are prepared once and shared. Tags and state names tie
 * these objects to the components that look for them, so both sides have to change together.
 */
#include "games/arcade/target_shooting/gun.h"
#include "games/arcade/target_shooting/targets.h"

namespace dawdle::target_shooting {
namespace {

namespace effects = kit::effects;
namespace outline = kit::outline;
namespace sound = kit::sound;

constexpr float kRowsZ = 15;
constexpr float kTargetRadius = 0.44f;
/// Shrinks a target's track until its ends lie just behind the curtains.
constexpr float kTrackScale = 0.36f;
constexpr Color kCurtain = Color::Hex(0xF2607A);

/// A strip with a scalloped top edge.
MeshPtr WaveMesh() {
  // Starts at the lower right corner, runs along the top from right to left and ends at the lower
  // left. A wave takes 6 of the 48 steps, which makes 8 scallops, each 0.7 wide.
  kit::Outline strip{{2.8f, -0.2f}};
  for (int i = 0; i <= 48; ++i) strip.push_back({2.8f - i * 5.6f / 48, 0.06f * std::sin(i * kTau / 6)});
  strip.push_back({-2.8f, -0.2f});
  return kit::Extrude(strip, 0.1f, {.bevel = 0.04f, .detail = 0.4f});
}

MeshPtr GalleryMesh() {
  kit::Assembly gallery;
  gallery.Add(kit::RoundedBox({5.8f, 6.2f, 0.2f}, 0.08f), {.at = {0, 4.1f, 0.35f}, .color = Color::Hex(0xBFE4FF)});
  for (int row = 0; row < TargetSpawnerController::kRows; ++row) {
    // Odd rows are mirrored, which sets their crests over the troughs of the even ones. The colour
    // moves a quarter of the way from blue to teal with each row.
    gallery.Add(WaveMesh(), {.at = {0, 1.62f + row, -0.14f},
                             .scale = {row % 2 ? -1.f : 1.f, 1, 1},
                             .color = Lerp(Color::Hex(0x3F9BE6), kit::kTeal, row / 4.f)});
  }
  for (int fold = 0; fold < 3; ++fold) {
    gallery.AddPair(kit::Capsule(0.17f, 6, 0.45f),
                    {.at = {2.36f + fold * 0.24f, 4.05f, -0.4f}, .color = kCurtain.Darker(fold % 2 * 0.1f)});
  }
  gallery.AddPair(kit::RoundedBox({0.82f, 0.16f, 0.46f}, 0.07f, 0.5f),
                  {.at = {2.6f, 3.1f, -0.4f}, .color = kit::kYellow});

  // Half a circle stretched to 2.95 by 0.72 and raised by 0.35. It ends on the left, so the lower
  // left corner has to be added before the lower right one to go on around the outline.
  kit::Outline sign = outline::Moved(outline::Arc(1, 0, 180, 16), {0, 0.35f}, 0, {2.95f, 0.72f});
  sign.insert(sign.end(), {{-2.95f, 0}, {2.95f, 0}});
  gallery.Add(kit::Extrude(sign, 0.3f, {.bevel = 0.1f, .detail = 0.7f}),
              {.at = {0, 6.4f, -0.6f}, .color = kit::kAccent});
  // Thirteen bulbs, 0.45 apart. Material 1 is the glow that Build adds through moreMaterials, so
  // without it they would have nothing to use.
  for (int i = -6; i <= 6; ++i)
    gallery.Add(kit::Sphere(0.075f, 0.35f), {.at = {i * 0.45f, 6.56f, -0.78f}, .material = 1});
  // The stars follow the sign's curve: the middle one is at 7.05 and full size, and the outer two
  // are at 6.91, 0.6 as large and turned by 20 degrees.
  for (int i = -2; i <= 2; ++i) {
    gallery.Add(kit::Extrude(outline::Star(5, 0.33f, 0.17f), 0.14f, {.bevel = 0.04f, .detail = 0.4f}),
                {.at = {i * 0.85f, 7.05f - 0.035f * i * i, -0.78f},
                 .turn = {0, 0, i * -10.f},
                 .scale = 1 - 0.2f * std::abs(i),
                 .color = kit::kYellow});
  }

  gallery.Add(kit::RoundedBox({5.9f, 0.24f, 1.1f}, 0.1f), {.at = {0, 1.3f, -0.3f}, .color = kit::kBeech});
  // Nine planks with no gaps, 5.67 wide in all. For a negative odd i the remainder is -1, which
  // still counts as true, so the two colours alternate across the middle.
  for (int i = -4; i <= 4; ++i) {
    gallery.Add(kit::RoundedBox({0.63f, 3.6f, 0.2f}, 0.06f, 0.5f),
                {.at = {i * 0.63f, -0.54f, -0.55f}, .color = i % 2 ? kit::kViolet.Lighter(0.25f) : kit::kViolet});
  }
  return gallery.Build();
}

TexturePtr TargetPicture(const std::string& emoji, Color color) {
  return kit::Drawn("target_shooting/" + emoji, {176, 176},
                    [&](kit::Sketch& sketch) {
                      // The white disc of radius 69 shows around the paler one of 56 as a ring 13
                      // wide.
                      sketch.Background(color).Circle(sketch.center(), 69).Fill(kWhite);
                      sketch.Circle(sketch.center(), 56).Fill(color.Lighter(0.55f)).Emoji(emoji, sketch.center(), 104);
                    })
      .texture;
}

// The pictures are made once, and the returned function holds them for all targets.
Template Target() {
  const std::vector<TexturePtr> pictures{TargetPicture("🐤", kit::kCoral),  TargetPicture("🐠", kit::kAccent),
                                         TargetPicture("🐙", kit::kOrange), TargetPicture("🦀", kit::kYellow),
                                         TargetPicture("🐳", kit::kPink),   TargetPicture("🐸", kit::kCoral)};
  return [=](Parent parent) {
    const Ref<Object> root = parent.Create("Target");
    root->SetLocalScale(kTrackScale);
    const Ref<Object> slider = root->Create("Slider");
    // Cancels the root's scale, so the face keeps its real size while the slider's movement is
    // still shrunk.
    slider->SetLocalScale(1 / kTrackScale);
    const MeshPtr disc = kit::Extrude(outline::Circle(kTargetRadius, 28), 0.12f, {.bevel = 0.05f, .detail = 0.7f});
    const Ref<Object> face = kit::Solid(slider, "Face", disc, kit::Plastic());
    // The gun's ray fires at this tag, and a bullet looks for the TargetController on what it
    // struck. The tag, the collider and the controller therefore have to be on one object.
    face->tag = "Player";
    // A little wider than the disc, 0.49 against 0.44, so that a near miss at the rim still
    // counts.
    face->Add<CylinderCollider>(kTargetRadius + 0.05f, 0.2f, LongAxis::Z);
    const auto target = face->Add<TargetController>();
    target->targetObject = slider;
    target->mainTargetObject = root;
    target->targetTextures = pictures;
    // The range is in the root's space: 1.8 / 0.36 = 5, which the root's scale brings back to 1.8
    // in the scene.
    target->movementRange = Vec2(1.8f, -1.8f) / kTrackScale;
    root->Add<TargetObject>()->targetController = target;
    return root;
  };
}

/// Its muzzle is at the origin and points along +z.
MeshPtr BlasterMesh() {
  // Lays shapes that stand along y down along the barrel.
  const Vec3 along(90, 0, 0);
  kit::Assembly blaster;
  blaster.Add(kit::Ellipsoid({0.17f, 0.18f, 0.32f}, 0.8f), {.at = {0, 0, -0.68f}, .color = kit::kOrange})
      .Add(kit::Torus(0.168f, 0.025f, 0.6f), {.at = {0, 0, -0.68f}, .turn = along, .color = kit::kCream})
      .Add(kit::Cylinder(0.055f, 0.45f, 0.02f, 0.5f), {.at = {0, 0, -0.22f}, .turn = along, .color = kit::kCream})
      .Add(kit::Sphere(0.075f, 0.5f), {.at = {0, 0, -0.02f}, .color = kit::kCoral})
      .Add(kit::Sphere(0.07f, 0.5f), {.at = {0, 0, -0.99f}, .color = kit::kYellow})
      .Add(kit::RoundedBox({0.14f, 0.38f, 0.19f}, 0.06f),
           {.at = {0, -0.27f, -0.82f}, .turn = {18, 0, 0}, .color = kit::kTeal})
      .Add(kit::Torus(0.09f, 0.02f, 0.5f), {.at = {0, -0.21f, -0.65f}, .turn = {0, 0, 90}, .color = kit::kYellow})
      .Add(kit::Extrude(outline::Rounded({{-0.16f, 0}, {0.2f, 0}, {-0.2f, 0.2f}}, 0.035f), 0.045f),
           {.at = {0, 0.12f, -0.72f}, .turn = {0, -90, 0}, .color = kit::kCoral})
      .AddPair(kit::Sphere(0.045f, 0.4f), {.at = {0.14f, 0.02f, -0.8f}, .color = kit::kTeal});
  // The rings narrow toward the muzzle, with radii of 0.115, 0.097 and 0.079.
  for (int ring = 0; ring < 3; ++ring) {
    blaster.Add(kit::Torus(0.115f - ring * 0.018f, 0.03f, 0.55f),
                {.at = {0, 0, -0.34f + ring * 0.1f}, .turn = along, .color = ring % 2 ? kit::kYellow : kit::kTeal});
  }
  return blaster.Build();
}

Template Bullet() {
  // Each bullet takes its own take of each sound, so that a burst of shots never sounds stamped.
  const std::vector<AudioClip> pews = sound::Variants(sound::Zap, 3), dings = sound::Variants(sound::Clang, 3, 1.6f),
                               knocks = sound::Variants(sound::Knock, 3);
  return [=](Parent parent) {
    const Ref<Object> bullet = kit::Solid(parent, "Bullet", kit::Ellipsoid({0.06f, 0.06f, 0.14f}, 0.4f), kit::Glow());
    // Keeps bullets in flight from stopping the gun's aiming ray, which would hide the target
    // behind them.
    bullet->Add<SphereCollider>(0.08f)->ignoreRays = true;
    const auto body = bullet->Add<RigidBody>();
    body->useGravity = false;
    // At a speed of 55 a bullet covers about 0.9 in a sixtieth of a second, far more than a
    // target's thickness of 0.2. Checks at single positions could miss it.
    body->continuous = true;
    kit::Source(bullet, Random::Pick(pews), {.volume = 0.6f});

    const auto mover = bullet->Add<ProjectileMover>();
    mover->speed = 55;
    mover->hitOffset = 0.3f;
    mover->targetHit = Random::Pick(dings);
    mover->wallHit = Random::Pick(knocks);
    mover->flash = effects::AsTemplate("Flash", effects::Sparks({.scale = 0.55f, .count = 16}));
    mover->hit = [](Parent above) {
      const Ref<Object> impact = above.Create("Impact");
      impact->Add<ParticleSystem>(effects::Stars({.color = kit::kOrange, .scale = 1.1f, .flat = true}));
      // The source has no clip of its own, but it must be there: ShowImpact plays the target's or
      // the wall's sound through it.
      kit::Source(impact, AudioClip());
      return impact;
    };
    ParticleSettings trail = effects::Stream(effects::Glints({.color = kit::kYellow, .scale = 0.4f}), 90);
    // The bullet lets its trail go on impact, so the trail has to end and remove itself.
    trail.loop = false;
    trail.duration = 0.15f;
    trail.destroyWhenDone = true;
    mover->Detached = {bullet->Create("Trail")->Add<ParticleSystem>(trail)->object()};
    return bullet;
  };
}

void DrawCrosshair(kit::Sketch& sketch) {
  // Two passes, with the wide white one first, so that the narrower red one leaves a white rim 4
  // wide on each side.
  for (const auto& [color, width] : {std::pair(kWhite, 17.f), std::pair(Color::Hex(0xF23D5C), 9.f)}) {
    sketch.Circle(sketch.center(), 44).Stroke(color, width).Circle(sketch.center(), width * 0.6f).Fill(color);
    for (float angle = 0; angle < 360; angle += 90) {
      sketch.Line({sketch.center() + Polar(angle, 28), sketch.center() + Polar(angle, 60)}).Stroke(color, width);
    }
  }
}

// The crosshair starts inside the reach and the gun is turned to it at the end, so GunSight finds
// the two already in agreement.
void AddGun(Scene& scene, Ref<Camera> camera) {
  const Ref<Object> gun = scene.Create("Gun", {0.12f, 2.1f, 8.8f});
  // The model is seen a little from its side, since from straight behind a blaster is only a blob.
  const Ref<Object> model = kit::Solid(gun, "Blaster", kit::Cached("target_shooting/blaster", BlasterMesh),
                                       kit::Plastic(), {}, {-10, 32, 0}, Vec3(1));
  model->Get<MeshRenderer>()->castShadows = false;
  kit::Source(gun, sound::Pop(0, 0.7f));
  const auto shooting = gun->Add<GunShooting>();
  shooting->firePoint = gun->Create("Muzzle", {0, 0, 0.1f});
  shooting->mainCamera = camera;
  // The rows are about 6.2 in front of the gun, so the ray gets to them even at a slant.
  shooting->maxLength = 20;
  shooting->bullets = {Bullet()};
  shooting->gunAnimation = gun->Add<Animator>();
  // Moves only the model, so that the recoil does not disturb the aim. It lasts 0.1 seconds, as
  // long as the pause after a shot by hand.
  shooting->gunAnimation->State("Gun recoil", 0.1f)
      .Position(model, {{0, Vec3(0)}, {0.03f, Vec3(-0.05f, 0, -0.1f)}, {0.1f, Vec3(0)}});

  const auto sight = gun->Add<GunSight>();
  sight->reach = {{-2, 1.15f}, {2, 6.2f}};
  sight->crosshair =
      kit::WorldSprite(scene, "Crosshair", kit::Drawn("target_shooting/crosshair", {140, 140}, DrawCrosshair), 0.8f,
                       {0, 1.3f, kRowsZ - 0.1f});
  // Drawn even where a target or the counter stands in front of it.
  sight->crosshair->Get<SpriteRenderer>()->material.depthTest = false;
  gun->LookAt(sight->crosshair->position());
}

void Build(Scene& scene) {
  const auto stage = kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                                        .width = 6.6f,
                                        .target = {0, 3.2f, kRowsZ},
                                        .ground = kit::Ground::None,
                                        .fieldOfView = 58,
                                        .light = Normalized(Vec3(0.15f, -0.25f, 1)),
                                        .shadows = 0.6f});
  const Ref<Object> gallery = kit::Solid(scene, "Gallery", kit::Cached("target_shooting/gallery", GalleryMesh),
                                         kit::Silicone(), {0, 0, kRowsZ});
  gallery->Get<MeshRenderer>()->moreMaterials = {kit::Glow(kit::kCream)};

  // Its front is 1.25 - 1 = 0.25 behind the rows, level with the front of the backboard. Bullets
  // that miss strike there, and its extra width and height catch those that go past the gallery's
  // edge.
  gallery->Add<BoxCollider>(Vec3(12, 14, 2), Vec3(0, 4, 1.25f));
  scene.Create("Targets")->Add<TargetSpawnerController>()->targets = Target();
  AddGun(scene, stage.camera);
  kit::HintHand(kit::Hud(scene), "Hand", Place::Center({250, -400}), {.path = {{0, 330}}, .caption = "Drag to aim"});
}

// Registers the scene as the program starts and leaves Build to be called later.
const Registration kTargetShooting({
    .scene = "TargetShooting",
    .title = "Toy Blaster",
    .categories = {Category::Arcade},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.5f, 0.505f}, .size = 1.45f, .wait = 1.6f},
});

}  // namespace
}  // namespace dawdle::target_shooting
