#pragma once

#include <deque>

#include "platform/render/drawable.h"

namespace dawdle {

/// A band through points that turns to face the camera. A texture's u runs along it from the start.
class Ribbon : public Drawable {
 public:
  float startWidth = 0.1f, endWidth = 0.1f;  ///< World units, whatever the object's scale.
  Color startColor, endColor;
  bool roundEnds = true;
  float textureLength = 0;  ///< World units for each repeat of the texture (dashes); 0 stretches it once.
  Material material{.lit = false, .blend = Blend::Alpha, .doubleSided = true};

  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  Bounds bounds() const override;
  void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

 protected:
  struct Path {
    std::vector<Vec3> points;  ///< In the world.
    bool closed = false;
  };
  virtual Path path() const = 0;

 private:
  struct Built {
    uint64_t from = 0;
    MeshPtr mesh;
  };
  MeshPtr Build(const Path& path, const Camera& camera) const;
  std::map<int, Built> _byCameraDepth;
};

class LineRenderer : public Ribbon {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;  ///< False: the points move with the object.
  bool loop = false;

  LineRenderer() = default;
  LineRenderer(float width, Color color) { SetWidth(width), SetColor(color); }

 private:
  Path path() const override;
};

/// Follows its object: the start is at the object and the end is the oldest point. Disabling it clears it.
class TrailRenderer : public Ribbon {
 public:
  float time = 0.5f;          ///< Scaled seconds that a point lasts; may be `kInfinity`.
  float minDistance = 0.05f;  ///< World units between points.
  bool emitting = true;

  /// Narrows and fades to nothing.
  explicit TrailRenderer(float width = 0.1f, Color color = kWhite, float seconds = 0.5f);
  /// Call after moving the object by a jump.
  void Clear() { _points.clear(); }
  int pointCount() const { return static_cast<int>(_points.size()); }

 private:
  struct Point {
    Vec3 position;
    float age = 0;
  };
  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }
  Path path() const override;

  std::deque<Point> _points;  ///< Newest first.
};

}  // namespace dawdle
