/*
 * Builds the five animated pictures. `AddFigure` makes a round window and runs the builder for the
 * chosen motif, which lays out its parts once and returns a function that poses them. `Figure`
 * keeps that function and calls it on being enabled and on every late update, so a pose is worked
 * out afresh from `fullness`, `cycle` and the scene clock, with nothing carried over from the last
 * frame. Later images are drawn on top, so the order in which a builder makes its parts is their
 * depth.
 */
#include "breathing/figures.h"

namespace dawdle::breathing {
namespace {

using Pose = std::function<void(const Figure&)>;

// `name` picks the element out of the shared SVG and also names the object, so it has to match an
// id in that file. `width` sets both sides of the square.
Ref<Object> Art(Parent window, const char* name, Vec2 at, float width, Vec2 pivot = Vec2(0.5f)) {
  const Sprite sprite = kit::Svg("breathing/figures.svg", {.pixels = 400, .element = name});
  return kit::Picture(window, name, Place::Center(at, Vec2(width)).WithPivot(pivot), sprite)->object();
}

Ref<Image> Disc(Parent window, Vec2 at, float size, Color color) {
  return kit::Plate(window, "Disc", Place::Center(at, Vec2(size)), color, kFullyRound);
}

void MoveTo(Ref<Object> part, Vec2 at) { part->SetLocalPosition(Vec3(at, 0)); }

/// A slow swing between -1 and 1 that goes on whatever the breath does.
float Sway(float seconds, float offset = 0) { return std::sin(kTau * (Time::SinceSceneLoad() / seconds + offset)); }

/// Opens its petals.
Pose Lotus(Ref<Object> window) {
  // Made first, so the glow stays behind the flower.
  const Ref<Object> glow = Disc(window, {0, 30}, 640, kWhite.WithAlpha(0.35f))->object();
  const Ref<Object> ripple = Art(window, "Ripples", {0, -215}, 640);
  Art(window, "LilyPad", {0, -205}, 520);
  std::vector<std::pair<Ref<Object>, float>> petals;
  // Adds a mirrored couple, one leaning by `-degrees` and one by `degrees`. The pivot near the
  // foot of the art makes each petal fan out from its base.
  const auto pair = [&](const char* art, float length, float degrees) {
    for (const float side : {-1, 1})
      petals.emplace_back(Art(window, art, {0, -185}, length, {0.5f, 0.03f}), side * degrees);
  };
  pair("DeepPetal", 470, 17);
  pair("DeepPetal", 440, 50);
  pair("Petal", 380, 74);
  pair("Petal", 410, 35);
  petals.emplace_back(Art(window, "PalePetal", {0, -190}, 430, {0.5f, 0.03f}), 0);
  // Captures by value, since the handles must outlive this builder.
  return [=](const Figure& figure) {
    glow->SetLocalScale(Lerp(0.55f, 1.1f, figure.fullness));
    ripple->SetLocalScale(Lerp(0.85f, 1.05f, figure.fullness));
    for (const auto& [petal, degrees] : petals) {
      // Closed, a petal keeps 0.24 of its angle: one at 50 degrees stands at 12 when the lungs are
      // empty. The sway is the same for all petals, so the flower rocks as one.
      petal->SetLocalEuler({0, 0, degrees * Lerp(0.24f, 1, figure.fullness) + Sway(7)});
      petal->SetLocalScale(Lerp(0.86f, 1.05f, figure.fullness));
    }
  };
}

/// Swells in its halo while the clouds part.
Pose Moon(Ref<Object> window) {
  std::vector<Ref<Object>> halos, stars;
  // The three discs start out alike and differ only in the scale the pose gives them. Where they
  // overlap, their faint colours add up towards the moon.
  for (int i = 0; i < 3; ++i) halos.push_back(Disc(window, {0, 10}, 400, Color::Hex(0xFFF1C9, 0.11f))->object());
  for (int i = 0; i < 14; ++i) {
    // Steps of 137.5 degrees scatter the stars without lining them up, and the remainders vary
    // distance and size in a repeatable way. Star 3 lies 290 + 21 = 311 from the centre and is 34
    // + 9 = 43 wide.
    const Place place = Place::Center(Polar(i * 137.5f, 290 + i * 37 % 90), Vec2(34 + i * 13 % 30));
    stars.push_back(kit::Picture(window, "Star", place, kit::art::Sparkle())->object());
  }
  const Ref<Object> moon = Art(window, "Moon", {0, 10}, 480);
  const Ref<Object> far = Art(window, "Cloud", {}, 270), near = Art(window, "Cloud", {}, 340);
  return [=](const Figure& figure) {
    moon->SetLocalScale(Lerp(0.68f, 1.05f, figure.fullness));
    moon->SetLocalEuler({0, 0, 6 + 3 * Sway(9)});
    for (int i = 0; i < 3; ++i) halos[i]->SetLocalScale(Lerp(0.86f + 0.1f * i, 1.38f + 0.27f * i, figure.fullness));
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetLocalScale(0.8f + 0.3f * Sway(4, i * 0.37f));
    MoveTo(far, Lerp(Vec2(120, -115), Vec2(220, -150), figure.fullness));
    MoveTo(near, Lerp(Vec2(-80, -160), Vec2(-150, -215), figure.fullness));
  };
}

/// Fills and rises inside a ring of beads: four to inhale, seven to hold, eight to exhale.
Pose Balloon(Ref<Object> window) {
  // One bead for each count of the breath, 19 in all. The colours change at beads 4 and 11, where
  // the hold and the exhale begin.
  constexpr int kBeads = 4 + 7 + 8;
  const std::array clouds{Art(window, "Cloud", {}, 210), Art(window, "Cloud", {}, 170), Art(window, "Cloud", {}, 150)};
  const Ref<Object> balloon = Art(window, "Balloon", {}, 520);
  std::vector<Ref<Image>> beads;
  for (int i = 0; i < kBeads; ++i) {
    const Color color = i < 4 ? kit::kCoral : i < 11 ? kit::kYellow : kit::kViolet;
    // Runs clockwise from the top. The half step puts the gap between the last bead and the first
    // at the very top.
    beads.push_back(Disc(window, Polar(90 - (i + 0.5f) * 360 / kBeads, 376), 48, color));
    beads.back()->border = 5;
  }
  return [=](const Figure& figure) {
    MoveTo(balloon, {6 * Sway(8), Lerp(-130, 55, figure.fullness) + 5 * Sway(3.5f)});
    balloon->SetLocalScale({Lerp(0.68f, 1.05f, figure.fullness), Lerp(0.78f, 1.05f, figure.fullness), 1});
    balloon->SetLocalEuler({0, 0, 2.5f * Sway(6)});
    // The clouds sink as the balloon climbs, which makes the climb look longer.
    const float sunk = -120 * figure.fullness;
    MoveTo(clouds[0], {-200 + 12 * Sway(13), sunk});
    MoveTo(clouds[1], {210 - 12 * Sway(11), sunk - 40});
    MoveTo(clouds[2], {170 + 10 * Sway(9), sunk * 0.4f + 220});
    // A bead swells during the first quarter of its own count, and `Lerp` has to stop at its ends
    // for this. At `cycle` 0.5, 9.5 counts have passed: bead 9 gets (9.5 - 9) * 4 = 2 and is full,
    // bead 10 gets -2 and is still small.
    for (int i = 0; i < kBeads; ++i) beads[i]->object()->SetLocalScale(Lerp(0.55f, 1, (figure.cycle * kBeads - i) * 4));
  };
}

/// A turning ball of beads that grows in every direction.
Pose Globe(Ref<Object> window) {
  constexpr int kBeads = 150;
  const Ref<Image> core = kit::Picture(window, "Core", Place::Center({}, Vec2(820)), kit::art::SoftDot());
  core->color = Color::Hex(0x7FF5F0, 0.6f);
  const Sprite pearl = kit::Svg("breathing/figures.svg", {.pixels = 64, .element = "Bead"});
  std::vector<Ref<Image>> beads;
  for (int i = 0; i < kBeads; ++i) beads.push_back(kit::Picture(window, "Bead", Place::Center({}, Vec2(58)), pearl));
  return [=](const Figure& figure) {
    // Spins 12 degrees a second about the ball's own axis, then applies the fixed tilt.
    const Quat turn = Euler(-22, 0, 14) * AngleAxis(Time::SinceSceneLoad() * 12, kUp);
    std::array<std::pair<Vec3, Color>, kBeads> spots;
    for (int i = 0; i < kBeads; ++i) {
      // Even steps in height with a golden-angle turn spread the points evenly over a unit sphere.
      // The square root is the radius of the circle at that height.
      const float height = 1 - (2 * i + 1.f) / kBeads;
      const Vec2 around = Polar(i * 137.508f, std::sqrt(1 - height * height));
      spots[i] = {turn * Vec3(around.x, height, around.y), Color::Hsv(0.16f - 0.42f * i / kBeads, 0.38f, 1)};
    }
    // Later images are drawn on top, so the beads are dealt out from far to near.
    std::ranges::sort(spots, std::greater(), [](const auto& spot) { return spot.first.z; });
    const float size = Lerp(0.48f, 1, figure.fullness);
    for (int i = 0; i < kBeads; ++i) {
      // After sorting, an image stands for a different point from frame to frame, so position,
      // scale and colour must all be set again each time.
      const auto& [at, color] = spots[i];
      const float nearness = 1 / (1 + 0.2f * at.z);
      MoveTo(beads[i]->object(), Vec2(at) * nearness * size * 335);
      beads[i]->object()->SetLocalScale(nearness * nearness * Lerp(0.42f, 0.68f, figure.fullness));
      // Opaque up to a depth of -0.125, then fading to a quarter at 0.5 and beyond.
      beads[i]->color = color.WithAlpha(Lerp(1, 0.25f, 1.6f * at.z + 0.2f));
    }
    core->object()->SetLocalScale(size);
  };
}

/// Draws itself in on the inhale, as the belly does, and spreads on the exhale.
Pose Jellyfish(Ref<Object> window) {
  std::vector<Ref<Image>> bubbles;
  for (int i = 0; i < 8; ++i) {
    bubbles.push_back(Disc(window, {}, 26 + i * 17 % 30, kWhite.WithAlpha(0.2f)));
    bubbles.back()->border = 4;
  }
  // Holds the arms and the bell, so that moving it carries the whole animal. The bell is added
  // last and covers the tops of the arms.
  const Ref<Object> body = kit::Panel(window, "Body", Place::Center());
  std::vector<Ref<Object>> arms;
  for (int i = 0; i < 5; ++i)
    arms.push_back(Art(body, i % 2 ? "Frill" : "Tentacle", {}, i == 2 ? 340 : 310, {0.5f, 0.97f}));
  const Ref<Object> bell = Art(body, "Bell", {0, -20}, 480, {0.5f, 0.2f});
  return [=](const Figure& figure) {
    const float width = Lerp(1.15f, 0.74f, figure.fullness);
    MoveTo(body, {8 * Sway(9), Lerp(-20, 50, figure.fullness)});
    bell->SetLocalScale({width, Lerp(0.88f, 1.06f, figure.fullness), 1});
    for (int i = 0; i < 5; ++i) {
      // The arms keep to the width of the bell: the outermost sit about 156 from the middle when
      // the lungs are empty and 101 when they are full.
      MoveTo(arms[i], {(i - 2) * 68 * width, 10});
      arms[i]->SetLocalEuler({0, 0, (i - 2) * Lerp(11, -2, figure.fullness) + 4 * Sway(4, i * 0.2f)});
      // The negative width mirrors the two arms on the left.
      arms[i]->SetLocalScale({i < 2 ? -1 : 1, Lerp(0.92f, 1.18f, figure.fullness), 1});
    }
    for (int i = 0; i < std::ssize(bubbles); ++i) {
      const float risen = Repeat(Time::SinceSceneLoad() / 9 + i * 0.382f, 1);
      MoveTo(bubbles[i]->object(), {(i % 2 ? 1 : -1) * (255 + i * 9) + 8 * Sway(3, i * 0.3f), Lerp(-230, 230, risen)});
      // The size is zero at both ends of the rise, which hides the jump from the top back to the
      // bottom.
      bubbles[i]->object()->SetLocalScale(std::sin(risen * kPi));
    }
  };
}

}  // namespace

Ref<Figure> AddFigure(Parent parent, Place place, Motif motif, Color top, Color bottom) {
  // Parts are laid out for a window of `kWindowSize`, so the place gets that size and the scale
  // makes up the difference. A width of 430 gives a scale of 0.5. The height asked for is ignored.
  const float size = std::exchange(place.size, Vec2(kWindowSize)).x;
  const Ref<Image> window = kit::Plate(parent, "Figure", place, top, kFullyRound);
  window->gradientTo = bottom;
  window->border = 14;
  window->object()->SetLocalScale(size / kWindowSize);
  const auto figure = window->object()->Add<Figure>();
  // The builders must stand in the order of `Motif`. A value outside the enum makes `at` throw.
  figure->pose = std::array{Lotus, Moon, Balloon, Globe, Jellyfish}.at(static_cast<size_t>(motif))(window->object());
  return figure;
}

}  // namespace dawdle::breathing
