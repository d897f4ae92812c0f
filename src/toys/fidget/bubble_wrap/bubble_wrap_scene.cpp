// A sheet of bubble wrap, seen flat on. One world unit is 100 logical pixels.
#include "toys/fidget/bubble_wrap/bubble_wrap.h"

namespace dawdle::bubble_wrap {
namespace {

constexpr std::array kLooks{"round", "heart", "honey"};

// A honeycomb of rows with six and five bubbles in turn.
constexpr int kRows = 12, kColumns = 6;
constexpr Vec2 kSpacing{1.38f, 1.2f};
static_assert(kRows * kColumns - kRows / 2 == kBubbleCount);

enum Order { kShadow, kFilm, kBubbles };

/// One sprite for each of `kLooks`.
std::vector<Sprite> BubbleArt(const char* suffix) {
  return kit::Pictures(kLooks.size(),
                       [=](int look) { return kit::Svg(fmt::format("bubble_wrap/{}{}.svg", kLooks[look], suffix)); });
}

Ref<SpriteRenderer> Bubble(Parent sheet, int number, Vec2 position) {
  const Ref<Object> bubble = kit::Cutout(sheet, fmt::format("Bubble {}", number), {}, Vec3(position, 0), kBubbles);
  bubble->tag = kBubbleTag;
  // The boxes tile the sheet, so no touch falls between two bubbles.
  bubble->Add<BoxCollider>(Vec3(kSpacing, 0.2f));
  // A fresh sheet fills with air from the middle outward.
  Tween::Scale(bubble, 1, 0.25f).From(0.7f).Ease(Ease::OutBack).Delay(0.025f * Length(position));
  return bubble->Get<SpriteRenderer>();
}

Ref<BubbleWrapChanges> Sheet(Scene& scene) {
  const Ref<Object> sheet = scene.Create("Sheet");
  // A blur is slow to draw and needs few pixels.
  kit::Cutout(sheet, "Shadow", kit::Svg("bubble_wrap/sheet.svg", {.pixels = 100, .element = "shadow"}), {}, kShadow);
  kit::Cutout(sheet, "Film", kit::Svg("bubble_wrap/sheet.svg", {.element = "film"}), {}, kFilm);

  const auto looks = sheet->Add<BubbleWrapChanges>();
  looks->wraps = BubbleArt("");
  looks->unWraps = BubbleArt("_popped");
  int number = 0;
  for (int row = 0; row < kRows; ++row) {
    const int columns = kColumns - row % 2;
    for (int column = 0; column < columns; ++column) {
      const Vec2 cell(column - (columns - 1) / 2.f, (kRows - 1) / 2.f - row);
      looks->bubbleSprite.push_back(Bubble(sheet, ++number, cell * kSpacing));
    }
  }
  return looks;
}

void Build(Scene& scene) {
  kit::FlatStage(scene, kit::Backdrop::Lilac);
  const Ref<BubbleWrapChanges> sheet = Sheet(scene);
  const Ref<Object> hud = kit::Hud(scene);

  const Ref<Object> player = scene.Create("Bubble Wrap");
  kit::Source(player);
  const auto wrap = player->Add<BubleWrap>();
  wrap->bubbleActivity = sheet->object();
  wrap->bubbleWrapSounds = kit::sound::Variants(kit::sound::BubbleSnap, 6);
  wrap->puff = kit::effects::Emitter(scene, "Puff", kit::effects::Ripple({.scale = 1.7f}));
  wrap->bubbleWrapText = kit::Label(hud, "Caption", Place::Top({0, -117}), "Pop them all", {.size = 52})->object();
  const kit::HintOptions stroke{.path = {{414, 0}}, .target = Scene::Find("Bubble 35"), .untilTouch = false};
  wrap->bubblePopHandIcon = kit::HintHand(hud, "Hand", Place::Center(), stroke)->object();
  sheet->bubbleWrapScript = wrap;
}

const Registration kBubbleWrap({
    .scene = "BubbleWrap",
    .title = "Bubble Wrap",
    .categories = {Category::Fidget, Category::Satisfying},
    .color = kit::kSky,
    .build = Build,
    .showcase = true,
    .icon = {.center = {0.5f, 0.53f}, .size = 0.4f, .script = "tap \"Bubble 37\"\ntap \"Bubble 42\""},
});

}  // namespace
}  // namespace dawdle::bubble_wrap
