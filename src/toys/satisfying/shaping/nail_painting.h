// Painting nails: a polish brush follows the finger over a hand, bends as it is drawn up or down, and leaves its colour
// on every nail that its tip crosses.
#pragma once

#include "shell/shell.h"

namespace dawdle::shaping {

inline constexpr const char* kBrushTipTag = "Player";

/// Paints the vertex colours of meshes wherever a sphere around its object touches them, as seen from the camera.
class SphereBrush : public Component {
 public:
  Color color = kit::kCoral;
  float radius = 0.17f;  ///< World units.
  std::vector<Ref<MeshRenderer>> surfaces;
  Ref<Object> tip;  ///< Where the sphere is.
  bool painting = false;

  /// Colours what lies under the tip now, full inside and fading out over the outer part of the radius; true if
  /// anything changed.
  bool PaintHere();

 private:
  /// For each vertex of a surface: the colour under the coat being laid, the coat's colour and how much of it is on.
  struct Coat {
    std::vector<Color> under, paint;
    std::vector<float> cover;
  };
  std::vector<Coat> _coats;

  void OnUpdate() override {
    if (painting) PaintHere();
  }
};

/// Picks the brush up when a finger comes down away from the controls, bends it with the drag, and parks it again at
/// the release.
class NailPaintingController : public Component {
 public:
  Ref<Object> Painter;     ///< Carries the `SphereBrush`.
  Ref<Object> NailPolish;  ///< The brush: blend shape 0 bends it, its second material shows the polish.

  static constexpr Vec3 kParked{0.738f, 2.428f, 6.888f};  ///< The brush's local position while it is not held.

  /// The brush moves vertically while the finger is down. The nails read it.
  static inline bool Painting = false;

  /// Takes the colour of a colour button's image.
  void NailColorSelector(Ref<Object> button);
  /// A screen control is under the pointer.
  static bool IsPointerOverUIObject();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { Painting = false; }
  void Follow(bool on);
};

/// One nail. It brushes softly and pulses while the brush tip paints over it.
class NailPaintActivityController : public Component {
 private:
  void OnStart() override { _audioSource = Get<AudioSource>(); }
  void OnTriggerStay(Ref<Collider> other) override;

  Ref<AudioSource> _audioSource;
};

}  // namespace dawdle::shaping
