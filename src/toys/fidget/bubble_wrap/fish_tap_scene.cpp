// A pond seen from above, with fish that swim across from both sides. One world unit is 100 logical pixels, and the
// fish keep between the overlay's top row and its "Next" button.
#include "toys/fidget/bubble_wrap/bubble_wrap.h"

namespace dawdle::bubble_wrap {
namespace {

constexpr float kFishWidth = 2.5f;
enum Order { kFloor, kFish, kSurface };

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
  fish->Add<BoxCollider>(Vec3(kFishWidth * 0.9f, 1.1f, 0.2f));
  // A gentle wag as it swims.
  Tween::LocalRotate(fish, {0, 0, 5}, 0.45f)
      .From(Vec3(0, 0, -5))
      .Ease(Ease::InOutSine)
      .Loops(Tween::kForever, Loop::Yoyo);
  return fish;
}

/// Lily pads, a flower, weed and pebbles, kept to the edges so that the fish stay in sight.
void Decorate(Ref<Object> pond) {
  const Sprite pad = kit::Svg("fish_tap/lily_pad.svg", {.pixels = 260});
  struct Placed {
    Vec3 at;
    float width, turn;
  };
  for (const auto& [at, width, turn] : {Placed{{-4.5f, 5.9f, 0}, 2.6f, 20}, Placed{{4.4f, 3.2f, 0}, 2.1f, 150},
                                        Placed{{-4.8f, -2.4f, 0}, 1.9f, 260}, Placed{{4.2f, -5.9f, 0}, 2.5f, 80}}) {
    const auto leaf = kit::WorldSprite(pond, "Lily Pad", pad, width, at, kSurface);
    leaf->SetLocalEuler({0, 0, turn});
    Tween::LocalRotate(leaf, {0, 0, turn + 4}, 3.5f)
        .From(Vec3(0, 0, turn - 4))
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
  }
  kit::WorldSprite(pond, "Lotus", kit::Svg("fish_tap/lotus.svg", {.pixels = 150}), 1.25f, {-4.3f, 6.2f, 0}, kSurface);
  kit::WorldSprite(pond, "Lotus", kit::Svg("fish_tap/lotus.svg", {.pixels = 150}), 1, {4.6f, -5.7f, 0}, kSurface);
  const Sprite weed = kit::Svg("fish_tap/weed.svg", {.pixels = 110});
  kit::WorldSprite(pond, "Weed", weed, 1.1f, {4.7f, 6.2f, 0}, kFloor);
  kit::WorldSprite(pond, "Weed", weed, 1, {-4.8f, -6.4f, 0}, kFloor)->SetLocalScale({-1, 1, 1});
  kit::WorldSprite(pond, "Pebbles", kit::Svg("fish_tap/pebbles.svg", {.pixels = 380}), 3.8f, {-2.6f, -7.1f, 0}, kFloor);
}

void Build(Scene& scene) {
  kit::FlatStage(scene, {Color::Hex(0xDDF4F7), Color::Hex(0xA9DCEB)});
  const Ref<Object> pond = scene.Create("Pond");
  pond->SetActive(false);
  Decorate(pond);

  const Ref<Object> player = scene.Create("Fish Tap");
  const auto game = player->Add<BubleWrap>();
  game->isBubblePopActivity = false;
  game->fishActivity = pond;
  game->fishToSpawn = Fish;
  game->fishesToSpawn = FishLooks();
  game->fishSplashSound = kit::sound::Variants(kit::sound::Splash, 4, 1.15f);
  game->fishesSplashSound = kit::Source(player);
  game->splash = kit::effects::Emitter(
      scene, "Splash", kit::effects::Splash({.color = Color::Hex(0xF4FDFF), .scale = 2.2f, .flat = true}));
  kit::Ambience(scene, kit::sound::StreamLoop(), 0.35f);

  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({-120, 180}), {.caption = "Tap a fish"});
}

const Registration kFishTap({.scene = "FishTap",
                             .title = "Fish Pond",
                             .categories = {Category::Casual, Category::Meditation},
                             .color = kit::kTeal,
                             .build = Build,
                             .icon = {.center = {0.5f, 0.36f}, .size = 0.7f, .wait = 3.6f}});

}  // namespace
}  // namespace dawdle::bubble_wrap
