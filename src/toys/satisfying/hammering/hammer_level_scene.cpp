// The timed level on the plank board: drive every nail in before the seconds run out. Each win brings one more nail
// and five more seconds, up to eleven nails; a loss starts again from five.
#include "toys/satisfying/hammering/hammer_props.h"
#include "toys/satisfying/hammering/hammering.h"

namespace dawdle::hammering {
namespace {

namespace effects = kit::effects;

constexpr float kTop = HammerLevelClock::kHammerY;
constexpr Vec3 kCameraRest{0, 19, 12.5f};  ///< In the camera's own frame; a win pushes in to `kWonCamera`.

/// Throws the confetti, which lies behind the banner, each time the banner is shown.
class CheerWhenShown : public Component {
 public:
  Ref<Object> confetti;

 private:
  void OnEnable() override {
    confetti->SetActive(false);
    confetti->SetActive(true);
  }
};

void Build(Scene& scene) {
  const kit::StageParts stage = BoardStage(scene, kTop, BoardLook::Painted);
  // The camera hangs in a rig set square to it, so that the rig's moves are along the view.
  const Ref<Object> camera = stage.camera->object();
  const Ref<Object> mount = scene.Create("Camera Mount", camera->position() - camera->rotation() * kCameraRest);
  mount->SetRotation(camera->rotation());
  const Ref<Object> rig = mount->Create("Camera Rig", kCameraRest);
  camera->SetParent(rig);

  Board(scene, kTop, BoardLook::Painted);
  const HammerParts hammer = ClawHammer(scene, 0);
  hammer.hammer->SetPosition({6.5f, kTop, 3.5f});
  hammer.hammer->Add<HammerAnimationController>();
  const auto done = hammer.hammer->Add<Animationcomplete>();
  done->hamer = hammer.hammer;
  done->Mainhamer = hammer.hammer;
  hammer.blow->At(0.32f, [done] { done->comp(); });
  hammer.animator->OnFlag(HammerActivity::Play, "HammerAnimation", "");

  const Ref<Object> rules = scene.Create("Level");
  const auto level = rules->Add<HammerActivity>();
  level->mainCam = rig;
  level->mainHammer = hammer.hammer;
  level->hammer = hammer.head;
  level->nail = StandingNail(2 * FixingPart::kFixedY, 1.6f);

  // The head's trigger, at the face, moved by the swing.
  const Ref<Object> face = hammer.head->Create("Hammer Face", {0, 0.32f, 0});
  const auto faceCollider = face->Add<BoxCollider>(Vec3(0.75f, 0.9f, 0.75f));
  faceCollider->isTrigger = true;
  faceCollider->ignoreRays = true;
  face->Add<RigidBody>()->isKinematic = true;
  const auto fixing = face->Add<FixingPart>();
  fixing->fixnail = DrivenNail(0);
  fixing->NailSound = kit::TakesSource(scene, "Nail Sound", NailTakes(), 0.6f);
  fixing->Woodsound = kit::TakesSource(scene, "Wood Sound", WoodTakes(), 0.55f);
  fixing->Level = rules;
  const float scale = 15.2f / 5;
  fixing->spark = effects::Emitter(scene, "Spark", effects::Sparks({.color = kit::kYellow, .scale = scale * 0.6f}));
  fixing->smoke =
      effects::Emitter(scene, "Smoke", effects::Dust({.color = Color::Hex(0xF3DDBB), .scale = scale * 0.5f}));

  const Ref<Object> hud = kit::Hud(scene);
  const auto clock = rules->Add<HammerLevelClock>();
  clock->level = level;
  clock->hammerAnimator = hammer.animator;
  clock->mainHammer = hammer.hammer;
  clock->secondsText = kit::ScoreChip(hud, "Seconds", Place::Top({-150, -270}), "30", {.icon = "timer"});
  clock->nailsText =
      kit::ScoreChip(hud, "Nails", Place::Top({150, -270}), "0 / 5", {.icon = "hardware", .iconColor = kit::kCoral});
  level->secondText = clock->secondsText;
  const Ref<Object> confetti = effects::ScreenConfettiWhenShown("Confetti");
  confetti->SetParent(hud);
  clock->wonBanner = kit::Banner(hud, "Won", Place::Center({0, 200}), "Nailed it!", kit::kMint);
  clock->wonBanner->Add<CheerWhenShown>()->confetti = confetti;
  clock->wonSound = kit::Source(scene, "Won Sound", kit::sound::Success(1), {.volume = 0.6f});
  clock->lostSound = kit::Source(scene, "Lost Sound", kit::sound::Failure(0), {.volume = 0.55f});
  // The hand taps a nail, which the clock picks once they are placed; its words lie below the board, clear of them.
  clock->hint = kit::HintHand(hud, "Hint", Place::Fill(), {})->object();
  kit::Label(clock->hint, "Caption", Place::Bottom({0, 250}, {900, 90}), "Tap the nails, quick!", {.outline = kWhite});

  // What a loss shows: the card and its button over the dimmed board.
  const Ref<Object> lost = kit::Panel(hud, "Lost", Place::Fill());
  kit::Dimmer(lost);
  const Ref<Object> card = kit::Panel(lost, "Lost Card", Place::Center({0, 120}, {760, 420}));
  kit::Card(card, "Card", Place::Fill());
  kit::Label(card, "Title", Place::Top({0, -110}), "Time's up!", {.size = 68});
  kit::Pill(card, "Try Again", Place::Bottom({0, 110}, {420, 140}), "Try again", [level] { level->ReplayButton(); },
            {.color = kit::kAccent});
  lost->SetActive(false);
  level->loseText = lost;
}

const Registration kHammer({
    .scene = "hammer",
    .title = "Hammer Rush",
    .categories = {Category::Satisfying, Category::Casual},
    .color = kit::kCoral,
    .build = Build,
    .icon = {.center = {0.52f, 0.35f}, .size = 0.68f, .wait = 0.02f, .script = "tap 0.47,0.43\nwait 0.1"},
});

}  // namespace
}  // namespace dawdle::hammering
