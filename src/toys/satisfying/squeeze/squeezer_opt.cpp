/*
 * Turns finger touches into dents, drags and twists of a soft mesh. Touch calls edit slots in the
 * job and, for a lone finger, turn the object; the next OnUpdate runs the job over the welded
 * vertices and copies the result into the mesh. OnStart has to come first, since it builds the
 * vertex graph, the job and its matrices. Those matrices depend on the object's rotation, so a
 * turn must rebuild them before touches are converted again. TouchController picks what lies under
 * each finger and uses the finger's number as the slot.
 */
#include "toys/satisfying/squeeze/squeezer_opt.h"

namespace dawdle::squeeze {
namespace {

// Compares squares, so a length under 1e-5 counts as zero, for positions and for degrees alike.
bool IsZero(Vec3 v) { return SquaredLength(v) < 1e-10f; }

/// From 0..360 to -180..180.
Vec3 Signed(Vec3 degrees) { return {DeltaAngle(0, degrees.x), DeltaAngle(0, degrees.y), DeltaAngle(0, degrees.z)}; }

}  // namespace

void SqueezerBase::PlayPanned(const Template& sound, Vec2 screenPoint) const {
  const auto source = Spawn(sound)->Get<AudioSource>();
  // With a power of 1, the left edge gives -0.5, the middle 0 and the right edge 0.5.
  source->pan = (screenPoint.x / Screen::kWidth - 0.5f) * soundStereoPower;
  source->Play();
  Destroy(source->object(), source->clip.length());
}

void SqueezerOpt::OnStart() {
  if (verticesCache.empty()) {
    Log::Error("Need to create cache in editor. Find script in inspector. Right click. Recreate cache");
  }
  decalDrawer->size = pressureRadius * decalSizeMult;
  // Sized by the mesh, not by the welded cache, because UpdateMesh also writes the twins.
  verticesPositions.assign(Mesh().positions.size(), Vec3(0));
  CalculateVerteciesAndConnection();

  const float moveRadius = pressureRadius * moveRadiusMult, frame = Time::Delta();
  // Must follow the graph's creation, as the job keeps a span over `vertices`. At a frame of 1/60
  // s, a returnSpeed of 1 becomes a share of 1/60.
  squeezerJob = {.vertexData = vertices,
                 .radiusSqr = pressureRadius * pressureRadius,
                 .moveRadiusSqr = moveRadius * moveRadius,
                 .maxMoveDistance = maxMoveDistance,
                 .maxMoveDistanceSqr = maxMoveDistance * maxMoveDistance,
                 .pressureSpeed = pressureSpeed * frame,
                 .maxPressureDeep = pressureDeep,
                 .pressureDeepAttenuation = pressureDeepAttenuation,
                 .returnSpeed = returnSpeed * frame,
                 .toVertexSpeed = toVertex * frame,
                 .toVertexCurrentInitWeight = toVertexCurrentInitWeight,
                 .vertexStretchDamping = vertexStretchDamping,
                 .moveSpeedMult = moveSpeedMult,
                 .updatePtr = &_moved};
  // The assignment above left both matrices at zero, so they are filled in only now.
  UpdatePressureDirection();
}

void SqueezerOpt::OnUpdate() {
  if (InputBlocked()) return;
  UpdateVertecies();
  UpdateMesh();
}

void SqueezerOpt::CalculateVerteciesAndConnection() {
  // Takes its full size first, because the connections store pointers to its elements.
  vertices.assign(verticesCache.size(), {});
  connections.clear();
  for (const VertexCache& entry : verticesCache) {
    for (const int neighbour : entry.neighboursCacheIndexes) {
      const Vec3 offset = verticesCache.at(neighbour).position - entry.position;
      connections.push_back({&vertices.at(neighbour), SquaredLength(offset), offset});
    }
  }
  // Taken once the list has stopped growing, since push_back may move it. Runs lie in cache order:
  // if vertex 0 has 3 neighbours, the run of vertex 1 starts at connection 3.
  const Connection* run = connections.data();
  for (size_t i = 0; i < vertices.size(); ++i) {
    const VertexCache& entry = verticesCache[i];
    vertices[i] = {entry.position, entry.position, run, static_cast<int>(entry.neighboursCacheIndexes.size())};
    run += vertices[i].connectionCount;
  }
}

void SqueezerOpt::UpdatePressureDirection() {
  squeezerJob.pressureDirection = object()->DirectionToLocal(camera->object()->forward());
  squeezerJob.toPressureSpace = CreateTransitionMatrix(squeezerJob.pressureDirection);
  // A pure rotation has its transpose as its inverse.
  squeezerJob.toObjectSpace = glm::transpose(squeezerJob.toPressureSpace);
}

void SqueezerOpt::UpdateVertecies() {
  for (int pass = 0; pass <= kLastPass; ++pass) {
    // Cleared before each pass, so that it tells whether this pass asked for another. Passes 0 to
    // 56 allow at most 57 runs a frame.
    _moved = false;
    squeezerJob.loopIndex = pass;
    squeezerJob.Run();
    if (pass == kLastPass) Log::Error("To vertex updated {0} times. Force interrupt loop", pass);
    if (!_moved) return;
  }
}

void SqueezerOpt::UpdateMesh() {
  for (size_t i = 0; i < vertices.size(); ++i) {
    verticesPositions.at(verticesCache[i].index) = vertices[i].current;
    // Twins get the same position, or the surface would split along its seams.
    for (const int twin : verticesCache[i].duplicatedMeshIndexes) verticesPositions.at(twin) = vertices[i].current;
  }
  // A mesh left alone lets the screen rest too.
  auto same = [](Vec3 a, Vec3 b) { return IsZero(a - b); };
  // Compares with what the mesh holds, not with the last frame, so slow drift still gets through
  // once it adds up to 1e-5.
  if (std::ranges::equal(verticesPositions, SharedMesh()->positions, same)) return;
  Mesh().positions = verticesPositions;
  Mesh().RecalculateNormals();
}

void SqueezerOpt::StartTouch(int id, Vec3 worldPoint, Vec3 worldNormal) {
  if (id >= touchesLength) return Log::Warning("Can't add touch with id more than {0}", touchesLength);
  const Vec3 local = object()->ToLocal(worldPoint);
  Touch touch{.isActive = true,
              .localInitPosition = local,
              .localCurrentPosition = local,
              .wasLocalCurrentPosition = local,
              .pressureMult = 1};
  touch.CalculatePressureSpace(squeezerJob.toPressureSpace);
  SetTouchToJob(id, touch);
  AddSoundAtScreenPosition(Vec2(camera->WorldToScreen(worldPoint)));
  // Subtracting two converted points cancels the object's position and leaves only the normal's
  // direction in its space.
  AddDecal(id, local, CreateTransitionMatrix(object()->ToLocal(worldPoint + worldNormal) - local));
}

void SqueezerOpt::UpdateTouch(int id, Vec3 worldPoint) {
  if (id >= touchesLength) return Log::Warning("Can't update tocuh with id more than {0}", touchesLength);
  Touch touch = GetTouchFromJob(id);
  // Skips a finger that began elsewhere or has already been stopped.
  if (!touch.isActive) return;
  std::optional<Vec3> local = object()->ToLocal(worldPoint);
  // A lone finger turns the object first, and only what the angle limits refuse is left to drag
  // the surface.
  if (GetTouchCount() == 1) local = Twist(touch, *local);
  if (local) {
    touch.wasLocalCurrentPosition = std::exchange(touch.localCurrentPosition, *local);
    touch.CalculatePressureSpace(squeezerJob.toPressureSpace);
    touch.localCurrentToInitDistance = *local - touch.localInitPosition;
    touch.currentInitDistanceMagnitude = Length(touch.localCurrentToInitDistance);
    // With a maxMoveDistance of 0.4, a slide of 0.1 leaves 0.75, and one of 0.4 or more leaves 0.
    touch.pressureMult = std::max(0.f, 1 - touch.currentInitDistanceMagnitude / maxMoveDistance);
  }
  // The touch is a copy, so it is written back even without a drag: Twist may have refreshed its
  // pressure space.
  SetTouchToJob(id, touch);
}

std::optional<Vec3> SqueezerOpt::Twist(Touch& touch, Vec3 local) {
  const Vec3 centre = object()->localPosition();
  const Quat delta = FromToRotation(touch.localCurrentPosition - centre, local - centre);
  const auto [in, out] = GetInAndOutConstrainsRotation(delta);
  if (!IsZero(in)) {
    object()->SetLocalEuler(object()->localEuler() + in);
    // The camera's direction in object space has just changed, so the matrices come before the
    // touch that uses them.
    UpdatePressureDirection();
    touch.CalculatePressureSpace(squeezerJob.toPressureSpace);
  }
  if (IsZero(out)) return {};
  // If the limits let no turn through, the point stays as it is; otherwise the part already turned
  // is taken back out of it.
  return IsZero(out - ToEuler(delta)) ? local : Touch::RotatePoint(local, centre, Euler(-in));
}

std::pair<Vec3, Vec3> SqueezerOpt::GetInAndOutConstrainsRotation(Quat delta) const {
  // Signed angles are needed for the clamp: 350 has to count as -10. With y at 50, a turn of 20
  // and a limit of 60, `in` is 10 and `out` is 10.
  const Vec3 current = Signed(object()->localEuler()), turn = ToEuler(delta);
  const Vec3 in = glm::clamp(current + Signed(turn), -rotationAngleLimit, rotationAngleLimit) - current;
  return {in, turn - in};
}

void SqueezerOpt::StopTouch(int id) {
  if (id >= touchesLength) return Log::Warning("Can't stop touch with id more than {0}", touchesLength);
  // Repeated calls do no harm: the slot is already inactive and its decal already gone.
  squeezerJob.touches.at(id).isActive = false;
  RemoveDecal(id);
}

void SqueezerOpt::SetTouchToJob(int id, const Touch& touch) {
  if (id >= 0 && id < touchesLength) squeezerJob.touches[id] = touch;
}

void SqueezerOpt::AddSoundAtScreenPosition(Vec2 screenPoint) const {
  VibrateMedium();
  if (SoundOn()) PlayPanned(Random::Pick(soundsPrefabs), screenPoint);
}

void SqueezerOpt::AddDecal(int id, Vec3 localPoint, const Mat4& normalMatrix) {
  RemoveDecal(id);
  const DecalFade& fade = *this;
  decalCoroutines.at(id) = std::make_shared<DecalCoroutine>(fade, decalDrawer, false, Decal{localPoint, normalMatrix});
  DecalCoroutine::DecalCoroutineLoop(*this, decalCoroutines.at(id));
}

void SqueezerOpt::RemoveDecal(int id) {
  // Empties the slot at once for the next touch, while the old decal is only told to hide.
  if (const auto shown = std::exchange(decalCoroutines.at(id), nullptr)) shown->needToHide = true;
}

void TouchController::OnUpdate() {
  for (const dawdle::Touch& touch : Input::Touches()) {
    // A finger lifted behind an overlay must still let go, or its dent would stay for good.
    if (!InputBlocked() || touch.ended()) UpdateTouch(touch);
  }
}

void TouchController::UpdateTouch(const dawdle::Touch& touch) {
  // Separate tests in this order, so a touch that reports several phases at once starts before it
  // moves or ends.
  if (touch.began()) TouchBegan(touch);
  if (touch.moved()) TouchHold(touch);
  if (touch.ended()) TouchEnded(touch);
}

void TouchController::TouchBegan(const dawdle::Touch& touch) {
  const auto [touched, hit] = GetHit(touch.position);
  if (touched == squeezer) squeezer->StartTouch(touch.fingerId, hit.point, hit.normal);
}

void TouchController::TouchHold(const dawdle::Touch& touch) {
  const auto [touched, hit] = GetHit(touch.position);
  // Sliding off lets go for good: coming back finds an inactive slot, which only a new touch can
  // start.
  if (touched != squeezer) return TouchEnded(touch);
  squeezer->UpdateTouch(touch.fingerId, hit.point);
}

std::pair<Ref<SqueezerOpt>, RayHit> TouchController::GetHit(Vec2 screenPoint) {
  const auto hit = Physics::Pick(screenPoint);
  // The empty pair holds a null squeezer, which reads as a miss.
  if (!hit) return {};
  return {hit->object->GetInParent<SqueezerOpt>(), *hit};
}

}  // namespace dawdle::squeeze
