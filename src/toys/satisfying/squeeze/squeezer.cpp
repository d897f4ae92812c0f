/*
 * AddPressure queues presses, and the next OnUpdate stamps them into each vertex, eases the
 * vertices back towards rest and writes them to the mesh. Press reads the normals saved at the end
 * of the update before, so those are refreshed once all positions are written. Decals run apart
 * from this: ShowDecal and HideDecal are coroutines that change the power of a shared DecalData
 * over several frames.
 */
#include "toys/satisfying/squeeze/squeezer.h"

namespace dawdle::squeeze {

void Squeezer::OnStart() {
  pressurePowerLenght = {pressureTexture->width(), pressureTexture->height()};
  // Turns red into a signed depth: 1 gives half of pressureDeep, 0 gives minus half, and 0.5
  // leaves the surface where it was.
  for (const Pixel texel : pressureTexture->pixels()) pressurePower.push_back((texel.color().r - 0.5f) * pressureDeep);
  decalDrawer->size = decalSizeMult * pressureRadius;

  const Mesh& mesh = Get<MeshRenderer>()->EditMesh();
  normals = mesh.normals;
  for (const Vec3 rest : mesh.positions) {
    VertexData vertex{static_cast<int>(vertices.size()), rest, rest};
    for (const int other : GetNeighbors(vertex.index)) {
      // Kept as the offset at rest, so that UpdateToVertecies can tell how far a neighbour has
      // moved relative to this vertex.
      vertex.connections.push_back({other, mesh.positions.at(other) - rest});
    }
    vertices.push_back(std::move(vertex));
  }
}

// Walks the whole index list for one vertex, which makes OnStart's cost grow with vertices times
// indices. It compares indices, not positions, so vertices that merely share a place are not
// joined.
std::vector<int> Squeezer::GetNeighbors(int index) const {
  const std::span<const uint32_t> indices = Get<MeshRenderer>()->mesh->indices;
  std::vector<int> neighbours;
  for (size_t corner = 0; corner < indices.size(); ++corner) {
    if (std::cmp_not_equal(indices[corner], index)) continue;
    // Rounds down to the start of the triangle: corner 7 gives 6, so corners 6 to 8 are read.
    for (const int other : indices.subspan(corner / 3 * 3, 3)) {
      if (other != index && std::ranges::count(neighbours, other) == 0) neighbours.push_back(other);
    }
  }
  return neighbours;
}

void Squeezer::OnUpdate() {
  Mesh& mesh = Get<MeshRenderer>()->EditMesh();
  startVertecies.clear();
  for (VertexData& vertex : vertices) {
    // Only the first pressureIndex entries belong to this frame; the others are left over from
    // earlier ones.
    for (const PressureData& press : std::span(pressures).first(pressureIndex)) Press(vertex, press);
    startVertecies.push_back(vertex.index);
    vertex.current = Lerp(vertex.current, vertex.init, returnSpeed * Time::Delta());
    // Comes after the presses and the return, so that what reaches the mesh is within
    // maxMoveDistance.
    vertex.current = vertex.init + ClampLength(vertex.current - vertex.init, maxMoveDistance);
    mesh.positions.at(vertex.index) = vertex.current;
  }
  pressureIndex = 0;
  mesh.RecalculateNormals();
  normals = mesh.normals;
}

void Squeezer::Press(VertexData& vertex, const PressureData& press) const {
  // A normal that points along the press belongs to the far side of the body, which must not be
  // dented from within.
  if (glm::dot(normals.at(vertex.index), press.localPressureDirection) > 0) return;
  const Vec3 point = Apply(press.toPointSpace, vertex.current);
  const Vec2 across(point - press.pointPressurePointSpace);
  if (Length(across) > pressureRadius) return;

  const Vec2 place = (across + pressureRadius) / (2 * pressureRadius) * Vec2(pressurePowerLenght);
  // The far edge would index one past the end: with a radius of 0.5 and 64 texels, an offset of 0
  // gives texel 32, but 0.5 gives 64, which is clamped to 63.
  const glm::ivec2 texel = glm::clamp(glm::ivec2(place), glm::ivec2(0), pressurePowerLenght - 1);
  const float profile = pressurePower.at(texel.y * pressurePowerLenght.x + texel.x);
  const float restZ = Apply(press.toPointSpace, vertex.init).z;
  // Depth is measured from the resting place, so a held press closes in on the profile instead of
  // adding to itself each frame. From 0 towards 0.4 with a step of 0.3 it goes to 0.12. Only z
  // changes; x and y stay.
  const float depth = LerpWithoutClamp(point.z - restZ, profile, pressureSpeed * Time::Delta());
  vertex.current = Apply(press.toObjectSpace, {point.x, point.y, restZ + depth});
}

void Squeezer::AddPressure(Vec3 worldPoint, Vec3 worldNormal) {
  if (pressureIndex == std::ssize(pressures)) return;
  const Vec3 direction = object()->DirectionToLocal(worldNormal);
  const Mat4 toPointSpace = CreateTransitionMatrix(direction);
  const Vec3 point = Apply(toPointSpace, object()->ToLocal(worldPoint));
  // The matrix is a pure rotation, so its transpose is its inverse.
  pressures.at(pressureIndex++) = {worldNormal, worldPoint, direction, toPointSpace, glm::transpose(toPointSpace),
                                   point};
}

void Squeezer::UpdateToVertecies() {
  std::vector<bool> reached(vertices.size()), updated(vertices.size());
  std::vector<int> ring = startVertecies;
  for (const int index : ring) reached.at(index) = true;
  while (!ring.empty()) {
    std::vector<int> nextRing;
    for (const int index : ring) {
      VertexData& vertex = vertices.at(index);
      Vec3 sum(0);
      int count = 0;
      for (const auto& [other, initDistance] : vertex.connections) {
        if (updated[other]) sum += vertices[other].current - vertex.current - initDistance, ++count;
        if (!reached[other]) reached[other] = true, nextRing.push_back(other);
      }
      // Dividing by the count makes the pull an average, whatever the number of neighbours, and
      // the clamp stops a long frame from overshooting it.
      if (count > 0) vertex.current += sum * (Clamp01(toNeighborVertexElasity * Time::Delta()) / count);
    }
    // Marked after the whole ring has moved, so a vertex follows earlier rings but not its own.
    for (const int index : ring) updated[index] = true;
    ring = std::move(nextRing);
  }
}

void Squeezer::AddDecal(const Decal& decal) {
  const auto data =
      std::make_shared<DecalData>(decal, object()->ToLocal(decal.position), object()->DirectionToLocal(decal.normal));
  decals.push_back(data);
  data->showDecalCoroutine = ShowDecal(data);
}

void Squeezer::RemoveDecal(const Decal& decal) {
  // Matches on exactly the world position and normal that were added; if nothing matches, nothing
  // happens.
  const auto found = std::ranges::find(decals, decal, &DecalData::decal);
  if (found != decals.end()) HideDecal(*found);
}

Sequence Squeezer::ShowDecal(std::shared_ptr<DecalData> data) {
  for (float timer = decalAppearTime; timer > 0; timer -= Time::Delta()) {
    data->power = Rising(timer);
    co_await NextFrame();
  }
  data->power = decalMaxAlpha;
  data->showDecalCoroutine = {};
}

Sequence Squeezer::HideDecal(std::shared_ptr<DecalData> data) {
  // Stopped first, or the rise and the fall would both write the power.
  data->showDecalCoroutine.Stop();
  for (float timer = TimeToFall(data->power); timer > 0; timer -= Time::Delta()) {
    data->power = Falling(timer);
    co_await NextFrame();
  }
  // The decal stays in the list while it fades, and leaves it only here.
  std::erase(decals, data);
}

void Squeezer::CreateDummySphere(Vec3 worldPoint) const {
  Destroy(kit::Solid({}, "Sphere", kit::Sphere(0.5f), kit::Matte(), worldPoint, {}, Vec3(0.1f)), 0.02f);
}

}  // namespace dawdle::squeeze
