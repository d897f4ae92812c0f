#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace dawdle {

/// Turns its object about its own up axis, and keeps a background sound in step with the "Sound" setting.
class AutoRotate : public Component {
 public:
  float speed = 100;          ///< Degrees a second.
  Ref<Object> bgAudioSource;  ///< Carries the sound; may be left empty.

 private:
  void OnStart() override;
  void OnStep() override;

  Ref<AudioSource> bagAudio;
};

/// Follows another object in a straight line, and stays on it once there.
class MoveToward : public Component {
 public:
  Ref<Object> destination;
  float speed = 2;  ///< Units a second.

 private:
  void OnUpdate() override;
};

/// Scrolls the texture of its object's mesh sideways.
class TexturePan : public Component {
 public:
  float scrollSpeed = 1;  ///< Texture widths a second.

 private:
  void OnUpdate() override;
};

/// Anchors its rectangle to the part of the screen that no notch covers, once.
class SafeArea : public Component {
 private:
  void OnWake() override;
};

/// Only marks its object.
class DetectCollision : public Component {};

}  // namespace dawdle
