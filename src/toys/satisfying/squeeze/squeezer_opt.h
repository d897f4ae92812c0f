#pragma once

#include "toys/satisfying/squeeze/decals.h"
#include "toys/satisfying/squeeze/squeezer_job.h"

namespace dawdle::squeeze {

/// The settings that both squeezers have. Lengths are in the object's space, speeds are shares a second.
class SqueezerBase : public Component, public DecalFade {
 public:
  float pressureSpeed = 5, returnSpeed = 1;
  float pressureRadius = 0.2f;  ///< Across the press.
  float pressureDeep = 0.4f;
  float maxMoveDistance = 0.4f;  ///< Of a vertex from rest.
  Ref<DecalDrawer> decalDrawer;
  float decalSizeMult = 1;
  float soundStereoPower = 1;

  static Mat4 CreateTransitionMatrix(Vec3 direction) { return squeeze::CreateTransitionMatrix(direction); }

 protected:
  /// Plays a new copy of `sound`, from the side of the screen that `screenPoint` is on.
  void PlayPanned(const Template& sound, Vec2 screenPoint) const;
};

/// A soft mesh that four fingers dent and drag, and one alone twists.
class SqueezerOpt : public SqueezerBase {
 public:
  static constexpr int touchesLength = 4;
  static constexpr int kLastPass = 56;

  Ref<Camera> camera;  ///< Fingers press the way it looks.
  Ref<MeshRenderer> meshFilter;
  float moveRadiusMult = 1.5f;
  float pressureDeepAttenuation = 0.5f;  ///< Depth lost from the centre of a press to its rim.
  float toVertex = 4;
  float toVertexCurrentInitWeight = 1;  ///< 1 keeps the offset to a neighbour, 0 only the distance.
  float vertexStretchDamping = 0.1f;
  float moveSpeedMult = 0.5f;
  Vec3 rotationAngleLimit{180, 60, 30};
  std::vector<Template> soundsPrefabs;
  std::vector<VertexCache> verticesCache;

  SqueezerJob squeezerJob;
  /// Never resized after the start, since they point into each other.
  std::vector<VertexData> vertices;
  std::vector<Connection> connections;

  dawdle::Mesh& Mesh() { return meshFilter->EditMesh(); }
  MeshPtr SharedMesh() const { return meshFilter->mesh; }

  void UpdatePressureDirection();
  void CalculateVerteciesAndConnection();
  void UpdateVertecies();
  void UpdateMesh();

  void StartTouch(int id, Vec3 worldPoint, Vec3 worldNormal);
  void UpdateTouch(int id, Vec3 worldPoint);
  void StopTouch(int id);
  /// Ignores a bad id.
  void SetTouchToJob(int id, const Touch& touch);
  /// Throws on a bad id.
  Touch GetTouchFromJob(int id) const { return squeezerJob.touches.at(id); }
  int GetTouchCount() const { return std::ranges::count_if(squeezerJob.touches, &Touch::isActive); }
  /// The Euler angles of `delta` that `rotationAngleLimit` allows, and the rest.
  std::pair<Vec3, Vec3> GetInAndOutConstrainsRotation(Quat delta) const;
  void AddSoundAtScreenPosition(Vec2 screenPoint) const;
  void AddDecal(int id, Vec3 localPoint, const Mat4& normalMatrix);
  void RemoveDecal(int id);

 private:
  void OnStart() override;
  void OnUpdate() override;
  /// Turns the object under a lone finger. Returns where the touch still has to slide to, if anywhere.
  std::optional<Vec3> Twist(Touch& touch, Vec3 local);

  std::vector<Vec3> verticesPositions;
  std::array<std::shared_ptr<DecalCoroutine>, touchesLength> decalCoroutines;
  std::atomic<bool> _moved = false;
};

/// Hands each finger on the squeezer to the slot of its number.
class TouchController : public Component {
 public:
  Ref<Camera> camera;
  Ref<SqueezerOpt> squeezer;

  Vec3 Normal() const { return camera->object()->forward(); }
  void UpdateTouch(const dawdle::Touch& touch);
  static std::pair<Ref<SqueezerOpt>, RayHit> GetHit(Vec2 screenPoint);

 private:
  void OnUpdate() override;
  void TouchBegan(const dawdle::Touch& touch);
  void TouchHold(const dawdle::Touch& touch);
  void TouchEnded(const dawdle::Touch& touch) { squeezer->StopTouch(touch.fingerId); }
};

}  // namespace dawdle::squeeze
