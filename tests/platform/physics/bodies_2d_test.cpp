/*
 * Checks flat physics by running whole frames of 1/60 second and comparing bodies with results
 * worked out by hand. Box makes colliders without a body, while Ball adds one that moves. Witness
 * components record events as a story, in which > and < mark entering and leaving a trigger, + a
 * contact and "broke" a broken joint.
 */
#include "platform/physics/witness.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

struct Bodies2D : EngineTest {
  static Ref<BoxCollider2D> Box(std::string name, Vec2 position, Vec2 size = Vec2(1)) {
    return scene().Create(name, Vec3(position, 0))->Add<BoxCollider2D>(size);
  }
  static Ref<RigidBody2D> Ball(Vec2 position, float radius = 0.25f) {
    const auto ball = scene().Create("Ball", Vec3(position, 0));
    ball->Add<CircleCollider2D>(radius);
    return ball->Add<RigidBody2D>();
  }
};

TEST_F(Bodies2D, ABallFallsThroughATriggerIntoAConcaveCup) {
  const auto cup = scene().Create("Cup");
  cup->Add<PolygonCollider2D>(std::vector<Vec2>{{-2, 2}, {-1, 2}, {-1, 0}, {1, 0}, {1, 2}, {2, 2}, {2, -1}, {-2, -1}});
  // The cup is symmetric, so mirroring leaves its shape alone but reverses the winding of its
  // corners.
  cup->SetLocalScale({-1, 1, 1});
  Box("Rim", {0, 2}, {2, 0.1f})->isTrigger = true;
  const auto ball = Ball({0, 3});
  // Flat physics must leave this depth as it is; the resting position below still has z = 7.
  ball->object()->SetPosition({0, 3, 7});
  const auto witness = ball->object()->Add<Witness>(), felt = cup->Add<Witness>();
  Frames(150);
  EXPECT_EQ(witness->story, ">Rim <Rim +Cup");
  EXPECT_LT(Distance(ball->object()->position(), {0, 0.25f, 7}), 0.03f);
  EXPECT_GT(witness->first2D.normal.y, 0.99f);
  EXPECT_LT(felt->first2D.normal.y, -0.99f);
  // The ball falls 2.75 before touching the floor of the cup, and the root of 2 * 9.81 * 2.75 is
  // 7.3.
  EXPECT_NEAR(witness->first2D.speed(), 7.3f, 0.3f);
  EXPECT_TRUE(ball->sleeping());
  // The ball is asleep here and must wake when its support goes.
  cup->SetActive(false);
  Frames(30);
  EXPECT_LT(ball->position().y, -0.5f);
}

TEST_F(Bodies2D, SlowAndVeryFastBallsBounceAlike) {
  Physics2D::SetGravity({});
  scene().Create("Wall")->Add<EdgeCollider2D>(std::vector<Vec2>{{20, -5}, {20, 5}});
  for (const float speed : {0.6f, 30.f, 400.f}) {
    // The start leaves two frames of travel plus 0.05 before contact at x = 19.75. At 400 the ball
    // covers 6.7 units a frame, so a check of end positions alone would miss the edge.
    const auto ball = Ball({19.7f - speed / 30, 0});
    ball->Get<Collider2D>()->bounce = 1;
    ball->velocity = {speed, 0};
    Frames(20);
    EXPECT_NEAR(ball->velocity.x, -speed, speed * 0.01f);
    DestroyNow(ball->object());
  }
}

TEST_F(Bodies2D, APinnedWheelSpinsInDegreesAndMovesOnRequest) {
  const auto wheel = Ball({}, 1);
  wheel->freeze = Freeze::Position;
  wheel->angularDrag = 0;
  // The torque acts for one step: 47.1 / 60 / 0.5 is 1.57 radians, or 90 degrees, per second. Half
  // a second later the wheel has turned by 45.
  wheel->AddTorque(30 * kPi / 2);  // Its inertia is 1/2.
  Frames(30);
  EXPECT_NEAR(wheel->angularVelocity, 90, 0.1f);
  EXPECT_NEAR(wheel->object()->euler().z, 45, 0.1f);
  EXPECT_EQ(wheel->position(), Vec2(0));
  wheel->MoveRotation(-120);
  Frames(2);
  EXPECT_NEAR(wheel->rotation(), -120, 0.1f);
}

TEST_F(Bodies2D, AMotorisedPaddleHitsABallAndStopsAtItsLimit) {
  const auto paddle = scene().Create("Paddle");
  // The offset puts the centre of the capsule's round end on the hinge, at the paddle's origin.
  paddle->Add<CapsuleCollider2D>(Vec2(2, 0.3f), Vec2(0.85f, 0));
  paddle->Add<RigidBody2D>(5);
  const auto hinge = paddle->Add<HingeJoint2D>();
  hinge->limits = {0, 50};
  const auto ball = Ball({1.2f, 0.42f});
  Frames(10);
  hinge->motor = {.speed = 800, .maxTorque = 10000};
  Frames(20);
  EXPECT_NEAR(hinge->angle(), 50, 2.5f);
  EXPECT_GT(ball->position().y, 3);
  paddle->Get<RigidBody2D>()->mass = 6;  // Rebuilds the body; the hinge must remember where it started.
  hinge->motor.speed = -800;
  Frames(20);
  // The angle may read just under 360, which DeltaAngle counts as close to 0.
  EXPECT_NEAR(DeltaAngle(0, paddle->euler().z), 0, 2.5f);
}

TEST_F(Bodies2D, RodsSpringsTargetsAndWeldsHold) {
  const auto swung = Ball({2, 0}), sprung = Ball({10, -1}), dragged = Ball({20, 0}), welded = Ball({30, 0});
  // With nothing connected the rod hangs from the world's origin and keeps its starting length of
  // 2.
  swung->object()->Add<DistanceJoint2D>();
  const auto spring = sprung->object()->Add<SpringJoint2D>();
  spring->connectedAnchor = {10, 0};
  spring->damping = 1;
  dragged->object()->Add<TargetJoint2D>()->target = {22, 3};
  welded->object()->Add<FixedJoint2D>()->breakForce = 15;
  const auto witness = welded->object()->Add<Witness>();
  Frames(100);
  EXPECT_NEAR(Length(swung->position()), 2, 0.02f);
  EXPECT_LT(swung->position().x, 0);
  EXPECT_NEAR(sprung->position().y, -1.25f, 0.02f);
  EXPECT_LT(Distance(dragged->position(), {22, 3}), 0.05f);
  EXPECT_NEAR(welded->position().y, 0, 0.01f);
  // The weld bears a weight of 9.81 under its limit of 15; doubled gravity makes it 19.62.
  welded->gravityScale = 2;
  Frames(2);
  EXPECT_EQ(witness->story, "broke");
}

TEST_F(Bodies2D, AKinematicBodyTripsStaticTriggersAndMayBeDestroyedThere) {
  Box("Bin", {2, 0})->isTrigger = true;
  const auto body = Ball({});
  body->isKinematic = true;
  body->velocity = {3, 0};
  body->object()->Add<Witness>()->onEnter = [=](Ref<Object>) { DestroyNow(body->object()); };
  Frames(20);
  // 20 frames at 3 units a second end at x = 1, short of the first touch at 1.25. The next ten
  // cross it, and the handler destroys the body.
  EXPECT_NEAR(body->position().x, 1, 1e-3f);
  Frames(10);
  EXPECT_FALSE(body);
}

}  // namespace
}  // namespace dawdle
