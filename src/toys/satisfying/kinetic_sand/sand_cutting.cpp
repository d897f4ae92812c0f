/*
 * Holding lowers the knife by a fixed step per update while the slice's blend weight rises with
 * it; at kThrough the slice is dropped and takes on physics. Letting go after that resets the
 * stroke and moves the bar along for the next slice. The knife height, the weight and the piece
 * index carry this state between calls.
 */
#include "toys/satisfying/kinetic_sand/sand_cutting.h"

#include "kit/sound/varied_source.h"

namespace dawdle::kinetic_sand {

void SandCutting::OnPointerDown() {
  // Without the finished() test, Press would index past the last slice.
  if (InputBlocked() || finished()) return;
  click = true;
  // Anywhere in the loop, so that no two cuts begin alike.
  sandCuttingSound->PlayFrom(Random::Float(0, sandCuttingSound->clip.length()));
}

void SandCutting::OnUpdate() {
  if (InputBlocked()) return;
  if (Input::PointerUp()) Release();
  if (click) move > kThrough ? Press() : DropSlice();
}

void SandCutting::Release() {
  sandCuttingSound->Stop();
  // The last slice's own release only raises piece, so it takes one more tap to get here.
  if (finished()) {
    Ending();
    return;
  }
  // Let go in the very frame the knife gets through, the slice would be left standing.
  if (click && move <= kThrough) DropSlice();
  click = false;
  // After an early release the height and weight stay, so the next hold resumes the same slice.
  if (move > kThrough) return;
  move = kTop;
  weight = 0;
  ++piece;
  chk -= kSliceThickness;
  SetKnifeHeight(kRaised);
  Sand->SetPosition({Vec2(Sand->position()), chk});
}

void SandCutting::Press() {
  move -= 0.025f;
  weight += 1.5f;
  SandPiece.at(piece)->Get<MeshRenderer>()->SetBlendWeight(0, weight);
  SetKnifeHeight(move);
  VibrateMedium();
}

void SandCutting::DropSlice() {
  click = false;
  SetKnifeHeight(kRaised);
  sandCuttingSound->Stop();
  const Ref<Object> slice = SandPiece.at(piece);
  if (!slice || slice->Get<RigidBody>()) return Log::Debug("Error!");
  slice->Add<RigidBody>();
  slice->Add<BoxCollider>();
  kit::PlayTake(Tabletuk);
  Destroy(slice, 1);
  // Raised last, when the slice already has the body and collider that a listener may want.
  onSliceFalls(slice);
}

void SandCutting::SetKnifeHeight(float y) { Knife->SetPosition({Knife->position().x, y, Knife->position().z}); }

Sequence SandCutting::Ending() {
  co_await Seconds(0.1f);
  confeti->Get<ParticleSystem>()->Play();
  confeti->Get<AudioSource>()->Play();
  co_await Seconds(0.5f);
  Scenes::Reload();
}

}  // namespace dawdle::kinetic_sand
