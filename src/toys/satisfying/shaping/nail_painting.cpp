#include "toys/satisfying/shaping/nail_painting.h"

namespace dawdle::shaping {

bool SphereBrush::PaintHere() {
  if (!tip) return false;
  const Vec3 at = tip->position();
  bool changed = false;
  for (const Ref<MeshRenderer>& surface : surfaces) {
    if (!surface) continue;
    const Mat4 toWorld = surface->object()->matrix();
    const Mesh& before = *surface->mesh;
    std::vector<size_t> touched;
    for (size_t i = 0; i < before.positions.size(); ++i) {
      const Vec3 point(toWorld * Vec4(before.positions[i], 1));
      if (glm::distance(Vec2(point), Vec2(at)) < radius && before.colors.at(i) != color) touched.push_back(i);
    }
    if (touched.empty()) continue;
    Mesh& mesh = surface->EditMesh();
    for (const size_t i : touched) mesh.colors[i] = color;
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
  if (Input::PointerUp()) {
    Painting = false;
    Follow(false);
    NailPolish->SetLocalPosition(kParked);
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
