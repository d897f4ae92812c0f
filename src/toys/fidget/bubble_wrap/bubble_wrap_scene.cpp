// A sheet of bubble wrap, seen flat on. One world unit is 100 logical pixels.
#include "toys/fidget/bubble_wrap/bubble_wrap.h"

namespace dawdle::bubble_wrap {
namespace {

constexpr std::array kLooks{"heart", "round", "honey"};

constexpr int kRows = 11, kColumns = 6;
static_assert(kRows * kColumns == kBubbleCount);
constexpr Vec2 kSpacing{1.35f, 1.17f};
constexpr float kPictureWidth = 1.52f;     ///< Of a bubble with its shadow.
constexpr Vec3 kSheetCenter{0, 0.66f, 0};  ///< Between the overlay's top row and its "Next" button.

enum Order { kShadow, kFilm, kBubbles };

/// One sprite for each of `kLooks`.
std::vector<Sprite> BubbleArt(const char* suffix) {
  return kit::Pictures(kLooks.size(), [=](int look) {
    return kit::Svg(fmt::format("bubble_wrap/{}{}.svg", kLooks[look], suffix)).WithWidth(kPictureWidth);
  });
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
  const Ref<Object> sheet = scene.Create("Sheet", kSheetCenter);
  // A blur is slow to draw and needs few pixels.
  kit::Cutout(sheet, "Shadow", kit::Svg("bubble_wrap/sheet.svg", {.pixels = 100, .element = "shadow"}), {}, kShadow);
  kit::Cutout(sheet, "Film", kit::Svg("bubble_wrap/sheet.svg", {.element = "film"}), {}, kFilm);

  const auto looks = sheet->Add<BubbleWrapChanges>();
  looks->wraps = BubbleArt("");
  looks->unWraps = BubbleArt("_popped");
  for (int i = 0; i < kBubbleCount; ++i) {
    const int row = i / kColumns, column = i % kColumns;
    const float stagger = row % 2 ? 0.25f : -0.25f;
    const Vec2 cell(column - (kColumns - 1) / 2.f + stagger, (kRows - 1) / 2.f - row);
    looks->bubbleSprite.push_back(Bubble(sheet, i + 1, cell * kSpacing));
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
  wrap->puff = kit::effects::Emitter(scene, "Puff", kit::effects::Ripple({.color = kit::kViolet, .scale = 1.7f}));
  wrap->bubbleWrapText = kit::Label(hud, "Caption", Place::Top({0, -117}), "Pop them all", {.size = 52})->object();
  const kit::HintOptions stroke{
      .path = {{300 * kSpacing.x, 0}}, .target = Scene::Find("Bubble 32"), .untilTouch = false};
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
    .icon = {.center = {0.47f, 0.466f}, .size = 0.39f, .script = R"(tap "Bubble 40")"},
});

}  // namespace
}  // namespace dawdle::bubble_wrap
