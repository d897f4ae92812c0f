/*
 * A SqueezerJob is one pass over the vertices. Pass 0 applies the touches, or eases everything
 * back if none is active, and later passes carry the dent outwards, one ring of neighbours each. A
 * vertex's loopIndex marks the pass that handles it, and updatePtr reports that a pass left work
 * for another. Passes must run one after the other, since each reads the markers and positions
 * left by those before.
 */
#include "toys/satisfying/squeeze/squeezer_job.h"

#include <map>

namespace dawdle::squeeze {
namespace {

// Passes are ordered by the wait between them, so nothing within one needs more than this.
constexpr auto kRelaxed = std::memory_order_relaxed;
/// A batch is a few microseconds of work: too little to wake a thread for.
constexpr int kBatchesPerTask = 48;

// The marker is a plain int that several threads may touch in one pass, so these functions reach
// it through this atomic view.
std::atomic_ref<int> MarkerOf(VertexData& vertex) { return std::atomic_ref(vertex.loopIndex); }

}  // namespace

std::vector<VertexCache> BuildVertexCache(const Mesh& mesh) {
  std::vector<VertexCache> cache;
  std::vector<int> entryOf;
  std::map<std::array<float, 3>, int> entryAt;
  for (const Vec3 p : mesh.positions) {
    const int vertex = entryOf.size();
    // Vertices at exactly the same position share an entry, which closes the seams between them.
    // If vertex 2 lies on vertex 0, entryOf becomes 0, 1, 0 and entry 0 lists 2 as a duplicate.
    const auto [entry, isNew] = entryAt.try_emplace({p.x, p.y, p.z}, cache.size());
    if (isNew) {
      cache.push_back({p, vertex});
    } else {
      cache.at(entry->second).duplicatedMeshIndexes.push_back(vertex);
    }
    entryOf.push_back(entry->second);
  }
  for (size_t corner = 0; corner < mesh.indices.size(); ++corner) {
    const int own = entryOf.at(mesh.indices[corner]);
    std::vector<int>& neighbours = cache.at(own).neighboursCacheIndexes;
    for (const size_t step : {1, 2}) {
      // The other two corners of the same triangle: for corner 7 these are 8 and 6.
      const int other = entryOf.at(mesh.indices.at(corner / 3 * 3 + (corner + step) % 3));
      if (other != own && std::ranges::count(neighbours, other) == 0) neighbours.push_back(other);
    }
  }
  return cache;
}

// Turns `direction` onto the z axis, so depth can be read from z and distance across from x and y.
// There is no translation in it.
Mat4 CreateTransitionMatrix(Vec3 direction) { return glm::mat4_cast(glm::conjugate(LookRotation(direction))); }

void Touch::CalculatePressureSpace(const Mat4& toPressureSpace) {
  pressureCurrentPosition = Apply(toPressureSpace, localCurrentPosition);
  wasPressureCurrentPosition = Apply(toPressureSpace, wasLocalCurrentPosition);
  pressureDelta = pressureCurrentPosition - wasPressureCurrentPosition;
}

// Moves the local positions only. The pressure-space ones keep their old values until
// CalculatePressureSpace runs again.
void Touch::RotateInLocalSpace(Vec3 point, Quat rotation) {
  for (Vec3* position : {&localInitPosition, &localCurrentPosition, &wasLocalCurrentPosition}) {
    *position = RotatePoint(*position, point, rotation);
  }
  localCurrentToInitDistance = localCurrentPosition - localInitPosition;
}

void SqueezerJob::Run() const {
  const int count = vertexData.size();
  auto runBatches = [&](int first, int end) {
    for (int index = first * kBatch, last = std::min(end * kBatch, count); index < last; ++index) Execute(index);
  };
  // The number of batches is rounded up so that a last, partly filled one is not lost; runBatches
  // cuts it off at `count`.
  ParallelFor((count + kBatch - 1) / kBatch, runBatches, kBatchesPerTask);
}

void SqueezerJob::Execute(int index) const {
  VertexData& vertex = vertexData[index];
  if (loopIndex > 0) {
    // Vertices marked for another pass, or not reached at all, stay as they are.
    if (MarkerOf(vertex).load(kRelaxed) != loopIndex) return;
    UpdateToVertex(vertex);
    UpdateToInit(vertex);
  } else if (std::ranges::any_of(touches, &Touch::isActive)) {
    UpdatePressure(vertex);
    UpdateMaxDistance(vertex);
  } else {
    UpdateToInit(vertex);
  }
}

void SqueezerJob::UpdatePressure(VertexData& vertex) const {
  float sumDeep = 0;
  int targetCount = 0;
  for (const Touch& touch : touches) UpdateTouchPressure(touch, vertex, sumDeep, targetCount);
  // Writes 1 or 0, so it also clears the marker of a vertex that is no longer pressed.
  // UpdateToVertex takes 0 to mean not yet reached.
  MarkerOf(vertex).store(targetCount > 0, kRelaxed);
  if (targetCount == 0) return;
  // An average, so overlapping touches don't add up: gaps of 0.2 and 0.4 move the vertex by 0.3.
  vertex.current += pressureDirection * (sumDeep / targetCount);
  updatePtr->store(true, kRelaxed);
}

void SqueezerJob::UpdateTouchPressure(const Touch& touch, VertexData& vertex, float& sumDeep, int& targetCount) const {
  if (!touch.isActive) return;
  const Vec3 offset = Apply(toPressureSpace, vertex.current) - touch.pressureCurrentPosition;
  const float acrossSqr = offset.x * offset.x + offset.y * offset.y;
  if (acrossSqr > moveRadiusSqr) return;
  // Full drag under the finger and none at the move radius; halfway out it is still 0.75.
  const float falloff = 1 - acrossSqr / moveRadiusSqr;
  vertex.current += Apply(toObjectSpace, touch.pressureDelta * (falloff * touch.pressureMult * moveSpeedMult));

  if (touch.pressureMult <= 0 || acrossSqr > radiusSqr) return;
  // Deepest in the middle. With a maxPressureDeep of 0.9, an attenuation of 0.4 and full pressure,
  // halfway to the radius gives 0.9 - 0.25 * 0.4 = 0.8.
  const float target = touch.pressureMult * (maxPressureDeep - acrossSqr / radiusSqr * pressureDeepAttenuation);
  // Already deeper than this touch asks for, so it is not pulled back up.
  if (offset.z > target) return;
  sumDeep += (target - offset.z) * Clamp01(pressureSpeed);
  ++targetCount;
}

void SqueezerJob::UpdateMaxDistance(VertexData& vertex) const {
  const Vec3 offset = vertex.current - vertex.init;
  if (SquaredLength(offset) >= maxMoveDistanceSqr) vertex.current = vertex.init + Normalized(offset) * maxMoveDistance;
}

void SqueezerJob::UpdateToVertex(VertexData& vertex) const {
  Vec3 sum(0);
  int count = 0;
  for (const Connection& link : std::span(vertex.connectionsPtr, vertex.connectionCount)) {
    VertexData& neighbour = *link.vertexPtr;
    const int marker = MarkerOf(neighbour).load(kRelaxed);
    // Skips its own ring and the next one, whose positions may be changing or are not settled yet.
    if (marker >= loopIndex) continue;
    if (marker == 0) {
      // Pressed vertices hold 1, so pass 1 marks their untouched neighbours 2, and pass 2 moves
      // those and marks 3. Threads that reach the same neighbour store the same number, so it
      // doesn't matter which is first.
      MarkerOf(neighbour).store(loopIndex + 1, kRelaxed);
      updatePtr->store(true, kRelaxed);
      continue;
    }
    const Vec3 toNeighbour = neighbour.current - vertex.current;
    // Zero at the resting length, whatever the direction, while `follow` also restores the
    // direction. For a rest offset of (1, 0, 0) and a neighbour now at (1, 0, 0.5), `follow` is
    // (0, 0, 0.5) and `stretch` has a length of 0.25.
    const Vec3 stretch = Normalized(toNeighbour) * (SquaredLength(toNeighbour) - link.initSqrDistance);
    const Vec3 follow = toNeighbour - link.initDistance;
    sum +=
        (follow * toVertexCurrentInitWeight + stretch * (1 - toVertexCurrentInitWeight)) * (1 - vertexStretchDamping);
    ++count;
  }
  if (count > 0) vertex.current += sum * (Clamp01(toVertexSpeed) / count);
}

void SqueezerJob::UpdateToInit(VertexData& vertex) const {
  // No frame time is applied here, so returnSpeed is the share of the way covered in one pass.
  vertex.current = Lerp(vertex.current, vertex.init, returnSpeed);
}

}  // namespace dawdle::squeeze
