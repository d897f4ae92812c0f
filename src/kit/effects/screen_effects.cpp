/*
 * Shows particle systems on a canvas instead of in the world. `OnScreen` moves a system's object
 * under a shared canvas, turns off the system's own drawing and adds a graphic that paints its
 * particles as quads. The burst and the confetti are built on that, with the confetti as a pair of
 * emitters, one a child of the other.
 */
#include "kit/effects/effects.h"
#include "kit/widgets/theme.h"
#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"
#include "platform/ui/queries.h"

namespace dawdle::kit::effects {
namespace {

/// Makes the screen about as wide as the view that recipes are written for.
constexpr float kPixelsPerUnit = 200;

/// Paints the particles of its object's system.
class ParticleGraphic : public Graphic {
 private:
  void Paint(Painter& painter, const Rect&) override {
    const Ref<ParticleSystem> system = Get<ParticleSystem>();
    if (!system || system->particles.empty()) return;
    // Corners must end up in the object's own space. Local particles are there already; the others
    // are in world space and go through the inverse matrix.
    const Mat4 toLocal = system->settings.local ? Mat4(1) : glm::inverse(object()->matrix());
    for (const Particle& particle : system->particles) {
      std::array<Vec2, 4> corners;
      std::ranges::transform(system->CornersOf(particle, Quat()), corners.begin(),
                             [&](Vec3 corner) { return Vec2(toLocal * Vec4(corner, 1)); });
      painter.Quad(corners, system->settings.sprite, system->ColorOf(particle) * color);
    }
  }
};

Ref<Object> EffectsCanvas() {
  constexpr const char* kName = "Screen Effects";
  // Found by name, so that all effects in a scene share one canvas, made on first need.
  const Ref<Object> found = Scene::Find(kName);
  return found ? found : Canvas::Create(Scene::Active(), kName, kOverlayOrder - 10)->object();
}

/// The second popper is a child of the first, so that they play and end together.
Ref<ParticleSystem> Poppers(std::string name, bool playOnEnable) {
  ParticleSettings settings = Confetti({.scale = kPixelsPerUnit, .count = 75, .flat = true});
  // Set after `Confetti` has applied the scale, so these are pixels a second as they stand; the
  // recipe's own would have come to 800 to 2800.
  settings.speed = {900, 4300};
  settings.spread = {0, 24};
  Ref<ParticleSystem> first;
  for (float side : {-1, 1}) {
    // Leans inward: the left popper, side -1, gets x = 0.5 and the right one -0.5.
    settings.direction = {-side * 0.5f, 1, 0};
    // The second emitter starts under the first, so it is already on the canvas and `OnScreen`
    // leaves its parent alone.
    const auto popper = OnScreen(Emitter(first ? Parent(first) : Parent(), name, settings));
    // The factor 1 + side is 0 or 2, which gives x = 0 on the left and the full width on the
    // right.
    popper->object()->SetPosition({Screen::kCenter.x * (1 + side), 520, 0});
    // `Emitter` has switched this off, so nothing plays during set-up; switched on here, it counts
    // from the next time the object is shown.
    popper->settings.playOnEnable = playOnEnable;
    if (!first) first = popper;
  }
  return first;
}

}  // namespace

Ref<ParticleSystem> OnScreen(Ref<ParticleSystem> system) {
  const Ref<Object> object = system->object();
  const Vec3 position = object->position();
  if (!Ui::IsOnCanvas(object)) object->SetParent(EffectsCanvas());
  object->Add<UiRect>();
  object->Add<ParticleGraphic>();
  // Puts back the world position read at the start, which the new parent and the rectangle may
  // have shifted.
  object->SetPosition(position);
  // The graphic paints the particles now, and they would otherwise be drawn a second time in the
  // world.
  system->drawn = false;
  system->settings.flat = true;
  return system;
}

Ref<ParticleSystem> ScreenBurst(Vec2 position, ParticleSettings settings) {
  const Ref<ParticleSystem> system = OnScreen(Burst(Vec3(position, 0), std::move(settings)));
  // Enlarges through the object, so settings already made with a `Style::scale` of 200 would be
  // enlarged twice.
  system->object()->SetLocalScale(kPixelsPerUnit);
  return system;
}

void ScreenConfetti() {
  const Ref<ParticleSystem> poppers = ScreenConfettiEmitter("Confetti");
  poppers->Play();
  // An emitter does not destroy itself. The second popper goes with the first, as its child.
  Destroy(poppers->object(), poppers->length() + 0.1f);
}

Ref<ParticleSystem> ScreenConfettiEmitter(std::string name) { return Poppers(std::move(name), false); }

Ref<Object> ScreenConfettiWhenShown(std::string name) {
  const Ref<Object> object = Poppers(std::move(name), true)->object();
  object->SetActive(false);
  return object;
}

}  // namespace dawdle::kit::effects
