/*
 * Builds a scene's camera, key light and shadow-catching surface from one set of options. Aim
 * places the camera and returns its distance from the target; Stage then uses that distance to
 * place the light and size its shadow range, so the camera has to be aimed first. FlatStage is a
 * preset that takes the same path.
 */
#include "kit/stage.h"

namespace dawdle::kit {
namespace {

/// The shadow map's side as a multiple of the view's height: enough for the floor of a pitched view.
constexpr float kShadowReach = 1.45f;

/// Returns the camera's distance from the target.
float Aim(Camera& camera, const StageOptions& options) {
  const float height = options.width / Camera::aspect();
  camera.orthographic = options.orthographic;
  camera.orthographicSize = height / 2;
  camera.fieldOfView = options.fieldOfView;

  // Half the visible height over the tangent of half the field of view: width 5 on a 9:16 screen
  // is 8.89 high, so at 30 degrees the distance is 4.44 / tan 15, about 16.6.
  float distance = height / 2 / std::tan(Radians(options.fieldOfView / 2));
  Quat rotation = Euler(options.pitch.value_or(options.ground == Ground::Floor ? 55 : 0), options.yaw, 0);
  if (options.position) {
    const Vec3 sight = options.target - *options.position;
    // Looking straight up or down, world up would be parallel to the sight line and leave the
    // rotation undefined, so forward serves as the up vector there.
    const bool vertical = std::abs(Normalized(sight).y) > 0.9999f;
    distance = Length(sight);
    rotation = LookRotation(sight, vertical ? kForward : kUp);
  }
  camera.object()->SetPosition(options.position.value_or(options.target - rotation * kForward * distance));
  // Roll is multiplied on the right, so it turns the camera about its own sight line and the
  // target stays centred.
  camera.object()->SetRotation(rotation * Euler(0, 0, options.roll));
  camera.nearClip = Clamp(distance / 50, 0.01f, 1);
  camera.farClip = std::max(300.f, distance * 10);
  return distance;
}

/// A deeper, slightly cooler shade of the backdrop.
Color ShadowColor(Color backdrop) {
  // The 0.01 keeps a black backdrop from dividing by zero.
  const float brightest = std::max({backdrop.r, backdrop.g, backdrop.b, 0.01f});
  const Color hue{backdrop.r / brightest, backdrop.g / brightest, backdrop.b / brightest};
  return hue.Lighter(0.25f) * Color{0.62f, 0.61f, 0.68f};
}

}  // namespace

StageParts Stage(Parent scene, const StageOptions& options) {
  StageParts parts;
  const Ref<Object> eye = scene.Create("Main Camera");
  eye->tag = "MainCamera";
  parts.camera = eye->Add<Camera>();
  parts.camera->backdropTop = options.backdrop.top;
  parts.camera->backdropBottom = options.backdrop.bottom;
  const float distance = Aim(*parts.camera, options);

  const Ref<Object> sun = eye->Create("Key Light", kForward * distance);
  sun->SetRotation(options.light ? LookRotation(*options.light)
                                 : eye->rotation() * LookRotation(KeyLight::kUsualDirection));
  parts.light = sun->Add<KeyLight>();
  parts.light->shadowStrength = options.shadows;
  parts.light->shadowRange =
      options.shadowRange > 0 ? options.shadowRange : parts.camera->ViewSize(distance).y * kShadowReach;

  if (options.ground != Ground::None) {
    const bool wall = options.ground == Ground::Wall;
    const Ref<Object> ground = scene.Create("Shadow Floor", (wall ? kForward : kUp) * options.groundAt);
    // Turns the surface's upward face towards -z, where a camera with no pitch or yaw stands.
    if (wall) ground->SetEuler({-90, 0, 0});
    parts.floor = ground->Add<ShadowFloor>();
    parts.floor->color = ShadowColor(options.backdrop.bottom);
  }
  return parts;
}

StageParts FlatStage(Parent scene, Backdrop backdrop, float width) {
  // At the default width a 9:16 screen shows 10.8 x 19.2 units, so orthographicSize becomes 9.6.
  return Stage(scene, {.backdrop = backdrop,
                       .width = width,
                       .ground = Ground::None,
                       .orthographic = true,
                       .position = Vec3(0, 0, -10),
                       .shadows = 0});
}

}  // namespace dawdle::kit
