/*
 * Checks the camera's conversions between screen and world, its choice of main camera and its
 * visibility callbacks. Nothing here captures a picture: the answers come from the maths and from
 * stepping frames.
 */
#include "platform/core/screen.h"
#include "platform/render/render.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, RaysConversionsAndMatricesAgree) {
  const Ref<Camera> camera = scene().Create("Camera", {1, 4, -6})->Add<Camera>();
  camera->object()->SetEuler({30, -20, 90});
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    // The third number is the depth, so this pixel stands for one world point and can be converted
    // back.
    const Vec3 screen(200, 1500, 7);
    const Vec3 world = camera->ScreenToWorld(screen);
    EXPECT_LT(Distance(camera->WorldToScreen(world), screen), 0.01f);
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, world)), world), 1e-4f);
    const Vec4 clip = camera->projectionMatrix() * camera->viewMatrix() * Vec4(world, 1);
    // Dividing by w gives -1 to 1; adding 1 and scaling by the centre maps -1 to 0 and 0 to the
    // centre.
    EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.f) * Screen::kCenter, Vec2(screen)), 0.01f);
  }
}

TEST_F(CameraTest, MainPrefersTheTagAndSkipsHiddenCameras) {
  EXPECT_FALSE(Camera::Main());
  const Ref<Camera> plain = scene().Create("Plain")->Add<Camera>(), tagged = scene().Create("Tagged")->Add<Camera>();
  tagged->depth = 5;
  EXPECT_EQ(Camera::Main(), plain);
  tagged->object()->tag = "MainCamera";
  EXPECT_EQ(Camera::Main(), tagged);
  tagged->object()->SetActive(false);
  EXPECT_EQ(Camera::Main(), plain);
}

struct Watcher : Component {
  std::string heard;
  void OnBecameVisible() override { heard += '+'; }
  void OnBecameInvisible() override { heard += '-'; }
};

TEST_F(CameraTest, VisibilityIsReportedWithoutDrawing) {
  const Ref<Camera> camera = scene().Create("Camera", {0, 0, -10})->Add<Camera>();
  const Ref<Object> thing = scene().Create("Thing", {0, 50, 0});
  thing->Add<SpriteRenderer>(Sprite{Texture::Create(100, 100)});
  const Ref<Watcher> watcher = thing->Add<Watcher>();
  Frames(2);
  // Starting out of view is not reported as becoming invisible.
  EXPECT_EQ(watcher->heard, "");
  thing->SetPosition({0, 6, 0});  // The centre is above the view and the lower edge inside it.
  Frames(2);
  EXPECT_EQ(watcher->heard, "+");
  // Mask 2 holds layer 1 only, so the thing on its default layer drops out without moving.
  camera->layerMask = 2;
  Frames(2);
  EXPECT_EQ(watcher->heard, "+-");
}

}  // namespace
}  // namespace dawdle
