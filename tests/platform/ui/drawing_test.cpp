/*
 * Renders the interface into textures and checks the pixels, mostly by the red channel alone. The
 * fixture lays a blue image over the canvas, tests put red boxes on it, and Corners reduces a
 * capture to four marks that can be compared as a string. Positions are given in pixels of a 1080
 * by 1920 screen, measured from its centre with y upwards, whatever the size of the capture.
 */
#include "platform/render/renderer.h"
#include "support/controls_test.h"

namespace dawdle {
namespace {

// Blue has no red in it, so a red reading tells a box from the background.
constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

/// Boxes 400 wide in the middle of a blue screen.
class UiDrawing : public ControlsTest {
 protected:
  UiDrawing() { canvas->Add<Image>()->color = kBlue; }

  Ref<Image> AddBox(Parent parent) {
    const auto image = UiRect::Create(parent, "Box", Place::Center({}, {400, 400}))->object()->Add<Image>();
    image->color = kRed;
    return image;
  }
  // Turns the offset into the 0 to 1 range of the texture: (-100, 100) becomes about (0.41, 0.55).
  static float RedAt(const Texture& picture, Vec2 offset) { return picture.Sample(offset / Vec2(1080, 1920) + 0.5f).r; }
  /// Which corners are red: top left, top right, bottom right, bottom left.
  static std::string Corners(float reach = 100) {
    const TexturePtr picture = Renderer::Capture(216, 384);
    std::string red;
    for (const Vec2 side : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)})
      red += RedAt(*picture, side * reach) > 0.5f ? '#' : '.';
    return red;
  }
};

TEST_F(UiDrawing, FillsShowTheirShare) {
  const auto box = AddBox(canvas);
  // A box reaches 200 from the centre, so the default reach of 100 samples the middle of each
  // quarter. The round fills start at the top: clockwise by 0.75 leaves out the top left. An
  // amount of 7 counts as full, and None ignores the amount.
  const std::tuple<FillMode, float, const char*> cases[] = {
      {FillMode::None, 0, "####"},          {FillMode::FromLeft, 0.5f, "#..#"},
      {FillMode::FromRight, 0.5f, ".##."},  {FillMode::FromBottom, 0.5f, "..##"},
      {FillMode::FromTop, 0.5f, "##.."},    {FillMode::FromLeft, 0, "...."},
      {FillMode::Clockwise, 0.75f, ".###"}, {FillMode::Anticlockwise, 0.25f, "#..."},
      {FillMode::Clockwise, 7, "####"},
  };
  for (const auto& [fill, amount, corners] : cases) {
    box->fill = fill;
    box->fillAmount = amount;
    EXPECT_EQ(Corners(), corners) << int(fill) << " at " << amount;
  }
}

TEST_F(UiDrawing, PicturesAreUprightRoundedAndSliced) {
  const auto box = AddBox(canvas);
  // White leaves the colours of the picture as they are.
  box->color = kWhite;
  box->sprite = {Texture::Generate(40, 40, [](Vec2 uv) { return uv.x < 0.5f && uv.y > 0.5f ? kRed : kBlack; })};
  EXPECT_EQ(Corners(180), "#...");
  box->radius = kFullyRound;
  // The box is now a circle of radius 200. A sample at (180, 180) is about 255 from the centre and
  // misses it; one at (100, 100) is about 141 away and hits.
  EXPECT_EQ(Corners(180) + Corners(100), "....#...");
  // The red texels, 20 wide, now lie inside a 24 wide border that is not stretched. They show 10
  // pixels in from the corner but no longer 100 pixels in.
  box->sprite.border = {24, 4, 4, 24};
  EXPECT_EQ(Corners(190) + Corners(100), "#.......");
}

TEST_F(UiDrawing, ClipsGroupsAndHidingReachThePicture) {
  const auto window = UiRect::Create(canvas, "Window", Place::Center({0, 200}, {400, 400}))->object();
  window->Add<UiClip>();
  // Moves the box back to the middle of the screen. The window covers only the half above it, so
  // the lower corners are cut off.
  AddBox(window)->rect()->SetAnchoredPosition({0, -200});
  EXPECT_EQ(Corners(), "##..");
  window->Add<CanvasGroup>()->alpha = 0.25f;
  EXPECT_NEAR(RedAt(*Renderer::Capture(216, 384), {0, 100}), 0.25f, 0.01f);
  Ui::SetHidden(true);
  const TexturePtr bare = Renderer::Capture(216, 384);
  // Shown again before the canvas goes, so that the second capture is bare because nothing is left
  // and not because of the hiding.
  Ui::SetHidden(false);
  DestroyNow(canvas);
  EXPECT_TRUE(std::ranges::equal(bare->pixels(), Renderer::Capture(216, 384)->pixels()));
}

TEST_F(UiDrawing, LettersStaySharpInALargePicture) {
  const auto label = UiRect::Create(canvas, "Label", {})->object()->Add<Text>();
  label->text = "I";
  label->size = 600;
  label->color = kRed;
  const TexturePtr picture = Renderer::Capture(1080, 1920);
  int solid = 0, blurred = 0;
  for (int x = 0; x < 1080; ++x) {
    const float red = picture->GetPixel(x, 960).r;
    solid += red > 0.98f;
    // A sharp stem has a blended pixel or so at either side; a small glyph blown up to this size
    // would have wide soft edges.
    blurred += red > 0.02f && red <= 0.98f;
  }
  EXPECT_GT(solid, 50);
  EXPECT_LE(blurred, 3);
}

TEST_F(UiDrawing, WorldTextTakesItsSizeInUnits) {
  const auto sign = scene().Create("Sign")->Add<WorldText>("Score", 2);
  const float width = sign->bounds().size().x;
  EXPECT_NEAR(width, MeasureText("Score", 2).x + 0.5f, 0.05f);
  sign->text = "Score: 1000";
  // The bounds follow the new text once a frame has run.
  Frames(1);
  EXPECT_GT(sign->bounds().size().x, width * 1.5f);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Score: 1000"});
}

}  // namespace
}  // namespace dawdle
