#pragma once

#include <vector>

#include "platform/render/texture.h"

namespace dawdle {

/// What the canvases look like in one picture, in the real pixels of that picture.
struct DrawList {
  /// One small shader each, since in software every pixel pays for all of a shader's branches.
  enum class Brush { Opaque, Flat, Box, Picture, Letters };

  struct Vertex {
    Vec2 position;
    Vec2 local;              ///< From the centre of the box. For letters: the field's gain, and the outline's width.
    Vec2 uv;                 ///< For a box: x is the sharpness of its edge.
    Vec4 shape;              ///< Half the box's size less its corners, the corner radius, the border's width.
    Pixel color, edgeColor;  ///< Premultiplied.
  };
  struct Batch {
    Brush brush;
    TexturePtr texture;
    PixelRect clip;
    int first, count;
  };

  std::vector<Vertex> vertices;  ///< Three to a triangle.
  std::vector<Batch> batches;

  void Clear() { vertices.clear(), batches.clear(); }
  uint64_t Fingerprint() const;
  /// Needs the GL state of a ScreenPass. Returns the number of triangles.
  int Draw(int width, int height) const;
};

}  // namespace dawdle
