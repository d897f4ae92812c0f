// A fidget spinner standing face on, flicked by a swipe anywhere. It turns about z on a 2D body.
#include "kit/sound/synth.h"
#include "toys/fidget/spinners/spin_sound.h"
#include "toys/fidget/spinners/spinner_model.h"
#include "toys/fidget/spinners/spinners.h"

namespace dawdle::spinners {
namespace {

constexpr float kMarksWidth = 4;  ///< World units across the picture of the streaks.

/// Fades the streaks in with the speed of the body and turns them to its direction, so that a fast spin reads as a
/// blur rather than a flicker of arms.
class Streaks : public Component {
 public:
  Ref<RigidBody2D> body;
  float faint = 200, full = 1000;  ///< Degrees a second.

 private:
  void OnLateUpdate() override {
    const auto picture = Get<SpriteRenderer>();
    picture->color.a = InverseLerp(faint, full, std::abs(body->angularVelocity));
    picture->flipX = body->angularVelocity > 0;
    // Off when unseen, so that it leaves the fit of the shadow to the spinner alone at rest.
    picture->SetEnabled(picture->color.a > 0);
  }
};

/// Takes of another spinner set on the finger: its plastic body knocks, and the loose balls of its steel bearing
/// rattle for a moment after.
std::vector<AudioClip> SwapTakes() {
  using namespace kit::synth;
  std::vector<AudioClip> takes;
  for (int take = 0; take < 3; ++take) {
    takes.push_back(EffectClip(
        fmt::format("spinner swap {}", take), 0.2f,
        [](Chance& dice) {
          const float body = dice.Near(820, 0.1f);
          Signal sound = Struck(dice, {.body = Body::Plastic, .hz = body, .seconds = 0.07f, .hardness = 0.7f})
                             .Add(Popped(body * 0.5f, body * 0.35f, 0.04f), 0.4f);
          for (int ball = 0; ball < 4; ++ball) {
            sound.Add(
                Struck(dice, {.body = Body::Plate, .hz = dice.Hz(3400, 5600), .seconds = 0.05f, .hardness = 0.9f}),
                dice.Float(0.12f, 0.25f), dice.Float(0.006f, 0.045f));
          }
          return sound.LowPass(9000);
        },
        0.45f));
  }
  return takes;
}

void Build(Scene& scene) {
  Physics2D::SetGravity({});
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                     .width = 3.6f,
                     .target = {0, 0.02f, 0},
                     .pitch = -24,
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.6f,
                     .fieldOfView = 26});

  const std::vector<MeshPtr> looks = SpinnerLooks(0.8f);

  const auto spinner = kit::Solid(scene, "Spinner", looks[0], kit::Plastic());
  spinner->Get<MeshRenderer>()->moreMaterials = SpinnerMetals();
  const auto body = spinner->Add<RigidBody2D>(1.f);
  body->gravityScale = 0;
  body->angularDrag = 0.12f;
  body->freeze = Freeze::PositionX | Freeze::PositionY;
  spinner->Add<CircleCollider2D>(1.6f);

  const auto script = spinner->Add<FidgetScript>();
  script->obj = spinner;
  script->rigidbody = body;
  script->FidgetSprites = looks;
  script->fidgetAS = kit::Source(spinner, kit::sound::WhirrLoop(), {.volume = 0, .loop = true});
  spinner->Add<PitchWithSpin>()->body = body;
  const auto marks = kit::WorldSprite(spinner, "Streaks", kit::art::SpinStreaks(3), kMarksWidth, {0, 0, -0.32f});
  marks->Get<SpriteRenderer>()->SetEnabled(false);
  marks->Add<Streaks>()->body = body;

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -260}), "Swipe to spin it", {.size = 52});
  kit::HintHand(hud, "Hand", Place::Center({-220, -40}), {.path = {{440, 0}}, .seconds = 0.5f});
  const auto clicks = SwapTakes();
  kit::RoundButton(hud, "Change", Place::Bottom({0, 330}), "palette", [=] {
    // The spinner draws among all its looks, its own too: drawn again until another comes, a press always shows one.
    const auto renderer = spinner->Get<MeshRenderer>();
    const MeshPtr before = renderer->mesh;
    do script->CHangeFidgetButton();
    while (renderer->mesh == before && looks.size() > 1);
    kit::PlaySound(Random::Pick(clicks));
    Tween::PunchScale(spinner, Vec3(0.12f), 0.35f, 3);
  });
}

const Registration kFidgetSpinner({.scene = "FidgetSpinner",
                                   .title = "Fidget Spinner",
                                   .categories = {Category::Fidget},
                                   .color = kit::kSky,
                                   .build = Build,
                                   .icon = {.center = {0.5f, 0.5f}, .size = 0.95f}});

}  // namespace
}  // namespace dawdle::spinners
