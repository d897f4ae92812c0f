/*
 * Draws small scenes into a 90 by 160 picture and reads back single pixels, so a test states which
 * colour it wants at which point in world units. The fixture's camera makes one unit ten pixels,
 * and the helpers add unlit squares and sprites whose colours come out unchanged. A capture does
 * not advance time; tests that need time to pass call Frames. Two tests look at the gathered frame
 * instead of a picture, for its covered area and its hash.
 */
#include "platform/render/frame.h"
#include "platform/render/render.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A square of side 2 that faces the camera. The triangle at its upper left is the first submesh.
std::shared_ptr<Mesh> Square() {
  // The corners run clockwise as the camera sees them, which makes this the front. Index 3 starts
  // the second submesh, the triangle at the lower right.
  return std::make_shared<Mesh>(Mesh{.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                                     .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                     .indices = {0, 1, 2, 0, 2, 3},
                                     .submeshStarts = {3}});
}

/// A black view of the xy plane, 9 units by 16.
class RendererTest : public EngineTest {
 protected:
  RendererTest() { _camera = AddCamera(); }

  static Ref<Camera> AddCamera() {
    const Ref<Camera> camera = scene().Create("Camera", {0, 0, -10})->Add<Camera>();
    camera->orthographic = true;
    // Half the height of the view: 8 gives 16 units, and the 90 by 160 picture then spans 9
    // across.
    camera->orthographicSize = 8;
    camera->backdropTop = camera->backdropBottom = kBlack;
    return camera;
  }
  static Ref<MeshRenderer> AddSquare(Color color, Vec3 at = {}) {
    return scene().Create("Square", at)->Add<MeshRenderer>(Square(), Material{.color = color, .lit = false});
  }
  static Ref<SpriteRenderer> AddSprite(Color color, int order, Vec3 at = {}) {
    return scene().Create("Sprite", at)->Add<SpriteRenderer>(Sprite{Texture::Create(200, 200, color)}, order);
  }
  static Color ColorAt(Vec2 point) {
    // World (0, 0) is pixel (45, 80), and (-0.5, 0.5) is pixel (40, 85), with y growing upwards in
    // both.
    return Renderer::Capture(90, 160)->GetPixel(45 + point.x * 10, 80 + point.y * 10);
  }
  static testing::AssertionResult Shows(Vec2 point, Color wanted) {
    const Color seen = ColorAt(point);
    // Allows about 7 steps of 255 for rounding and blending. Alpha is not compared.
    if (Distance(Vec3(seen.r, seen.g, seen.b), Vec3(wanted.r, wanted.g, wanted.b)) < 0.03f)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shows " << seen.r << " " << seen.g << " " << seen.b;
  }

  Ref<Camera> _camera;
};

TEST_F(RendererTest, NearFacesHideFarOnesAndBacksAreCulledEvenInAMirror) {
  const Ref<MeshRenderer> front = AddSquare(kRed);
  AddSquare(kGreen, {0, 0, 1});
  EXPECT_TRUE(Shows({}, kRed));
  // A negative scale reverses the winding on screen, so culling has to turn round with it or the
  // front would vanish.
  front->object()->SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(Shows({}, kRed));
  front->material.color.a = 0.5f;
  EXPECT_TRUE(Shows({}, {0.5f, 0.5f, 0}));
  // Half a turn shows the back. It is culled, so green comes through in full and no longer as a
  // half blend.
  front->object()->SetEuler({0, 180, 0});
  EXPECT_TRUE(Shows({}, kGreen));
}

TEST_F(RendererTest, TheAreaLeftForMultisamplingHugsATurnedBallYetHoldsAllOfIt) {
  _camera->orthographic = false;
  auto ball = std::make_shared<Mesh>();
  for (int i = 0; i <= 8; ++i) {
    for (int j = 0; j < 16; ++j) {
      const float down = Radians(22.5f * i), around = Radians(22.5f * j);
      ball->positions.push_back(
          Vec3(std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around)) * 2.f);
      // Ring i joins the ring before it, so ring 0 adds no triangles; the remainder by 16 closes
      // each ring.
      if (i > 0)
        ball->indices.insert(ball->indices.end(),
                             {uint32_t((i - 1) * 16 + j), uint32_t(i * 16 + j), uint32_t(i * 16 + (j + 1) % 16)});
    }
  }
  const Ref<Object> object = scene().Create("Ball", {0.5f, 0.5f, 0});
  object->Add<MeshRenderer>(ball, Material{.color = kRed});
  object->SetEuler({45, 35, 0});
  object->SetLocalScale(Vec3(1.2f));

  const render::Frame frame = render::GatherFrame({});
  const Mat4 worldToClip = _camera->projectionMatrix() * _camera->viewMatrix();
  // Both boxes start inside out, so that the first point within the view sets both ends.
  Rect drawn{Vec2(1), Vec2(0)}, worldBox{Vec2(1), Vec2(0)};
  const Bounds box = object->Get<MeshRenderer>()->bounds();
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose min or max for each axis: i = 5 takes the largest x and z and the
    // smallest y.
    const Vec4 clip = worldToClip * Vec4(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);
    const Vec2 point = Vec2(clip) / clip.w * 0.5f + 0.5f;
    worldBox = {glm::min(worldBox.min, point), glm::max(worldBox.max, point)};
  }
  for (const Vec3& position : ball->positions) {
    const Vec4 clip = worldToClip * object->matrix() * Vec4(position, 1);
    const Vec2 point = Vec2(clip) / clip.w * 0.5f + 0.5f;
    drawn = {glm::min(drawn.min, point), glm::max(drawn.max, point)};
  }
  const Rect screen{Vec2(0), Vec2(1)};
  // The start values above, and the comparison below, hold only for a ball that is wholly in view.
  ASSERT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max));
  EXPECT_TRUE(frame.covered.Contains(drawn.min - 1e-4f) && frame.covered.Contains(drawn.max + 1e-4f))
      << frame.covered.min.x << " " << frame.covered.min.y << " " << frame.covered.max.x << " " << frame.covered.max.y
      << " holds not " << drawn.min.x << " " << drawn.min.y << " " << drawn.max.x << " " << drawn.max.y;
  const Vec2 size = frame.covered.size(), loose = worldBox.size(), tight = drawn.size();
  // Projecting the corners of the world box gives a loose area, as that box grows when the ball is
  // turned. The covered area must be at least a quarter smaller than it, yet may exceed the tight
  // one by up to 60 percent.
  EXPECT_LT(size.x * size.y, 0.75f * loose.x * loose.y);
  EXPECT_LT(size.x * size.y, 1.6f * tight.x * tight.y);
}

TEST_F(RendererTest, TheBackdropFollowsItsColoursAndAnEditOfItsPicture) {
  EXPECT_TRUE(Shows({}, kBlack));
  _camera->backdropTop = _camera->backdropBottom = kBlue;
  EXPECT_TRUE(Shows({}, kBlue));
  const TexturePtr picture = Texture::Create(4, 4, kRed);
  _camera->backdropPicture = picture;
  EXPECT_TRUE(Shows({}, kRed));
  // The same texture has been drawn already, so the edit must be noticed and sent again.
  picture->Fill(kGreen);
  EXPECT_TRUE(Shows({}, kGreen));
}

TEST_F(RendererTest, SubmeshesBlendShapesAndEditsReachThePicture) {
  const auto shared = Square();
  // At full weight this shape lifts the four corners by 8 units.
  shared->blendShapes.push_back({.positions = std::vector<Vec3>(4, Vec3(0, 8, 0))});
  const Ref<MeshRenderer> square = AddSquare(kRed);
  square->mesh = shared;
  // The first extra material belongs to the second submesh.
  square->moreMaterials = {square->material.WithColor(kBlue)};
  EXPECT_TRUE(Shows({-0.5f, 0.5f}, kRed));
  EXPECT_TRUE(Shows({0.5f, -0.5f}, kBlue));

  // Weights are percentages: 50 lifts the square by 4, so it now covers y from 3 to 5.
  square->SetBlendWeight(0, 50);
  EXPECT_TRUE(Shows({-0.5f, 4.5f}, kRed));
  // The edit works on the renderer's own copy. The square moves to x = 3, while the bounds of the
  // shared mesh stay at the origin.
  for (Vec3& position : square->EditMesh().positions) position.x += 3;
  EXPECT_TRUE(Shows({2.5f, 4.5f}, kRed));
  EXPECT_EQ(square->bounds().center(), Vec3(3, 4, 0));
  EXPECT_EQ(shared->bounds().center(), Vec3(0));
  // The mesh has one shape, so index 1 is past the end.
  EXPECT_THROW(square->SetBlendWeight(1, 50), std::out_of_range);
}

TEST_F(RendererTest, SpritesSortByOrderThenDistanceAndObeyMasks) {
  const Ref<SpriteRenderer> far = AddSprite(kRed, 1, {0, 0, 5});
  AddSprite(kGreen, 0);
  // Red lies 5 units behind green, but the higher order draws it on top. With equal orders the
  // nearer sprite wins.
  EXPECT_TRUE(Shows({}, kRed));
  far->sortingOrder = 0;
  EXPECT_TRUE(Shows({}, kGreen));

  far->sortingOrder = 1;
  scene().Create("Mask")->Add<SpriteMask>(
      Sprite{Texture::Generate(200, 200, [](Vec2 uv) { return uv.x < 0.5f ? kWhite : kClear; })});
  for (const Masking masking : {Masking::Inside, Masking::Outside}) {
    far->masking = masking;
    EXPECT_TRUE(Shows({-0.5f, 0}, masking == Masking::Inside ? kRed : kGreen));
    EXPECT_TRUE(Shows({0.5f, 0}, masking == Masking::Inside ? kGreen : kRed));
  }
  // The loop ended on Outside, which hid red on the left. In another group the mask no longer
  // touches it, so red returns there.
  far->maskGroup = 1;
  EXPECT_TRUE(Shows({-0.5f, 0}, kRed));
}

TEST_F(RendererTest, SeparateEditsOfATextureAreAllSentAndLeaveItsCopyAlone) {
  const TexturePtr canvas = Texture::Create(2, 2, kWhite);
  // Without smoothing, each of the four pixels fills a clean quarter of the square.
  canvas->filter = Texture::Filter::Point;
  AddSquare(kWhite)->material.texture = canvas;
  EXPECT_TRUE(Shows({}, kWhite));
  // Cloned after the first upload and before the edits, so neither edit may reach it.
  AddSquare(kWhite, {0, 4, 0})->material.texture = canvas->Clone();
  canvas->SetPixel(0, 0, kRed);
  // Two edits at opposite corners come between two draws; sending just the latest would lose the
  // red one.
  canvas->SetPixel(1, 1, kBlue);
  EXPECT_TRUE(Shows({-0.5f, -0.5f}, kRed));
  EXPECT_TRUE(Shows({0.5f, 0.5f}, kBlue));
  EXPECT_TRUE(Shows({0.5f, 4.5f}, kWhite));
}

TEST_F(RendererTest, MipmapsAverageFineDetailWithoutTheColourOfClearPixels) {
  const TexturePtr stripes = Texture::Create(600, 333, kGreen.WithAlpha(0));
  // One pixel in four is opaque red and the rest are clear green. Averaged with alpha as the
  // weight, that is red at a quarter strength over black; a plain average of the colours would let
  // green in.
  for (size_t i = 0; i < stripes->pixels().size(); i += 4) stripes->pixels()[i] = Pixel::From(kRed);
  // 600 pixels across 3 units become 30 on the picture, so 20 texels fall on each.
  AddSprite(kWhite, 0)->sprite = Sprite{stripes}.WithWidth(3);
  // Draws once without mipmaps, so that switching them on has to change a texture already in use.
  ColorAt({});
  stripes->mipmaps = true;
  EXPECT_TRUE(Shows({}, {0.25f, 0, 0}));
  // The smaller levels must be rebuilt after an edit too, or the old red would remain.
  stripes->Fill(kBlue);
  EXPECT_TRUE(Shows({}, kBlue));
}

TEST_F(RendererTest, ALaterCameraDrawsItsLayersOverTheFirst) {
  AddSquare(kRed);
  AddSquare(kGreen, {1, 0, 5})->object()->layer = 3;
  _camera->layerMask = 1;
  EXPECT_TRUE(Shows({1.5f, 0}, kBlack));
  const Ref<Camera> second = AddCamera();
  second->depth = 1;
  // Green lies behind red yet shows at x = 0.5, because the second camera draws over the first
  // one's depth. Red survives at -0.5, so its backdrop does not wipe the picture.
  second->layerMask = 1 << 3;
  EXPECT_TRUE(Shows({0.5f, 0}, kGreen));
  EXPECT_TRUE(Shows({-0.5f, 0}, kRed));
}

TEST_F(RendererTest, CustomShadersGetTheirOwnPropertiesAndAFaultyOneIsAnError) {
  const ShaderPtr shader = Shader::Create(R"(
      uniform vec4 tint;
      uniform sampler2D pattern;
      vec4 Surface(vec4 color) { return vLocal.x < 0.0 ? tint : texture(pattern, vUv); })");
  Material& first = AddSquare(kWhite)->material;
  Material& second = AddSquare(kWhite, {0, 4, 0})->material;
  first.shader = second.shader = shader;
  first.Set("tint", kRed);
  first.Set("pattern", Texture::Create(1, 1, kBlue));
  EXPECT_TRUE(Shows({-0.5f, 0}, kRed));
  EXPECT_TRUE(Shows({0.5f, 0}, kBlue));
  // The second material shares the shader but never sets a pattern. It reads white, not the blue
  // of the first.
  EXPECT_TRUE(Shows({0.5f, 4}, kWhite));

  static int attempt = 0;  // A source is compiled, and reported, once in a process.
  // The growing number keeps the text new when the test is repeated in one process, so the error
  // is reported again.
  second.shader = Shader::Create("nonsense" + std::to_string(++attempt));
  EXPECT_TRUE(Shows({-0.5f, 0}, kRed));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RendererTest, EveryFeatureOfTheLitShaderCompilesTogether) {
  scene().Create("Sun")->Add<KeyLight>();
  scene().Create("Lamp", {0, 0, -1})->Add<Lamp>();
  AddSquare(kWhite, {0, 5, 0})->material.lit = true;
  Material& material = AddSquare(kWhite)->material;
  // Replaces the whole material, including the lit = false from AddSquare.
  material = {.metallic = 0.5f, .texture = Texture::Create(1, 1, kRed), .cutoff = 0.5f, .doubleSided = true};
  // Moves the square to x from -3 to -1. The probe at x = -2 would meet the black backdrop if the
  // shift were lost.
  material.shader = Shader::Create("", "vec3 Displace(vec3 p, vec3 n) { return p - vec3(2.0, 0.0, 0.0); }");
  for (const Grain grain : {Grain::WoodY, Grain::WoodZ, Grain::Speckle}) {
    material.grain = grain;
    EXPECT_GT(ColorAt({-2, 0}).r, 0.5f);
  }
}

TEST_F(RendererTest, LinesTurnCornersTrailsExpireAndLooseMeshesLastOneFrame) {
  scene().Create("Line")->Add<LineRenderer>(1, kRed.WithAlpha(0.5f))->points = {
      {-3, 5, 0}, {2, 5, 0}, {2, 5, 0}, {2, 2, 0}};
  // Probes past the start, off the axis, outside the corner and on the second leg. At half alpha a
  // place covered twice would read 0.75 and not 0.5, so overlapping segments are caught.
  for (const Vec2 point : {Vec2(-3.3f, 5), Vec2(0, 5.3f), Vec2(2.2f, 5.2f), Vec2(2.3f, 3)}) {
    EXPECT_TRUE(Shows(point, {0.5f, 0, 0})) << point.x;
  }
  const Ref<TrailRenderer> trail = scene().Create("Comet", {-3, -4, 0})->Add<TrailRenderer>(2, kGreen, 0.5f);
  // Twelve steps of 0.5 carry the comet from x = -3 to 3; it passes the probe at x = 1 on the
  // eighth.
  for (int i = 0; i < 12; ++i) {
    trail->object()->Move({0.5f, 0, 0});
    Frames(1);
  }
  Renderer::DrawMesh(Square(), Mat4(1), {.color = kBlue, .lit = false});
  EXPECT_GT(ColorAt({1, -4}).g, 0.4f);
  // This second capture still belongs to the same frame, so the loose mesh is there again.
  EXPECT_TRUE(Shows({}, kBlue));
  // Forty frames of 1/60 s are 0.67 s, enough for the trail to fade out.
  Frames(40);
  EXPECT_TRUE(Shows({1, -4}, kBlack));
  EXPECT_TRUE(Shows({}, kBlack));
}

TEST_F(RendererTest, AFramesHashChangesWhenItsPictureWouldAndOnlyThen) {
  const Ref<MeshRenderer> square = AddSquare(kRed), unseen = AddSquare(kRed, {50, 0, 0});
  const Ref<SpriteRenderer> sprite = AddSprite(kGreen, 0);
  const Ref<LineRenderer> line = scene().Create("Line")->Add<LineRenderer>();
  line->points = {{0, 0, 0}, {1, 1, 0}};
  // The changes add up, so their order counts: amount goes from unset to 1 to 2, which shows that
  // a new value matters and not just a new name. Asking for EditMesh counts as a change by itself.
  const std::function<void()> changes[] = {[&] {
                                             square->object()->Move({0.01f, 0, 0});
                                           },
                                           [&] { square->material.emission = kBlue; },
                                           [&] { square->material.Set("amount", 1.f); },
                                           [&] { square->material.Set("amount", 2.f); },
                                           [&] { square->EditMesh(); },
                                           [&] { sprite->sprite.texture->SetPixel(0, 0, kRed); },
                                           [&] { sprite->color.a = 0.5f; },
                                           [&] { line->points[1].y = 2; },
                                           [&] { _camera->backdropTop = kBlue; },
                                           [&] { _camera->orthographicSize = 7; },
                                           [&] { square->SetEnabled(false); }};
  for (const auto& change : changes) {
    const uint64_t before = render::GatherFrame({}).hash;
    // At x = 50 this square is far outside the view, so neither its move nor the passing frame may
    // alter the hash.
    unseen->object()->Move(kUp);
    Frames(1);
    EXPECT_EQ(render::GatherFrame({}).hash, before) << "before change " << &change - changes;
    change();
    EXPECT_NE(render::GatherFrame({}).hash, before) << "change " << &change - changes;
  }
}

TEST_F(RendererTest, AWideWindowGetsMarginsInTheBackdropsColour) {
  _camera->backdropTop = _camera->backdropBottom = kBlue;
  // The square now spans 200 units, so only the margins can keep red from the sides.
  AddSquare(kRed)->object()->SetLocalScale(100);
  const TexturePtr picture = Renderer::Capture(200, 160);
  // At 160 pixels high the picture is 90 wide, leaving (200 - 90) / 2 = 55 columns on each side: 0
  // to 54 and 145 to 199.
  for (const int x : {54, 145}) EXPECT_EQ(picture->GetPixel(x, 80), kBlue);
  for (const int x : {55, 144}) EXPECT_EQ(picture->GetPixel(x, 80), kRed);
}

}  // namespace
}  // namespace dawdle
