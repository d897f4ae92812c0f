/*
 * Lays out the playroom, its physics, the doll, the shop and the screen controls, and registers
 * the result as a scene. Build runs once from top to bottom, and its order matters: the game
 * manager has to exist before the walls, the reactions, the shop and the bin are hung on it. The
 * shop's lists of looks and weapons are filled next, because AddPanel at the end turns those lists
 * into tiles. From then on presses drive the scene: taps on the back wall go to the weapon
 * controllers, taps on tiles to the shop.
 */
#include "games/arcade/buddy_smash/controllers.h"
#include "games/arcade/buddy_smash/props.h"

namespace dawdle::buddy_smash {
namespace {

namespace sound = kit::sound;

constexpr Vec2 kBinPlace{500, 268};  ///< On the screen.

Ref<Object> AddWalls(Scene& scene) {
  const Ref<Object> back = scene.Create("Back Wall", Vec3(kRoom.center(), 1));
  back->tag = "BackWall";
  // A trigger over the whole room blocks nothing, yet a ray cast at the pointer still finds it.
  // PressedBackWall compares its tag, so the two strings must stay the same.
  back->Add<BoxCollider2D>(kRoom.size())->isTrigger = true;

  constexpr float kThickness = 12;
  const Ref<Object> walls = scene.Create("Walls", Vec3(kRoom.center(), 0));
  for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
    // Half the room plus half the thickness puts the inner face of a wall flush with the room's
    // edge. On the right the centre lies at width / 2 + 6, and the wall reaches 6 back from there.
    // The zero in `side` keeps the other axis centred.
    const Ref<Object> wall = walls->Create("Wall", Vec3(side * (kRoom.size() + kThickness) / 2, 0));
    wall->tag = "Wall";
    // The long side is a fixed 60, so a room larger than that would have gaps at its corners.
    wall->Add<BoxCollider2D>(side.x != 0 ? Vec2(kThickness, 60) : Vec2(60, kThickness));
  }
  return walls;
}

std::vector<Look> Looks(const std::vector<std::string>& names) {
  const std::vector<Sprite> pictures = kit::Pictures(std::ssize(names), [&](int i) { return ItemArt(names.at(i)); });
  std::vector<Look> looks;
  for (size_t i = 0; i < names.size(); ++i) looks.push_back({names.at(i), pictures.at(i)});
  return looks;
}

Ref<Object> Punch(Parent parent) {
  const auto punch = parent.Create("Punch")->Add<PunchForce>();
  punch->fieldofImpact = 4;
  punch->force = 520;
  punch->layerToHit = kBuddyOnly;
  return punch->object();
}

void AddReactions(Ref<Object> object) {
  object->Add<PlayerController>();
  const auto damage = object->Add<DamageReactionController>();
  damage->deadMouthExpression = Art("mouth_dazed");
  damage->normalMouthExpression = Art("mouth_smile");
  damage->buddyHitReactionSounds = {sound::Ouch(0), sound::Ouch(1), sound::Ouch(2), sound::Babble(3), sound::Giggle()};
  damage->buddyWeaponSelectionSounds = sound::Variants(sound::Babble, 3);
  damage->punchSounds = sound::Variants(sound::Punch, 4);
  damage->knockOutSound = sound::Failure();
  damage->punchPrefab = Punch;
  damage->punchParticlePrefab = Stuffing(8);
  damage->punchDamage = 6;
  damage->punchCoinValue = 10;
}

void AddDustbin(Scene& scene, Ref<Object> hud, Ref<GameManagerBuddy> game, Ref<Camera> camera) {
  // The bin stands in the room, and its button lies unseen over it.
  game->playerDestroyPos = kit::Cutout(scene, "Bin", Art("bin"), {}, 70);
  const auto anchor = game->playerDestroyPos->Add<Multires>();
  anchor->uiCamera = camera;
  anchor->side = Multires::Side::BottomLeft;
  // The anchor takes a fraction of the screen while the button below takes the place itself. Both
  // come from kBinPlace, which keeps the button over the bin when that is moved.
  anchor->relativeOffset = Vec3(kBinPlace / Screen::kSize, 0);
  game->dustBinObject = kit::Panel(hud, "Dustbin", Place::BottomLeft(kBinPlace, {150, 170}));
  kit::Clickable(game->dustBinObject, [=] {
    Tween::PunchScale(game->playerDestroyPos, Vec3(0.25f), 0.4f).Delay(0.9f);
    game->dustBin();
  });
  kit::Source(game->object(), sound::Whoosh(0, 0.6f));
}

void Build(Scene& scene) {
  const Ref<Camera> camera = kit::FlatStage(scene, kit::Backdrop::Aqua, kViewWidth).camera;
  camera->object()->Add<CameraShake>();
  // Stored rather than played: BombController::explode restarts it on the camera.
  Tween::ShakePosition(camera->object(), {0.5f, 0.5f, 0}, 0.4f).Preset();
  Physics2D::SetGravity({0, -45});
  Physics2D::settings().solverIterations = 20;
  // The doll's capsules overlap at the seams. The legs reach up to -4.3 and the torso down to
  // -5.95, so without this the parts would push each other away.
  Physics::IgnoreLayers(kBuddyLayer, kBuddyLayer);
  Physics::IgnoreLayers(kMeleeLayer, 0);  // What whirls on a pin would jam against the walls.

  const auto sounds = AddSoundManager<SoundManager_Orvek>(scene);
  sounds->efxSource->volume = 0.8f;  // Its shots and landings come on top of the blows.
  sounds->buzzSawRotatingSound = sound::MotorLoop();
  sounds->buzzSawHittingSound = sound::SawLoop();

  const auto game = scene.Create("Game")->Add<GameManagerBuddy>();
  game->walls = AddWalls(scene);
  game->playerPrefab = Doll;
  Doll(scene);
  AddReactions(game->object());

  const auto shop = game->object()->Add<SelectionManager>();
  shop->buddyDresses = Looks({"Buddy Overalls", "Buddy Sailor", "Buddy Tutu"});
  shop->buddyCaps = Looks({"Buddy Party Hat", "Buddy Beanie", "Buddy Crown"});
  shop->bgImages = Looks({"Buddy Nursery", "Buddy Seaside", "Buddy Moon"});
  const Ref<Object> behind = kit::Hud(scene, "Room");
  behind->Get<Canvas>()->behindScene = true;
  // Needs at least one room in bgImages, and the first one is what shows at the start.
  shop->bgImagePanel = kit::Picture(behind, "Background", Place::Fill(), shop->bgImages.front().sprite);
  AddWeapons(scene, shop);

  const Ref<Object> hud = kit::Hud(scene);
  game->coinText = kit::ScoreChip(hud, "Coins", Place::Top({0, -275}), "0", {.picture = kit::art::Coin()});
  AddDustbin(scene, hud, game, camera);
  kit::HintHand(hud, "Hand", Place::Center({400, 250}), {.gesture = kit::HintGesture::Hold});
  AddPanel(hud, shop);
}

const Registration kBuddySmash({
    .scene = "BuddySmash",
    .title = "Buddy Smash",
    .categories = {Category::Arcade, Category::Casual},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.5f, 0.56f}, .size = 0.95f},
});

}  // namespace
}  // namespace dawdle::buddy_smash
