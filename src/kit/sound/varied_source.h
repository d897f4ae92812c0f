// An audio source that plays one of several takes of its sound, so that a sound that repeats never sounds stamped.
#pragma once

#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/scene.h"

namespace dawdle::kit {

/// The takes of the sound of the audio source on the same object.
class Takes : public Component {
 public:
  std::vector<AudioClip> clips;
};

/// Plays the audio source of `holder`; with `Takes`, one of them at random over whatever the source is playing.
void PlayTake(Ref<Object> holder);

/// Unless the audio source of `holder` is playing, starts it on one of its takes (or on its clip, with none): for a
/// sound that runs while something moves and starts again when it ends.
void PlayTakeIfIdle(Ref<Object> holder);

/// Starts the audio source of `holder` on one of its takes (or on its clip, with none), cutting what it was playing:
/// for a sound whose last take need not ring on under the next, and whose take shows in the source's clip.
void PlayNewTake(Ref<Object> holder);

/// An object called `name` with an audio source and its takes; the first take is the source's clip.
Ref<Object> TakesSource(Parent parent, std::string name, std::vector<AudioClip> clips, float volume = 1);

}  // namespace dawdle::kit
