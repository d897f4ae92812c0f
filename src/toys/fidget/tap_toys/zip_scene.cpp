// A zip down the middle of a felt panel. Pull its tab down and the teeth part, showing a lining of hearts.
// One world unit is 100 logical pixels, so the slider lies exactly over the tab's travel.
#include "kit/sound/varied_source.h"
#include "toys/fidget/tap_toys/zip.h"

namespace dawdle::tap_toys {
namespace {

constexpr float kTop = 4.7f, kBottom = -4.2f;  ///< Where the slider's middle travels.
constexpr float kTabBelow = 0.85f;             ///< From the slider's middle to the tab's.
constexpr float kPanelWidth = 4.2f, kMostGap = 2.6f, kCorner = 0.6f;
constexpr float kPanelTop = kTop + 0.9f, kPanelBottom = kBottom - 1.2f;
constexpr int kTeeth = 26;
constexpr Color kFelt = kit::kSky, kTape = Color::Hex(0x3C6FB0);

float SliderY(float open) { return Lerp(kTop, kBottom, open); }
/// The distance between the two rows of teeth at a height, with the slider at `sliderY`.
float Gap(float y, float sliderY) { return std::min(kMostGap, std::max(0.f, y - sliderY - 0.25f) * 0.42f); }

/// One half of the fabric: its outer edge straight, its inner edge along the teeth.
MeshPtr HalfMesh(float side, float sliderY) {
  return kit::Surface(
      [=](float u, float v) {
        const float y = Lerp(kPanelBottom, kPanelTop, v);
        // With the slider at 0.25, a point at 4.25 has a gap of 3.75 * 0.42 = 1.575, so its inner
        // edge sits at 0.16 + 0.7875 = 0.9475 from the middle.
        const float inner = 0.16f + Gap(y, sliderY) / 2;
        // The outer corners are rounded.
        const float middle = (kPanelTop + kPanelBottom) / 2, straight = (kPanelTop - kPanelBottom) / 2 - kCorner;
        // How far a height has run into a corner: 0 within 4.9 of the middle, rising to 0.6 at the
        // ends, where the width falls from 4.2 to 3.6.
        const float into = std::max(0.f, std::abs(y - middle) - straight);
        const float outer = kPanelWidth - kCorner + std::sqrt(std::max(0.f, kCorner * kCorner - into * into));
        // The last 12% of `u` covers a strip 0.32 wide along the teeth, however wide the rest is,
        // so the tape keeps mesh points of its own.
        const float x =
            u < 0.88f ? Lerp(outer, inner + 0.32f, u / 0.88f) : Lerp(inner + 0.32f, inner, (u - 0.88f) / 0.12f);
        return Vec3(side * x, y, -0.04f * SmoothStep(0.7f, 1, u));
      },
      14, 44);
}

/// Felt, with the tape that carries the teeth along its inner edge.
MeshPtr Colored(MeshPtr half, float sliderY) {
  // The test repeats HalfMesh's inner edge, so both need the same `sliderY`, or the tape would
  // drift off the teeth. Its 0.3 falls just within the 0.32 strip.
  return kit::Recolored(
      half, [sliderY](Vec3 p, Vec3) { return std::abs(p.x) < 0.16f + Gap(p.y, sliderY) / 2 + 0.3f ? kTape : kFelt; });
}

MeshPtr LiningMesh() {
  kit::Assembly lining;
  // At the widest the inner edges stand 0.16 + 1.3 = 1.46 from the middle. The lining reaches 3.1,
  // so its sides stay behind the fabric.
  lining.Add(kit::RoundedBox({2 * kMostGap + 1, kPanelTop - kPanelBottom - 0.2f, 0.1f}, 0.05f),
             {.color = kit::kYellow});
  Dice dice(5);
  for (int i = 0; i < 22; ++i) {
    const Vec2 at{dice.Float(-1.1f, 1.1f), Lerp(kBottom + 1, kTop + 0.5f, (i + 0.5f) / 22)};
    lining.Add(kit::Extrude(kit::outline::Heart(0.42f), 0.06f, {.bevel = 0.025f}),
               {.at = {at, -0.07f}, .turn = {0, 0, dice.Float(-25, 25)}, .color = kit::Rainbow(i * 3)});
  }
  return lining.Build();
}

/// Running stitches a little inside the outer edges, clear of where the zip opens.
MeshPtr StitchesMesh() {
  kit::Assembly stitches;
  const MeshPtr stitch = kit::Capsule(0.035f, 0.2f, 0.3f);
  const float inset = 0.28f, outer = kPanelWidth - inset, top = kPanelTop - inset, bottom = kPanelBottom + inset;
  for (const float side : {-1.f, 1.f}) {
    for (float y = bottom + 0.4f; y < top - 0.3f; y += 0.34f) {
      stitches.Add(stitch, {.at = {side * outer, y, -0.05f}, .color = kit::kCream});
    }
    // The stitches stay put while the fabric moves. At the top the tape can reach 1.46 + 0.3 =
    // 1.76, so these rows begin at 1.9.
    for (float x = 1.9f; x < outer - 0.3f; x += 0.34f) {
      for (const float y : {top, bottom}) {
        stitches.Add(stitch, {.at = {side * x, y, -0.05f}, .turn = {0, 0, 90}, .color = kit::kCream});
      }
    }
  }
  return stitches.Build();
}

/// A pencil case's trim: piping round the outer edges, a fabric stop over the end of the teeth, and a sewn-on label.
MeshPtr TrimMesh() {
  kit::Assembly trim;
  // Edge and radius shrink by the same 0.04, which keeps the piping's corners concentric with the
  // fabric's: 4.16 - 0.56 = 3.6, as is 4.2 - 0.6.
  const float edge = kPanelWidth - 0.04f, top = kPanelTop - 0.04f, bottom = kPanelBottom + 0.04f, r = kCorner - 0.04f;
  for (const float side : {-1.f, 1.f}) {
    kit::Path piping{{side * 1.9f, top, -0.06f}};
    for (int i = 0; i <= 6; ++i) {
      const float a = Radians(90 - 15.f * i);
      piping.push_back({side * (edge - r + r * std::cos(a)), top - r + r * std::sin(a), -0.06f});
    }
    for (int i = 0; i <= 6; ++i) {
      const float a = Radians(-15.f * i);
      piping.push_back({side * (edge - r + r * std::cos(a)), bottom + r + r * std::sin(a), -0.06f});
    }
    // The bottom never opens, since the slider stops above it at -4.2, so the two pipings can run
    // in and meet.
    piping.push_back({side * 0.02f, bottom, -0.06f});
    trim.Add(kit::Tube(piping, 0.09f, {.detail = 0.5f}), {.color = kit::kCoral});
  }
  trim.Add(kit::Extrude(kit::outline::RoundedRect({0.9f, 0.7f}, 0.2f), 0.14f, {.bevel = 0.05f}),
           {.at = {0, kPanelBottom + 0.45f, -0.14f}, .color = kit::kCoral});
  trim.Add(kit::Extrude(kit::outline::RoundedRect({1.3f, 0.8f}, 0.16f), 0.06f, {.bevel = 0.025f}),
           {.at = {-3.05f, kPanelBottom + 1.1f, -0.08f}, .color = kit::kCream});
  trim.Add(kit::Extrude(kit::outline::Heart(0.36f), 0.05f, {.bevel = 0.02f}),
           {.at = {-3.05f, kPanelBottom + 1.1f, -0.13f}, .color = kit::kCoral});
  return trim.Build();
}

MeshPtr SliderMesh() {
  kit::Assembly slider;
  slider.Add(kit::RoundedBox({0.8f, 0.95f, 0.34f}, 0.14f), {.at = {0, 0, -0.2f}});
  slider.Add(kit::Cylinder(0.12f, 0.2f, 0.05f), {.at = {0, -0.3f, -0.4f}, .turn = {90, 0, 0}});
  return slider.Build();
}

MeshPtr TabMesh() {
  kit::Assembly tab;
  const kit::Outline outline = kit::outline::RoundedRect({0.62f, 1.25f}, 0.3f);
  tab.Add(kit::Extrude(outline, 0.12f,
                       {.bevel = 0.05f,
                        .holes = {kit::outline::Moved(kit::outline::RoundedRect({0.26f, 0.2f}, 0.09f), {0, 0.42f})}}),
          {.color = kit::kSteel});
  tab.Add(kit::Extrude(kit::outline::RoundedRect({0.46f, 0.66f}, 0.2f), 0.08f, {.bevel = 0.04f}),
          {.at = {0, -0.18f, -0.08f}, .color = kit::kCoral});
  return tab.Build();
}

void Build(Scene& scene) {
  // An orthographic view with no pitch keeps one scale at every depth: 10.8 units across are 1080
  // logical pixels. With perspective the finger area would not match the tab.
  kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                     .width = 10.8f,
                     .pitch = 0,
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.6f,
                     .orthographic = true,
                     .position = Vec3(0, 0, -10)});
  const auto zip = scene.Create("Zip", {0, 0.35f, 0});
  kit::Solid(zip, "Lining", LiningMesh(), kit::Felt(), {0, (kPanelTop + kPanelBottom) / 2, 0.15f});
  const auto left = kit::Solid(zip, "Left", Colored(HalfMesh(-1, kTop), kTop), kit::Felt());
  const auto right = kit::Solid(zip, "Right", Colored(HalfMesh(1, kTop), kTop), kit::Felt());
  // One half is a mirror image with its winding reversed, so both are drawn from either side. The
  // pose replaces their meshes but leaves these materials alone.
  for (const auto& half : {left, right}) half->Get<MeshRenderer>()->material.doubleSided = true;
  kit::Solid(zip, "Stitches", StitchesMesh(), kit::Felt())->Get<MeshRenderer>()->castShadows = false;
  kit::Solid(zip, "Trim", TrimMesh(), kit::Felt());
  std::vector<Ref<Object>> teeth;
  const MeshPtr tooth = kit::RoundedBox({0.44f, 0.19f, 0.18f}, 0.07f, 0.5f);
  for (int i = 0; i < 2 * kTeeth; ++i) {
    teeth.push_back(kit::Solid(zip, "Tooth", tooth, kit::Metal(kit::kGold)));
    teeth.back()->Get<MeshRenderer>()->castShadows = false;
  }
  const auto slider = kit::Solid(zip, "Slider", SliderMesh(), kit::Metal());
  kit::Solid(slider, "Tab", TabMesh(), kit::Metal(kWhite), {0, -kTabBelow + 0.1f, -0.45f});

  const auto animator = zip->Add<Animator>();
  const auto leftMesh = left->Get<MeshRenderer>(), rightMesh = right->Get<MeshRenderer>();
  // The lambda holds its own copy of `teeth`, so the list has to be full before this point.
  animator->State("zip_anim", 1, [=](float open) {
    const float sliderY = SliderY(open);
    slider->SetLocalPosition({0, sliderY, 0});
    leftMesh->mesh = Colored(HalfMesh(-1, sliderY), sliderY);
    rightMesh->mesh = Colored(HalfMesh(1, sliderY), sliderY);
    const float pitch = (kTop - kBottom + 1.5f) / kTeeth;
    for (int i = 0; i < 2 * kTeeth; ++i) {
      const float side = i % 2 ? 1.f : -1.f;
      // The pitch is 10.4 / 26 = 0.4. Even teeth go left and odd ones right, half a pitch lower:
      // 5.3, 5.1, then 4.9. `i / 2` must stay a whole-number division, or the half step would
      // count twice.
      const float y = kTop + 0.6f - (i / 2 + (i % 2) * 0.5f) * pitch;
      const float gap = Gap(y, sliderY), tilt = std::min(gap * 8, 14.f);
      // A closed tooth, 0.44 wide about 0.1, crosses the middle by 0.12. The rows interlock
      // because neighbours are 0.2 apart in height and 0.19 tall.
      teeth[i]->SetLocalPosition({side * (0.1f + gap / 2), y, -0.08f});
      teeth[i]->SetLocalEuler({0, 0, side * tilt});
    }
  });
  animator->Play("zip_anim", 0);
  animator->speed = 0;

  const auto rules = zip->Add<Zip1Manager>();
  rules->anim = animator;
  rules->ClipSmall = kit::sound::Zip();
  // The source must be on the zip itself, where OnStart looks for it. It can follow the rules, as
  // that look-up waits for the first frame.
  kit::Source(zip);
  zip->Add<kit::Takes>()->clips = kit::sound::Variants(kit::sound::Zip, 4);

  const auto hud = kit::Hud(scene);
  // The tab's middle, closed and open, with a margin to grab it by.
  const float tabTop = (kTop - kTabBelow + 0.45f) * 100 + 50, tabBottom = (kBottom - kTabBelow + 0.45f) * 100 - 50;
  // The 0.45 above is the zip's own 0.35 plus the 0.1 in the tab's position. Closed, the tab is at
  // 430 pixels, and with the margins the area runs from 480 down to -510.
  const Ref<Image> area =
      kit::Plate(hud, "Zip Slider", Place::Center({0, (tabTop + tabBottom) / 2}, {380, tabTop - tabBottom}), kClear);
  const auto control = area->object()->Add<Slider>();
  control->direction = SlideDirection::Downwards;
  control->onChanged.Listen([rules](float value) { rules->UpdateAnimZip(value); });
  kit::HintHand(hud, "Hint", Place::Center({40, tabTop - 50}), {.path = {{0, -420}}});
}

const Registration kZip({.scene = "Zip",
                         .title = "Zip",
                         .categories = {Category::Fidget, Category::Satisfying},
                         .color = kit::kSky,
                         .build = Build,
                         .icon = {.center = {0.5f, 0.47f}, .size = 1.1f, .script = "drag 0.5,0.28 0.5,0.56 0.5"}});

}  // namespace
}  // namespace dawdle::tap_toys
