// Ready-made particle settings, each a single burst along the object's +y. Hand one to a function of effects.h, as it
// is or after changing its fields: `effects::Burst(point, effects::Sparks({.color = kSky}))`.
#pragma once

#include <optional>

#include "platform/render/particles/particle_settings.h"

namespace dawdle::kit::effects {

struct Style {
  std::optional<Color> color;  ///< Unset: the effect's own.
  float scale = 1;             ///< 1 suits a view 5 units wide; use width / 5.
  int count = 0;               ///< 0: the effect's own.
  bool flat = false;           ///< For 2D scenes: keeps to the xy plane.
};

/// A party popper: scraps shoot up and flutter down for about three seconds.
ParticleSettings Confetti(const Style& style = {});
/// Quick bright streaks, as from a blow.
ParticleSettings Sparks(const Style& style = {});
/// Soft puffs that swell and fade; also smoke and foam.
ParticleSettings Dust(const Style& style = {});
/// Drops thrown up in a crown.
ParticleSettings Splash(const Style& style = {});
/// Stars that pop outward, for a success.
ParticleSettings Stars(const Style& style = {});
/// Glints that twinkle where they appear, for something clean or new.
ParticleSettings Glints(const Style& style = {});
/// Small lit chunks that fall. Set `floor` to let them land.
ParticleSettings Crumbs(const Style& style = {});
/// One ring that widens and fades.
ParticleSettings Ripple(const Style& style = {});

/// The same particles as a steady flow from `Play` until `Stop`.
ParticleSettings Stream(ParticleSettings settings, float perSecond);

}  // namespace dawdle::kit::effects
