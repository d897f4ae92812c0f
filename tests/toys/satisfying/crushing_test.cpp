/*
 * Checks how things break under the crusher and when thrown at a wall. Contact timing is tested in
 * CrusherBench, a small scene built and registered here, where a block and a jar rest on a floor
 * without the real crusher around them. The remaining tests open the Crusher and ThrowSmash scenes
 * and work them by touch. Some state is static or stored and survives a scene change, so tests set
 * it themselves before relying on it.
 */
#include "toys/satisfying/crushing/crushing.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::crushing {
namespace {

/// A floor, and a block above it that breaks by contact time.
void BuildBench(Scene& scene) {
  kit::Stage(scene, {.target = {0, 1, 0}});
  scene.Create("Floor", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(10, 1, 10));
  // The floor's top is at y = 0 and the block's underside at 0.1, so the block drops a short way
  // before contact begins. That is why the test allows for less contact time than it waits.
  const Ref<Object> block = scene.Create("Block", {0, 0.6f, 0});
  block->Add<BoxCollider>(Vec3(1));
  block->Add<RigidBody>();
  const auto crushing = block->Add<CrusherLogic>();
  crushing->objects.push_back(block->Create("Piece"));
  crushing->objects.back()->Add<BoxCollider>(Vec3(0.5f));

  // Stands three units to the side, clear of the block, so the two timers run on floor contact
  // alone.
  const Ref<Object> jar = scene.Create("Jar", {3, 0.6f, 0});
  jar->Add<MeshRenderer>(kit::RoundedBox(Vec3(1)), kit::Glass());
  jar->Add<MeshCollider>()->convex = true;
  jar->Add<RigidBody>();
  const auto chunks = jar->Add<ChunkBreak>();
  for (int i = 0; i < 2; ++i) {
    const Ref<Object> chunk = kit::Solid(jar, fmt::format("Chunk {}", i), kit::RoundedBox(Vec3(0.5f)), kit::Glass());
    // Chunks start hidden, which lets a test tell by their visibility whether the jar has broken.
    chunk->SetActive(false);
    chunks->chunks.push_back(chunk);
  }
}

// Registers the scene while this constant is initialised, so the tests can open it by name. The
// comma operator drops the result of the call and yields true.
const bool kBench = (Scenes::Register("CrusherBench", BuildBench), true);

TEST(Crushing, ContactTimeAddsUpOverSeparateTouches) {
  Driver app;
  app.Open("CrusherBench");
  const auto block = Scene::Find<CrusherLogic>();
  const Ref<RigidBody> body = block->Get<RigidBody>();
  app.Wait(1.2f);
  const float touched = block->timer;
  EXPECT_GT(touched, 0.8f);

  // A kinematic body is not pulled down by gravity, so the block stays at y = 3 for the whole
  // second and the timer gets a real pause.
  body->isKinematic = true;
  block->object()->SetPosition({0, 3, 0});
  app.Wait(1);
  EXPECT_FLOAT_EQ(block->timer, touched) << "in the air nothing adds";

  body->isKinematic = false;
  block->object()->SetPosition({0, 0.55f, 0});
  // Brings both touches to about 3.2 seconds together. If the first gave 1.1, this one lasts only
  // 2.1, so the block breaks here only if the earlier time was kept.
  app.Wait(3.2f - touched);
  EXPECT_FALSE(block->justOnetime2) << block->timer;
  EXPECT_TRUE(block->objects[0]->Get<RigidBody>());
  // Breaking moves the physics from the whole to its parts: the piece has gained a rigid body and
  // the block has lost its own.
  EXPECT_FALSE(block->Get<RigidBody>());
}

TEST(Crushing, AChunkedThingShowsItsChunksAfterTwoSecondsAndNothingElse) {
  Driver app;
  app.Open("CrusherBench");
  const auto jar = Scene::Find<ChunkBreak>();
  app.Wait(1.5f);
  EXPECT_FALSE(app.IsShown("Chunk 0"));
  app.Wait(1);
  EXPECT_TRUE(app.IsShown("Chunk 0"));
  EXPECT_TRUE(Scene::Find("Chunk 1")->Get<RigidBody>());
  EXPECT_FALSE(jar->Get<MeshRenderer>()->enabled());
  EXPECT_FALSE(app.Heard());
}

TEST(Crushing, EveryVisitArmsTheCrusherHoweverTheLastOneEnded) {
  Driver app;
  CrusherTrigger::checkTrigger = false;  // As a visit leaves it between an attachment and the clearing.
  app.Open("Crusher");
  EXPECT_TRUE(CrusherTrigger::checkTrigger);
  app.Wait(0.5f);
  app.Tap(Spot(0.5, 0.6));
  app.Wait(1);
  EXPECT_EQ(Scene::Find("Crushable")->parent()->name, "Crusher Body");
  EXPECT_FALSE(CrusherTrigger::checkTrigger);
}

TEST(Crushing, APressOverAButtonLeavesTheObjectWhereItWaits) {
  Driver app;
  app.Open("Crusher");
  app.Wait(0.5f);
  const Vec3 waiting = Scene::Find("Crushable")->position();
  app.Down(0, "Settings");
  app.Wait(0.2f);
  EXPECT_EQ(Scene::Find("Crushable")->position(), waiting);
  EXPECT_TRUE(app.IsShown("Hand"));
}

TEST(ThrowSmash, OneThrowAtATimeAndThePiecesGoEveryThirdHitEvenAcrossAReload) {
  Driver app;
  app.Open("ThrowSmash");
  app.Wait(0.5f);
  *GameControllerBreakable::Count = 0;
  // Count carries over between scenes, so it is zeroed above before any throw. Otherwise the third
  // hit would not be the one that brings it back to 0.
  const auto swipe = [&] { app.Drag(Spot(0.5, 0.8), Spot(0.5, 0.6), 0.15f); };

  const Ref<Object> thrown = GameControllerBreakable::instance->CurrentItem;
  app.Down(0, Spot(0.5, 0.9));
  app.Move(0, Spot(0.5, 0.8), 0.05f);
  // The first part of the swipe has already thrown the object. The same finger then keeps moving,
  // and that must not throw again.
  EXPECT_FALSE(GameControllerBreakable::instance->Applyforce);
  app.Move(0, Spot(0.5, 0.6), 0.05f);  // Still swiping, before it reaches the wall.
  app.Up(0);
  app.Wait(0.5f);
  EXPECT_FALSE(thrown);
  EXPECT_EQ(*GameControllerBreakable::Count, 1) << "the second swipe threw nothing";
  const Ref<Object> firstPieces = GameControllerBreakable::instance->NewFracturePieces;
  EXPECT_GT(firstPieces->childCount(), 4);

  swipe();
  app.Wait(0.5f);
  EXPECT_EQ(*GameControllerBreakable::Count, 2);
  app.Open("ThrowSmash");
  app.Wait(0.5f);
  swipe();
  app.Wait(0.5f);
  // Two hits before the reload and one after it make three, and the third sets the count back to
  // 0.
  EXPECT_EQ(*GameControllerBreakable::Count, 0) << "the count outlives the scene";
  const Ref<Object> swept = GameControllerBreakable::instance->OldFracturedPieces;
  EXPECT_TRUE(swept);
  app.Wait(2);
  // A Ref tests false once its object is destroyed, so this shows the swept pieces are gone while
  // the holder for new pieces remains.
  EXPECT_FALSE(swept);
  EXPECT_TRUE(GameControllerBreakable::instance->NewFracturePieces);
}

}  // namespace
}  // namespace dawdle::crushing
