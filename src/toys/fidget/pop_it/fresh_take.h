#pragma once

#include "shell/shell.h"

namespace dawdle::pop_it {

/// Gives its object's audio source another of `takes` whenever it falls quiet, so that repeats differ.
class FreshTake : public Component {
 public:
  std::vector<AudioClip> takes;

 private:
  void OnLateUpdate() override {
    const auto source = Get<AudioSource>();
    if (!source->isPlaying() && !takes.empty()) source->clip = Random::Pick(takes);
  }
};

}  // namespace dawdle::pop_it
