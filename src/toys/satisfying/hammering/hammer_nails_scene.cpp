// Nails stand in a plank board seen from the front and above; a tap brings the claw hammer down where it lands. A
// chip counts every nail ever driven in, and a card comes up when the board is done.
#include "toys/satisfying/hammering/hammer_props.h"
#include "toys/satisfying/hammering/hammering.h"

namespace dawdle::hammering {
namespace {

namespace effects = kit::effects;

/// Puts the hint's fingertip on the nail nearest the middle of the board, once the nails stand.
class HintOnNail : public Component {
 public:
  Ref<kit::Hint> hint;

 private:
  void OnUpdate() override {
    if (hint->options.target) return;
    float nearest = kInfinity;
    for (const Ref<Object>& nail : Scene::FindAllWithTag(kNailTag)) {
      const Vec3 at = nail->position();
      if (const float away = Length(Vec2(at.x, at.z)); away < nearest) {
        nearest = away;
        hint->options.target = nail;
      }
    }
  }
};

void Build(Scene& scene) {
  const kit::StageParts stage = BoardStage(scene, 0, BoardLook::Log);
  Board(scene, 0, BoardLook::Log);
  const HammerParts hammer = ClawHammer(scene, HammerController::kHammerY);
  hammer.hammer->SetPosition({6.5f, HammerController::kHammerY, 3.5f});
  // The handle points down the screen and a little left, toward the viewer, so that it stays in view over a nail at
  // either side.
  hammer.hammer->SetEuler({0, 210, 0});

  const Ref<Object> rules = scene.Create("Hammering");
  const auto controller = rules->Add<HammerController>();
  controller->mainHammer = hammer.hammer;
  controller->hammerAnimator = hammer.animator;
  controller->nail = StandingNail(1.0f, 1.5f);
  controller->fixedNail = DrivenNail(HammerController::kFixedY);
  controller->nailHit = kit::TakesSource(scene, "Nail Hit", NailTakes(), 0.7f)->Get<AudioSource>();
  controller->woodHit = kit::TakesSource(scene, "Wood Hit", WoodTakes(), 0.75f)->Get<AudioSource>();
  const float scale = 15.2f / 5;
  controller->nailHitParticle =
      effects::Emitter(scene, "Nail Sparks", effects::Sparks({.color = kit::kYellow, .scale = scale * 0.6f}));
  controller->groundHitParticle =
      effects::Emitter(scene, "Wood Dust", effects::Dust({.color = Color::Hex(0xF3DDBB), .scale = scale * 0.5f}));

  const Ref<Object> hud = kit::Hud(scene);
  controller->numberOfNailsHitText =
      kit::ScoreChip(hud, "Nails Driven", Place::Top({0, -150}), "0", {.icon = "hardware", .iconColor = kit::kCoral});
  rules->Add<HintOnNail>()->hint = kit::HintHand(hud, "Hint", Place::Center(), {.caption = "Tap a nail"});

  // The card that pops up when the last nail is in, on a layer of its own above the falling confetti so that its
  // title and button stay clear; a soft shadow lifts it off the board.
  const Ref<Object> cardLayer = kit::Hud(scene, "Done Layer", kit::kOverlayOrder - 5);
  const Ref<Object> done = kit::Panel(cardLayer, "All Done", Place::Center({0, 120}, {760, 420}));
  kit::Card(done, "Card", Place::Fill(), kWhite, 68)->shadow = {kit::kInk.WithAlpha(0.22f), {0, -16}, 44};
  kit::Label(done, "Title", Place::Top({0, -110}), "All nailed in!", {.size = 68});
  kit::Pill(done, "Again", Place::Bottom({0, 110}, {420, 140}), "Again", [controller] { controller->RestartLevel(); },
            {.color = kit::kAccent, .icon = "replay"});
  const Ref<Object> confetti = effects::ScreenConfettiWhenShown("Confetti");
  const Ref<AudioSource> cheer = kit::Source(scene, "Done Sound", kit::sound::Success(0), {.volume = 0.6f});
  Tween::Scale(done, 1, 0.45f)
      .From(0.0f)
      .Ease(Ease::OutBack)
      .OnStart([confetti, cheer] {
        confetti->SetActive(true);
        cheer->Play();
      })
      .Preset();
  done->SetLocalScale(Vec3(0));
  controller->finalFade = done;
  (void)stage;
}

const Registration kHammerNails({
    .scene = "HammerNails",
    .title = "Hammer and Nails",
    .categories = {Category::Satisfying},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.52f, 0.56f}, .size = 0.84f, .script = "tap 0.45,0.62\nwait 0.12"},
});

}  // namespace
}  // namespace dawdle::hammering
