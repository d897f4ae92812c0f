/*
 * Drives the painting component with simulated touches on a small canvas and reads back its
 * texture, its pixel buffer and its undo steps. The fixture puts the undo manager and the painter
 * on one object, and Over turns canvas pixels into the screen positions that touches need. Brush
 * setters change state that later touches use, so the order of setter, touch and check matters.
 */
#include "drawing/paint/undo.h"
#include "support/controls_test.h"

namespace dawdle::paint {
namespace {

/// A blue canvas of 100 x 100 in the bottom left 1000 x 1000 of the screen, with a small red brush.
class Painting : public ControlsTest {
 protected:
  // Member initialisers run before this body, so picture already exists when the easel takes it.
  Painting() {
    kit::FlatStage(scene());
    BuildWhole([&] {
      const auto easel = kit::Solid(scene(), "Easel", kit::Quad({10, 10}), kit::Flat(picture), {-0.4f, -4.6f, 0});
      easel->Add<MeshCollider>();
      undo = easel->Add<PaintUndoManager>();
      engine = easel->Add<Brushwork>();
    });
    engine->SetVectorBrush(VectorBrush::Circle, 4, {1, 0, 0, 1}, nullptr, false, true, false, false);
    engine->drawEnabled = true;
  }

  // A canvas pixel spans ten screen units, and the 5 aims at its middle: pixel (10, 50) is touched
  // at (105, 505).
  static Vec2 Over(int x, int y) { return Vec2(x, y) * 10 + 5.f; }
  bool Painted(int x, int y) const { return engine->tex->GetPixel(x, y) != kBlue; }

  static constexpr Color kBlue{0, 0, 1, 1};
  TexturePtr picture = Texture::Create(100, 100, kBlue);
  Ref<Brushwork> engine;
  Ref<PaintUndoManager> undo;
};

TEST_F(Painting, StrokesAreJoinedButNotAcrossALiftAnExitOrAButton) {
  kit::RoundButton(canvas, "Button", Place::BottomLeft(Over(80, 80)), "add");
  Drag(Over(10, 10), Over(50, 10), 1);
  EXPECT_TRUE(Painted(30, 10));
  Down(Over(50, 50));
  // y = 1500 is above the canvas, so the finger leaves it here and comes back at (10, 50). A line
  // joined across that gap would cross (30, 50).
  Slide({}, {500, 1500}, 1);
  Slide({}, Over(10, 50), 1);
  Slide({}, Over(10, 52), 1);
  Up();
  // The button covers the start of this drag, so nothing is painted even after the finger has
  // moved off it to (80, 40).
  Drag(Over(80, 80), Over(80, 30), 5);
  EXPECT_TRUE(Painted(10, 52));
  EXPECT_FALSE(Painted(50, 30) || Painted(30, 50) || Painted(80, 80) || Painted(80, 40));

  engine->ClearImage();
  EXPECT_FALSE(Painted(30, 10));
  EXPECT_EQ(picture->GetPixel(30, 10), kBlue);
}

TEST_F(Painting, LinePaintWaitsForABrushLengthAndLaysThePatternOnTheEdge) {
  constexpr Color kEdge{0, 1, 0, 1};
  engine->SetBitmapBrush(Texture::Create(2, 2, kEdge), BrushProperties::Default, false, true, kBlack, false, false,
                         Texture::Create(2, 2, kWhite));
  engine->isLinePaint = true, engine->brushSize = 10, engine->lineEdgeSize = 5;
  Down(Over(20, 50));
  // Six pixels from the touch is less than the brush size of 10, so no pulse has fired yet; at x =
  // 31 the distance is 11.
  Slide({}, Over(26, 50), 1);
  EXPECT_FALSE(Painted(36, 50));
  EXPECT_EQ(Haptics::pulsesFired(), 0);
  Slide({}, Over(31, 50), 1);
  Slide({}, Over(70, 50), 1);
  EXPECT_GT(Haptics::pulsesFired(), 0);
  for (const int x : {20, 31, 50, 70}) {
    // The line runs along y = 50: 8 above it lies within the brush size of 10, 13 falls in the
    // further 5 of lineEdgeSize, and 16 is past both.
    EXPECT_EQ(engine->tex->GetPixel(x, 58), kWhite) << x;
    EXPECT_EQ(engine->tex->GetPixel(x, 63), kEdge) << x;
    EXPECT_FALSE(Painted(x, 66)) << x;
  }
}

TEST_F(Painting, EveryFingerPaintsWithMultiTouchAndOnlyAnImmediateStampWhileLoading) {
  engine->multitouchEnabled = true;
  Down(Over(10, 10), 0);
  Down(Over(90, 90), 1);
  EXPECT_TRUE(Painted(10, 10) && Painted(90, 90));
  // The flag belongs to no instance, so it would stay set for later tests if it were not cleared
  // at the end.
  Loading::IsLoadingOn = true;
  Down(Over(10, 90), 2);
  engine->ImmediateDraw(engine->object());
  EXPECT_TRUE(Painted(50, 50));
  EXPECT_FALSE(Painted(10, 90));
  Loading::IsLoadingOn = false;
}

TEST_F(Painting, UndoReplaysWhatIsLeftWithItsOwnBrushAndRedoSurvivesANewStroke) {
  undo->stackDepth = 2;
  Tap(Over(10, 10));
  const Bytes oneDot = engine->pixels;
  engine->SetFloodFIllBrush(kWhite, false);
  Tap(Over(50, 50));
  // This fill lands on canvas that is already white. One undo below still goes straight back to
  // the lone dot, so the fill takes up no undo step of its own.
  Tap(Over(60, 60));
  EXPECT_TRUE(undo->stackFull && Painted(99, 99));

  undo->UndoLastStep();
  EXPECT_EQ(BytesOf(*engine->tex), oneDot);
  EXPECT_EQ(engine->drawMode, DrawMode::FloodFill);
  engine->SetVectorBrush(VectorBrush::Circle, 2, kBlack, nullptr, false, true, false, false);
  Tap(Over(90, 10));
  // The fill is replayed over the new black dot: it spreads through the blue background and goes
  // round the dot, whose colour does not match.
  undo->RedoLastStep();
  EXPECT_EQ(engine->tex->GetPixel(99, 99), kWhite);
  EXPECT_EQ(engine->tex->GetPixel(90, 10), kBlack);

  engine->undoPixels.clear();
  undo->UndoLastStep();
  EXPECT_EQ(undo->steps.size(), 3u) << "there is no snapshot to go back to";
}

TEST_F(Painting, PicturesOfTheWrongShapeAreRefusedWithOneErrorEach) {
  const TexturePtr odd = Texture::Create(3, 200);
  EXPECT_FALSE(engine->SetDrawingTexture(odd));
  EXPECT_FALSE(engine->SetDrawingMask(odd));
  engine->ReadCurrentCustomPattern(odd);
  EXPECT_EQ(TakeErrors().size(), 3u);
  EXPECT_EQ(engine->pixels, BytesOf(*picture));
  EXPECT_TRUE(engine->maskPixels.empty() && engine->patternBrushBytes.empty());
}

TEST_F(Painting, AQuadIsMadeFromTheRectangleAndAnEmptyCanvasIsHarmless) {
  const Ref<Object> holder = scene().Create("Holder");
  holder->SetLocalScale({2, 2, 1});
  Ref<Brushwork> empty;
  BuildWhole([&] {
    const Ref<Object> sheet = UiRect::Create(holder, "Sheet", Place::Center({}, {40, 20}))->object();
    sheet->Add<MeshRenderer>();
    empty = sheet->Add<Brushwork>();
    empty->createCanvasMesh = empty->drawEnabled = true;
  });
  EXPECT_EQ(empty->Get<MeshRenderer>()->mesh->positions.at(2), Vec3(20, 10, 0));
  Drag({500, 1500}, {600, 1500}, 2);
  EXPECT_TRUE(empty->pixels.empty());
}

TEST_F(Painting, BrushesAreSetAsAskedWithColoursRoundedHalvesToEven) {
  EXPECT_EQ(ToPixel({0.5f, 1.2f, -0.3f, 1}), (Pixel{128, 255, 0, 255}));

  // Pattern pixel (x, y) is (x, y, 7, 255); the pattern is kept column by column.
  const TexturePtr pattern = Texture::Create(3, 3);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) pattern->SetPixel(x, y, Pixel{uint8_t(x), uint8_t(y), 7, 255}.color());
  }
  engine->SetVectorBrush(VectorBrush::Rectangular, 9, {0, 1, 0, 1}, pattern, true, false, true, true);
  EXPECT_EQ(engine->paintColor, (Pixel{255, 0, 0, 255})) << "a pattern keeps the colour";
  EXPECT_EQ(engine->brushMode, BrushProperties::Pattern);
  // Column 2 of height 3, row 1, is pixel 7 and so starts at byte 28.
  EXPECT_EQ(PixelAt(engine->patternBrushBytes, 4 * (2 * 3 + 1)), (Pixel{2, 1, 7, 255}));
  EXPECT_TRUE(engine->useLockArea && !engine->useThreshold && !engine->useMaskLayerOnly);
  engine->SetVectorBrush(VectorBrush::Circle, 9, {0, 1, 0, 1}, nullptr, true, false, false, true);
  EXPECT_EQ(engine->paintColor, (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(engine->brushMode, BrushProperties::Default);

  engine->SetBitmapBrush(Texture::Create(5, 2), BrushProperties::Simple, false, true, kBlue, true, false, nullptr);
  EXPECT_EQ(engine->drawMode, DrawMode::Default) << "a bitmap brush leaves the draw mode alone";
  EXPECT_EQ(engine->customBrushWidthHalf, 2);
  EXPECT_TRUE(engine->useThreshold && engine->useMaskLayerOnly && engine->useLockArea);
  EXPECT_FALSE(engine->IsRaycastInsideMask({500, 500, 0})) << "no lock mask has been made yet";
  engine->SetFloodFIllBrush({1, 1, 1, 0.5f}, false);
  EXPECT_EQ(engine->drawMode, DrawMode::FloodFill);
  EXPECT_EQ(engine->paintColor, (Pixel{255, 255, 255, 128}));

  const TexturePtr source = Texture::Create(2, 1);
  source->SetPixel(0, 0, Pixel{9, 9, 9, 128}.color());
  source->SetPixel(1, 0, Pixel{9, 9, 9, 127}.color());
  // The cut lies between alpha 127 and 128: from 128 up a pixel is clear in the mask, below that
  // it is opaque black.
  const TexturePtr mask = Brushwork::GenerateDrawingMaskBasedOnTexture(*source);
  EXPECT_EQ(Pixel::From(mask->GetPixel(0, 0)), (Pixel{0, 0, 0, 0}));
  EXPECT_EQ(Pixel::From(mask->GetPixel(1, 0)), (Pixel{0, 0, 0, 255}));
}

TEST_F(Painting, AMaskOnAMaterialThatCannotShowItIsDroppedAndTheCanvasStillWorks) {
  Ref<Brushwork> masked;
  BuildWhole([&] {
    const auto sheet = kit::Solid(scene(), "Sheet", kit::Quad({2, 2}), kit::Flat(kWhite).Named("CanvasDefaultSheet"));
    sheet->Add<MeshCollider>();
    masked = sheet->Add<Brushwork>();
    masked->useMaskImage = masked->useMaskLayerOnly = true;
    masked->maskTex = Texture::Create(8, 8);
    masked->tex = Texture::Create(16, 4);
  });
  EXPECT_FALSE(masked->useMaskImage || masked->useMaskLayerOnly || masked->maskTex);
  EXPECT_EQ(masked->texWidth * masked->texHeight, 64);
  EXPECT_EQ(masked->pixels.size(), 4u * 64);
}

TEST_F(Painting, UndoRebuildsFromTheSnapshotAndSkipsStrokesThatCannotBeReplayed) {
  Tap(Over(10, 10));
  engine->ClearImage();
  // These three pairs of type and mode cannot be replayed, and each step aims at (50, 50). With
  // the two taps that makes five steps, as ClearImage neither adds nor removes one.
  for (const auto& [type, mode] : {std::pair(UStep::kVector, BrushProperties::Clear),
                                   {UStep::kVector, BrushProperties::Simple},
                                   {UStep::kBitmap, BrushProperties::Clear}}) {
    UStep step;
    step.SetStepPropertiesFromEngine(*engine);
    step.type = type, step.brushMode = mode, step.drawCoordinates = {Vec2(50, 50)};
    undo->AddStep(step);
  }
  Tap(Over(30, 30));
  ASSERT_EQ(undo->steps.size(), 5u);

  // Undo drops the last tap and paints the steps before it again from the snapshot. Clearing is
  // not a step, so the dot at (10, 10) returns.
  undo->UndoLastStep();
  EXPECT_TRUE(Painted(10, 10)) << "the cleared stroke is painted again";
  EXPECT_FALSE(Painted(30, 30) || Painted(50, 50));
  undo->ClearSteps();
  undo->UndoLastStep();
  undo->RedoLastStep();
  EXPECT_TRUE(Painted(10, 10));
  EXPECT_FALSE(Painted(30, 30));
}

}  // namespace
}  // namespace dawdle::paint
