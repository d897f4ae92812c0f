// The device's copies of meshes.
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/render/gl_support.h"

namespace dawdle::render {
namespace {

/// Scene changes that a mesh may go undrawn before its buffers are freed.
constexpr int kScenesKept = 2;

// One interleaved vertex as it lies in the array buffer. `occlusion` must directly follow
// `normal`, because attribute 1 reads the two as a single group of four floats.
struct Vertex {
  Vec3 position;
  Vec3 normal;
  float occlusion;
  Pixel color;
  Vec2 uv;
};

struct Buffers {
  // Held weakly, so this cache keeps no mesh alive. Once it has expired, the address that serves
  // as the key may belong to a new mesh.
  std::weak_ptr<const Mesh> owner;
  // 0 until the first send, since `Mesh::NextVersion` starts at 1.
  uint64_t version = 0;
  GLuint array = 0, vertices = 0, indices = 0;
  size_t indexCount = 0;
  int idleScenes = 0;
};

std::unordered_map<const Mesh*, Buffers> buffersByMesh;

void Create(Buffers& buffers) {
  glGenVertexArrays(1, &buffers.array);
  glGenBuffers(1, &buffers.vertices);
  glGenBuffers(1, &buffers.indices);
  // The vertex array records the index buffer's binding and the attribute pointers, so it must be
  // bound before they are set.
  glBindVertexArray(buffers.array);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
  auto attribute = [](GLuint index, int size, GLenum type, size_t offset) {
    gl::VertexAttribute(index, size, type, sizeof(Vertex), offset);
  };
  attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 4, GL_FLOAT, offsetof(Vertex, normal));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  attribute(3, 2, GL_FLOAT, offsetof(Vertex, uv));
}

template <class T>
T ValueOr(const std::vector<T>& values, size_t index, T missing) {
  return index < values.size() ? values[index] : missing;
}

void Send(const Mesh& mesh, Buffers& buffers) {
  buffers.indexCount = mesh.indices.size();
  // One index out of range refuses the whole mesh: with a count of 0, `DrawTriangles` returns
  // before drawing. The version is still stored, so the error is not logged again until the mesh
  // changes.
  if (std::ranges::max(mesh.indices) >= mesh.positions.size()) {
    Log::Error("A mesh's triangles use vertices that it does not have");
    buffers.indexCount = 0;
    return;
  }
  static std::vector<Vertex> staged;
  staged.resize(mesh.positions.size());
  for (size_t i = 0; i < staged.size(); ++i) {
    staged[i] = {mesh.positions[i], ValueOr(mesh.normals, i, kBack), ValueOr(mesh.occlusion, i, 1.f),
                 i < mesh.colors.size() ? Pixel::From(mesh.colors[i]) : Pixel{255, 255, 255, 255},
                 ValueOr(mesh.uvs, i, Vec2(0))};
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  const GLenum usage = buffers.version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  glBufferData(GL_ARRAY_BUFFER, staged.size() * sizeof(Vertex), staged.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(), usage);
}

}  // namespace

int DrawTriangles(const MeshPtr& mesh, int submesh) {
  Buffers& buffers = buffersByMesh[mesh.get()];
  if (!buffers.array) Create(buffers);
  // Must come before `Send`, which fills the index buffer through this binding without binding it
  // itself.
  glBindVertexArray(buffers.array);
  if (buffers.version != mesh->version || buffers.owner.expired()) {
    Send(*mesh, buffers);
    buffers.owner = mesh;
    buffers.version = mesh->version;
  }
  buffers.idleScenes = 0;

  size_t first = 0, end = buffers.indexCount;
  // With starts {30, 60} and 90 indices, submesh 1 covers 30 to 60 and submesh 2 covers 60 to 90.
  // Submesh 3 begins at 90 and so draws nothing.
  if (submesh >= 0) {
    const auto all = static_cast<uint32_t>(end);
    if (submesh > 0) first = ValueOr(mesh->submeshStarts, submesh - 1, all);
    end = std::min(all, ValueOr(mesh->submeshStarts, submesh, all));
  }
  if (first >= end) return 0;
  const auto count = static_cast<GLsizei>(end - first);
  glDrawRangeElements(GL_TRIANGLES, 0, mesh->positions.size() - 1, count, GL_UNSIGNED_INT,
                      reinterpret_cast<void*>(first * sizeof(uint32_t)));
  return count / 3;
}

void FreeUnusedMeshes(bool sceneChanged) {
  for (auto it = buffersByMesh.begin(); it != buffersByMesh.end();) {
    Buffers& buffers = it->second;
    buffers.idleScenes += sceneChanged;
    // `DrawTriangles` resets the count, so buffers go at the third scene change in a row without a
    // draw, or at once when the mesh is gone.
    if (!buffers.owner.expired() && buffers.idleScenes <= kScenesKept) {
      ++it;
      continue;
    }
    glDeleteVertexArrays(1, &buffers.array);
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.indices);
    it = buffersByMesh.erase(it);
  }
}

}  // namespace dawdle::render
