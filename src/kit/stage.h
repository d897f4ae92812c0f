#pragma once

#include <optional>

#include "kit/palette.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"

namespace dawdle::kit {

/// The unseen surface that catches shadows on the backdrop.
enum class Ground {
  Floor,  ///< The plane y = `groundAt`.
  Wall,   ///< The plane z = `groundAt`, behind a toy laid out in x and y.
  None,
};

struct StageOptions {
  Backdrop backdrop = Backdrop::Peach;  ///< A preset, or `{top, bottom}`.
  float width = 5;                      ///< World units across the screen at `target`; the height is 16/9 of it.
  Vec3 target;                          ///< Seen at the centre of the screen.
  /// Degrees looking down: 0 is along +z, 90 straight down with +z up the screen. Unset: 55 over a floor, else 0.
  std::optional<float> pitch;
  float yaw = 0;   ///< Degrees about +y; positive moves the camera to the left of the target.
  float roll = 0;  ///< 90 puts world +x down the screen, -90 up it.
  Ground ground = Ground::Floor;
  float groundAt = 0;
  bool orthographic = false;
  float fieldOfView = 30;  ///< Vertical degrees. The camera backs away until `width` fits.
  /// Puts the camera here instead, looking at `target`: pitch and yaw are ignored, and in perspective `width` too.
  std::optional<Vec3> position;
  std::optional<Vec3> light;  ///< The way the key light shines, in the world. Unset: from the view's upper left.
  float shadows = 1;          ///< Strength; 0 saves the whole shadow pass.
  float shadowRange = 0;      ///< See `KeyLight`. 0 covers the view around `target`; raise it for a deep scene.
};

struct StageParts {
  Ref<Camera> camera;      ///< On the object "Main Camera".
  Ref<KeyLight> light;     ///< On a child of the camera, so light and shadows follow it.
  Ref<ShadowFloor> floor;  ///< Empty with `Ground::None`.
};

/// Backdrop, light, shadow catcher and main camera. Adds no collider.
StageParts Stage(Parent scene, const StageOptions& options = {});

/// For sprites: an orthographic camera at (0, 0, -10) that shows `width` units of the xy plane, without shadows.
/// The default makes a unit 100 logical pixels.
StageParts FlatStage(Parent scene, Backdrop backdrop = Backdrop::Peach, float width = 10.8f);

}  // namespace dawdle::kit
