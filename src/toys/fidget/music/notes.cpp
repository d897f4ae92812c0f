/*
 * Prepares the settings of the floating notes and tells, from a source's position alone, when it
 * starts.
 */
#include "toys/fidget/music/notes.h"

namespace dawdle::music {

ParticleSettings FloatingNotes(float size, Vec3 up) {
  ParticleSettings notes;
  notes.playOnEnable = false;
  notes.bursts = {{0, 1}};
  notes.direction = up;
  notes.lifetime = 1;
  notes.speed = Range(2.6f, 3.4f) * size;
  notes.size = Range(0.85f, 1.1f) * size;
  notes.rotation = {-20, 20};
  notes.colors = {kit::kCoral, kit::kOrange, kit::kMint, kit::kSky, kit::kViolet, kit::kPink};
  notes.sizeOverLife = {{0, 0.2f}, {0.2f, 1.f, Ease::OutBack}};
  notes.alphaOverLife = {{0.6f, 1.f}, {1, 0.f}};
  notes.material.depthTest = false;
  // Outlined, so that a note also shows over a bar of its own colour.
  notes.sprite = kit::Drawn("music/note", {128, 128}, [](kit::Sketch& s) {
    s.Text(Icon("music_note"), s.center(), 130).Stroke(kWhite.Darker(0.35f), 9).Fill(kWhite);
  });
  return notes;
}

void WhenSounded::OnLateUpdate() {
  const auto source = Get<AudioSource>();
  const float now = source->isPlaying() ? source->time() : kInfinity;
  // A start shows as a position lower than the last: from infinity while idle to 0, or from 1.2 to
  // 0 when replayed midway. A stop raises it to infinity and calls nothing.
  if (now < std::exchange(_heardUpTo, now)) _call();
}

}  // namespace dawdle::music
