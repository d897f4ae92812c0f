// A bar of soap on its dish, carved away in cubes until what hides in it comes free.
#include "toys/satisfying/soap/cutter.h"
#include "toys/satisfying/soap/models.h"
#include "toys/satisfying/soap/present.h"
#include "toys/satisfying/soap/screens.h"
#include "toys/satisfying/soap/shop.h"

namespace dawdle::soap {
namespace {

// The soap is centred on the origin, so its underside, and with it the top of the dish, lies half
// its height below zero.
constexpr float kDishTop = -kSoapHeight / 2, kTable = kDishTop - 0.3f;
constexpr int kChipLayer = 1;
/// A stroke starts one crunch a frame, but their tails overlap: each is kept a little under the other effects.
constexpr float kCrunchGain = 0.85f;

// Scales a copy, so the clip passed in keeps its loudness. The lambda holds that clip by value,
// because the work may be done after this function has returned.
AudioClip Scaled(AudioClip clip, float gain) {
  return AudioClip::Deferred(clip.sampleCount(), [clip, gain] {
    std::vector<float> samples(clip.samples().begin(), clip.samples().end());
    for (float& sample : samples) sample *= gain;
    return samples;
  });
}

/// A cube of soap with softened edges in place of a freed cell's sawn one, in the same place and of the same size.
MeshPtr RoundedChip(const Bounds& cell) {
  // Rounded to hundredths so that cells which differ only by a sliver share one cached mesh:
  // widths of 0.498 and 0.503 both become 0.5.
  const Vec3 size = glm::round(cell.size() * 100.0f) / 100.0f;
  // At 0.22 of the shortest side the curves of opposite edges cannot meet, which they would from
  // one half upwards.
  const float radius = 0.22f * std::min({size.x, size.y, size.z});
  const MeshPtr chip =
      kit::Cached(kit::MeshKey("soap/chip", size), [&] { return kit::RoundedBox(size, radius, 0.6f); });
  return kit::Placed(chip, {.at = cell.center()});
}

/// Sends a freed cell away from the blade and keeps it going, so that none comes to rest on the soap or the dish.
class Chip : public Component {
 private:
  // Expects the cell to have its renderer, box collider and rigid body already, as `Chip` is added
  // only once the cell is free.
  void OnWake() override {
    object()->layer = kChipLayer;
    const auto renderer = Get<MeshRenderer>();
    if (renderer->mesh) renderer->mesh = RoundedChip(renderer->mesh->bounds());
    // Without friction a chip slides on under its push instead of sticking where it lands.
    Get<BoxCollider>()->friction = 0;
    Get<BoxCollider>()->bounce = 0.35f;
    // Chips tend to leave by the nearer side, with some chance mixed in. One at x = 0.3 goes right
    // in 65 of 100 cases, and beyond 1 the side is certain.
    const float side = Get<BoxCollider>()->bounds().center().x + Random::Float(-1, 1);
    _push.x = std::copysign(Random::Float(10, 24), side);
    _push.z = -Random::Float(2, 20);
    // Once it is clear of its neighbours.
    After(0.07f, [this] { Get<RigidBody>()->angularVelocity = Random::OnSphere() * 7; });
  }
  // Applied on each physics step and regardless of mass, so big and small chips gather speed
  // alike.
  void OnStep() override { Get<RigidBody>()->AddForce(_push, ForceMode::Acceleration); }

  Vec3 _push;
};

/// Keeps the camera, the backdrop and the level's end screen in step with the game.
class Stagehand : public Component {
 public:
  Ref<GameControllerSoap> game;

 private:
  // The camera must already stand in its place for the soap, which is why `Build` sets the stage
  // first and adds this component last.
  void OnWake() override { _home = Camera::Main()->object()->position(); }

  // Works after the ordinary updates, so the camera follows a change of the game in the same
  // frame.
  void OnLateUpdate() override {
    const Ref<Camera> camera = Camera::Main();
    // The gift takes precedence over the shop, and the soap at the origin is what remains when
    // neither is on.
    const Vec3 corner = game->lastPresentStuff ? kGiftCorner : game->shopManager->running() ? kShopCorner : Vec3(0);
    // Set from the home position rather than moved by an offset, so that going back and forth adds
    // up no error.
    camera->object()->SetPosition(_home + corner);
    const Material& background = kit::MaterialOf(game->backgroundManager->object());
    camera->backdropTop = background.Get<Color>("_ColorBot");
    camera->backdropBottom = background.Get<Color>("_ColorMid");

    const bool complete = GameControllerSoap::gameState == GameState::LEVELCOMPLETE;
    // The exchange stores the new state and yields the old one, so the block runs once, on the
    // frame in which the level becomes complete.
    if (!std::exchange(_complete, complete) && complete) {
      // Only while the camera is on the soap, or the end screen would cover the gift or the shop.
      if (corner == Vec3(0)) game->ShowOnly(game->LEVELCOMPLETE);
      game->LEVELCOMPLETE->Get<Animator>()->Play("Show");
    }
  }

  Vec3 _home;
  bool _complete = false;
};

Template SoapTemplate(int number) {
  // Modelled now, or the frame in which a level begins would stutter.
  const SoapModel model = Soap(number);
  // Copies the model into the template, so each level's soap is a new object built on meshes that
  // are ready.
  return [=](Parent parent) {
    const auto soap = parent.Create(fmt::format("Soap {}", number + 1));
    const auto block = kit::Solid(soap, "Block", model.mesh, model.material);
    block->Add<MeshCollider>()->convex = true;
    const auto cutter = block->Add<Cutter>();
    cutter->xSlices = model.cells.x;
    cutter->ySlices = kSoapLayers;
    // `cells` is flat: its y counts the slices in depth, while the layers in height are the same
    // for each soap.
    cutter->zSlices = model.cells.y;
    cutter->crossSectionMat = model.material;
    cutter->toDestroyParent = soap->Create("Strips");
    cutter->finalPartsParent = soap->Create("Cells");
    cutter->toReveal = kit::Solid(soap, "Treasure", model.treasure, kit::Plastic());
    return soap;
  };
}

Ref<KnifeControl> AddKnife(Scene& scene, Ref<Object> sounds) {
  const auto knife = scene.Create("Knife", {-0.55f, 0.6f, 4.3f})->Add<KnifeControl>();
  // Deep enough to reach the next layer while the finger stays down.
  knife->object()->Add<BoxCollider>(Vec3(3.6f, 3, 0.9f))->isTrigger = true;
  knife->knifeCorrection = {0, 0, -0.7f};
  knife->maxX = 1.5f;
  knife->maxZ = 4.3f;
  knife->moveSpeedCoef = 23;
  knife->moveSpeedCoefZ = 56;
  // The solid part of the knife. The larger box above is a trigger and only reports what it
  // touches.
  knife->additionnalCollider = knife->object()->Create("Flat of the Blade", {0, 0, -0.45f});
  knife->additionnalCollider->Add<BoxCollider>(Vec3(3.6f, 0.1f, 0.9f));
  // The models tilt under a parent of their own, so the colliders stay level.
  const auto models = knife->object()->Create("Models", kUp * 0.25f);
  models->SetLocalEuler({-16, 0, 0});
  // The order matters: `ShowKnife` picks a child of this parent by the knife's number.
  for (int number = 0; number < kKnifeCount; ++number) knife->knifeRenderers.push_back(AddKnifeModel(models, number));

  knife->soundsManager = scene.Create("Sounds Manager")->Add<SoundsManager>();
  // Four takes, with the second argument rising from 1.35 to 1.8, so that cuts in a row need not
  // sound the same.
  for (int take = 0; take < 4; ++take) {
    const AudioClip crisp = Scaled(kit::sound::Crunch(take, 1.35f + 0.15f * take), kCrunchGain);
    knife->soundsManager->soapSounds.push_back(kit::Source(sounds->Create("Cut"), crisp));
  }
  // One emitter serves the whole soap. It is moved to each freed cell and gives off a single burst
  // there.
  const auto flakes =
      kit::effects::Emitter(scene, "Flakes", kit::effects::Crumbs({.color = kit::kCream, .scale = 1.1f}));
  knife->onCellFreed.Listen([=](Ref<Object> cell) {
    cell->Add<Chip>();
    // Taken from the collider, because the object's own position need not be the middle of the
    // cell.
    flakes->object()->SetPosition(cell->Get<BoxCollider>()->bounds().center());
    flakes->Emit(1);
  });
  return knife;
}

// The state names have to match `AnimNames`, and the two callbacks drive `PresentAnimator` on from
// opening and closing.
void AnimateGift(Animator& animator, Ref<PresentAnimator> present, Ref<Object> body, Ref<Object> lid) {
  // Reads the closed position from the lid itself, so the lid must be in place before this is
  // called.
  const Vec3 shut = lid->localPosition(), off(1.2f, 4.2f, 1.6f), tipped(25, 0, -35);
  animator.State("Idle", 1).Size(body, {{0, 1}});
  animator.State("Breath", 1.2f)
      .Size(body, {{0, 1}, {0.6f, 1.06f, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}})
      .Loop();
  animator.State("Jump", 0.7f)
      .Position(body, {{0, {}}, {0.25f, kUp * 0.4f, Ease::OutQuad}, {0.5f, {}, Ease::InQuad}})
      .Loop();
  // Both states make the same movement and differ in the wait before it: the lid flies at 0.2
  // seconds in one and at 0.6 in the other.
  for (const auto& [state, seconds] : {std::pair("Open", 0.6f), std::pair("Explode", 1.f)}) {
    const float burst = seconds - 0.4f;
    // The body starts from the ground, as a jump may have been cut short. It is squashed until the
    // burst, then springs back while the lid flies off in the last 0.4 seconds.
    animator.State(state, seconds)
        .Position(body, {{0, {}}})
        .Scale(body, {{0, Vec3(1)}, {burst, {1.15f, 0.75f, 1.15f}, Ease::OutQuad}, {seconds, Vec3(1), Ease::OutBack}})
        .Position(lid, {{burst, shut}, {seconds, off, Ease::OutBack}})
        .Rotation(lid, {{burst, {}}, {seconds, tipped, Ease::OutQuad}})
        .At(burst, [=] { present->IsOpened(); });
  }
  // Runs the lid's path backwards from the same two poses, and reports only once it is shut.
  animator.State("Close", 0.4f)
      .Position(lid, {{0, off}, {0.4f, shut, Ease::InQuad}})
      .Rotation(lid, {{0, tipped}, {0.4f, {}}})
      .At(0.4f, [=] { present->IsClosed(); });
}

// Only the pointer to the name is kept for later, so pass a literal or a string that outlives the
// template.
Template WaitingEffect(const char* name, ParticleSettings settings) {
  return [=](Parent parent) { return kit::effects::Emitter(parent, name, settings)->object(); };
}

Ref<Object> GiftTemplate(Parent parent) {
  const auto container = parent.Create("Present Container", kGiftCorner + Vec3(0, kTable, 0));
  container->Add<UIHovar>();
  const auto box = container->Create("Present");
  box->SetLocalEuler({0, 30, 0});
  box->Add<BoxCollider>(Vec3(4, 3.4f, 4), kUp * 1.5f);
  const auto body = kit::Solid(box, "Box", GiftBoxMesh(), kit::Plastic());
  // A child of the body, so it jumps and is squashed together with it.
  const auto lid = kit::Solid(body, "Lid", GiftLidMesh(), kit::Plastic(), kUp * 1.75f);

  const auto present = box->Add<PresentAnimator>();
  AnimateGift(*box->Add<Animator>(), present, body, lid);
  // Hangs on the box and not on the body, so the squashing does not distort the effects.
  present->FXRoot = box->Create("Effects", kUp * 2.4f);
  present->ContainedItems = {[](Parent inside) {
    const auto pile = kit::Solid(inside, "Coin Pile", CoinPileMesh(), kit::Brass());
    Tween::LocalMove(pile, kUp * 1.6f, 0.9f).From(kUp * 0.5f).Preset();
    pile->Add<TweenController>(true);
    return pile;
  }};
  present->IdleAnim = PresentAnimator::AnimNames::Breath;
  present->MouseOverAnim = PresentAnimator::AnimNames::Jump;
  present->ClickedAnim = PresentAnimator::AnimNames::Explode;
  present->EnableMouseOver = present->EnableClick = true;
  const ParticleSettings glints = kit::effects::Stream(kit::effects::Glints({.color = kit::kYellow, .scale = 2.4f}), 7);
  present->IdleFX = {.templates = {WaitingEffect("Glints", glints)}, .loop = true};
  // The delay matches the moment at which the lid flies in the Explode state, 1 - 0.4 = 0.6
  // seconds. Change them together.
  present->ClickedFX = {.templates = {WaitingEffect("Confetti", kit::effects::Confetti({.scale = 1.3f}))},
                        .delay = 0.6f};
  // This canvas belongs to the container, so the hint goes when the gift does.
  kit::HintHand(kit::Hud(container, "Present Canvas"), "Present Hint", Place::Center({60, -120}),
                {.caption = "Tap to open"});
  return container;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.width = 7, .target = {0, 0, 0.3f}, .pitch = 50, .groundAt = kTable});
  // Chips pass through each other, so a crowd of them cannot jam on the soap.
  Physics::IgnoreLayers(kChipLayer, kChipLayer);
  // The collider is 1 high and centred 0.5 down, which puts its upper face exactly under the soap.
  kit::Solid(scene, "Dish", DishMesh(), kit::Ceramic(kWhite), kUp * kDishTop)
      ->Add<BoxCollider>(Vec3(5.6f, 1, 7), kDown * 0.5f);
  // Its upper face lies at -6, and it is wide and thick enough to meet chips that fall far out or
  // fast.
  const auto catcher = scene.Create("Catcher", kDown * 10);
  catcher->Add<BoxCollider>(Vec3(120, 8, 120));
  catcher->Add<Destroyer1>();

  const auto sounds = scene.Create("Sounds");
  kit::Source(sounds->Create("Present Explode"), kit::sound::BalloonPop());
  const auto knife = AddKnife(scene, sounds);

  const auto game = scene.Create("Game")->Add<GameControllerSoap>();
  game->soapManager = scene.Create("Soap Manager")->Add<SoapManager>();
  game->soapManager->gameController = game;
  game->soapManager->itemFoundSound = game->levelCompleteSound =
      kit::Source(sounds->Create("Found Sound"), kit::sound::Success());
  // The position in this list is the soap's number, which also selects its treasure.
  for (int number = 0; number < kSoapCount; ++number) game->soapManager->soapPrefabs.push_back(SoapTemplate(number));

  // Its material is never drawn: the camera's backdrop takes its colours, and so keeps the shadows.
  const auto background = scene.Create("Background");
  background->Add<MeshRenderer>()->SetEnabled(false);
  game->backgroundManager = background->Add<BackgroundManager>();
  for (const kit::Backdrop& backdrop :
       {kit::Backdrop::Aqua, kit::Backdrop::Sky, kit::Backdrop::Lilac, kit::Backdrop::Butter}) {
    game->backgroundManager->gradients.push_back({backdrop.top, backdrop.bottom});
  }
  game->confettiBurstParticles = kit::effects::Emitter(scene, "Confetti Burst", kit::effects::Confetti({.scale = 2}));
  game->levelCompleteParticles = kit::effects::ScreenConfettiEmitter("Level Confetti");
  game->presentContainerPrefab = GiftTemplate;
  // Needs the knife's models, whose shared parent becomes the shop's `knifeParent`.
  AddScreens(scene, game, sounds, knife->knifeRenderers.front()->parent());
  // Added after the screens, because it reads the shop manager and the end screen through the
  // game.
  game->object()->Add<Stagehand>()->game = game;
}

const Registration kSoapCarving({.scene = "SoapCarving",
                                 .title = "Soap Carving",
                                 .categories = {Category::Satisfying},
                                 .color = kit::kPink,
                                 .build = Build,
                                 .icon = {.center = {0.5f, 0.52f},
                                          .size = 1.12f,
                                          .wait = 0.02f,
                                          .script = "wait 0.4\ndown 1 0.5,0.3\nmove 1 0.5,0.36 0.3"}});

}  // namespace
}  // namespace dawdle::soap
