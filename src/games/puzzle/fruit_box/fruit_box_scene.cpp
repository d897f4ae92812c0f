// Packing a lunch box: each of its five compartments takes one kind of thing from the tray.
#include "games/puzzle/fruit_box/fruit_box_models.h"
#include "kit/sound/varied_source.h"

namespace dawdle::fruit_box {
namespace {

// In the order of ObjectID, as are the colours below, since both are read with the kind cast to an
// index. Build also finds "Cherry box" by the name made from this list.
constexpr std::array kNames{"Candy", "Cherry", "Spoon", "Cucumber", "Oranges"};
constexpr std::array kBoxColors{kit::kViolet, kit::kPink, kit::kSky, kit::kMint, kit::kYellow};
constexpr int kItemsToABox = 3;
constexpr Vec3 kCaseAt{0, 0, 1.22f}, kForwardAt{0, 0, -0.06f}, kTrayAt{0, 0, -1.46f};
/// Items scatter over a fixed patch of their parent's space; this scale spreads that patch over the tray.
constexpr float kScatterScale = 5, kScatterMiddle = 0.575f;

/// Sounds a note for each thing that lands in its slot.
class Landing : public Component {
  // Runs when a landed item is hung into its slot. The slots are the first children of their box,
  // so their indices 0, 1 and 2 give the chimes 2, 4 and 6, and the tune follows the filling.
  void OnParentChanged() override {
    const Ref<Object> slot = object()->parent();
    kit::PlaySound(kit::sound::Chime(2 + 2 * slot->siblingIndex()));
    Tween::PunchScale(slot, Vec3(0.25f), 0.3f);
  }
};

Ref<Object> AddTray(Scene& scene) {
  const Ref<Object> tray = kit::Solid(scene, "Tray", TrayMesh(), kit::Wood(kit::kBeech.Lighter(0.15f)), kTrayAt);
  // Invisible walls for the physics alone: rays pass through them, so a tap still reaches the
  // items inside.
  const auto barrier = [&](Vec3 center, Vec3 size) {
    const auto collider = tray->Add<BoxCollider>(size, center);
    collider->ignoreRays = true;
    collider->friction = 0;
  };
  // The block is 1 high and its centre lies 0.46 down, so its top is at 0.04, level with the floor
  // that Dish makes.
  barrier(kDown * 0.46f, {5, 1, 5});
  for (const float side : {-1.f, 1.f}) {
    // The inner face lies at 1.4 + 0.45 - 0.5 = 1.35, slightly inside the rim. The height of 8
    // keeps items that are pushed upwards from getting over it.
    barrier(kRight * side * (kTraySize.x / 2 + 0.45f), {1, 8, 5});
    barrier(kForward * side * (kTraySize.y / 2 + 0.45f), {5, 8, 1});
  }
  // ItemMatching scatters items over a local z of 0.45 to 0.7, with 0.575 in the middle. Moving
  // the parent back by 0.575 * 5 puts that middle on the tray's centre, and the items then land
  // within 0.625 of it in depth and within 1 across.
  const Ref<Object> items = scene.Create("Items", kTrayAt + kBack * kScatterMiddle * kScatterScale);
  items->SetLocalScale(kScatterScale);
  return items;
}

Ref<MeshRenderer> AddItem(Ref<Object> items, Kind kind) {
  const Ref<Object> item = items->Create(kNames.at(static_cast<int>(kind)), kUp * 0.09f);
  // Undoes the parent's scale, so models and colliders keep their true size while only the places
  // spread out.
  item->SetLocalScale(1 / kScatterScale);
  item->SetLocalEuler({0, Random::Float(-70, 70), 0});
  item->tag = "Item";
  // Slippery balls that all start at one height push each other apart, so nothing ends up buried.
  item->Add<SphereCollider>(kItemRadius, kUp * kItemRadius)->friction = 0;
  const auto body = item->Add<RigidBody>();
  // Keeps the items lying flat, with the random turn they were given, while they are pushed about.
  body->freeze = Freeze::Rotation;
  body->drag = 2;
  item->Add<ItemMatching>()->id = kind;
  item->Add<Landing>();
  const auto model = kit::Solid(item, "Model", ItemMesh(kind), kit::Plastic())->Get<MeshRenderer>();
  model->moreMaterials = {kit::Plastic()};
  // The caller lists this renderer in ItemsData, and ItemRandomizer then replaces its main
  // material with that of the kind.
  return model;
}

/// Returns its label.
Ref<SpriteRenderer> AddBox(Scene& scene, Kind kind, const Tween::Callback& arrived) {
  const int index = static_cast<int>(kind);
  // Subtracting 2 centres the five boxes on the case: they lie at -1.12, -0.56, 0, 0.56 and 1.12.
  // The height of 0.05 clears the case's floor, whose top is at 0.04.
  const Vec3 home = kCaseAt + Vec3((index - 2) * (kBoxSize.x + 0.02f), 0.05f, 0);
  const Ref<Object> box =
      kit::Solid(scene, fmt::format("{} box", kNames.at(index)), BoxMesh(kBoxColors.at(index)), kit::Silicone(), home);
  box->tag = "Player";
  box->Add<BoxCollider>(kBoxSize, kUp * kBoxSize.y / 2);
  const auto matching = box->Add<ItemMatching>();
  matching->id = kind;
  // Without this the box would count as an item, and ItemMatching::OnStart would scatter it.
  matching->objectType = ItemMatching::ObjectType::Box;
  for (int slot = 0; slot < kItemsToABox; ++slot) {
    // Gives -0.52, -0.1 and 0.32, which leaves the far end at 0.66 to the label. The slots are
    // made before the label because Landing reads their index among the children.
    matching->wayPoints.push_back(box->Create("Slot", {0, 0.06f, slot * 0.42f - 0.52f}));
  }
  // Only stored here; the controller plays it forwards to fetch the box and backwards to return
  // it. At 0.28 seconds it fits within the 0.3 that MoveBoxForward waits.
  Tween::Path(box, {Lerp(home, kForwardAt, 0.4f) + kUp * 0.6f, kForwardAt}, 0.28f).OnComplete(arrived).Preset();
  Tween::LocalRotate(box, {0, 90, 0}, 0.28f).Ease(Ease::InOutSine).Preset();

  const Ref<Object> label = kit::Cutout(box, "Label", IconOf(kind), {0, 0.235f, 0.66f});
  label->SetLocalEuler({90, 0, 0});
  return label->Get<SpriteRenderer>();
}

void AddEnding(Scene& scene, Ref<FruitBoxController> game, Ref<Object> eye) {
  constexpr Vec3 kOpen{82, 0, 0};
  // LidMesh has its hinge at the origin, so the object stands on the back edge of the case and
  // starts open at 82 degrees.
  const Ref<Object> lid =
      kit::Solid(scene, "Lid", LidMesh(), kit::Plastic(), kCaseAt + Vec3(0, 0.26f, kCaseSize.z / 2), kOpen);
  // The lining faces away from the light.
  lid->Get<MeshRenderer>()->moreMaterials = {kit::Matte().WithEmission(Color::Hex(0xFFE8D8, 0.55f))};
  lid->Get<MeshRenderer>()->castShadows = false;
  const AudioClip latch = kit::sound::Latch(), fanfare = kit::sound::Fanfare();
  lid->Add<Animator>()
      ->State(FruitBoxController::CloseLidAnimationTrigger, 1)
      .Rotation(lid, {{0, kOpen}, {0.6f, {}, Ease::InCubic}})
      .At(0.6f, [=] { kit::PlaySound(latch); })
      .At(0.75f, [=] { kit::PlaySound(fanfare); });
  game->boxLid = lid;
  game->confettiParticles = kit::effects::ScreenConfettiWhenShown("Confetti");

  const Ref<kit::Fader> fade = kit::Fade(scene);
  const auto again = [=] { game->After(1.2f, [=] { fade->Cover(0.4f, [=] { game->ReloadScene(); }); }); };
  // This is the tween that OnBoxesCompleted restarts on the main camera, and the confetti depends
  // on its being there. After its 1.8 seconds come a pause of 1.2 and a fade of 0.4, and then the
  // scene reloads.
  Tween::Move(eye, eye->position() + kForward * 0.55f + eye->forward() * 1.2f, 1.8f)
      .Ease(Ease::InOutSine)
      .OnComplete(again)
      .Preset();
}

void Build(Scene& scene) {
  const auto stage = kit::Stage(
      scene, {.backdrop = kit::Backdrop::Sky, .width = 3.9f, .target = {0, 0, 0.03f}, .pitch = 68, .fieldOfView = 20});
  Physics::SetGravity({0, -9.81f, 0});
  kit::Solid(scene, "Case", CaseMesh(), kit::Plastic(), kCaseAt);
  const Ref<Object> items = AddTray(scene);

  // Every fruit is picked and sent to a box: several takes of each.
  const auto game =
      kit::TakesSource(scene, "Game", kit::sound::Variants(kit::sound::Whoosh, 3))->Add<FruitBoxController>();
  const auto picker =
      kit::TakesSource(scene, "Picker", kit::sound::Variants(kit::sound::Pop))->Add<ItemPickController>();
  picker->wayPoint = scene.Create("Way point", kForwardAt + kUp * 0.3f);
  const Ref<Object> hud = kit::Hud(scene);
  const auto itemHint =
      kit::HintHand(hud, "Item hint", Place::Center(), {.target = Scene::Find("Tray"), .untilTouch = false});
  game->hand2Icon = itemHint->object();
  game->hand2Icon->SetActive(false);

  const auto randomizer = game->object()->Add<ItemRandomizer>();
  for (int index = 0; index < std::ssize(kNames); ++index) {
    const Kind kind = static_cast<Kind>(index);
    ItemsData looks = LooksOf(kind);
    // As many copies as a box has slots: with fewer, the box would not fill up and the lid would
    // stay open.
    for (int copy = 0; copy < kItemsToABox; ++copy) looks.items.push_back(AddItem(items, kind));
    // The capture reads the first item now, so the items must be made before their box. Each
    // arrival then allows picking and points the hint at an item of that box's kind.
    looks.iconImage = AddBox(scene, kind, [=, first = looks.items.front()->object()] {
      picker->SetItemStatusToPick(true);
      itemHint->options.target = first;
    });
    randomizer->itemData.push_back(std::move(looks));
  }
  game->handIcon =
      kit::HintHand(hud, "Box hint", Place::Center(), {.target = Scene::Find("Cherry box"), .untilTouch = false})
          ->object();
  AddEnding(scene, game, stage.camera->object());
}

const Registration kFruitBox({.scene = "FruitBox",
                              .title = "Fruit Box",
                              .categories = {Category::Puzzle, Category::Casual},
                              .color = kit::kCoral,
                              .build = Build,
                              .icon = {.center = {0.5f, 0.465f}, .size = 1.36f, .wait = 1.2f}});

}  // namespace
}  // namespace dawdle::fruit_box
