// Light bulbs drop from a string of party lights and tumble down an evening sky. One world unit is 100 logical
// pixels.
#include "toys/fidget/drop_toys/bulbs.h"

namespace dawdle::drop_toys {
namespace {

constexpr float kBulbWidth = 2.2f;  ///< Of the picture, whose page is 2 by 3.
/// The string's wire sags as a parabola between its ends, just under the top buttons.
constexpr float kWireEnds = 7.4f, kWireSag = 0.7f, kWireHalfWidth = 5.6f;
constexpr float kStringCentre = 6.6f;                      ///< Of its picture, which is 11.2 by 2.6.
constexpr float kSocketDepth = 0.6f;                       ///< From the wire to the socket's mouth.
constexpr float kCord = 1;                                 ///< The hanging bulbs' extra length of cord.
constexpr std::array kSocketX{-4.f, -2.f, 0.f, 2.f, 4.f};  ///< New bulbs come from these sockets.
constexpr std::array kHangingX{-3.f, -1.f, 1.f, 3.f};      ///< These hold a bulb at the start.
constexpr int kHangingLayer = 8;                           ///< Falling bulbs pass in front of the hanging ones.
constexpr kit::Backdrop kEvening{Color::Hex(0x363B75), Color::Hex(0x9483C8)};

/// Where a bulb hanging from the socket at `x` has its centre: its screw is in the socket's mouth.
Vec3 SpawnAt(float x, float cord = 0) {
  const float across = x / kWireHalfWidth;
  const float wire = kWireEnds - kWireSag * (1 - across * across);
  return {x, wire - cord - kSocketDepth - kBulbWidth * 0.5f, 0};
}

/// Takes a bulb away once it has fallen out of sight.
class OutOfSight : public Component {
 public:
  static constexpr float kBelow = -12;  ///< World y, under the screen.

 private:
  void OnUpdate() override {
    if (object()->position().y < kBelow) Destroy(object());
  }
};

Sprite Look(const char* element) { return kit::Svg("bulbs/bulb.svg", {.pixels = 290, .element = element}); }

std::vector<AudioClip> BreakSounds() {
  std::vector<AudioClip> takes;
  for (int i = 0; i < 5; ++i) takes.push_back(kit::sound::Shatter(i, 1.15f + 0.07f * i));
  return takes;
}

/// A bulb hangs screw up, and is screwed in quickly before it drops.
Ref<Object> Bulb(Parent point) {
  const Ref<Object> bulb = kit::WorldSprite(point, "Bulb", Look("glow"), kBulbWidth);
  bulb->SetLocalEuler({0, 0, 180});
  kit::WorldSprite(bulb, "Whole", Look("whole"), kBulbWidth, {0, 0, -0.01f});
  kit::WorldSprite(bulb, "Broken", Look("broken"), kBulbWidth, {0, 0, -0.01f})->SetActive(false);
  bulb->Add<RigidBody2D>(0.2f);
  bulb->Add<CircleCollider2D>(0.4f * kBulbWidth, Vec2(0, 0.19f * kBulbWidth));
  bulb->SetLocalScale(0.6f);
  Tween::Scale(bulb, 1, 0.15f).Ease(Ease::OutBack);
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
  kit::FlatStage(scene, kEvening);
  AddStars(scene);
  kit::WorldSprite(scene, "Lights", kit::Svg("bulbs/string.svg", {.pixels = 1120}), 2 * kWireHalfWidth,
                   {0, kStringCentre, -0.5f}, 1);

  const Ref<Object> rules = scene.Create("Bulbs");
  const auto manager = rules->Add<BulbManger>();
  for (size_t i = 0; i < kSocketX.size(); ++i) {
    manager->Positions.push_back(rules->Create(fmt::format("Spawn {}", i + 1), SpawnAt(kSocketX[i])));
  }
  manager->instantiateObj = Bulb;
  // Four bulbs already hang on the string; they fall only when broken.
  Physics::IgnoreLayers(kHangingLayer, 0);
  Physics::IgnoreLayers(kHangingLayer, kHangingLayer);
  for (size_t i = 0; i < kHangingX.size(); ++i) {
    const Ref<Object> bulb = Bulb(rules->Create(fmt::format("Hook {}", i + 1), SpawnAt(kHangingX[i], kCord)));
    bulb->name = fmt::format("Hanging bulb {}", i + 1);
    bulb->Get<RigidBody2D>()->gravityScale = 0;
    bulb->layer = kHangingLayer;
    bulb->Add<OutOfSight>();
  }
  manager->bulbsound = kit::TakesSource(rules, "Break sound", BreakSounds())->Get<AudioSource>();
  kit::Label(kit::Hud(scene), "Caption", Place::Top({0, -117}), "Tap the bulbs", {.size = 52, .color = kit::kCream});
}

const Registration kBulbs({
    .scene = "Bulbs",
    .title = "Bulbs",
    .categories = {Category::Fidget, Category::Arcade},
    .color = kit::kYellow,
    .build = Build,
    .icon = {.center = {0.5f, 0.3f}, .size = 0.92f, .wait = 2.2f},
});

}  // namespace
}  // namespace dawdle::drop_toys
