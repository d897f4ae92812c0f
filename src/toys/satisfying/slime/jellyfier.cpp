/*
 * Treats a mesh as a cloud of damped springs that fingers push about. Each frame the raycaster
 * casts a ray for every touch and hands each slime it hits a press, which changes only the
 * velocities of the vertices and wakes the slime. The slime's own update then turns velocities
 * into positions, writes them to the mesh and falls asleep once nothing moves. The manager fills
 * the preset list and writes the picked preset's springs, press, material and clips into the other
 * components, which read them from then on.
 */
#include "toys/satisfying/slime/jellyfier.h"

#include "toys/satisfying/slime/hub.h"

namespace dawdle::slime {
namespace {

constexpr Press kContactPress{.pressure = 5, .targetElevation = 0.05f, .aoe = 1, .sum = 0.005f};
/// Keeps a press right on a vertex finite, even with a `sum` of 0.
constexpr float kLeastFalloff = 1e-4f;
/// Below this speed and distance from rest, nothing is seen to move.
constexpr float kStill = 1e-3f;

enum SoundIndex { kLoop, kRelease };

}  // namespace

void JellyVertex::ApplyPressureToVertex(Vec3 localPoint, const Press& press, float dt) {
  const Vec3 away = currentVertexPosition - localPoint;
  const float distance = Length(away);
  // With pressure 19, aoe 5 and sum 0.14, the strength is 19 / 0.14 = 136 right at the finger, but
  // 19 / 1.14 = 17 at a distance of 1.
  const float strength = press.pressure / std::max(std::pow(distance, press.aoe) + press.sum, kLeastFalloff);
  currentVelocity += away * (strength * dt) + kForward * (press.targetElevation * strength);
  // At distance 0 this is not a number, which fails the test.
  const Vec2 follow = Vec2(GetCurrentDisplacement()) * (press.follow / distance);
  // A gate, not a clamp: a follow of maxFollow or longer is dropped whole, so vertices very near
  // the finger are not flung off.
  if (Length(follow) < press.maxFollow) currentVelocity += Vec3(follow, 0);
}

void Jellyfier::GetVertices() {
  jellyVertices.clear();
  for (const Vec3 rest : Get<MeshRenderer>()->mesh->positions) {
    jellyVertices.push_back({static_cast<int>(jellyVertices.size()), rest, rest, Vec3(0)});
  }
}

void Jellyfier::ApplyPressureToPoint(Vec3 worldPoint, const Press& press) {
  const Vec3 localPoint = object()->ToLocal(worldPoint);
  const float dt = Time::Delta();
  for (JellyVertex& vertex : jellyVertices) vertex.ApplyPressureToVertex(localPoint, press, dt);
  _resting = false;
}

void Jellyfier::OnUpdate() {
  if (!InputBlocked() && !_resting) UpdateVertices();
}

void Jellyfier::UpdateVertices() {
  Mesh& mesh = Get<MeshRenderer>()->EditMesh();
  const float dt = Time::Delta();
  // Speed and displacement must both be small: a vertex is fast as it crosses its resting place,
  // and slow at the far end of its swing.
  _resting = true;
  for (JellyVertex& vertex : jellyVertices) {
    // The position moves by the velocity just updated, not the old one, which keeps stiff springs
    // from gaining energy.
    vertex.UpdateVelocity(bounceSpeed, dt);
    vertex.Settle(stiffness, dt);
    vertex.currentVertexPosition += vertex.currentVelocity * dt;
    mesh.positions[vertex.vertexIndex] = vertex.currentVertexPosition;
    _resting = _resting && Length(vertex.currentVelocity) < kStill && Length(vertex.GetCurrentDisplacement()) < kStill;
  }
  mesh.RecalculateNormals();
}

void Jellyfier::OnCollisionEnter(const Collision& collision) {
  if (controllable) ApplyPressureToPoint(collision.point, kContactPress);
}

void Raycaster::OnStart() {
  // A press adds its push along z per frame, not per second, so the frame rate also sets how deep
  // a held finger digs.
  Time::SetTargetFrameRate(60);
  mainCamera = Camera::Main();
}

void Raycaster::OnUpdate() {
  if (InputBlocked()) return StopLoop();
  DragDrop();
  if (GameController1::gameState != GameController1::GameState::GAME) return StopLoop();

  if (Input::TouchCount() >= 2) {
    for (const Touch& touch : Input::Touches()) PressAt(touch.position);
  } else if (Input::TouchCount() == 1) {
    // Not the pointer's position: a second finger that is left alone never becomes the pointer.
    PressAt(Input::GetTouch(0).position);
  } else if (playingSound) {
    // Reached only when the last finger lifts during the game. A finger that slides off the slime
    // but stays down keeps the loop going.
    StopLoop();
    loopReleaseSounds[kRelease]->Play();
  }
}

void Raycaster::PressAt(Vec2 screenPoint) {
  const auto hit = Physics::Raycast(mainCamera->ScreenPointToRay(screenPoint));
  const auto slime = hit ? hit->object->Get<Jellyfier>() : Ref<Jellyfier>();
  if (!slime) return;
  slime->ApplyPressureToPoint(hit->point, press);
  VibrateMedium();
  if (!std::exchange(playingSound, true)) loopReleaseSounds[kLoop]->Play();
}

void Raycaster::StopLoop() {
  loopReleaseSounds[kLoop]->Stop();
  playingSound = false;
}

void Raycaster::ChangeSlimeVolume() {
  for (const Ref<AudioSource>& source : loopReleaseSounds) source->volume = slimeSoundSlider->value();
}

Ref<Object> Raycaster::ReturnClickedObject() {
  const auto hit = Physics::Pick(Input::PointerPosition());
  return hit ? hit->object : Ref<Object>();
}

void Raycaster::DragDrop() {
  if (InputBlocked()) return;
  auto pointerInWorld = [&] { return mainCamera->ScreenToWorld(Input::PointerPosition(), screenPosition.z); };
  if (Input::PointerDown()) {
    target = ReturnClickedObject();
    const auto slime = target ? target->Get<Jellyfier>() : Ref<Jellyfier>();
    isMouseDrag = slime && slime->controllable;
    if (isMouseDrag) {
      // Must come before the offset, because pointerInWorld reads its depth from screenPosition.z.
      screenPosition = mainCamera->WorldToScreen(target->position());
      offset = target->position() - pointerInWorld();
    }
  }
  if (Input::PointerUp()) isMouseDrag = false;
  if (isMouseDrag) target->SetPosition(pointerInWorld() + offset);
}

void SlimeManager::OnStart() {
  for (int i = 0; i < std::ssize(slimes); ++i) {
    const Ref<Object> entry = Spawn(slimeButtonPrefab, slimeContentParent);
    entry->name = slimes[i].name;
    if (slimes[i].icon) entry->Get<SlimeButton>()->Configure(slimes[i].icon);
    entry->Get<Button>()->onClick.Listen(this, [this, i] { SetSlime(i); });
  }
  SetSlime(0);
}

void SlimeManager::SetSlime(int slimeIndex) {
  // Throws for an index outside the list, so OnStart needs at least one preset.
  const Slime& preset = slimes.at(slimeIndex);
  slime->bounceSpeed = preset.bounceSpeed;
  slime->stiffness = preset.stiffness;
  raycaster->press = preset.press;
  slimeRenderer->material = preset.material;
  raycaster->loopReleaseSounds[kLoop]->clip = preset.loop;
  raycaster->loopReleaseSounds[kRelease]->clip = preset.release;
}

}  // namespace dawdle::slime
