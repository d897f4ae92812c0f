// Meshes are built once and shared. Shapes made from plain arguments cache themselves; those made from a function
// cannot, and are wrapped in `Cached`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/render/mesh.h"

namespace dawdle::kit {

/// A name, unique in the whole app, and every value the mesh depends on: `"Duck"` or `{"Duck", size, color}`.
class MeshKey {
 public:
  template <class... Values>
  MeshKey(const char* name, const Values&... values) : _bytes(name) {
    _bytes += '\0';
    (Add(values), ...);
  }
  MeshKey(const std::string& name) : MeshKey(name.c_str()) {}

  /// Numbers, enums, vectors, colours: anything without pointers or padding.
  template <class T>
  requires(std::is_trivially_destructible_v<T> && !std::is_pointer_v<std::decay_t<T>>) void Add(const T& value) {
    _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  template <class T>
  void Add(const std::vector<T>& values) {
    Add(values.size());
    for (const T& value : values) Add(value);
  }
  void Add(std::string_view text) { Add(text.size()), _bytes += text; }
  void Add(const MeshPtr& mesh) { Add(mesh->version); }

  const std::string& bytes() const { return _bytes; }

 private:
  std::string _bytes;
};

/// The mesh last built for `key`, else what `build` returns. The cache drops the meshes unused for longest once it
/// holds more than `kMeshCacheBytes`; a dropped mesh lives on for as long as something points at it.
MeshPtr Cached(const MeshKey& key, const std::function<MeshPtr()>& build);

inline constexpr size_t kMeshCacheBytes = 32 << 20;

/// Hands over a mesh that was filled in by hand.
inline MeshPtr Share(Mesh mesh) {
  mesh.Changed();
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace dawdle::kit
