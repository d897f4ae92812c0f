// The per-vertex work of the squeeze toy. "Pressure space" is object space turned so that +z is the way fingers press.
#pragma once

#include <atomic>
#include <span>

#include "shell/shell.h"

namespace dawdle::squeeze {

/// One distinct position of a mesh.
struct VertexCache {
  Vec3 position;
  int index = 0;                           ///< The mesh vertex that lies here.
  std::vector<int> duplicatedMeshIndexes;  ///< Those that lie here too, along seams.
  std::vector<int> neighboursCacheIndexes;
};

/// Welds equal positions and lists what each is joined to by an edge.
std::vector<VertexCache> BuildVertexCache(const Mesh& mesh);

/// Turns `direction` onto +z. Its transpose turns back.
Mat4 CreateTransitionMatrix(Vec3 direction);
inline Vec3 Apply(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }

struct Connection;

struct VertexData {
  Vec3 init, current;
  const Connection* connectionsPtr = nullptr;
  int connectionCount = 0;
  /// In this frame: 0 untouched, 1 pressed, else the pass that moves it. Within a pass, read and write it atomically.
  int loopIndex = 0;
};

struct Connection {
  VertexData* vertexPtr = nullptr;
  float initSqrDistance = 0;
  Vec3 initDistance;  ///< To the neighbour, at rest.
};

/// One finger on the toy.
struct Touch {
  bool isActive = false;
  Vec3 localInitPosition, localCurrentPosition, wasLocalCurrentPosition, localCurrentToInitDistance;
  Vec3 pressureCurrentPosition, wasPressureCurrentPosition, pressureDelta;
  float currentInitDistanceMagnitude = 0;
  float pressureMult = 0;  ///< Falls from 1 to 0 as the finger slides away from where it began.

  void CalculatePressureSpace(const Mat4& toPressureSpace);
  void RotateInLocalSpace(Vec3 point, Quat rotation);
  static Vec3 RotatePoint(Vec3 point, Vec3 centre, Quat rotation) { return centre + rotation * (point - centre); }
};

/// Pass 0 presses and drags; pass k then lets ring k around the pressed patch follow the rings inside it. A vertex
/// reads only positions that earlier passes wrote, so the order of the work does not change the result.
struct SqueezerJob {
  static constexpr int kBatch = 64;

  std::span<VertexData> vertexData;
  float radiusSqr = 0, moveRadiusSqr = 0;
  float maxMoveDistance = 0, maxMoveDistanceSqr = 0;
  float pressureSpeed = 0;  ///< Like the other speeds, a share for each frame.
  float maxPressureDeep = 0, pressureDeepAttenuation = 0;
  float returnSpeed = 0, toVertexSpeed = 0;
  float toVertexCurrentInitWeight = 0, vertexStretchDamping = 0, moveSpeedMult = 0;
  int loopIndex = 0;
  std::array<Touch, 4> touches;
  Mat4 toPressureSpace{0}, toObjectSpace{0};
  Vec3 pressureDirection;
  std::atomic<bool>* updatePtr = nullptr;  ///< Set when another pass is needed.

  /// One pass over all vertices, on all cores.
  void Run() const;
  void Execute(int index) const;

 private:
  void UpdatePressure(VertexData& vertex) const;
  void UpdateTouchPressure(const Touch& touch, VertexData& vertex, float& sumDeep, int& targetCount) const;
  void UpdateMaxDistance(VertexData& vertex) const;
  void UpdateToVertex(VertexData& vertex) const;
  void UpdateToInit(VertexData& vertex) const;
};

}  // namespace dawdle::squeeze
