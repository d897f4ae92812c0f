#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"

namespace dawdle {

/// On an object with a collider: a tap starts the activity again.
class Home : public Component {
 private:
  void OnPointerDown() override {
    if (const auto source = Get<AudioSource>()) source->Play();
    Scenes::Reload();
  }
};

}  // namespace dawdle
