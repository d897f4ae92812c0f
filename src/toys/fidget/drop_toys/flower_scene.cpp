// A potted daisy drawn flat on. One world unit is 100 logical pixels.
#include "toys/fidget/drop_toys/flower.h"

namespace dawdle::drop_toys {
namespace {

constexpr Vec3 kHead{0, 3, 0};
constexpr float kPetalReach = 2.55f;  ///< From the head's centre to a petal's.
constexpr Vec2 kPetalSize{1.4f, 3.2f};
constexpr float kGrowSeconds = 1;

const std::vector<Color> kPetalColors{kit::kCoral, kit::kOrange, kit::kYellow, kit::kViolet, kit::kPink, kit::kCream};

/// A soft rustle as a petal lets go.
std::vector<AudioClip> FallSounds() {
  std::vector<AudioClip> takes;
  for (int i = 0; i < 5; ++i) takes.push_back(kit::sound::Paper(i, 1.25f + 0.06f * i));
  return takes;
}

Ref<Object> Petal(Ref<Object> head, int number) {
  const float angle = 360.f * number / kPetalCount;
  const Vec2 out = Vec2(-std::sin(Radians(angle)), std::cos(Radians(angle)));
  // Every other petal lies a little behind its neighbours, as on a real daisy.
  const float depth = number % 2 ? 0.02f : 0.005f * number / kPetalCount;
  const Ref<Object> petal =
      kit::WorldSprite(head, fmt::format("Petal {}", number + 1), kit::Svg("flower/petal.svg", {.pixels = 160}),
                       kPetalSize.x, Vec3(out * kPetalReach, depth));
  petal->SetLocalEuler({0, 0, angle});
  petal->tag = kPetalTag;
  // A trigger: falling petals pass through each other and the flower, and the ray still finds them.
  petal->Add<BoxCollider>(Vec3(kPetalSize.x * 0.7f, kPetalSize.y * 0.9f, 0.1f))->isTrigger = true;
  const auto body = petal->Add<RigidBody>(0.05f);
  body->useGravity = false;
  body->isKinematic = true;
  body->drag = 0.6f;  // Petals drift down rather than drop.
  return petal;
}

void Build(Scene& scene) {
  kit::FlatStage(scene, kit::Backdrop::Sky);

  const Ref<Object> pot =
      kit::WorldSprite(scene, "Pot", kit::Svg("flower/pot.svg", {.pixels = 500}), 5, {0, -6.05f, -0.5f});
  pot->Add<ColorChangePellamMat>()->Objects = pot;
  pot->Get<ColorChangePellamMat>()->Colrs = {kit::kCoral, kit::kTeal, kit::kViolet, kit::kOrange, kit::kPink};

  // The stem's pivot is at the soil, so the flower sinks into its pot and rises again.
  const Ref<Object> stem = scene.Create("Stem", {0, -4.9f, 0});
  kit::WorldSprite(stem, "Plant", kit::Svg("flower/plant.svg", {.pixels = 500}), 6, {0, 3.4f, 0.5f});
  const Ref<Object> head = stem->Create("Head", kHead - Vec3(0, -4.9f, 0));
  kit::WorldSprite(head, "Centre", kit::Svg("flower/centre.svg", {.pixels = 300}), 2.8f, {0, 0, -0.3f});

  const auto colors = head->Add<ColorChangePellam>();
  colors->petalsColors = kPetalColors;
  const auto grower = head->Add<Animator>();
  Animation& grow = grower->State(kGrowState, kGrowSeconds);
  for (int i = 0; i < kPetalCount; ++i) {
    const Ref<Object> petal = Petal(head, i);
    colors->petalsList.push_back(petal);
    // The petals open round the head in turn.
    const float start = 0.35f * i / kPetalCount;
    grow.Size(petal, {{0, 0}, {start, 0}, {start + 0.55f, 1, Ease::OutBack}, {kGrowSeconds, 1}});
  }
  grower->SetEnabled(false);

  const Ref<Object> rules = scene.Create("Flower");
  const auto flower = rules->Add<FlowerPettels>();
  flower->sound = kit::TakesSource(rules, "Fall sound", FallSounds(), 0.8f);
  flower->stem = stem;
  flower->petalParent = head;
  flower->petalColorController = colors;

  // Into the pot and out again, then the new petals open.
  const auto regrow = kit::Source(rules, "Regrow sound", kit::sound::Sparkle(0, 0.8f), {.volume = 0.5f});
  Tween::Scale(stem, 0.05f, 0.45f)
      .Ease(Ease::InOutSine)
      .Loops(2, Loop::Yoyo)
      .OnComplete([flower, regrow] {
        regrow->Play();
        flower->ReSpawnPetals();
      })
      .Preset();

  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = Scene::Find("Petal 4")});
}

const Registration kFlower({
    .scene = "Flower",
    .title = "Flower",
    .categories = {Category::Fidget, Category::Casual},
    .color = kit::kPink,
    .build = Build,
    .icon = {.center = {0.5f, 0.36f}, .size = 0.86f},
});

}  // namespace
}  // namespace dawdle::drop_toys
