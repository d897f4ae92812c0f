// Light bulbs tumble down a night sky. One world unit is 100 logical pixels.
#include "toys/fidget/drop_toys/bulbs.h"

namespace dawdle::drop_toys {
namespace {

constexpr float kBulbWidth = 2.6f;  ///< Of the picture, whose page is 2 by 3.
constexpr float kSpawnHeight = 11.5f;
constexpr std::array kSpawnX{-3.3f, -1.65f, 0.f, 1.65f, 3.3f};

Sprite Look(const char* element) { return kit::Svg("bulbs/bulb.svg", {.pixels = 290, .element = element}); }

std::vector<AudioClip> BreakSounds() {
  std::vector<AudioClip> takes;
  for (int i = 0; i < 5; ++i) takes.push_back(kit::sound::Shatter(i, 1.15f + 0.07f * i));
  return takes;
}

Ref<Object> Bulb(Parent point) {
  const Ref<Object> bulb = kit::WorldSprite(point, "Bulb", Look("glow"), kBulbWidth);
  kit::WorldSprite(bulb, "Whole", Look("whole"), kBulbWidth, {0, 0, -0.01f});
  kit::WorldSprite(bulb, "Broken", Look("broken"), kBulbWidth, {0, 0, -0.01f})->SetActive(false);
  bulb->Add<RigidBody2D>(0.2f);
  bulb->Add<CircleCollider2D>(1.05f, Vec2(0, 0.5f));
  bulb->Add<kr_CollionDetector>()->secondImage = Look("burst");
  return bulb;
}

void Build(Scene& scene) {
  kit::FlatStage(scene, kit::Backdrop::Night);

  const Ref<Object> rules = scene.Create("Bulbs");
  const auto manager = rules->Add<BulbManger>();
  for (size_t i = 0; i < kSpawnX.size(); ++i) {
    manager->Positions.push_back(rules->Create(fmt::format("Spawn {}", i + 1), {kSpawnX[i], kSpawnHeight, 0}));
  }
  manager->instantiateObj = Bulb;
  manager->bulbsound = kit::TakesSource(rules, "Break sound", BreakSounds(), 0.7f)->Get<AudioSource>();
}

const Registration kBulbs({
    .scene = "Bulbs",
    .title = "Bulbs",
    .categories = {Category::Fidget, Category::Arcade},
    .color = kit::kYellow,
    .build = Build,
    .icon = {.center = {0.5f, 0.39f}, .size = 0.92f, .wait = 3.3f},
});

}  // namespace
}  // namespace dawdle::drop_toys
