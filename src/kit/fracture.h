// Things that break into their own pieces: a mesh cut up ahead of time, and a component that swaps a whole for its
// pieces at the moment of impact.
#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene.h"

namespace dawdle::kit {

/// One piece of a broken mesh, centred on its own middle, and where that middle was in the whole.
struct Shard {
  MeshPtr mesh;
  Vec3 center;
};

/// Cuts a closed mesh into `count` pieces by planes through the middles of the biggest pieces, turned at random. The
/// faces of the cuts join the submesh `capMaterial`. The same mesh, count and seed give the same pieces, from a cache.
std::vector<Shard> Fracture(const MeshPtr& mesh, int count, uint64_t seed = 1, int capMaterial = 1);

/// The pieces as objects under `parent`, placed where `whole` shows its mesh, each with the whole's materials (the
/// cut faces take `crossSection`), a body and a box collider. The body's velocity starts at `velocity`.
std::vector<Ref<Object>> SpawnShards(const std::vector<Shard>& shards, Ref<Object> whole, Parent parent,
                                     const Material& crossSection, Vec3 velocity = {}, float pieceMass = 0.2f);

/// Shows its object's mesh whole until `Break`, and then its pieces in its place, which fly off from the point of
/// impact. The pieces are cut when the component starts, so breaking costs no more than making the objects.
class PreFracturedMesh : public Component {
 public:
  int pieces = 8;
  uint64_t seed = 1;
  Material crossSection;
  float burst = 1.5f;  ///< Metres a second outward from the impact.
  /// Where the pieces go; the top level if empty.
  Ref<Object> pieceParent;

  /// Hides the whole, takes its colliders and body away, and returns the pieces. Does nothing a second time.
  std::vector<Ref<Object>> Break(Vec3 impact);
  bool broken() const { return _broken; }

 private:
  void OnStart() override;

  std::vector<Shard> _shards;
  bool _broken = false;
};

}  // namespace dawdle::kit
