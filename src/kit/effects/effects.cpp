/*
 * Turns particle settings into objects that play when told, when shown, or once on being spawned.
 * Each way sets `playOnEnable` itself, whatever the caller put there.
 */
#include "kit/effects/effects.h"

namespace dawdle::kit::effects {

Ref<ParticleSystem> Burst(Vec3 position, ParticleSettings settings, Vec3 up) {
  // Recipes head along +y, so turning the object from `kUp` to `up` aims them.
  return Spawn(AsTemplate("Effect", std::move(settings)), position, FromToRotation(kUp, up))->Get<ParticleSystem>();
}

Ref<ParticleSystem> Emitter(Parent parent, std::string name, ParticleSettings settings, Vec3 position) {
  settings.playOnEnable = false;
  return parent.Create(std::move(name), position)->Add<ParticleSystem>(std::move(settings));
}

Ref<Object> WhenShown(Parent parent, std::string name, ParticleSettings settings, Vec3 position) {
  const Ref<Object> object = parent.Create(std::move(name), position);
  // Hidden before the system is added, which would otherwise be enabled and play at once.
  object->SetActive(false);
  settings.playOnEnable = true;
  object->Add<ParticleSystem>(std::move(settings));
  return object;
}

Template AsTemplate(std::string name, ParticleSettings settings) {
  settings.playOnEnable = settings.destroyWhenDone = true;
  // Captures copies, so the template can outlive this call and be used repeatedly.
  return [=](Parent parent) { return parent.Create(name)->Add<ParticleSystem>(settings)->object(); };
}

}  // namespace dawdle::kit::effects
