/*
 * Keeps finished meshes by key and drops those unused for longest when their total size passes the
 * limit. The list owns the entries in order of use, the map points into it, and one mutex guards
 * both.
 */
#include "kit/shapes/cache.h"

#include <list>
#include <mutex>
#include <unordered_map>

namespace dawdle::kit {
namespace {

template <class... Lists>
size_t BytesOf(const Lists&... lists) {
  return ((lists.capacity() * sizeof(typename Lists::value_type)) + ...);
}

size_t Weight(const Mesh& mesh) {
  size_t bytes =
      sizeof mesh + BytesOf(mesh.positions, mesh.normals, mesh.uvs, mesh.colors, mesh.occlusion, mesh.indices);
  for (const BlendShape& shape : mesh.blendShapes) {
    bytes += BytesOf(shape.positions, shape.normals, shape.colors, shape.occlusion);
  }
  return bytes;
}

class MeshCache {
 public:
  MeshPtr Find(const std::string& key) {
    const std::lock_guard lock(_mutex);
    const auto found = _index.find(key);
    if (found == _index.end()) return nullptr;
    _recent.splice(_recent.begin(), _recent, found->second);
    return found->second->mesh;
  }

  void Insert(const std::string& key, const MeshPtr& mesh) {
    const std::lock_guard lock(_mutex);
    // The lock isn't held while building, so two threads may build the same key. The first to
    // arrive is kept.
    if (_index.contains(key)) return;
    _recent.push_front({key, mesh, Weight(*mesh) + key.size()});
    _index[_recent.front().key] = _recent.begin();
    _bytes += _recent.front().bytes;
    // The newest entry stays even if it alone exceeds the limit.
    while (_bytes > kMeshCacheBytes && _recent.size() > 1) {
      _bytes -= _recent.back().bytes;
      // The map's key is a view of the string inside the list entry, so it must go before the
      // entry does.
      _index.erase(_recent.back().key);
      _recent.pop_back();
    }
  }

 private:
  struct Entry {
    std::string key;
    MeshPtr mesh;
    size_t bytes;
  };

  std::mutex _mutex;
  std::list<Entry> _recent;  ///< Last used first.
  std::unordered_map<std::string_view, std::list<Entry>::iterator> _index;
  size_t _bytes = 0;
};

}  // namespace

MeshPtr Cached(const MeshKey& key, const std::function<MeshPtr()>& build) {
  static MeshCache cache;
  if (MeshPtr mesh = cache.Find(key.bytes())) return mesh;
  MeshPtr mesh = build();
  if (mesh) cache.Insert(key.bytes(), mesh);
  return mesh;
}

}  // namespace dawdle::kit
