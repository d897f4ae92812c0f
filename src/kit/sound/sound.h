// Sounds for scenes. To make a new one, include "kit/sound/synth.h" as well.
#pragma once

#include "kit/sound/library.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"

namespace dawdle::kit {

struct SourceOptions {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnWake = false;
};

/// Adds an audio source to `object`.
Ref<AudioSource> Source(Ref<Object> object, AudioClip clip = {}, SourceOptions options = {});
/// Makes an object called `name` that carries only an audio source.
Ref<AudioSource> Source(Parent parent, std::string name, AudioClip clip = {}, SourceOptions options = {});
/// A loop that plays for as long as its object, called `name`, is active: music or ambience.
Ref<AudioSource> Ambience(Parent parent, AudioClip loop, float volume = 1, std::string name = "Ambience");

/// Holds the whole mix under `peak` for as long as `object` is active: for a scene whose sounds pile up (chords, a
/// break at pool), so that together they stay as loud as the rest of the app while each one alone is untouched.
void MixCeiling(Ref<Object> object, float peak = 0.56f);

/// Plays the audio source on the scene's object of that name. Throws if there is none.
inline void PlaySource(std::string_view name) { Scene::Find(name)->Get<AudioSource>()->Play(); }

/// Plays a clip to its end with no source, even across a scene load. Silent while sound is off.
inline void PlaySound(const AudioClip& clip, SoundOptions options = {}) { Audio::Play(clip, options); }

}  // namespace dawdle::kit
