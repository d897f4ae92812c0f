/*
 * Assembles the Brick Stack scene and fills in the references BricksController works with: slots,
 * loose bricks, holders, bomb, blast and detonator. Build creates the controller early, since the
 * later steps write into it, and the bricks must be in its list before the hint hand can point at
 * one. Slots above the first row, the holders, the blast and the button all start inactive, so
 * their sounds and effects wait until they are switched on. Bricks start frozen with their
 * carriers disabled.
 */
#include "games/arcade/brick_stack/brick_art.h"
#include "games/arcade/brick_stack/bricks.h"

namespace dawdle::brick_stack {
namespace {

// A laid brick is 2 long, so neighbours in a row are 0.04 apart.
constexpr float kBrickPitch = 2.04f;
// The bomb's radius is 0.6, so it takes up z from 0.65 to 1.85 and fits between the wall's back at
// 0.5 and the board at 2.
constexpr Vec3 kBombDrop{0, 10, 1.25f};  ///< Behind the wall, so that the blast throws the bricks back into the yard.

/// The sounds and puffs of a brick that is picked up, laid or thrown about.
class BrickFeel : public Component {
  void OnMessage(std::string_view message) override {
    // Any message other than this one counts as a brick being laid.
    if (message == "Picked") return kit::PlaySound(_scrape);
    VibrateMedium();
    // Punches the model, which must be the first child, and leaves the collider on the parent at
    // its true size.
    Tween::PunchScale(object()->child(0), Vec3(0.12f), 0.25f);
    kit::effects::Burst(object()->position() + Vec3(0, -0.4f, -0.6f),
                        kit::effects::Dust({.color = kWhite, .scale = 2}));
  }
  void OnCollisionEnter(const Collision& collision) override {
    // Soft contacts stay silent, so settling bricks don't rattle. Above that, volume grows with
    // speed: 5 gives 0.25, and from 17 on it stays at 0.85.
    if (collision.speed() < 2.5f) return;
    kit::PlaySound(Random::Pick(_knocks), {.volume = std::min(collision.speed() / 20, 0.85f)});
  }

  AudioClip _scrape = kit::sound::Scrape();
  std::vector<AudioClip> _knocks = kit::sound::Variants(kit::sound::Knock, 4, 0.8f);
};

void AddBarrier(Parent parent, Vec3 center, Vec3 size, float friction) {
  const auto barrier = parent.Create("Barrier", center)->Add<BoxCollider>(size);
  // Barriers have no mesh, so a ray stopped by one would seem to hit nothing. Rays pass through to
  // what lies behind.
  barrier->ignoreRays = true;
  barrier->friction = friction;
}

void AddSite(Scene& scene) {
  const Ref<Object> site = kit::Solid(scene, "Site", SiteMesh(), kit::Silicone());
  kit::Solid(site, "Blueprint", kit::Quad(kBoardSize), kit::Matte().WithTexture(Blueprint().texture),
             {0, kBoardY, kBoardZ});
  // Four high and centred at -2, so its top is level with the sand at y = 0.
  AddBarrier(site, {0, -2, 0}, {30, 4, 30}, 0.6f);
  // The same box as the drawn footing, but nearly without friction, so bricks slide off it easily.
  AddBarrier(site, {0, kFootingHeight / 2, 0.9f}, {2 * kYardHalfWidth, kFootingHeight, 3}, 0.02f);
}

/// Props under the overhanging bricks, and a fence that keeps the flying ones within reach.
Ref<Object> AddHolders(Scene& scene) {
  const Ref<Object> holders = scene.Create("Holders");
  for (const float side : {-1.f, 1.f}) {
    for (const float row : {1.5f, 3.5f}) {
      // With rows of three and two in turn, as on the blueprint, a row of two ends at x = 2.02 and
      // the row above reaches 3.04. A prop at 2.7, one brick high, fills the space under that
      // overhang in the second and fourth rows.
      AddBarrier(holders, {side * 2.7f, kFootingHeight + row * kBrickSize.y, 0}, {0.2f, kBrickSize.y, 0.2f}, 0);
    }
    // Each fence block is 4 thick and moved out by 2, so its inner face lies right on the yard's
    // edge. It reaches up to y = 32, well above the bomb's drop height of 10.
    AddBarrier(holders, {side * (kYardHalfWidth + 2), 15, 0}, {4, 34, 30}, 0);
  }
  AddBarrier(holders, {0, 15, kYardFront - 2}, {30, 34, 4}, 0);
  AddBarrier(holders, {0, 15, kBoardZ + 2}, {30, 34, 4}, 0);
  holders->SetActive(false);
  return holders;
}

std::vector<Ref<Object>> AddSlots(Scene& scene) {
  std::vector<Ref<Object>> slots;
  const auto& starts = BricksController::kRowStarts;
  // Each entry is the index of a row's first slot, and the last entry only marks the end, hence
  // row + 1.
  for (size_t row = 0; row + 1 < starts.size(); ++row) {
    const int count = starts[row + 1] - starts[row];
    for (int i = 0; i < count; ++i) {
      // Centres the row on x = 0: three slots lie at -2.04, 0 and 2.04, two at -1.02 and 1.02. The
      // lowest row's centre is at 1 + 0.45 = 1.45.
      const Vec3 at((i - (count - 1) / 2.f) * kBrickPitch, kFootingHeight + (row + 0.5f) * kBrickSize.y, 0);
      const auto slot = kit::Solid(scene, fmt::format("Slot {}", slots.size()), SlotMesh(), kit::Flat(), at);
      slot->Get<MeshRenderer>()->moreMaterials = {kit::Flat(kit::kOrange.WithAlpha(0.5f))};
      // A tiny trigger in the middle: a brick has to cover the slot's centre, and brushing its
      // edge isn't enough.
      const auto trigger = slot->Add<BoxCollider>(Vec3(0.1f));
      trigger->isTrigger = trigger->ignoreRays = true;
      slot->Add<BricksCollision>();
      slot->SetActive(row == 0);
      slots.push_back(slot);
    }
  }
  return slots;
}

Ref<Object> AddBrick(Scene& scene, int index, Dice& dice) {
  constexpr std::array kClays{0xE9694Fu, 0xF58557u, 0xDB5A4Cu, 0xF2775Fu, 0xF79A66u};
  const bool onTop = index == BricksController::kBricks - 1;
  // Rows of three from the wall towards the viewer. The division is a whole-number one, so bricks
  // 3 to 5 share z = -2.1 - 1.38 = -3.48. The last brick lies one layer up, across the second and
  // third rows.
  const Vec3 at = onTop ? Vec3(1.1f, 1.5f * kBrickSize.y, -4.2f)
                        : Vec3((index % 3 - 1) * 2.28f, kBrickSize.y / 2, -2.1f - index / 3 * 1.38f);
  const Ref<Object> brick = scene.Create(fmt::format("Brick {}", index), at);
  // About a quarter turn lays the length along x. At the full 7 degrees a brick takes up roughly
  // 2.11 by 1.24, still within the spacing of 2.28 by 1.38, so neighbours never overlap.
  brick->SetEuler({0, onTop ? 62 : 90 + dice.Float(-7, 7), 0});
  brick->tag = "Brick";
  kit::Solid(brick, "Model", BrickMesh(), kit::Sand(Color::Hex(kClays.at(index % kClays.size()))));
  brick->Add<BoxCollider>(kBrickSize)->bounce = 0.15f;
  brick->Add<RigidBody>()->freeze = Freeze::All;
  brick->Add<BrickFeel>();

  const auto carrier = brick->Add<BrickCarrier>();
  carrier->SetEnabled(false);
  carrier->hoverHeight = 1.45f;
  carrier->wallClearance = 1.15f;
  // Keeps a carried brick inside the yard and stops it at the wall's middle plane, z = 0.
  carrier->limits = {{-3, 0, kYardFront + 0.5f}, {3, 6.5f, 0}};
  return brick;
}

Ref<Object> MakeBomb(Parent parent) {
  const Ref<Object> bomb = kit::Solid(parent, "Bomb", BombMesh(), kit::Plastic(), kBombDrop);
  bomb->Add<SphereCollider>(0.6f);
  bomb->Add<RigidBody>();
  // Sparks leave from the tip of the fuse in BombMesh.
  kit::effects::Emitter(bomb, "Fuse", kit::effects::Stream(kit::effects::Sparks({.scale = 1.3f}), 70), {0.3f, 1.1f, 0})
      ->Play();
  kit::Source(bomb, kit::sound::Whoosh(0, 0.7f), {.playOnWake = true});
  const auto charge = bomb->Add<ExplosionBricks>();
  charge->radius = 20;
  charge->force = 440;
  return bomb;
}

void AddBlast(Scene& scene, BricksController& controller) {
  namespace effects = kit::effects;
  const Ref<Object> blast = controller.ExplosionEffect = scene.Create("Blast");
  // Switched off before anything is added, so that the explosion sound, the bursts and the
  // animation don't go off while the scene is built.
  blast->SetActive(false);
  for (const ParticleSettings& burst :
       {effects::Dust({.color = kit::kCream, .scale = 5}), effects::Sparks({.scale = 4})}) {
    // Active in themselves, the bursts depend only on the blast object and start when it is shown.
    effects::WhenShown(blast, "Burst", burst, {0, 2, 0})->SetActive(true);
  }
  kit::Source(blast, kit::sound::Explosion(), {.playOnWake = true});

  controller.ScreenExplosion = SplashPictures();
  const auto splash = controller.ScreenExplosionImage = kit::Picture(
      kit::Hud(blast, "Splash Canvas"), "Splash", Place::Center({}, Screen::kSize), controller.ScreenExplosion.at(0));
  const auto animator = blast->Add<Animator>();
  // The word springs up within 0.18 s, keeps growing slowly and has faded by 0.75 s. It is hidden
  // at 0.78 s, just before the state ends.
  animator->State("Splash", 0.8f)
      .Size(splash->object(), {{0, 0.3f}, {0.18f, 1, Ease::OutBack}, {0.8f, 1.12f}})
      .Fade(splash, {{0, 1}, {0.45f, 1}, {0.75f, 0}})
      .Shown(splash->object(), 0, 0.78f)
      .At(0.02f, VibrateHeavy);
  animator->SetDefault("Splash");
}

void AddControls(Scene& scene, Ref<BricksController> controller) {
  const Ref<Object> hud = kit::Hud(scene);
  // Brick 4 is the middle one of the second row, so this needs MainBricks to be filled already.
  // The hand moves up the screen from there, towards the wall.
  kit::HintHand(hud, "Hand", Place::Center(), {.path = {{0, 270}}, .target = controller->MainBricks.at(4)});
  controller->ButtonOff = DetonatorPicture(false);
  controller->ButtonOn = DetonatorPicture(true);
  const auto button = kit::Picture(hud, "Detonator", Place::Bottom({0, 620}), controller->ButtonOff)->object();
  controller->ExplosionSpriteButton = kit::Clickable(button, [=] { controller->explosionbuttonFun(); });
  // A disabled button keeps its full opacity, so the pressed picture isn't dimmed.
  controller->ExplosionSpriteButton->disabledAlpha = 1;
  controller->ExplosionButton = button;
  button->Add<kit::EaseIn>();
  kit::Source(button, kit::sound::Success(), {.playOnWake = true});
  button->SetActive(false);
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                     .width = 9.4f,
                     .target = {0, 1.35f, 0},
                     .pitch = 30,
                     .groundAt = -0.45f,
                     .fieldOfView = 20,
                     .light = Vec3(0.36f, -0.6f, 0.72f)});
  AddSite(scene);
  const auto controller = scene.Create("Bricks")->Add<BricksController>();
  controller->LaneBricks = AddSlots(scene);
  // One set of dice is shared by all the bricks: their angles differ, yet the fixed seed gives the
  // same pile in each game.
  Dice dice(4);
  for (int i = 0; i < BricksController::kBricks; ++i) controller->MainBricks.push_back(AddBrick(scene, i, dice));
  controller->CubeColliders = AddHolders(scene);
  controller->ExplosionBall = MakeBomb;
  controller->BrickPlaceSound = kit::Source(scene, "Place Sound", kit::sound::Clack(0, 0.55f))->object();
  AddBlast(scene, *controller);
  AddControls(scene, controller);
}

// The icon's script finds objects by the names AddBrick and AddSlots give them, so renaming either
// means changing the script too.
const Registration kBrickStack({
    .scene = "BrickStack",
    .title = "Brick Stack",
    .categories = {Category::Arcade, Category::Casual},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.5f, 0.5f}, .size = 1.3f, .wait = 1.2f, .script = R"(drag "Brick 12" "Slot 0"
                          drag "Brick 1" "Slot 1"
                          drag "Brick 2" "Slot 2"
                          drag "Brick 0" 0.39,0.39
                          drag "Brick 3" 0.61,0.39)"},
});

}  // namespace
}  // namespace dawdle::brick_stack
