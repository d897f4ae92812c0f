/*
 * Builds the ready-made particle settings. Each recipe is written with lengths for scale 1 and its
 * own particle count, then goes through `Styled`, which applies the caller's scale, count and
 * flatness; colour is settled in the recipe itself. The results are plain values that the caller
 * may still change. `Stream` works on such a finished result and swaps its burst for a steady
 * rate.
 */
#include "kit/effects/recipes.h"

#include "kit/art/stock.h"
#include "kit/palette.h"

namespace dawdle::kit::effects {
namespace {

using Facing = ParticleSettings::Facing;

const Curve<float> kFadeLate{{0.6f, 1}, {1, 0}};
const Curve<float> kShrinkLate{{0.6f, 1}, {1, 0, Ease::InQuad}};

/// Completes a recipe that is written for scale 1.
ParticleSettings Styled(ParticleSettings settings, const Style& style, int count) {
  // One burst at time 0; a count of zero or less falls back on the recipe's own.
  settings.bursts = {{0, style.count > 0 ? style.count : count}};
  settings.flat = style.flat;
  settings.extents *= style.scale;
  settings.speed = settings.speed * style.scale;
  settings.size = settings.size * style.scale;
  settings.gravity *= style.scale;
  settings.sway *= style.scale;
  return settings;
}

/// A colour and two near it, since particles of one flat colour merge into a blot.
std::vector<Color> Shades(Color color) { return {color, color.Lighter(0.3f), color.Darker(0.08f)}; }

/// An uneven octahedron with flat faces.
MeshPtr Chunk() {
  // Built on the first call and shared by all crumbs from then on, so it must not be changed
  // afterwards.
  static const MeshPtr chunk = [] {
    const Vec3 waist[] = {{0.55f, 0.05f, 0}, {0.1f, -0.1f, -0.45f}, {-0.5f, 0.1f, 0.05f}, {0, -0.05f, 0.5f}};
    const Vec3 top(0.1f, 0.4f, 0), bottom(-0.1f, -0.35f, 0.05f);
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 4; ++i) {
      // The remainder closes the ring: the last side joins waist point 3 to point 0.
      const Vec3 a = waist[i], b = waist[(i + 1) % 4];
      // The lower triangle takes `b` before `a`, so that it winds the same way as the upper one
      // when seen from outside.
      mesh->positions.insert(mesh->positions.end(), {top, a, b, bottom, b, a});
    }
    // Corners are repeated for each of the 8 triangles, 24 in all, because shared ones would get
    // averaged normals and lose the flat faces.
    for (uint32_t i = 0; i < mesh->positions.size(); ++i) mesh->indices.push_back(i);
    mesh->RecalculateNormals();
    return mesh;
  }();
  return chunk;
}

}  // namespace

// Without a colour of its own the style gets the whole rainbow, not shades of one colour. Drag
// soon uses up the hard launch, and the weak gravity and the sway then make the flutter. Scraps
// stay opaque for 80% of life, so one that lives 2 seconds fades in its last 0.4.
ParticleSettings Confetti(const Style& style) {
  return Styled({.extents = Vec3(0.15f),
                 .spread = {0, 38},
                 .lifetime = {2, 3},
                 .speed = {4, 14},
                 .size = {0.09f, 0.14f},
                 .rotation = {0, 360},
                 .spin = {300, 720},
                 .colors = style.color ? Shades(*style.color) : std::vector(kRainbow.begin(), kRainbow.end()),
                 .gravity = {0, -4.5f, 0},
                 .drag = 2.6f,
                 .sway = 0.9f,
                 .alphaOverLife = {{0.8f, 1}, {1, 0}},
                 .facing = Facing::Tumbling,
                 .aspect = 1.6f},
                style, 90);
}

// `Facing::Velocity` and `stretch` draw the round dot out along its flight, which makes the
// streaks.
ParticleSettings Sparks(const Style& style) {
  return Styled({.spread = {0, 85},
                 .lifetime = {0.22f, 0.45f},
                 .speed = {2.5f, 6.5f},
                 .size = {0.035f, 0.06f},
                 .colors = style.color ? Shades(*style.color) : std::vector{kYellow, kOrange, kYellow.Lighter(0.4f)},
                 .gravity = {0, -4, 0},
                 .drag = 4,
                 .sizeOverLife = kShrinkLate,
                 .alphaOverLife = kFadeLate,
                 .facing = Facing::Velocity,
                 .stretch = 0.06f,
                 .sprite = art::Dot()},
                style, 18);
}

// Gravity points up here, so the puffs drift upward as drag stops them. They swell threefold, from
// 0.4 to 1.2 of their size, and the alpha climbs to 0.85 over the first 15% of life to soften
// their appearance.
ParticleSettings Dust(const Style& style) {
  return Styled({.extents = Vec3(0.12f),
                 .spread = {20, 95},
                 .lifetime = {0.5f, 0.9f},
                 .speed = {0.7f, 2},
                 .size = {0.4f, 0.7f},
                 .colors = Shades(style.color.value_or(kCream)),
                 .gravity = {0, 0.4f, 0},
                 .drag = 3.5f,
                 .sizeOverLife = {{0, 0.4f}, {1, 1.2f, Ease::OutCubic}},
                 .alphaOverLife = {{0, 0.5f}, {0.15f, 0.85f}, {1, 0}},
                 .sprite = art::SoftDot()},
                style, 12);
}

// The spread starts at 8 degrees, which leaves the middle of the crown open. No drag is set, so
// drops follow plain arcs: the fastest, at 4.6 against a gravity of 11, climbs a little under 1
// unit in about 0.4 seconds.
ParticleSettings Splash(const Style& style) {
  return Styled({.extents = Vec3(0.08f),
                 .spread = {8, 45},
                 .lifetime = {0.45f, 0.75f},
                 .speed = {2, 4.6f},
                 .size = {0.06f, 0.15f},
                 .colors = Shades(style.color.value_or(kSky)),
                 .gravity = {0, -11, 0},
                 .sizeOverLife = kShrinkLate,
                 .facing = Facing::Velocity,
                 .stretch = 0.02f,
                 .sprite = art::Dot()},
                style, 22);
}

// A spread of 180 sends stars in all directions. `OutBack` overshoots the full size before
// settling on it at a quarter of life, which gives the pop.
ParticleSettings Stars(const Style& style) {
  return Styled({.spread = {0, 180},
                 .lifetime = {0.55f, 0.85f},
                 .speed = {4, 6.5f},
                 .size = {0.18f, 0.34f},
                 .rotation = {0, 360},
                 .spin = {-200, 200},
                 .colors = Shades(style.color.value_or(kYellow)),
                 .gravity = {0, -1.5f, 0},
                 .drag = 4.5f,
                 .sizeOverLife = {{0, 0.2f}, {0.25f, 1, Ease::OutBack}, {0.6f, 1}, {1, 0, Ease::InQuad}},
                 .sprite = art::Star()},
                style, 12);
}

// Hardly moves: the wide extents scatter the glints, and the size curve, from nothing to full at
// 40% of life and back, does the twinkling.
ParticleSettings Glints(const Style& style) {
  return Styled({.extents = Vec3(0.8f),
                 .lifetime = {0.4f, 1},
                 .speed = {0, 0.25f},
                 .size = {0.25f, 0.55f},
                 .spin = {-40, 40},
                 .colors = {style.color.value_or(kWhite)},
                 .sizeOverLife = {{0, 0}, {0.4f, 1, Ease::InOutSine}, {1, 0, Ease::InOutSine}},
                 .sprite = art::Sparkle()},
                style, 9);
}

// Draws a lit mesh instead of a sprite, hence the material.
ParticleSettings Crumbs(const Style& style) {
  return Styled({.extents = Vec3(0.1f),
                 .spread = {0, 65},
                 .lifetime = {0.7f, 1.1f},
                 .speed = {1.2f, 3.4f},
                 .size = {0.07f, 0.17f},
                 .rotation = {0, 360},
                 .spin = {200, 700},
                 .colors = Shades(style.color.value_or(Color::Hex(0xE0A868))),
                 .gravity = {0, -9.81f, 0},
                 .sizeOverLife = kShrinkLate,
                 .mesh = Chunk(),
                 .material = {.gloss = 0.2f, .specular = 0.15f}},
                style, 16);
}

ParticleSettings Ripple(const Style& style) {
  return Styled({.lifetime = 0.45f,
                 .speed = 0,
                 .size = 1.2f,
                 .colors = {style.color.value_or(kWhite)},
                 .sizeOverLife = {{0, 0.3f}, {1, 1, Ease::OutCubic}},
                 .alphaOverLife = {{0, 1}, {1, 0, Ease::OutQuad}},
                 .sprite = art::Ring()},
                style, 1);
}

ParticleSettings Stream(ParticleSettings settings, float perSecond) {
  // Drops the burst that `Styled` put in, or the flow would open with a puff. `Style::count`
  // therefore has no effect on a stream.
  settings.bursts.clear();
  settings.loop = true;
  settings.rate = perSecond;
  return settings;
}

}  // namespace dawdle::kit::effects
