/*
 * Checks solid physics by stepping frames of 1/60 second and comparing motion, contacts and joints
 * with hand-worked values. The helpers build boxes, balls and crates, and a collider without a
 * RigidBody stays fixed. Witness records events in order: + and - for contacts, > and < for
 * triggers, "broke" for joints. Tests that need bodies undisturbed by weight turn gravity off
 * first.
 */
#include "kit/shapes/shapes.h"
#include "platform/physics/witness.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

struct Bodies : EngineTest {
  static Ref<BoxCollider> Box(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
    return scene().Create(name, position)->Add<BoxCollider>(size);
  }
  // The top lies at y = 0, so a resting unit crate has its centre at 0.5.
  static Ref<BoxCollider> Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
  static Ref<RigidBody> Crate(Vec3 position, Vec3 size = Vec3(1)) {
    return Box("Crate", position, size)->object()->Add<RigidBody>();
  }
  static Ref<RigidBody> Ball(Vec3 position, float radius = 0.25f) {
    const auto ball = scene().Create("Ball", position);
    ball->Add<SphereCollider>(radius);
    return ball->Add<RigidBody>();
  }
  static Vec3 At(Ref<Component> component) { return component->object()->position(); }
};

TEST_F(Bodies, ContactsTellBothSidesOnceWithNormalsTowardThem) {
  const auto floor = Floor()->object()->Add<Witness>();
  const auto crate = Crate({0, 1.5f, 0});
  const auto witness = crate->object()->Add<Witness>();
  Frames(120);
  EXPECT_TRUE(crate->sleeping());
  EXPECT_NEAR(At(crate).y, 0.5f, 0.01f);
  EXPECT_GT(witness->first.normal.y, 0.99f);
  EXPECT_LT(floor->first.normal.y, -0.99f);
  // The crate falls 1 unit, reaching the root of 2 * 9.81, or 4.43. With a mass of 1 the impulse
  // that stops it has the same size.
  EXPECT_NEAR(witness->first.speed(), 4.4f, 0.3f);
  EXPECT_NEAR(witness->first.impulse, 4.4f, 0.5f);
  // The fall takes about 27 of the 120 frames, which leaves some 90 in contact.
  EXPECT_GT(witness->stays, 80);

  // This also has to wake the crate, which was asleep above.
  crate->AddForce(kUp * 5, ForceMode::Impulse);
  Frames(10);
  EXPECT_EQ(witness->story, "+Floor -Floor");
  EXPECT_EQ(floor->story, "+Crate -Crate");
}

TEST_F(Bodies, ForcesActForOneStepAndRespectMassFreezingAndTheSpinCap) {
  Physics::SetGravity({});
  const auto body = Crate({});
  body->mass = 2;
  body->angularDrag = 0;
  body->freeze = Freeze::PositionY | Freeze::RotationX;
  // A plain force is divided by mass and lasts one step: 120 / 2 / 60 adds 1 to x, and the impulse
  // of 2 / 2 adds another. The other two modes ignore mass, so z gets 60 / 60 + 2 = 3.
  body->AddForce({120, 120, 0});
  body->AddForce({0, 0, 60}, ForceMode::Acceleration);
  body->AddForce({2, 0, 0}, ForceMode::Impulse);
  body->AddForce({0, 0, 2}, ForceMode::VelocityChange);
  // A unit cube of mass 2 has an inertia of 1/3, so this gives 3 radians a second about y, while x
  // is frozen.
  body->AddTorque({1, 1, 0}, ForceMode::Impulse);
  Frames(30);
  EXPECT_LT(Distance(body->velocity, {2, 0, 3}), 1e-3f);
  EXPECT_LT(Distance(body->angularVelocity, {0, 3, 0}), 1e-2f);
  // Uncapped, this would add 1000 / 60 * 3 = 50 radians a second.
  body->AddTorque(kUp * 1000);
  Frames(1);
  EXPECT_NEAR(body->angularVelocity.y, 7, 1e-3f);

  const auto near = Crate({20, 0, 2}), far = Crate({20, 0, -9});
  for (const auto& crate : {near, far}) crate->AddExplosionForce(10, {20, 0, 0}, 3, 0, ForceMode::Impulse);
  // The force fades with the distance to the nearest surface, not to the centre: 10 * (1 - 1.5 /
  // 3) = 5. It shows in the velocity before any frame has run.
  EXPECT_NEAR(near->velocity.z, 5, 0.01f);
  EXPECT_EQ(far->velocity, Vec3(0));
}

TEST_F(Bodies, AFastBallBouncesOffAThinWallAndTripsAThinTrigger) {
  Physics::SetGravity({});
  Box("Wall", {5, 0, 0}, {0.02f, 4, 4});
  Box("Gate", {2.6f, 0, 0}, {0.02f, 4, 4})->isTrigger = true;
  for (const float speed : {3.f, 17.f, 45.f, 120.f}) {
    const auto ball = Ball({}, 0.1f);
    const auto witness = ball->object()->Add<Witness>();
    ball->Get<Collider>()->bounce = 0.8f;
    ball->velocity = kRight * speed;
    // Long enough to cover 6.5 units, of which 4.89 lead to the wall. The cast rounds down, hence
    // the extra frame: at 120, 3.25 becomes 4.
    Frames(static_cast<int>(60 * 6.5f / speed) + 1);
    EXPECT_NEAR(ball->velocity.x, -0.8f * speed, 0.02f * speed);
    EXPECT_TRUE(witness->story.starts_with(">Gate")) << speed;
    EXPECT_TRUE(witness->story.find("+Wall") != std::string::npos) << speed;
    // The next ball takes the same path, so this one has to go first.
    DestroyNow(ball->object());
  }
}

TEST_F(Bodies, TriggersNeedABodyOnEitherSideKinematicOrNot) {
  const auto zone = Box("Zone", {});
  zone->isTrigger = true;
  const auto seen = zone->object()->Add<Witness>();
  // It lies right inside the zone, yet neither of them has a body, so the zone's story must not
  // mention it.
  Box("Static", {});
  const auto knife = scene().Create("Knife", {3, 0, 0});
  knife->Add<RigidBody>()->isKinematic = true;
  // The collider sits on a child. The zone names the child, while the parent that holds the body
  // is told of the zone.
  knife->Create("Blade")->Add<SphereCollider>(0.2f);
  const auto felt = knife->Add<Witness>();
  for (const float x : {3.f, 0.f, 3.f}) {
    knife->SetPosition({x, 0, 0});
    Frames(3);
  }
  EXPECT_EQ(seen->story, ">Blade <Blade");
  EXPECT_EQ(felt->story, ">Zone <Zone");
  // Three frames inside make one entry and two stays.
  EXPECT_EQ(felt->stays, 2);
}

TEST_F(Bodies, AnythingMayBeDestroyedInsideAContactAndSleepersFall) {
  const auto floor = Floor();
  const auto sleeper = Crate({5, 0.5f, 0});
  Frames(60);
  ASSERT_TRUE(sleeper->sleeping());
  for (const float x : {-1.f, 1.f}) {
    const auto ball = Ball({x, 0.3f, 0})->object();
    // Both balls start at the same height and so land in the same step. Each handler destroys the
    // floor and then its own ball.
    ball->Add<Witness>()->onEnter = [=](Ref<Object> other) { DestroyNow(other), DestroyNow(ball); };
    // This second listener sits on the object that the first one's handler destroys.
    ball->Add<Witness>();
  }
  Frames(40);
  EXPECT_FALSE(floor);
  EXPECT_LT(At(sleeper).y, 0);
}

TEST_F(Bodies, CollidersFollowScaleParentLayersAndEnabling) {
  const auto floor = Floor();
  const auto crate = Crate({0, 0.5f, 0});
  const auto leg = Box("Leg", {0, -1, 0}, {2, 1, 2});
  crate->object()->SetPosition({0, 3, 0});
  // Passing false keeps the local position, so the leg ends up 1 below the crate at y = 2 instead
  // of staying at y = -1.
  leg->object()->SetParent(crate->object(), false);
  const auto witness = crate->object()->Add<Witness>();
  Frames(90);
  // The leg reaches 1.5 below the crate's centre.
  EXPECT_NEAR(At(crate).y, 1.5f, 0.02f);
  EXPECT_EQ(witness->first.ownCollider, Ref<Collider>(leg));
  leg->IgnoreCollision(*floor);
  // The crate may have fallen asleep on its leg; awake, it drops until its own box rests on the
  // floor.
  crate->WakeUp();
  Frames(90);
  EXPECT_NEAR(At(crate).y, 0.5f, 0.02f);
  leg->SetEnabled(false);
  crate->object()->SetLocalScale(0.5f);
  Frames(90);
  EXPECT_NEAR(At(crate).y, 0.25f, 0.02f);
  crate->object()->layer = 4;
  // The floor is on layer 0, so the crate on layer 4 now falls through it.
  Physics::IgnoreLayers(0, 4);
  Frames(60);
  EXPECT_LT(At(crate).y, -1);
}

TEST_F(Bodies, MovePositionBatsWhileATeleportOnlyShoves) {
  Physics::SetGravity({});
  for (const bool sweeps : {false, true}) {
    const float z = sweeps ? 5 : 0;
    const auto bat = Crate({0, 0, z}), ball = Ball({1, 0, z});
    bat->isKinematic = true;
    bat->sweeps = sweeps;
    // Moving 0.05 a frame is 3 units a second, the speed a sweeping bat passes on. Without
    // sweeping, the ball is only pushed out of the way and keeps no speed.
    for (int i = 0; i < 20; ++i) Frames(1), bat->object()->Move(kRight * 0.05f);
    Frames(10);
    EXPECT_NEAR(ball->velocity.x, sweeps ? 3 : 0, 0.05f);
    // The bat ends at x = 1 with its face at 1.5, so a ball of radius 0.25 cannot be left of 1.75.
    EXPECT_GT(At(ball).x, 1.7f);
  }
  Box("Wall", {3, 0, 10});
  const auto pusher = Ball({0, 0, 10});
  pusher->MovePosition({5, 0, 10});
  pusher->continuous = true;
  Frames(5);
  // The target lies beyond the wall, whose face at 2.5 stops the ball's centre at 2.25.
  EXPECT_NEAR(At(pusher).x, 2.25f, 0.1f);
}

TEST_F(Bodies, AHundredAndTwentyStackedBoxesStandStill) {
  const struct {
    int layers;
    float gravity, spacing;
    Freeze freeze;
  } cases[] = {{15, 9.81f, 1, Freeze::None},
               {6, 50, 1, Freeze::None},
               {6, 50, 1.25f, Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation}};
  for (const auto& [layers, gravity, spacing, freeze] : cases) {
    Scenes::Reload();
    Frames(1);
    Floor();
    // Set after the reload because a new scene starts with the default gravity.
    Physics::SetGravity(kDown * gravity);
    std::vector<std::pair<Ref<RigidBody>, Vec3>> crates;
    for (int i = 0; i < 120; ++i) {
      // With 15 layers, crate 37 is in column 2 at layer 7. Columns stand 1.02 apart, so
      // neighbours do not hold each other up.
      const int column = i / layers, layer = i % layers;
      const Vec3 base(column % 4 * 1.02f, 0.5f, column / 4 * 1.02f);
      // The second value is where the crate should rest. At a spacing of 1.25 the crates start
      // with gaps and must close up first.
      crates.emplace_back(Crate(base + kUp * (layer * spacing)), base + kUp * layer);
      crates.back().first->freeze = freeze;
    }
    Frames(180);
    float drift = 0;
    for (const auto& [crate, place] : crates) drift = std::max(drift, Distance(At(crate), place));
    EXPECT_LT(drift, 0.04f) << layers << " " << spacing;
    EXPECT_TRUE(crates.back().first->sleeping());
  }
}

TEST_F(Bodies, RoundThingsRollAndHullsRestOnAMesh) {
  scene().Create("Table", {0, -0.5f, 0})->Add<MeshCollider>(kit::RoundedBox({20, 1, 20}, 0.1f));
  const auto ball = Ball({-5, 0.25f, 3});
  // Rolling at 3.57 with a radius of 0.25 needs 14.3 radians a second, above the usual cap of 7.
  ball->maxSpin = 100;
  ball->velocity = {5, 0, -2};
  const auto rock = scene().Create("Rock", {0, 1, 6});
  rock->Add<MeshCollider>(kit::RoundedBox({1, 0.4f, 1}, 0.1f));
  rock->Add<RigidBody>();
  float highest = 0;
  for (int i = 0; i < 120; ++i) Frames(1), highest = std::max(highest, At(ball).y);
  // Rolling over the edges between the table's triangles must not make the ball hop.
  EXPECT_LT(highest, 0.26f);
  // A solid ball that starts sliding keeps 5/7 of its speed once it rolls.
  EXPECT_NEAR(ball->velocity.x, 5 * 5 / 7.f, 0.2f);
  EXPECT_NEAR(rock->position().y, 0.2f, 0.02f);
}

TEST_F(Bodies, AHingedFlipperHitsABallAndStopsAtItsLimits) {
  const auto flipper = scene().Create("Flipper");
  flipper->Add<BoxCollider>(Vec3(1.5f, 0.2f, 0.5f), Vec3(0.75f, 0, 0));
  flipper->Add<RigidBody>()->maxSpin = 50;
  const auto hinge = flipper->Add<HingeJoint>(kForward);
  // The limits are given in reverse order and still hold the angle between 0 and 45.
  hinge->limits = {45, 0};
  hinge->spring = {.stiffness = 2000, .damping = 30};
  const auto ball = Ball({1, 0.3f, 0}, 0.2f);
  ball->mass = 0.2f;
  Frames(5);
  // The target lies beyond the limit, so the spring keeps pressing against the stop at 45.
  hinge->spring.target = 60;
  float most = 0;
  for (int i = 0; i < 20; ++i) Frames(1), most = std::max(most, hinge->angle());
  EXPECT_NEAR(most, 45, 1.5f);
  EXPECT_NEAR(flipper->euler().z, 45, 1);
  EXPECT_GT(At(ball).y, 3);
  EXPECT_LT(Length(flipper->position()), 0.01f);

  // The spring has to go, or it would pull against the motor. At -90 degrees a second, 15 frames
  // take 22.5 off the 45.
  hinge->spring = {};
  hinge->motor = {.speed = -90, .maxTorque = 100};
  Frames(15);
  EXPECT_NEAR(hinge->angle(), 22.5f, 2);
  Frames(60);
  EXPECT_NEAR(hinge->angle(), 0, 1);
}

TEST_F(Bodies, JointsHoldUntilOverloadedOrTheOtherBodyGoes) {
  const auto post = Crate({});
  post->isKinematic = true;
  const auto arm = Crate({1, 0, 0});
  const auto witness = arm->object()->Add<Witness>();
  const auto weld = arm->object()->Add<FixedJoint>();
  weld->connected = post;
  weld->anchor = {-0.5f, 0, 0};
  weld->breakTorque = 6;  // Its own weight makes 4.9.
  const auto bob = Ball({0, -3, 0});
  const auto pivot = bob->object()->Add<BallJoint>();
  pivot->connected = post;
  // The pivot is at y = -1, straight above the ball, so the ball should hang still at -3.
  pivot->anchor = kUp * 2;
  const auto yoyo = Ball({9, 0, 0});
  yoyo->object()->Add<SpringJoint>()->damping = 5;
  Frames(180);
  EXPECT_LT(Distance(At(arm), {1, 0, 0}), 0.01f);
  EXPECT_NEAR(At(bob).y, -3, 0.01f);
  // A weight of 9.81 sagging by 0.98 means a stiffness of 10.
  EXPECT_NEAR(At(yoyo).y, -0.98f, 0.06f);

  // The doubled weight puts 9.8 on a weld that breaks at 6.
  arm->mass = 2;
  Frames(3);
  EXPECT_FALSE(weld);
  EXPECT_TRUE(witness->story.starts_with("broke"));
  DestroyNow(post->object());
  Frames(30);
  // Half a second of free fall adds 1.2 to the depth of 3.
  EXPECT_LT(At(bob).y, -4);
}

TEST_F(Bodies, ASceneStartsFromTheDefaultsAndRepeatsExactly) {
  Scenes::Register("Heap", [](Scene&) {
    EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
    Floor();
    for (int i = 0; i < 30; ++i) (i % 2 ? Ball({0.03f * i, 1 + i, 0}) : Crate({0, 1 + i, 0.02f * i}));
  });
  std::vector<Vec3> runs[2];
  for (auto& run : runs) {
    // Both settings are spoilt on purpose before each load. Left in force, they would pull things
    // up and let them pass through the floor.
    Physics::SetGravity(kUp);
    Physics::IgnoreLayers(0, 0);
    Scenes::Load("Heap");
    Frames(240);
    for (const auto& body : Scene::FindAll<RigidBody>()) run.push_back(At(body));
  }
  EXPECT_GT(runs[0][0].y, 0);
  // Exact equality also needs FindAll to return the bodies in the same order in both runs.
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace dawdle
