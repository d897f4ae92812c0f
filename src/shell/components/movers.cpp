/*
 * Independent components that drive a rotation with a mute flag, a position, a texture offset and
 * a pair of anchors.
 */
#include "shell/components/movers.h"

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_rect.h"
#include "shell/settings/sound_and_vibration.h"

namespace dawdle {

void AutoRotate::OnStart() {
  if (bgAudioSource) bagAudio = bgAudioSource->Get<AudioSource>();
}

void AutoRotate::OnStep() {
  object()->RotateLocal({0, speed * Time::Delta(), 0});
  if (bagAudio) bagAudio->mute = !SoundOn();
}

void MoveToward::OnUpdate() {
  object()->SetPosition(MoveTowards(object()->position(), destination->position(), speed * Time::Delta()));
}

void TexturePan::OnUpdate() {
  // Computed from the clock, not added up, so a change of speed shifts the texture at once: at
  // second 10, going from 1 to 2 moves the offset from 10 to 20.
  Get<MeshRenderer>()->material.textureOffset = {static_cast<float>(Time::Now() * scrollSpeed), 0};
}

void SafeArea::OnWake() {
  const Rect area = Screen::SafeArea();
  // Pixels become fractions of the screen: an area starting at 100 of 2000 anchors at 0.05.
  Get<UiRect>()->SetAnchors(area.min / Screen::kSize, area.max / Screen::kSize);
}

}  // namespace dawdle
