/*
 * Draws the opening screen: scattered dots, a tray of bubbles that press themselves, and the name
 * with its tagline. The tray and the bubbles are sketched in code. On each update a component
 * gives every bubble its raised or pressed picture, and it finds a bubble's row and column from
 * its index, so the builder must add the bubbles row by row.
 */
#include "app/splash.h"

#include "kit/art/pictures.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"
#include "platform/core/time.h"

namespace dawdle {
namespace {

using namespace kit;

// Also the number of columns. `kRowColors` is indexed by row, so it needs a colour for each.
constexpr int kRows = 4;
constexpr std::array kRowColors{kCoral, kYellow, kMint, kSky};
// The pitch is less than a bubble picture's 128, so neighbouring pictures overlap by 6. The discs
// in them are only 92 across, which leaves 30 between discs.
constexpr float kTraySize = 560, kPitch = 122, kBubbleSize = 128;

Sprite TraySprite() {
  return Drawn("splash/tray", {680, 680}, [](Sketch& sketch) {
    const Vec2 center = sketch.center(), half(kTraySize / 2);
    // Each row keeps its colour, and so does the side wall that shows below the last.
    sketch.RoundedRect(center + Vec2(0, 16), Vec2(kTraySize), 124).Fill(kRowColors.back().Darker(0.2f));
    sketch.RoundedRect(center, Vec2(kTraySize), 124).Clip();
    for (int row = 0; row < kRows; ++row) {
      // Each band is 680 tall and the next one covers its lower part. The centre is at 340, so the
      // bands begin at 0, 218, 340 and 462; the first starts at the very top to take in the tray's
      // rim.
      const float top = row == 0 ? 0 : center.y + (row - kRows / 2) * kPitch;
      sketch.RoundedRect({center.x, top + 340}, {680, 680}, 0).Fill(kRowColors[row]);
    }
    sketch.Background(Shading::Linear(center - half, center + half, {kWhite.WithAlpha(0.22f), kWhite.WithAlpha(0)}));
    sketch.Unclip();
    // The path lies 9 inside the tray on every side, with the radius cut from 124 to 115, so that
    // a stroke 18 wide ends at the tray's edge.
    sketch.RoundedRect(center, Vec2(kTraySize - 18), 115)
        .Stroke(Shading::Linear(center - half, center + half, {kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0.14f)}), 18);
    sketch.RoundedRect(center, Vec2(kTraySize - 40), 104).Stroke(kInk.WithAlpha(0.08f), 5);
  });
}

Sprite BubbleSprite(int row, bool pressed) {
  return Drawn(fmt::format("splash/bubble {} {}", row, pressed), glm::ivec2(kBubbleSize), [=](Sketch& sketch) {
    const Color color = kRowColors[row];
    const Vec2 center = sketch.center();
    if (pressed) {
      sketch.Circle(center + Vec2(1.5f, 2.5f), 46).Fill(kWhite.WithAlpha(0.45f));
      // The light centre is at the lower right here and at the upper left on a raised bubble,
      // which makes this one look hollow.
      sketch.Circle(center, 46)
          .Fill(Shading::Radial(center, 50, {color.Lighter(0.15f), color, color.Darker(0.22f)}, {16, 20}));
      return;
    }
    sketch.Circle(center, 46).Shadow(7, {3, 6}, color.Darker(0.55f).WithAlpha(0.5f));
    sketch.Fill(
        Shading::Radial(center, 48, {color.Lighter(0.5f), color.Lighter(0.12f), color.Darker(0.1f)}, {-16, -20}));
    const Vec2 glint = center + Vec2(-15, -19);
    sketch.Circle(glint, 16).Fill(Shading::Radial(glint, 16, {kWhite.WithAlpha(0.9f), kWhite.WithAlpha(0)}));
  });
}

/// Sends a wave of presses across the bubbles, corner to corner, and sways the toy.
class SplashToy : public Component {
 public:
  std::vector<Ref<Image>> bubbles;  ///< Row by row.

 private:
  void OnUpdate() override {
    const float time = Time::SinceSceneLoad();
    object()->SetLocalEuler({0, 0, 7 + 2 * std::sin(time * 2)});
    for (int i = 0; i < std::ssize(bubbles); ++i) {
      // Bubbles on one diagonal move together, each diagonal 0.08 s after the one before. The
      // first bubble is down from 0.15 to 0.45 s and the last, on diagonal 6, from 0.63 to 0.93 s,
      // and the wave returns every 1.5 s.
      const float phase = Repeat(time - 0.15f - 0.08f * (i / kRows + i % kRows), 1.5f);
      bubbles[i]->sprite = BubbleSprite(i / kRows, phase < 0.3f);
    }
  }
};

void ScatterDots(Parent canvas) {
  struct Dot {
    Vec2 position;
    float size;
    Color color;
  };
  constexpr Dot kDots[] = {{{-400, 760}, 190, kViolet}, {{-215, 640}, 44, kCoral},   {{390, 690}, 96, kYellow},
                           {{470, 545}, 36, kTeal},     {{-450, -20}, 52, kMint},    {{440, -110}, 64, kPink},
                           {{-370, -680}, 110, kSky},   {{-190, -790}, 40, kOrange}, {{410, -770}, 240, kViolet}};
  for (const Dot& dot : kDots) {
    Plate(canvas, "Dot", Place::Center(dot.position, Vec2(dot.size)), dot.color.WithAlpha(0.3f), kFullyRound);
  }
}

}  // namespace

void BuildSplash(Scene& scene) {
  FlatStage(scene, Backdrop::Peach);
  const auto canvas = Hud(scene, "Splash");
  ScatterDots(canvas);

  const auto toy = Panel(canvas, "Toy", Place::Center({0, 200}, Vec2(kTraySize)));
  Plate(toy, "Shadow", Place::Fill(10), kWhite, 124)->shadow = {kInk.WithAlpha(0.25f), {8, -44}, 56};
  Picture(toy, "Tray", Place::Center(), TraySprite());
  const auto presser = toy->Add<SplashToy>();
  for (int i = 0; i < kRows * kRows; ++i) {
    // Y grows upwards here, so the row is turned over: bubble 0 lands at (-183, 183), the upper
    // left, and bubble 15 at (183, -183).
    const Vec2 position = (Vec2(i % kRows, kRows - 1 - i / kRows) - (kRows - 1) / 2.f) * kPitch;
    presser->bubbles.push_back(Picture(toy, "Bubble", Place::Center(position), BubbleSprite(i / kRows, false)));
  }

  Label(canvas, "Title", Place::Center({0, -310}), "Dawdle", {.size = 200});
  Label(canvas, "Tagline", Place::Center({0, -470}), "Small toys for slow moments", {.size = 50, .color = kMutedInk});
}

}  // namespace dawdle
