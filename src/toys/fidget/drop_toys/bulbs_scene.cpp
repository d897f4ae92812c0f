// Light bulbs tumble down a night sky. One world unit is 100 logical pixels.
#include "toys/fidget/drop_toys/bulbs.h"

namespace dawdle::drop_toys {
namespace {

constexpr float kBulbWidth = 2.6f;     ///< Of the picture, whose page is 2 by 3.
constexpr float kSpawnHeight = 10.9f;  ///< Just above the screen.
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

/// A few faint stars, far behind the bulbs.
void AddStars(Scene& scene) {
  const Sprite star = kit::Svg("bulbs/star.svg", {.pixels = 60});
  constexpr std::array<Vec3, 9> kStars{{{-4.1f, 6.4f, 0.5f},
                                        {-1.2f, 5.1f, 0.3f},
                                        {2.6f, 6.9f, 0.45f},
                                        {4.3f, 3.6f, 0.3f},
                                        {-3.3f, 1.2f, 0.35f},
                                        {0.9f, 2.2f, 0.25f},
                                        {3.6f, -1.8f, 0.4f},
                                        {-2.2f, -4.3f, 0.3f},
                                        {1.8f, -6.2f, 0.35f}}};
  for (const Vec3& at : kStars) {
    const auto twinkle = kit::WorldSprite(scene, "Star", star, at.z * 2, {at.x, at.y, 1}, -1);
    Tween::Scale(twinkle, 0.6f, 1.4f + at.z * 3).Loops(Tween::kForever, Loop::Yoyo).Ease(Ease::InOutSine);
  }
}

void Build(Scene& scene) {
  kit::FlatStage(scene, kit::Backdrop::Night);
  AddStars(scene);

  const Ref<Object> rules = scene.Create("Bulbs");
  const auto manager = rules->Add<BulbManger>();
  for (size_t i = 0; i < kSpawnX.size(); ++i) {
    manager->Positions.push_back(rules->Create(fmt::format("Spawn {}", i + 1), {kSpawnX[i], kSpawnHeight, 0}));
  }
  manager->instantiateObj = Bulb;
  manager->bulbsound = kit::TakesSource(rules, "Break sound", BreakSounds())->Get<AudioSource>();
  kit::Label(kit::Hud(scene), "Caption", Place::Top({0, -117}), "Tap the bulbs", {.size = 52, .color = kit::kCream});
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
