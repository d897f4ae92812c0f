#include "toys/fidget/drop_toys/watermelon.h"

namespace dawdle::drop_toys {
namespace {

constexpr float kProbeSpacing = 20;  ///< Logical pixels, well under a seed's length.

}  // namespace

void WaterMelonSeed::OnUpdate() {
  const std::optional<Vec2> lastPointer = std::exchange(_lastPointer, std::nullopt);
  // A finger still down from the last slice must not pick from the fresh one the moment it appears.
  if (Input::PointerDown()) _pressedHere = true;
  if (!Input::PointerHeld()) _pressedHere = false;
  if (!InputBlocked() && _pressedHere) {
    const Vec2 pointer = Input::PointerPosition();
    PickAlong(lastPointer.value_or(pointer), pointer);
    _lastPointer = pointer;
  }
  if (_count >= kSeedCount) Scenes::Load(Scene::Active().index());
}

// A quick finger crosses several seeds between two frames.
void WaterMelonSeed::PickAlong(Vec2 from, Vec2 to) {
  const int probes = 1 + static_cast<int>(Distance(from, to) / kProbeSpacing);
  for (int probe = 1; probe <= probes; ++probe) {
    const Ray ray = _mainCamera->ScreenPointToRay(Lerp(from, to, static_cast<float>(probe) / probes));
    if (const auto hit = Physics::Raycast(ray); hit && hit->object->tag == kSeedTag) Pick(*hit);
  }
}

void WaterMelonSeed::Pick(const RayHit& hit) {
  ++_count;
  VibrateMedium();
  const Ref<AudioSource> voice = Random::Pick(sound)->Get<AudioSource>();
  // The last seed's sound outlives the slice, which is about to be replaced.
  _count >= kSeedCount ? kit::PlaySound(voice->clip) : voice->Play();

  const Ref<Object> seed = hit.object;
  seed->tag = "Untagged";  // Gone at the end of the frame: a later probe must not pick it again.
  const Vec3 at = seed->position();
  seed->SetPosition({at.x, at.y, -2});
  if (hit.body) {
    hit.body->useGravity = true;
    hit.body->isKinematic = false;
    Destroy(hit.body->object());
  }
  if (juice) Spawn(juice, at);
}

}  // namespace dawdle::drop_toys
