#pragma once

#include "platform/render/listed.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace dawdle {

class Camera;

enum class Masking {
  None,
  Inside,   ///< Shows only where a mask of its group is.
  Outside,  ///< Shows only where no mask of its group is.
  Mask,     ///< Is not seen, but is a mask wherever its alpha reaches the material's `cutoff` (0.5 if that is 0).
};

/// One mesh, or one material's share of it, to draw in this picture.
struct DrawItem {
  MeshPtr mesh;  ///< Call `Changed` on it only when it did change: that is what redraws the screen.
  const Material* material = nullptr;  ///< Must live until the picture is drawn, so point at a member.
  Mat4 localToWorld{1};
  int submesh = -1;  ///< -1 for the whole mesh.
  Color tint;        ///< Multiplies the material's colour.
  bool castShadows = false;
  bool receiveShadows = true;
  bool smoothEdges = true;  ///< False if the outline comes from the texture's alpha, which needs no multisampling.
};

/// The base of everything that cameras see. Disable it to hide it. Its object's components get `OnBecameVisible` and
/// `OnBecameInvisible` as its bounds enter and leave the cameras' views, whether or not pictures are drawn.
class Drawable : public Listed<Drawable> {
 public:
  /// See-through things (sprites, lines, glass) draw from the lowest order to the highest, and far to near within one
  /// order. Opaque things draw first and hide what lies behind them, whatever the order.
  int sortingOrder = 0;
  Masking masking = Masking::None;
  int maskGroup = 0;  ///< 0..7.

  /// In the world. Empty when there is nothing to draw.
  virtual Bounds bounds() const = 0;
  /// In its object's own space, or empty if not known. A box that turns with the object fits closer on the screen.
  virtual Bounds ownBounds() const { return {}; }
  /// How far in its object's own space it reaches from the centre of `ownBounds`. A ball fits closer so than in a box.
  virtual float ownReach() const { return kInfinity; }
  /// Appends what `camera` is to draw. Called only when a picture is wanted, so it must not affect the simulation.
  virtual void Collect(const Camera& camera, std::vector<DrawItem>& items) = 0;

  /// For the frame loop.
  static void UpdateVisibility();

 private:
  bool _visible = false;
};

}  // namespace dawdle
