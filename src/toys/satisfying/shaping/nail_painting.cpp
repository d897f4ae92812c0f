/*
 * A touch away from the controls lets the brush follow the pointer; vertical drag then bends it
 * and sets the shared Painting flag, which the nails read for sound and vibration. The colour is
 * laid separately: PaintHere blends it into the vertex colours near the tip, and keeps a coat per
 * vertex so that going over a place again does not build up. Release parks the brush and turns all
 * of this off.
 */
#include "toys/satisfying/shaping/nail_painting.h"

namespace dawdle::shaping {

bool SphereBrush::PaintHere() {
  if (!tip) return false;
  // Full cover inside this share of the radius; a soft rim beyond it, so that a stroke's edge is not a vertex
  // staircase.
  constexpr float kSolid = 0.75f;
  const Vec3 at = tip->position();
  bool changed = false;
  _coats.resize(surfaces.size());
  for (size_t s = 0; s < surfaces.size(); ++s) {
    const Ref<MeshRenderer>& surface = surfaces[s];
    if (!surface) continue;
    const Mat4 toWorld = surface->object()->matrix();
    const Mesh& before = *surface->mesh;
    Coat& coat = _coats[s];
    // A surface starts out fully covered by its own colours, so only a different colour begins a
    // coat.
    if (coat.cover.size() != before.colors.size()) {
      coat.under = coat.paint = before.colors;
      coat.cover.assign(before.colors.size(), 1);
    }
    std::vector<std::pair<size_t, Color>> touched;
    for (size_t i = 0; i < before.positions.size(); ++i) {
      const float away = glm::distance(Vec2(toWorld * Vec4(before.positions[i], 1)), Vec2(at));
      if (away >= radius) continue;
      // With radius 0.17, cover is full up to 0.1275 and has fallen to 0.5 at 0.14875.
      const float reach = 1 - glm::smoothstep(kSolid * radius, radius, away);
      if (coat.paint[i] != color) {
        // A new colour goes over whatever shows now.
        coat.under[i] = before.colors.at(i);
        coat.paint[i] = color;
        coat.cover[i] = 0;
      }
      // Cover only rises within a coat, and the blend starts from the colour beneath rather than
      // the current one, so a resting brush does not thicken its soft rim.
      if (reach <= coat.cover[i]) continue;
      coat.cover[i] = reach;
      touched.emplace_back(i, reach >= 1 ? color : Lerp(coat.under[i], color, reach));
    }
    if (touched.empty()) continue;
    Mesh& mesh = surface->EditMesh();
    for (const auto& [i, painted] : touched) mesh.colors[i] = painted;
    changed = true;
  }
  return changed;
}

void NailPaintingController::OnStart() {
  Painting = false;
  NailPolish->SetLocalPosition(kParked);
  Follow(false);
}

bool NailPaintingController::IsPointerOverUIObject() { return Ui::PointerOverControl(); }

void NailPaintingController::Follow(bool on) {
  if (const auto set = NailPolish->Get<gesture::MultiSet>()) set->SetEnabled(on);
  if (const auto glide = NailPolish->Get<gesture::Chase>()) glide->SetEnabled(on);
  if (const auto brush = Painter->Get<SphereBrush>()) brush->painting = on;
}

void NailPaintingController::OnUpdate() {
  if (Loading::IsLoadingOn) return;
  const auto mesh = NailPolish->Get<MeshRenderer>();
  if (!IsPointerOverUIObject()) {
    if (Input::PointerDown()) {
      Tween::Kill(NailPolish);
      Follow(true);
    }
    // The enabled check leaves out a press that began on a control and then slid off it.
    if (Input::PointerHeld() && NailPolish->Get<gesture::MultiSet>()->enabled()) {
      if (Input::MouseY() > 0) {
        Painting = true;
        mesh->SetBlendWeight(0, 0);
      } else if (Input::MouseY() < 0) {
        Painting = true;
        mesh->SetBlendWeight(0, 100);
      }
    }
  }
  // Outside the control check, so that a release over a button parks the brush too.
  if (Input::PointerUp()) {
    Painting = false;
    Follow(false);
    NailPolish->SetLocalPosition(kParked);
    // Read after parking, so that the chase aims at the parked place and not at where the finger
    // left.
    if (const auto glide = NailPolish->Get<gesture::Chase>()) glide->SetTarget(NailPolish->position());
  }
}

void NailPaintingController::NailColorSelector(Ref<Object> button) {
  const Color color = button->Get<Image>()->color;
  Painter->Get<SphereBrush>()->color = color;
  NailPolish->Get<MeshRenderer>()->MaterialAt(1).color = color;
}

void NailPaintActivityController::OnTriggerStay(Ref<Collider> other) {
  if (other->object()->tag != kBrushTipTag || !NailPaintingController::Painting) return;
  if (SoundOn() && _audioSource && !_audioSource->isPlaying()) _audioSource->Play();
  VibrateMedium();
}

}  // namespace dawdle::shaping
