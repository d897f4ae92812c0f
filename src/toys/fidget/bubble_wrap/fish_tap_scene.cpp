// A pond seen from above, with fish that swim across from both sides. The view is a little wider than the pond's own
// 10.8 units, so that a fish coming in at the side is soon wholly in sight; the pond's picture is scaled up to fill
// it, and the fish are drawn large to match. They keep between the overlay's top row and its "Next" button. Below them
// lie a sandy, stony bed under wavering light and a few far-off fish in the deep; above them float lily pads, glints
// and rising bubbles.
#include "toys/fidget/bubble_wrap/bubble_wrap.h"

namespace dawdle::bubble_wrap {
namespace {

constexpr float kViewWidth = 13.6f;  ///< World units across the screen.
constexpr float kPondScale = kViewWidth / 10.8f;
constexpr float kFishWidth = 3.7f;
enum Order { kBed = -2, kDeep, kFloor, kFish, kSurface };

struct Scales {
  Color body, fin, belly, light;
};
constexpr std::array kFishColors{
    Scales{kit::kOrange, kit::kCoral, kit::kYellow, Color::Hex(0xFFE7CF)},
    Scales{kit::kSky, kit::kViolet, Color::Hex(0xBFE6FF), Color::Hex(0xE6F5FF)},
    Scales{kit::kMint, kit::kTeal, kit::kYellow, Color::Hex(0xE3F8EC)},
    Scales{kit::kPink, kit::kViolet, Color::Hex(0xFFD1E6), Color::Hex(0xFFEAF4)},
    Scales{kit::kYellow, kit::kOrange, kit::kCream, Color::Hex(0xFFF6D8)},
};

std::vector<Sprite> FishLooks() {
  return kit::Pictures(kFishColors.size(), [](int i) {
    const Scales& c = kFishColors[i];
    return kit::Svg("fish_tap/fish.svg",
                    {.pixels = 220,
                     .colors = {{0xFF9F5A, c.body}, {0xFF6B6B, c.fin}, {0xFFD45E, c.belly}, {0xFFE7CF, c.light}}})
        .WithWidth(kFishWidth);
  });
}

Ref<Object> Fish(Parent pond) {
  const Ref<Object> fish = kit::Cutout(pond, "Fish", {}, {}, kFish);
  fish->Add<BoxCollider>(Vec3(kFishWidth * 0.9f, kFishWidth * 0.44f, 0.2f));
  // A gentle wag as it swims.
  Tween::LocalRotate(fish, {0, 0, 5}, 0.45f)
      .From(Vec3(0, 0, -5))
      .Ease(Ease::InOutSine)
      .Loops(Tween::kForever, Loop::Yoyo);
  return fish;
}

/// Lily pads, flowers, weed and pebbles, kept to the edges so that the fish stay in sight.
void Decorate(Ref<Object> pond) {
  kit::WorldSprite(pond, "Pond Bed", kit::Svg("fish_tap/floor.svg", {.pixels = 540}), 10.8f, {}, kBed);
  const Sprite pad = kit::Svg("fish_tap/lily_pad.svg", {.pixels = 260});
  struct Placed {
    Vec3 at;
    float width, turn;
  };
  for (const auto& [at, width, turn] :
       {Placed{{-4.5f, 5.9f, 0}, 2.6f, 20}, Placed{{4.4f, 3.2f, 0}, 2.1f, 150}, Placed{{-4.8f, -2.4f, 0}, 1.9f, 260},
        Placed{{4.2f, -5.9f, 0}, 2.5f, 80}, Placed{{-3.1f, 7.4f, 0}, 1.5f, 200}, Placed{{5, 0.6f, 0}, 1.3f, 310},
        Placed{{-5.1f, 1.6f, 0}, 1.2f, 40}, Placed{{2.6f, -7.3f, 0}, 1.6f, 120}}) {
    const auto leaf = kit::WorldSprite(pond, "Lily Pad", pad, width, at, kSurface);
    leaf->SetLocalEuler({0, 0, turn});
    Tween::LocalRotate(leaf, {0, 0, turn + 4}, 3.5f)
        .From(Vec3(0, 0, turn - 4))
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
  }
  const Sprite lotus = kit::Svg("fish_tap/lotus.svg", {.pixels = 150});
  kit::WorldSprite(pond, "Lotus", lotus, 1.25f, {-4.3f, 6.2f, 0}, kSurface);
  kit::WorldSprite(pond, "Lotus", lotus, 1, {4.6f, -5.7f, 0}, kSurface);
  kit::WorldSprite(pond, "Lotus", lotus, 0.8f, {4.9f, 0.8f, 0}, kSurface);
  const Sprite weed = kit::Svg("fish_tap/weed.svg", {.pixels = 110});
  struct Tuft {
    Vec3 at;
    float height;
    bool mirrored;
  };
  for (const auto& [at, height, mirrored] :
       {Tuft{{4.7f, 6.2f, 0}, 1.1f, false}, Tuft{{-4.8f, -6.4f, 0}, 1, true}, Tuft{{-4.9f, 4, 0}, 0.9f, false},
        Tuft{{4.9f, -2.8f, 0}, 1.2f, true}, Tuft{{-1.2f, -7.5f, 0}, 0.8f, false}, Tuft{{1.5f, 7.6f, 0}, 0.7f, true}}) {
    const auto tuft = kit::WorldSprite(pond, "Weed", weed, height, at, kFloor);
    tuft->SetLocalScale({mirrored ? -1.f : 1.f, 1, 1});
    // Swaying in the current, each at its own pace.
    Tween::LocalRotate(tuft, {0, 0, 5}, 2.2f + at.y * 0.05f)
        .From(Vec3(0, 0, -5))
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
  }
  kit::WorldSprite(pond, "Pebbles", kit::Svg("fish_tap/pebbles.svg", {.pixels = 380}), 3.8f, {-2.6f, -7.1f, 0}, kFloor);
  kit::WorldSprite(pond, "Pebbles", kit::Svg("fish_tap/pebbles.svg", {.pixels = 300}), 2.6f, {3, 6.9f, 0}, kFloor)
      ->SetLocalEuler({0, 0, 180});
}

/// Far-off fish in the deep, dim and small, that cannot be reached; bubbles that rise from the weed; sunlight that
/// glints on the surface.
void Liven(Ref<Object> pond) {
  const Color shade = Color::Hex(0x3F7F9A);
  const Sprite deep = kit::Svg("fish_tap/fish.svg", {.pixels = 120,
                                                     .colors = {{0xFF9F5A, shade},
                                                                {0xFF6B6B, shade},
                                                                {0xFFD45E, shade},
                                                                {0xFFE7CF, shade},
                                                                {0xFFFFFF, shade},
                                                                {0x2E3350, shade},
                                                                {0xFF6B8A, shade}}});
  struct Swim {
    float y, width, seconds, start;  ///< `start` is how far across it is at first, 0 to 1.
    bool leftwards;
  };
  for (const auto& [y, width, seconds, start, leftwards] :
       {Swim{3.9f, 1.3f, 26, 0.55f, false}, Swim{1.2f, 1.0f, 31, 0.3f, true}, Swim{-1.6f, 1.5f, 23, 0.7f, true},
        Swim{-4.2f, 1.1f, 29, 0.2f, false}, Swim{5.6f, 0.9f, 34, 0.85f, true}}) {
    const float from = leftwards ? 7 : -7, to = -from;
    const auto fish = kit::WorldSprite(pond, "Deep Fish", deep, width, {Lerp(from, to, start), y, 0}, kDeep);
    const auto look = fish->Get<SpriteRenderer>();
    look->color = Color(1, 1, 1, 0.24f);
    look->flipX = leftwards;
    Tween::LocalX(fish, to, seconds * (1 - start)).Ease(Ease::Linear).OnComplete([fish, from, to, seconds] {
      if (fish) Tween::LocalX(fish, to, seconds).From(from).Ease(Ease::Linear).Loops(Tween::kForever);
    });
    Tween::LocalRotate(fish, {0, 0, 4}, 0.7f)
        .From(Vec3(0, 0, -4))
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
  }
  const Sprite bubble = kit::Svg("fish_tap/bubble.svg", {.pixels = 40});
  struct Rise {
    Vec2 from;
    float size, seconds, delay;
  };
  for (const auto& [from, size, seconds, delay] :
       {Rise{{4.6f, 5.6f}, 0.28f, 4, 0}, Rise{{4.8f, 5.8f}, 0.18f, 3.4f, 1.3f}, Rise{{-4.6f, -5.8f}, 0.24f, 4.4f, 0.6f},
        Rise{{-4.7f, 4.3f}, 0.2f, 3.8f, 2.1f}, Rise{{4.8f, -2.3f}, 0.26f, 4.2f, 1.7f}}) {
    const auto rising = kit::WorldSprite(pond, "Bubble", bubble, size, {from, 0}, kSurface);
    rising->SetLocalScale(0.01f);
    // It swells as it rises, then is gone at the surface.
    Tween::LocalY(rising, from.y + 1.4f, seconds).From(from.y).Ease(Ease::OutSine).Delay(delay).Loops(Tween::kForever);
    Tween::Scale(rising, 1, seconds).From(Vec3(0.3f)).Ease(Ease::Linear).Delay(delay).Loops(Tween::kForever);
  }
  const Sprite glint = kit::Svg("fish_tap/glint.svg", {.pixels = 150});
  for (const auto& [at, drift] : {std::pair{Vec2(-1.8f, 4.6f), 0.5f}, std::pair{Vec2(2.2f, -0.6f), -0.6f},
                                  std::pair{Vec2(-0.8f, -4.8f), 0.45f}}) {
    const auto light = kit::WorldSprite(pond, "Glint", glint, 2.4f, {at, 0}, kSurface + 1);
    Tween::LocalX(light, at.x + drift, 5.5f)
        .From(at.x - drift)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
  }
}

void Build(Scene& scene) {
  kit::FlatStage(scene, {Color::Hex(0xDDF4F7), Color::Hex(0xA9DCEB)}, kViewWidth);
  const Ref<Object> pond = scene.Create("Pond");
  pond->SetLocalScale(kPondScale);
  Decorate(pond);
  Liven(pond);
  // The fish swim in world units, apart from the scaled pond.
  const Ref<Object> school = scene.Create("School");
  school->SetActive(false);

  const Ref<Object> player = scene.Create("Fish Tap");
  const auto game = player->Add<BubleWrap>();
  game->isBubblePopActivity = false;
  game->fishActivity = school;
  game->fishToSpawn = Fish;
  game->fishesToSpawn = FishLooks();
  game->fishSplashSound = kit::sound::Variants(kit::sound::Splash, 4, 1.15f);
  game->fishesSplashSound = kit::Source(player);
  game->splash = kit::effects::Emitter(
      scene, "Splash", kit::effects::Splash({.color = Color::Hex(0xF4FDFF), .scale = 2.6f, .flat = true}));
  kit::Ambience(scene, kit::sound::StreamLoop(), 0.35f);

  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({-120, 180}), {.caption = "Tap a fish"});
}

/// Close on two fish as one of them is tapped and splashes.
const IconShot kIconShot{.center = {0.515f, 0.447f}, .size = 0.5f, .wait = 0.06f, .script = "wait 36.1\ntap 0.42,0.47"};

const Registration kFishTap({.scene = "FishTap",
                             .title = "Fish Pond",
                             .categories = {Category::Casual, Category::Meditation},
                             .color = kit::kTeal,
                             .build = Build,
                             .icon = kIconShot});

}  // namespace
}  // namespace dawdle::bubble_wrap
