/*
 * Paints small pictures in code, each by handing `Drawn` a name, a size and a function that draws
 * on a sketch. Later shapes cover earlier ones, so the order of calls within a drawing matters.
 * The spin streaks put their arm count into the name, since it changes the picture.
 */
#include "kit/art/stock.h"

#include <fmt/format.h>

#include <tuple>

#include "kit/art/pictures.h"
#include "kit/palette.h"
#include "kit/shapes/outline.h"

namespace dawdle::kit::art {
namespace {

/// Point upward in a sketch, whose y runs down.
Outline StarOutline(float radius) {
  return outline::Moved(outline::Star(5, radius, radius * 0.5f, radius * 0.1f), {}, 180);
}

}  // namespace

Sprite SoftDot() {
  return Drawn("stock/soft dot", {64, 64}, [](Sketch& s) {
    std::vector<Color> falloff;
    for (int i = 0; i <= 12; ++i) falloff.push_back(kWhite.WithAlpha(SmoothStep(12, 0, i)));
    // A radius of 31 in a half-width of 32 ends the fade a pixel short of the edge, so no square
    // outline shows.
    s.Background(Shading::Radial(s.center(), 31, falloff));
  });
}

Sprite Dot() {
  return Drawn("stock/dot", {128, 128}, [](Sketch& s) { s.Circle(s.center(), 61).Fill(kWhite); });
}

Sprite Sparkle() {
  return Drawn("stock/sparkle", {128, 128}, [](Sketch& s) {
    Outline points;
    for (int degrees = 0; degrees < 360; degrees += 5) {
      const Vec2 around = Polar(degrees);
      // Cubing each coordinate pulls the circle in between the axes and keeps the signs: 62 from
      // the middle at 0 degrees, but only 31 at 45.
      points.push_back(around * around * around * 62);
    }
    s.Polygon(points, s.center()).Shadow(8, {}, kWhite.WithAlpha(0.6f)).Fill(kWhite);
  });
}

Sprite Star() {
  // With a point up, a star reaches further above its centre than below, 68 against about 55
  // before rounding, so it is centred 4 pixels low.
  return Drawn("stock/star", {128, 128}, [](Sketch& s) { s.Polygon(StarOutline(68), {64, 68}).Fill(kWhite); });
}

Sprite Ring() {
  return Drawn("stock/ring", {256, 256}, [](Sketch& s) { s.Circle(s.center(), 118).Stroke(kWhite, 13); });
}

Sprite Coin() {
  return Drawn("stock/coin", {160, 160}, [](Sketch& s) {
    constexpr Color kPale = Color::Hex(0xFFF0B3), kDeep = Color::Hex(0xF0A22E), kEdge = Color::Hex(0xD9861F);
    const Vec2 center(80, 76);
    // The edge disc lies 6 pixels below the face, and the crescent left showing reads as the
    // coin's thickness.
    s.Circle(center + Vec2(0, 6), 68).Shadow(4, {0, 3}).Fill(kEdge);
    s.Circle(center, 68).Fill(Shading::Linear({30, 15}, {125, 140}, {kPale, kYellow, kDeep}));
    // Runs dark to light, against the rim's light to dark, so the middle looks sunk.
    s.Circle(center, 52).Fill(Shading::Linear({40, 25}, {115, 125}, {kDeep, kYellow}));
    s.Polygon(StarOutline(40), center + Vec2(0, 1)).Shadow(2, {1, 3}, kEdge);
    s.Fill(Shading::Linear({60, 45}, {100, 115}, {kWhite, kPale}));
    // Radius 60 is halfway between the inner disc's 52 and the face's 68, which puts the highlight
    // on the rim.
    s.Arc(center, 60, 200, 250).Stroke(kWhite.WithAlpha(0.8f), 5);
  });
}

Sprite SpinStreaks(int arms) {
  return Drawn(fmt::format("stock/spin streaks {}", arms), {512, 512}, [arms](Sketch& s) {
    const Vec2 center = s.center();
    // Leaves a gap between streaks: 4 arms are 90 degrees apart and sweep 72, while 3 or fewer
    // stop at 95.
    const float apart = 360.f / arms, sweep = std::min(95.f, 0.8f * apart);
    for (int arm = 0; arm < arms; ++arm) {
      // The inner ring's streaks fall between the outer ring's.
      for (const auto& [radius, width, start] : {std::tuple{186.f, 30.f, 0.f}, {124.f, 21.f, apart / 2}}) {
        // Abutting pieces, each a little thicker and brighter than the last.
        constexpr int kSteps = 30;
        const auto edge = [&](int step, float side) {
          const float along = step / float(kSteps);
          // A `side` of -1 is the inner edge, 1 the outer and 0 the middle line; the thickness
          // grows from a fifth of `width` to all of it.
          return center + Polar(start + apart * arm + sweep * along, radius + width / 2 * (0.2f + 0.8f * along) * side);
        };
        for (int step = 0; step < kSteps; ++step) {
          const float along = (step + 0.5f) / kSteps;
          s.Polygon({edge(step, -1), edge(step + 1, -1), edge(step + 1, 1), edge(step, 1)})
              .Fill(kWhite.WithAlpha(0.04f + 0.58f * along * along));
        }
        // Rounds off the head, at the alpha of 0.62 that the pieces approach.
        s.Circle(edge(kSteps, 0), width / 2).Fill(kWhite.WithAlpha(0.62f));
      }
    }
  });
}

}  // namespace dawdle::kit::art
