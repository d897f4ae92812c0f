// Light bulbs drop from a string of party lights and tumble down an evening sky. One world unit is 100 logical
// pixels.
#include "toys/fidget/drop_toys/bulbs.h"

namespace dawdle::drop_toys {
namespace {

constexpr float kBulbWidth = 2.5f;  ///< Of the picture, whose page is 2 by 3.
/// The string's wire sags as a parabola between its ends, just under the top buttons.
constexpr float kWireEnds = 7.4f, kWireSag = 0.7f, kWireHalfWidth = 5.6f;
constexpr float kStringCentre = 6.6f;                      ///< Of its picture, which is 11.2 by 2.6.
constexpr float kSocketDepth = 0.6f;                       ///< From the wire to the socket's mouth.
constexpr std::array kSocketX{-4.f, -2.f, 0.f, 2.f, 4.f};  ///< New bulbs come from these sockets.
constexpr std::array kHangingX{-3.f, -1.f, 1.f, 3.f};      ///< These hold a bulb at the start,
constexpr std::array kCords{2.4f, 0.6f, 3.6f, 1.4f};       ///< on cords of these lengths, so they hang at odd heights.
constexpr int kHangingLayer = 8;                           ///< Falling bulbs pass in front of the hanging ones.
constexpr kit::Backdrop kEvening{Color::Hex(0x363B75), Color::Hex(0x9483C8)};

float WireAt(float x) {
  const float across = x / kWireHalfWidth;
  return kWireEnds - kWireSag * (1 - across * across);
}

/// Where a bulb hanging from the socket at `x` has its centre: its screw is in the socket's mouth.
Vec3 SpawnAt(float x, float cord = 0) { return {x, WireAt(x) - cord - kSocketDepth - kBulbWidth * 0.5f, 0}; }

/// A cord from the wire at `x` and the socket at its end, drawn as one picture.
void AddCordAndSocket(Parent parent, float x, float cord) {
  const int length = static_cast<int>(cord * 100);
  const std::string art = fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 {0}">
    <defs><linearGradient id="rubber" x1="0" x2="1"><stop offset="0" stop-color="#4A5480"/>
      <stop offset=".35" stop-color="#7582B3"/><stop offset="1" stop-color="#353C63"/></linearGradient></defs>
    <path d="M30 2V{1}" stroke="#2E3350" stroke-width="5" stroke-linecap="round"/>
    <g transform="translate(30 {2}) scale(1.3)">
      <rect x="-19" y="4" width="38" height="40" rx="11" fill="url(#rubber)"/>
      <rect x="-21" y="37" width="42" height="9" rx="4.5" fill="#2A2F4D"/>
      <rect x="-12" y="8" width="6" height="28" rx="3" fill="#FFFFFF" opacity=".35"/>
    </g></svg>)svg",
                                      length + 62, length + 8, length);
  const float height = (length + 62) / 100.f;
  kit::WorldSprite(parent, "Cord", kit::SvgText(art, {.pixels = 60}), 0.6f, {x, WireAt(x) - height / 2, -0.5f}, 1);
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
  constexpr std::array<Vec3, 9> kStars{{{-4.7f, 6.3f, 0.5f},
                                        {0.1f, 5.4f, 0.3f},
                                        {4.8f, 6.0f, 0.45f},
                                        {4.7f, 0.6f, 0.3f},
                                        {-4.5f, -0.2f, 0.35f},
                                        {-1.9f, -1.2f, 0.25f},
                                        {0.4f, -2.4f, 0.4f},
                                        {-3.4f, -3.2f, 0.3f},
                                        {1.2f, -3.6f, 0.35f}}};
  for (const Vec3& at : kStars) {
    const auto twinkle = kit::WorldSprite(scene, "Star", star, at.z * 2, {at.x, at.y, 1}, -2);
    Tween::Scale(twinkle, 0.6f, 1.4f + at.z * 3).Loops(Tween::kForever, Loop::Yoyo).Ease(Ease::InOutSine);
  }
}

void Build(Scene& scene) {
  kit::FlatStage(scene, kEvening);
  AddStars(scene);
  // Rooftops under a moon fill the lower half; falling bulbs pass in front of them.
  kit::WorldSprite(scene, "Town", kit::Svg("bulbs/town.svg", {.pixels = 1080}), 10.8f, {0, -4.8f, 0.8f}, -1);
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
    AddCordAndSocket(scene, kHangingX[i], kCords[i]);
    const Ref<Object> bulb = Bulb(rules->Create(fmt::format("Hook {}", i + 1), SpawnAt(kHangingX[i], kCords[i])));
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
    .icon = {.center = {0.5f, 0.29f}, .size = 1, .wait = 2.2f},
});

}  // namespace
}  // namespace dawdle::drop_toys
