#include "kit/fracture.h"

#include <map>
#include <mutex>

#include "platform/core/random.h"
#include "platform/geometry/mesh_slicer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"

namespace dawdle::kit {
namespace {

float Volume(const Mesh& mesh) {
  const Vec3 size = mesh.bounds().size();
  return size.x * size.y * size.z;
}

/// The same shape about its own middle.
Shard Centred(const MeshPtr& piece) {
  const Vec3 center = piece->bounds().center();
  auto moved = std::make_shared<Mesh>(*piece);
  for (Vec3& position : moved->positions) position -= center;
  moved->Changed();
  return {moved, center};
}

std::vector<Shard> Cut(const MeshPtr& mesh, int count, uint64_t seed, int capMaterial) {
  Dice dice(seed);
  std::vector<MeshPtr> pieces{mesh};
  for (int tries = 0; static_cast<int>(pieces.size()) < count && tries < count * 4; ++tries) {
    const auto biggest = std::ranges::max_element(pieces, {}, [](const MeshPtr& piece) { return Volume(*piece); });
    const Bounds box = (*biggest)->bounds();
    // Across the longest side, more or less, so that the pieces come out chunky rather than as slivers.
    const Vec3 size = box.size();
    Vec3 normal = dice.OnSphere() * 0.6f;
    normal[size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2] += 1;
    const Vec3 point = box.center() + (Vec3(dice.Float(), dice.Float(), dice.Float()) - 0.5f) * size * 0.3f;
    const auto hull = SliceMesh(**biggest, point, normal, capMaterial);
    if (!hull || !hull->upper || !hull->lower) continue;
    *biggest = hull->upper;
    pieces.push_back(hull->lower);
  }
  std::vector<Shard> shards;
  for (const MeshPtr& piece : pieces) shards.push_back(Centred(piece));
  return shards;
}

}  // namespace

std::vector<Shard> Fracture(const MeshPtr& mesh, int count, uint64_t seed, int capMaterial) {
  using Key = std::tuple<const Mesh*, uint64_t, int, uint64_t, int>;
  static std::mutex guard;
  static std::map<Key, std::pair<MeshPtr, std::vector<Shard>>> cache;  // Holds the mesh so that its address stays.
  const Key key{mesh.get(), mesh->version, count, seed, capMaterial};
  {
    const std::scoped_lock lock(guard);
    if (const auto found = cache.find(key); found != cache.end()) return found->second.second;
  }
  std::vector<Shard> shards = Cut(mesh, count, seed, capMaterial);
  const std::scoped_lock lock(guard);
  // A whole that only the cache still holds can never be asked for again: a rebuilt mesh has a new version.
  std::erase_if(cache, [](const auto& entry) { return entry.second.first.use_count() == 1; });
  cache.emplace(key, std::pair(mesh, shards));
  return shards;
}

std::vector<Ref<Object>> SpawnShards(const std::vector<Shard>& shards, Ref<Object> whole, Parent parent,
                                     const Material& crossSection, Vec3 velocity, float pieceMass) {
  const auto renderer = whole->Get<MeshRenderer>();
  std::vector<Ref<Object>> made;
  int number = 0;
  for (const Shard& shard : shards) {
    const Ref<Object> piece = parent.Create(fmt::format("{} Piece {}", whole->name, ++number));
    piece->SetPosition(whole->ToWorld(shard.center));
    piece->SetRotation(whole->rotation());
    piece->SetLocalScale(whole->worldScale());
    const auto drawn = piece->Add<MeshRenderer>(shard.mesh, renderer->material);
    drawn->moreMaterials = renderer->moreMaterials;
    drawn->moreMaterials.push_back(crossSection);  // The cut faces, which `Fracture` put after the whole's own.
    // A box costs far less than a hull when dozens of pieces lie about, and a piece is too small for the difference
    // to show.
    piece->Add<BoxCollider>(glm::max(shard.mesh->bounds().size() * 0.9f, Vec3(0.02f)));
    piece->Add<RigidBody>(pieceMass)->velocity = velocity;
    made.push_back(piece);
  }
  return made;
}

void PreFracturedMesh::OnStart() {
  const auto renderer = Get<MeshRenderer>();
  const int capMaterial = 1 + static_cast<int>(renderer->moreMaterials.size());
  _shards = Fracture(renderer->mesh, pieces, seed, capMaterial);
}

std::vector<Ref<Object>> PreFracturedMesh::Break(Vec3 impact) {
  if (_broken) return {};
  _broken = true;
  if (_shards.empty()) OnStart();
  const auto body = Get<RigidBody>();
  const Vec3 carried = body ? body->velocity * 0.3f : Vec3();
  if (body) DestroyNow(body);
  for (const Ref<Collider>& collider : object()->GetAll<Collider>()) DestroyNow(collider);
  std::vector<Ref<Object>> made =
      SpawnShards(_shards, object(), pieceParent ? Parent(pieceParent) : Parent(), crossSection, carried);
  for (const Ref<Object>& piece : made) {
    const Vec3 away = piece->position() - impact;
    piece->Get<RigidBody>()->velocity += Normalized(away + Random::InSphere() * 0.3f) * burst;
    piece->Get<RigidBody>()->angularVelocity = Random::InSphere() * 6.f;
  }
  Get<MeshRenderer>()->SetEnabled(false);
  return made;
}

}  // namespace dawdle::kit
