/*
 * Drives the sand drawing scene through a simulated finger and checks paint, sound, stickers and
 * menus by what the scene then holds. The fixture opens the scene and lets it run for a second
 * before a test body starts, and its helpers add the pauses that menu and sticker animations need
 * between touches. State is read back from the paint engine's pixel buffer and from the static
 * sticker list and selection. The last test uses no scene: it calls the relief lighting directly
 * on small textures.
 */
#include <gtest/gtest.h>

#include "drawing/sand/drawing_tools.h"
#include "drawing/sand/menus.h"
#include "drawing/sand/relief.h"
#include "drawing/sand/stickers.h"
#include "drive/driver.h"

namespace dawdle::sand {
namespace {

class SandDrawing : public testing::Test {
 protected:
  SandDrawing() {
    app.Open(kDrawingScene);
    app.Wait(1);
  }

  static paint::Brushwork& engine() { return *PaintEngineSetup::Find()->paintEngine; }
  // Compares with a freshly made buffer of the same size, so a single changed byte already counts
  // as paint.
  static bool Blank() { return engine().pixels == paint::Bytes(engine().byteCount()); }
  static size_t StickerCount() { return StickerDrag::stickersList->size(); }

  Ref<StickerDrag> PlaceSticker(const char* name) {
    app.Tap("ButtonStickers");
    app.Wait(0.4f);
    app.Tap(name);
    // The second tap follows without a wait: a hasty double tap must still place one sticker,
    // which the count of 1 in the sticker test confirms.
    app.Tap(name);
    app.Wait(1.2f);
    return StickerDrag::selectedSticker->Get<StickerDrag>();
  }
  // The pause before lifting makes this a long press as well as a drag. With the same button as
  // start and end, it keeps the button down for about 0.9 seconds.
  void Hold(const Spot& from, const Spot& to) {
    app.Down(0, from);
    app.Move(0, to, 0.3f);
    app.Wait(0.6f);
    app.Up(0);
    app.Wait(0.4f);
  }
  void TapAndWait(const Spot& spot, float seconds = 0.4f) {
    app.Tap(spot);
    app.Wait(seconds);
  }

  Driver app;
};

TEST_F(SandDrawing, AStrokeIsHeardAndTheEraserFollowsTheSlider) {
  SoundManagerSand::Instance->Stop_GameplayMusic();
  app.Drag("BrushSize", {0.09, 0.3});
  app.Wait(0.5f);
  app.Heard();
  EXPECT_TRUE(Blank()) << "a drag that begins on a control must not paint";
  app.Drag({0.3, 0.3}, {0.7, 0.4});
  EXPECT_FALSE(Blank());
  EXPECT_TRUE(app.Heard());
  app.Wait(0.5f);
  EXPECT_FALSE(SoundManagerSand::Instance->sandPainting->isPlaying());

  app.Tap("ButtonDrawClear");
  // The eraser is ten times as wide as the brush: 140 here, against the 14 that returns when the
  // button is tapped again at the end.
  EXPECT_EQ(std::pair(engine().brushSize, engine().lineEdgeSize), std::pair(140, 28));
  // Retraces the painted stroke exactly, so the wider eraser has to leave no byte of it.
  app.Drag({0.3, 0.3}, {0.7, 0.4});
  EXPECT_TRUE(Blank());

  app.Down(0, {0.05, 0.3});
  app.Wait(0.4f);
  EXPECT_FALSE(Spot("ButtonWave").Find()) << "the menu makes way for a stroke at the edge";
  app.Up(0);
  app.Wait(0.4f);
  app.Tap("ButtonDrawClear");
  EXPECT_EQ(engine().brushSize, 14);
}

TEST_F(SandDrawing, StickersAreMovedTurnedSizedAndThrownAway) {
  const Ref<StickerDrag> first = PlaceSticker("Scallop");
  EXPECT_EQ(StickerCount(), 1u);
  Hold({0.5, 0.5}, {0.3, 0.05});
  Hold("ButtonScaleUp", "ButtonScaleUp");
  Hold("ButtonRotateLeft", "ButtonRotateLeft");
  EXPECT_GT(first->image()->object()->localScale().x, 0.6f);
  EXPECT_GT(first->pivot()->localEuler().z, 45);
  // The drag ended at 0.05 of the screen height, but the sticker must have stopped at its ceiling,
  // give or take one pixel, and stayed there while it grew.
  EXPECT_NEAR(Camera::Main()->WorldToScreen(first->object()->position()).y, first->Ceiling(), 1);
  TapAndWait("ButtonDone");

  const Ref<StickerDrag> second = PlaceSticker("Pearl");
  TapAndWait("ButtonDone");
  TapAndWait(first->object());
  // The first sticker was placed earlier, so it can only lie above the second because the tap
  // raised it.
  EXPECT_GT(first->image()->sortingOrder, second->image()->sortingOrder);
  Hold(first->object(), {0.14, 0.86});
  // A handle turns false once its object is destroyed. Dropping the sticker in this corner throws
  // it away, and the selection passes to the one that is left.
  EXPECT_FALSE(first);
  EXPECT_EQ(StickerDrag::selectedSticker, second->object());
  TapAndWait("ButtonDelete");
  EXPECT_TRUE(Blank());
  EXPECT_FALSE(app.IsShown("StickerNav"));
  EXPECT_TRUE(Spot("ButtonWave").Find() && engine().drawEnabled);
}

TEST_F(SandDrawing, TheWaveTakesThePictureAndTheStickersAndGivesTheBrushBack) {
  // Runs from the very edge to the opposite corner, so that the brush overhangs the picture's
  // bounds at both ends.
  app.Drag({0.5, 0.001}, {0.999, 0.999});
  app.Wait(0.4f);
  const Ref<StickerDrag> sticker = PlaceSticker("Conch");
  TapAndWait("ButtonDone");
  TapAndWait("ButtonWave", 3.4f);
  EXPECT_TRUE(Blank());
  EXPECT_FALSE(Spot(sticker->image()->object()).Find()) << "it has been carried off the screen";

  // The old sticker is still waiting to be destroyed, and must not inherit the selection.
  PlaceSticker("Cowrie");
  TapAndWait("ButtonDelete", 1);
  EXPECT_FALSE(sticker);
  // One tap on delete removes the new sticker, and the wait lets the old one go too. A count of 1
  // would mean that either had lingered.
  EXPECT_EQ(StickerCount(), 0u);
  app.Drag({0.3, 0.3}, {0.7, 0.4});
  EXPECT_FALSE(Blank());
}

TEST_F(SandDrawing, LeavingAtAnyMomentLeavesNothingBehind) {
  // Each script leaves the scene in the middle of something. With two ways out this makes eight
  // departures, and the later ones also start from whatever an earlier one left in the globals.
  for (const char* busy :
       {"key back\nwait 0.5", "tap \"ButtonWave\"", "tap \"ButtonHelp\"", "tap \"ButtonStickers\""}) {
    for (const char* way : {"Replay", "Home"}) {
      SCOPED_TRACE(std::string(busy) + ", then " + way);
      app.Open(kDrawingScene);
      app.Wait(1);
      app.Play(busy);
      TapAndWait(way, 5);
      EXPECT_FALSE(app.IsShown("TransScreen"));
      EXPECT_FALSE(*GlobalVariables::IsLoading || *GlobalVariables::IsPending || *GlobalVariables::PopUpShown ||
                   *GlobalVariables::WaveShown);
    }
  }
  // Counted after all the departures: reopening the scene must not add a second copy of either
  // object.
  EXPECT_EQ(ObjectsNamed("TransScreenHolder").size(), 1u);
  EXPECT_EQ(Scene::FindAll<GlobalVariables>().size(), 1u);
}

TEST_F(SandDrawing, APadlockedStickerIsFreeTheNextTimeOnceTapped) {
  GlobalVariables::UnlockAll = false;
  // The value is the number of stickers expected on that visit: the first tap on the padlocked
  // Pearl places 0, and after reopening the same tap places 1. The scene is opened inside the loop
  // because the fixture opened it before UnlockAll was cleared.
  for (const size_t placed : {0, 1}) {
    app.Open(kDrawingScene);
    app.Wait(1);
    TapAndWait("ButtonStickers");
    TapAndWait("Pearl", 1);
    EXPECT_EQ(Scene::FindAll<StickerDrag>().size(), placed);
  }
}

TEST(SandRelief, LightingInPiecesMatchesLightingAllAtOnce) {
  Texture strokes(80, 80), inPieces(80, 80), atOnce(80, 80);
  // The first dab touches the left border and the second the last row. Only four columns, 40 to
  // 43, lie between them, so light and shade from one can reach the other.
  for (const PixelRect dab : {PixelRect{0, 30, 40, 12}, PixelRect{44, 36, 10, 44}}) {
    for (int i = 0; i < dab.width * dab.height; ++i)
      strokes.SetPixel(dab.x + i % dab.width, dab.y + i / dab.width, kWhite);
    LightStrokes(strokes, dab, {0, 1}, inPieces);
  }
  LightStrokes(strokes, {0, 0, 80, 80}, {0, 1}, atOnce);
  EXPECT_TRUE(std::ranges::equal(inPieces.pixels(), atOnce.pixels()));
  // Rows 30 and 41 are the first and last of the first dab. The light comes from higher y, so row
  // 41 is the wall next to it.
  EXPECT_LT(atOnce.GetPixel(20, 41).r, atOnce.GetPixel(20, 30).r) << "the wall nearer the light is in shade";
}

}  // namespace
}  // namespace dawdle::sand
