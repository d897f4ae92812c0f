// What the drop toys share.
#pragma once

#include "shell/shell.h"

namespace dawdle::drop_toys {

/// Several takes of the sound of an object's audio source, so that a sound that repeats never sounds stamped.
class Takes : public Component {
 public:
  std::vector<AudioClip> clips;
};

/// Plays the audio source of `holder`; with `Takes`, one of them over whatever it is playing.
void PlayTake(Ref<Object> holder);

/// An object with an audio source whose clip is one of `clips` at each play.
Ref<Object> TakesSource(Parent parent, std::string name, std::vector<AudioClip> clips, float volume = 1);

}  // namespace dawdle::drop_toys
