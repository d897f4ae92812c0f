// Puts particle effects into a scene.
#pragma once

#include "kit/effects/recipes.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/scene.h"

namespace dawdle::kit::effects {

/// Plays once at a point of the world, heading along `up`, and then destroys itself.
Ref<ParticleSystem> Burst(Vec3 position, ParticleSettings settings, Vec3 up = kUp);
/// A new object whose system waits for `Play`, `PlayAt` or `Emit`.
Ref<ParticleSystem> Emitter(Parent parent, std::string name, ParticleSettings settings, Vec3 position = {});
/// A new hidden object that plays each time it is shown.
Ref<Object> WhenShown(Parent parent, std::string name, ParticleSettings settings, Vec3 position = {});
/// A template whose copies play once and destroy themselves.
Template AsTemplate(std::string name, ParticleSettings settings);

/// Moves a system (of sprites or rectangles) onto the screen, over a game's own controls and dialogs but under the
/// overlay. Its object's world position and all its lengths are then logical pixels, so use `Style::scale` of 200.
/// The system must be on a top-level object or under a canvas.
Ref<ParticleSystem> OnScreen(Ref<ParticleSystem> system);
/// `Burst` at a screen position, from settings at scale 1.
Ref<ParticleSystem> ScreenBurst(Vec2 position, ParticleSettings settings);
/// Two party poppers that fill the screen from its sides, whatever the camera: the usual end of a game.
void ScreenConfetti();
/// The same as a system that waits for `Play`.
Ref<ParticleSystem> ScreenConfettiEmitter(std::string name);
/// The same as a hidden object that plays each time it is shown.
Ref<Object> ScreenConfettiWhenShown(std::string name);

}  // namespace dawdle::kit::effects
