/*
 * Attaches audio sources and a mix ceiling to scene objects. The named Source and Ambience both
 * end in the Source that takes an object, so options are applied in one place.
 */
#include "kit/sound/sound.h"

namespace dawdle::kit {
namespace {

// Ties the ceiling to the component being enabled. Disabling sets 1, not whatever applied before,
// so ceilings do not nest.
class Ceiling : public Component {
 public:
  float peak = 1;

 private:
  void OnEnable() override { Audio::SetCeiling(peak); }
  void OnDisable() override { Audio::SetCeiling(1); }
};

}  // namespace

Ref<AudioSource> Source(Ref<Object> object, AudioClip clip, SourceOptions options) {
  Ref<AudioSource> source;
  BuildWhole([&] {
    source = object->Add<AudioSource>(std::move(clip));
    source->volume = options.volume;
    source->pitch = options.pitch;
    source->loop = options.loop;
    source->playOnWake = options.playOnWake;
  });
  return source;
}

Ref<AudioSource> Source(Parent parent, std::string name, AudioClip clip, SourceOptions options) {
  return Source(parent.Create(std::move(name)), std::move(clip), options);
}

Ref<AudioSource> Ambience(Parent parent, AudioClip loop, float volume, std::string name) {
  // Both flags are needed: one starts the clip without a Play call, the other keeps it going.
  return Source(parent, std::move(name), std::move(loop), {.volume = volume, .loop = true, .playOnWake = true});
}

void MixCeiling(Ref<Object> object, float peak) {
  BuildWhole([&] { object->Add<Ceiling>()->peak = peak; });
}

}  // namespace dawdle::kit
