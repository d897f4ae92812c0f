/*
 * Counts the frames in which the brush moves under a pressed finger, and changes the boot's
 * textures and angles when the count reaches set values. The last of these starts PolishComplete,
 * which plays the ending and reloads the scene. BootRotations works apart from the count and
 * answers collisions.
 */
#include "toys/satisfying/shoe_polish/shoe_polish.h"

namespace dawdle::shoe_polish {
namespace {

constexpr Vec3 kFirstTurn{-90, 0, 90}, kSecondTurn{-90, 0, -90}, kUpright{-90, 0, 0};
constexpr Vec3 kBounce{-0.00999999f, 1.359f, 0.9046524f};
constexpr float kMoved = 1e-10f;  ///< Squared distance.

}  // namespace

void ManagerKorvel::Show(Ref<Object> side, const TexturePtr& texture) { kit::MaterialOf(side).texture = texture; }

void ManagerKorvel::Dirty() {
  for (const Ref<Object>& side : {ShoeMainside, Shoeleftside, Shoerightside}) Show(side, maintex1);
}

void ManagerKorvel::Constrain(bool on) { Brush->Get<gesture::ConstrainToCollider>()->SetEnabled(on); }

void ManagerKorvel::OnStart() {
  Constrain(false);
  checktransform = false;
  PreviousPos = Cleaner->position();
  Dirty();
}

void ManagerKorvel::OnUpdate() {
  if (InputBlocked() || Ui::PointerOverControl()) return;
  if (Input::PointerDown()) {
    checktransform = true;
    Constrain(true);
  }
  if (Input::PointerUp()) {
    checktransform = false;
    CleanerParticles->Stop();
    dustParticles->Stop();
  }
  const Vec3 head = Cleaner->position();
  // Squared lengths are compared, so 1e-10 means a move of 0.00001 units. A frame adds at most
  // one, however far the brush went.
  if (checktransform && glm::dot(head - PreviousPos, head - PreviousPos) >= kMoved && counter <= kMostStrokes) {
    CleanerParticles->Play();
    ++counter;
    VibrateMedium();
    if (!ShoeSound->isPlaying()) {
      if (!strokes.empty()) ShoeSound->clip = Random::Pick(strokes);
      ShoeSound->Play();
    }
  }
  // The count has risen by at most one since the last test, so no threshold can be jumped over.
  if (counter == kFirstSide) {
    Constrain(true);
    Tween::LocalRotate(Boot, kFirstTurn, 1);
    Show(ShoeMainside, maintex);
  } else if (counter == kSecondSide) {
    Constrain(false);
    Tween::LocalRotate(Boot, kSecondTurn, 1);
    Tween::PunchPosition(Burush, kBounce, 1, 1, 1).Ease(Ease::Linear).OnComplete([this] { Constrain(true); });
    Show(Shoeleftside, maintex);
  } else if (counter == kLastSide) {
    Show(Shoerightside, maintex);
    // Back to its side, so that the shine is seen on the whole boot and not end-on.
    Tween::LocalRotate(Boot, kUpright, 1);
    Constrain(false);
    const Ref<Object> brush = Brush;
    Tween::X(brush, -10, 2).OnComplete([brush] { brush->SetActive(false); });
    snowparticles->Play();
    PolishComplete();
    // Takes the count from 250 to 251; otherwise the next frame would run this ending again.
    ++counter;
  }
  PreviousPos = head;
}

Sequence ManagerKorvel::PolishComplete() {
  // Movement can still count and start the sound after the last side, so the volume is cut instead
  // of stopping the source.
  ShoeSound->volume = 0;
  kit::PlaySource("tickmark");
  co_await Seconds(2);
  Tween::LocalRotate(ShoeSetup, {0, 90, 0}, 1, Turn::Added)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, Loop::Incremental);
  co_await Seconds(2);
  // Begins about four seconds into the ending; the reload waits until this two-second slide is
  // over.
  Tween::X(ShoeSetup, 10, 2).OnComplete([this] {
    Dirty();
    Scenes::Reload();
  });
}

void BootRotations::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag == "Pop") Tween::LocalRotate(Boot, kUpright, 1);
}

}  // namespace dawdle::shoe_polish
