/*
 * Cuts a bar of soap into layers and cells, and moves the knife that knocks the cells loose.
 * Cutter splits off the top layer, divides it over several frames and leaves its cells under
 * finalPartsParent as kinematic bodies. KnifeControl turns those it touches into moving ones, and
 * Destroyer1 destroys what hits it. Cutter watches the number of children left there and goes on
 * to the next layer, or after the last one stops the knife and reports through SoapManager.
 */
#include "toys/satisfying/soap/cutter.h"

#include "toys/satisfying/soap/game_controller.h"

namespace dawdle::soap {
namespace {

/// A layer is done when no more than these are left of its cells.
constexpr int kCellsSpared = 6, kCellsSparedAtLast = 11;

// Children are detached first because Destroy, unlike DestroyNow, need not take effect at once.
// The parent's child count thus drops to zero right away.
void DestroyChildren(Ref<Object> parent) {
  for (const Ref<Object>& child : parent->children()) {
    child->SetParent({});
    Destroy(child);
  }
}

}  // namespace

void KnifeControl::OnStart() {
  box = Get<BoxCollider>();
  additionnalCollider->SetActive(false);
  initialPosition = object()->position();
  initialAngles = object()->localEuler();
  goingUpAngles = initialAngles + Vec3(90, 0, 0);
}

void KnifeControl::OnUpdate() {
  if (InputBlockedOrPanelOpen() || !canCut || GameControllerSoap::gameState != GameState::GAME) return;
  // Cuts with the position and direction left by the previous frame, before the pointer moves the
  // knife on.
  if (!goingUp) Cut();
  ManageControl();
}

void KnifeControl::Cut() {
  const Vec3 center = object()->position() + knifeCorrection;
  for (const auto& collider : Physics::OverlapBox(center, box->size / 2, object()->localRotation())) {
    const auto body = collider->Get<RigidBody>();
    // Being kinematic is also the mark of a cell not yet cut. Once freed, a cell fails this test,
    // so it is thrown and reported only once however long the knife stays in it.
    if (!body || !body->isKinematic) continue;
    if (SoundOn()) soundsManager->PlaySoapSound();
    VibrateMedium();
    body->isKinematic = false;
    // Continuous collision keeps a small, fast cell from passing through thin colliders between
    // two physics steps.
    body->continuous = true;
    body->velocity = kUp * 10;
    onCellFreed(body->object());
  }
}

void KnifeControl::ManageControl() {
  const Vec2 slideReleasedPos = GetCorrectedMousePosition();
  // A press that began while the knife was not listening has no earlier position of its own to measure from.
  const bool followed = std::exchange(_followedFrame, Time::Frame()) == Time::Frame() - 1;
  if (Input::PointerHeld() && !Input::PointerDown() && followed) {
    const Vec2 step = (slideReleasedPos - slidePressedPos) * Vec2(moveSpeedCoef, moveSpeedCoefZ) / Screen::kSize;
    const Vec3 from = object()->position();
    // Only x and z follow the pointer, within limits that lie evenly around the world's origin.
    // The height stays as it is until the pointer is released.
    Place({Clamp(from.x + 0.3f * step.x, -maxX, maxX), from.y, Clamp(from.z + 0.3f * step.y, -maxZ, maxZ)});
    // A pointer held still gives a step of 0, which counts as going down, so a resting knife goes
    // on cutting.
    goingUp = step.y > 0;
    object()->SetLocalEuler(goingUp ? goingUpAngles : initialAngles);
    additionnalCollider->SetActive(goingUp);
  }
  slidePressedPos = slideReleasedPos;
  // Releasing returns the knife to its starting x and z. This is also when a height given to
  // SetTargetElevation takes effect, so the knife never drops a layer in mid-stroke.
  if (Input::PointerUp()) Place({initialPosition.x, targetY, initialPosition.z});
}

void KnifeControl::CanCut(float y) {
  targetY = y;
  Place({object()->position().x, y, object()->position().z});
  canCut = true;
}

void KnifeControl::CantCut() {
  canCut = false;
  Place(initialPosition);
}

void KnifeControl::SetKnife(int knifeIndex) {
  // An index outside the list hides every knife.
  for (int i = 0; i < std::ssize(knifeRenderers); ++i) knifeRenderers[i]->SetActive(i == knifeIndex);
}

void Cutter::OnStart() {
  knife = Scene::Find<KnifeControl>();
  renderer = Get<MeshRenderer>();
  // Kept from the whole block, because GetSlice later swaps in a smaller mesh and the layer height
  // must still come from the full one.
  initialBounds = renderer->bounds();
  meshCol = Get<MeshCollider>();
  yStages.resize(ySlices);
  ConfigurePlanes();
  GetSlice(currentStage);
}

void Cutter::OnUpdate() {
  if (canCut) CheckForNextStage();
}

// A side cut into n slices gets n - 1 planes, placed around the pivot. A length of 3 in 3 slices
// gives offsets of -0.5 and 0.5.
void Cutter::ConfigurePlanes() {
  const Vec3 size = renderer->bounds().size();
  Log::Debug("({}, {}, {})", size.x, size.y, size.z);
  auto divide = [&](Vec3 normal, float length, int slices) {
    std::vector<cPlane> planes;
    for (int i = 1; i < slices; ++i) {
      planes.push_back({object()->position() + normal * (length / slices * i - length / 2), normal});
    }
    return planes;
  };
  xSlicingPlanes = divide(kRight, size.x, xSlices);
  // Counted downwards, so that plane 0 is the topmost cut and currentStage can serve as the index.
  ySlicingPlanes = divide(kDown, size.y, ySlices);
  zSlicingPlanes = divide(kForward, size.z, zSlices);
}

void Cutter::GetSlice(int stageIndex) {
  if (ySlices <= 1) return;
  // There is one plane fewer than layers. With 3 layers, stages 0 and 1 use a plane, and stage 2
  // is whatever remains of the block itself.
  if (stageIndex >= std::ssize(ySlicingPlanes)) {
    meshCol->SetEnabled(false);
    SliceUpperStage(object());
    return;
  }
  const cPlane& plane = ySlicingPlanes.at(stageIndex);
  const auto hull = SliceObject(object(), plane.position, plane.normal);
  if (!hull) return;
  // The plane faces down, so the lower hull is the layer on top.
  const Ref<Object> upperStage = CreateLowerHull(*hull, object(), crossSectionMat);
  upperStage->SetParent(object()->parent());
  // Built only to read the materials that go with the cut mesh. The block keeps its own object,
  // and with it this component, and just takes over the mesh and materials.
  const Ref<Object> rest = CreateUpperHull(*hull, object(), crossSectionMat);
  meshCol->mesh = renderer->mesh = hull->upper;
  renderer->moreMaterials = rest->Get<MeshRenderer>()->moreMaterials;
  Destroy(rest);
  SliceUpperStage(upperStage);
}

Sequence Cutter::SliceUpperStage(Ref<Object> upperStage) {
  co_await NextFrame();
  // Not before its strips take its place, or the last layer would blink.
  if (upperStage == object()) renderer->SetEnabled(false);
  CutIntoStrips(upperStage);
  if (zSlices < 2) {
    for (const Ref<Object>& strip : toDestroyParent->children()) strip->SetParent(finalPartsParent);
  } else {
    co_await NextFrame();
    toDestroy.clear();
    for (int strip = 0; strip < toDestroyParent->childCount(); ++strip) {
      CutIntoCells(toDestroyParent->child(strip));
      co_await NextFrame();
    }
    // Strips are destroyed only after the loop, which reaches them by index; removing one earlier
    // would shift the rest and skip a strip.
    for (const Ref<Object>& piece : std::exchange(toDestroy, {})) Destroy(piece);
  }
  for (const Ref<Object>& cell : finalPartsParent->children()) {
    cell->Add<BoxCollider>();
    cell->Add<RigidBody>()->isKinematic = true;
  }
  ConfigureKnife();
}

void Cutter::CutIntoStrips(Ref<Object> piece) {
  for (const cPlane& plane : xSlicingPlanes) {
    const auto hull = SliceObject(piece, plane.position, plane.normal);
    if (!hull) continue;
    CreateLowerHull(*hull, piece, crossSectionMat)->SetParent(toDestroyParent);
    const Ref<Object> rest = CreateUpperHull(*hull, piece, crossSectionMat);
    rest->SetParent(toDestroyParent);
    // An unfinished remainder must leave toDestroyParent at once, or it would be cut into cells
    // like a real strip. The soap's own object is spared, because on the last layer it is the
    // piece and it carries this component.
    if (piece != object()) DestroyNow(piece);
    piece = rest;
  }
}

void Cutter::CutIntoCells(Ref<Object> strip) {
  Ref<Object> piece = strip;
  for (auto plane = zSlicingPlanes.begin(); plane != zSlicingPlanes.end(); ++plane) {
    const auto hull = SliceObject(piece, plane->position, plane->normal);
    if (!hull) continue;
    CreateLowerHull(*hull, piece, crossSectionMat)->SetParent(finalPartsParent);
    const Ref<Object> rest = CreateUpperHull(*hull, piece, crossSectionMat);
    piece->SetActive(false);
    const auto next = plane + 1;
    // Looks one plane ahead to tell a remainder that will be cut again from a finished cell. With
    // three planes through a strip, the first two remainders are thrown away and the third is
    // kept, which makes four cells.
    if (next != zSlicingPlanes.end() && PlaneCrosses(rest, next->position, next->normal)) {
      // Under the soap, so that it goes with it if that is replaced meanwhile.
      rest->SetParent(object()->parent());
      toDestroy.push_back(rest);
    } else {
      rest->SetParent(finalPartsParent);
    }
    piece = rest;
  }
  toDestroy.push_back(strip);
}

std::optional<SlicedHull> Cutter::SliceObject(Ref<Object> obj, Vec3 cutPos, Vec3 cutNormal) const {
  return dawdle::Slice(obj, cutPos, cutNormal, crossSectionMat);
}

void Cutter::ConfigureKnife() {
  canCut = true;
  // Only the first layer places the knife and switches it on; for later ones CheckForNextStage
  // sets the height.
  if (!std::exchange(first, false)) return;
  knife->CanCut(ySlicingPlanes.at(0).position.y + renderer->bounds().size().y / ySlices / 2);
}

void Cutter::CheckForNextStage() {
  const bool last = currentStage == ySlices - 1;
  if (finalPartsParent->childCount() > (last ? kCellsSparedAtLast : kCellsSpared)) return;
  // Stays off until the new cells exist. Otherwise the empty parent would count as a finished
  // layer in the next frame.
  canCut = false;
  DestroyChildren(finalPartsParent);
  ++currentStage;
  if (last) {
    knife->CantCut();
    AnimateObject();
    object()->parent()->parent()->Get<SoapManager>()->SetLevelComplete();
    return;
  }
  GetSlice(currentStage);
  const float layer = initialBounds.size().y / ySlices;
  // The middle of the new layer. For a block 3 high around 0 with 3 layers, plane 0 lies at 0.5,
  // so stage 1 gives 0.5 - 1 + 0.5 = 0.
  knife->SetTargetElevation(ySlicingPlanes.at(0).position.y - layer * currentStage + layer / 2);
}

Sequence Cutter::ObjectAnimation() {
  const Vec3 from = toReveal->position();
  const Vec3 target = from + Normalized(Camera::Main()->object()->position() - from) * 8;
  // Ends when the object is destroyed. Each frame covers a fifth of the remaining way, so the
  // distance of 8 shrinks to 6.4, then 5.12.
  while (toReveal) {
    toReveal->RotateLocal(kUp * (-90 * Time::Delta()));
    toReveal->SetPosition(Lerp(toReveal->position(), target, 0.2f));
    co_await NextFrame();
  }
}

void Cutter::Slice() {
  const auto hull = SliceObject(object(), object()->position(), kUp);
  if (!hull) return;
  CreateUpperHull(*hull, object(), crossSectionMat);
  CreateLowerHull(*hull, object(), crossSectionMat);
  renderer->SetEnabled(false);
}

void SoapManager::SpawnSoap(int soapIndex) {
  DestroyChildren(object());
  Spawn(soapIndex < std::ssize(soapPrefabs) ? soapPrefabs.at(soapIndex) : Random::Pick(soapPrefabs), {}, {}, object());
}

void SoapManager::SetLevelComplete() {
  gameController->SetLevelComplete();
  itemFoundSound->Play();
}

void Destroyer1::OnCollisionEnter(const Collision& collision) {
  // The knife is spared; cells destroyed here bring down the count that CheckForNextStage reads.
  if (!collision.object->Get<KnifeControl>()) Destroy(collision.object);
}

}  // namespace dawdle::soap
