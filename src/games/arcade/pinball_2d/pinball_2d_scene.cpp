/*
 * Builds a flat pinball table from outlines, painted pictures and 2D physics bodies. The painting
 * and the colliders share the constants and the outlines from Tank and Bank, so a change to one of
 * those moves both what is seen and what the ball touches. Pictures are painted in pixels with y
 * down, and OnBoard converts table places to them. Build puts the parts together and hands the
 * paddles, bonus points, effects and sounds to PinballManager.
 */
#include "games/arcade/pinball_2d/pinball.h"

namespace dawdle::pinball_2d {
namespace {

namespace outline = kit::outline;
namespace sound = kit::sound;
using kit::Shading;

/// The table is off centre, so that a ball from the world's origin drops onto the left paddle.
constexpr Vec3 kTablePlace{0.95f, 0.2f, 0};
constexpr float kViewWidth = 7.7f;  ///< With the camera below, the foot of the frame stays above the "Next" button.
// The arch is a half circle of radius kHalfWidth about (0, kArchY), so the tank's top is at 1.7 +
// 3 = 4.7.
constexpr float kHalfWidth = 3, kArchY = 1.7f, kBottom = -4.2f;
constexpr Vec2 kPivot{1.6f, -2.75f};  ///< Of the right paddle.
// kDroop and kStroke are degrees. A paddle rests 25 below level and swings through 55, so it ends
// 30 above level.
constexpr float kPaddleLength = 1.3f, kPaddleRadius = 0.15f, kDroop = 25, kStroke = 55;
constexpr float kBallRadius = 0.21f;
enum Order { kBoard, kPieces, kBall };

// The picture has to hold Tank(0.3) and its shadow. That frame reaches from -4.5 to 5 and the
// picture from -4.75 to 5.15, which leaves 30 pixels at the foot and 18 at the top.
constexpr Vec2 kBoardSize{6.9f, 9.9f}, kBoardCenter{0, 0.2f};
constexpr float kPixelsPerUnit = 120;
constexpr Color kSand = Color::Hex(0xFBE0A8);

/// The right sandbank's edge, from the wall down to the paddle and on to the drain.
kit::Outline Bank(float side) {
  // The fourth point lies 0.165 above the pivot, just over the paddle's radius of 0.15, so a ball
  // rolls off the sand onto the paddle without meeting a step up.
  const kit::Outline edge{
      {kHalfWidth, -1.2f}, {2.88f, -1.62f}, {2.6f, -1.95f}, kPivot + Vec2(-0.02f, 0.165f), {kPivot.x + 0.05f, kBottom}};
  return outline::Moved(edge, {}, 0, {side, 1});
}

kit::Outline Tank(float margin) {
  const float x = kHalfWidth + margin;
  // The arc runs from the right over the top to the left, so the foot's left corner has to come
  // before its right one. Swapped, the two sides would cross.
  kit::Outline wall = outline::Moved(outline::Arc(x, 0, 180, 40), {0, kArchY});
  wall.insert(wall.end(), {{-x, kBottom - margin}, {x, kBottom - margin}});
  return wall;
}

// kBoardCenter falls on pixel (414, 594), and a place one unit higher on (414, 474).
Vec2 OnBoard(Vec2 place) { return (kBoardSize / 2 + (place - kBoardCenter) * Vec2(1, -1)) * kPixelsPerUnit; }

kit::Outline OnBoard(kit::Outline points) {
  for (Vec2& point : points) point = OnBoard(point);
  return points;
}

void DrawWater(kit::Sketch& sketch) {
  sketch.Background(
      Shading::Linear({}, {0, sketch.size().y}, {Color::Hex(0x7FE3E6), Color::Hex(0x3FB0E8), Color::Hex(0x3570CF)}));
  for (const float x : {-2.2f, -0.7f, 0.9f}) {
    // The light fades to nothing at y = -2, where the shafts end, so they show no lower edge.
    sketch.Polygon(OnBoard({{x, 5}, {x + 0.55f, 5}, {x + 2.6f, -2}, {x + 1.3f, -2}}))
        .Fill(Shading::Linear({}, OnBoard(Vec2(-kBoardSize.x / 2, -2)), {kWhite.WithAlpha(0.3f), kWhite.WithAlpha(0)}));
  }
  // The fixed seed gives the same bubbles whenever the picture is painted.
  Dice dice(5);
  for (int i = 0; i < 26; ++i) {
    const Vec2 place{dice.Float(-2.8f, 2.8f), dice.Float(-3.8f, 4.2f)};
    sketch.Circle(OnBoard(place), dice.Float(4, 12)).Fill(kWhite.WithAlpha(0.12f)).Stroke(kWhite.WithAlpha(0.35f), 2);
  }
  for (const float side : {-1.f, 1.f}) {
    // x and y are a weed's foot and z is its height. The sway depends on the height climbed, so
    // tall and short weeds bend in waves of the same length.
    for (const Vec3 weed :
         {Vec3(2.75f, -1.9f, 2.2f), Vec3(2.4f, -2.2f, 1.6f), Vec3(2.05f, -2.4f, 1), Vec3(1.1f, -4.3f, 0.9f)}) {
      kit::Outline stalk;
      for (float t = 0; t <= 1; t += 0.05f)
        stalk.push_back({side * (weed.x + 0.09f * std::sin(t * weed.z * 5)), weed.y + t * weed.z});
      sketch.Line(OnBoard(stalk)).Stroke(kit::kMint.WithAlpha(0.55f), 17);
    }
  }
}

void DrawBoard(kit::Sketch& sketch) {
  // The glass follows Tank(0), which AddTable also uses for the wall's collider, so the ball turns
  // back at the painted edge.
  const kit::Outline frame = OnBoard(outline::Rounded(Tank(0.3f), 0.6f)),
                     glass = OnBoard(outline::Rounded(Tank(0), 0.32f));
  sketch.Polygon(frame, {0, 10});
  // The strokes overlap: the middle 8 pixels get three faint coats and the outermost only one,
  // which makes the shadow soft.
  for (const float width : {24.f, 16.f, 8.f}) sketch.Stroke(kit::kInk.WithAlpha(0.05f), width);
  sketch.Polygon(frame).Fill(Shading::Linear({}, sketch.size(), {kit::kViolet.Lighter(0.25f), kit::kAccent}));
  sketch.Polygon(OnBoard(outline::Rounded(Tank(0.2f), 0.5f))).Stroke(kWhite.WithAlpha(0.3f), 5);
  // Eleven lights stand 18 degrees apart along the middle of the frame. The circles gather up, and
  // the one Fill after the loop paints them together.
  for (int i = 0; i <= 10; ++i) sketch.Circle(OnBoard(Vec2(0, kArchY) + Polar(18.f * i, kHalfWidth + 0.16f)), 9);
  sketch.Fill(kit::kCream);

  // Painting is cut off at the glass until Unclip, so the water and the banks may run past it.
  sketch.Polygon(glass).Clip();
  DrawWater(sketch);
  for (const float side : {-1.f, 1.f}) {
    kit::Outline bank = Bank(side);
    // These closing corners lie outside the glass, so the bank's outer sides stay hidden.
    bank.insert(bank.end(), {{side * 4, kBottom - 1}, {side * 4, 0}});
    // The shading comes before the sand, whose fill covers the inner half of the strokes and
    // leaves only the part over the water.
    sketch.Polygon(OnBoard(outline::Rounded(bank, 0.15f)))
        .Stroke(kit::kInk.WithAlpha(0.08f), 20)
        .Stroke(kit::kInk.WithAlpha(0.08f), 10);
    sketch.Fill(Shading::Linear(OnBoard(Vec2(0, -1.5f)), OnBoard(Vec2(0, kBottom)),
                                {kSand.Lighter(0.3f), kSand, Color::Hex(0xF3C183)}));
    // Starting again from the same seed for each side makes the grains of the two banks mirror
    // each other.
    Dice dice(3);
    for (int i = 0; i < 24; ++i)
      sketch.Circle(OnBoard(Vec2{side * dice.Float(1.8f, 3), dice.Float(-4.1f, -2.65f)}), 2.5f);
    sketch.Fill(kit::kOrange.Darker(0.2f).WithAlpha(0.4f));
    sketch.Emoji(side < 0 ? "🦀" : "🐚", OnBoard(Vec2(side * 2.33f, -3.3f)), 100);
  }
  sketch.Polygon(glass);
  // The clip hides the outer half of these strokes, so the widest darkens a rim of 15 pixels
  // inside the glass.
  for (const float width : {30.f, 18.f, 8.f}) sketch.Stroke(kit::kInk.WithAlpha(0.08f), width);
  sketch.Unclip();
}

// Measures are multiples of `size`, so one face serves the pufferfish at 80 and the starfish at
// 36.
void DrawFace(kit::Sketch& sketch, Vec2 center, float size) {
  for (const float side : {-1.f, 1.f}) {
    const Vec2 eye = center + Vec2(side * 0.36f, -0.1f) * size;
    sketch.Circle(center + Vec2(side * 0.58f, 0.22f) * size, 0.15f * size).Fill(kit::kCoral.WithAlpha(0.5f));
    sketch.Ellipse(eye, Vec2(0.12f, 0.15f) * size).Fill(kit::kInk);
    sketch.Circle(eye - 0.045f * size, 0.045f * size).Fill(kWhite);
  }
  // With y pointing down, 25 to 155 degrees is the lower part of the circle, which makes a smile.
  sketch.Arc(center + Vec2(0, 0.1f * size), 0.17f * size, 25, 155).Stroke(kit::kInk, 0.065f * size);
}

/// The body's radius is a third of the picture.
Sprite Pufferfish(int colorIndex) {
  return kit::Drawn(fmt::format("pinball_2d/pufferfish {}", colorIndex), {240, 240}, [&](kit::Sketch& sketch) {
    const Color color = kit::Rainbow(colorIndex), deep = color * color.Lighter(0.45f);
    const Vec2 center = sketch.center();
    // The spikes reach 97 pixels out and the body covers the first 80, so 17 show. The picture
    // ends at 120, which leaves room for the shadow.
    sketch.Polygon(outline::Star(14, 97, 74, 3), center).Shadow(7, {0, 7}).Fill(deep);
    for (const float side : {-1.f, 1.f})
      sketch.Ellipse(center + Vec2(side * 90, 12), {25, 15}, side * -25).Fill(color.Lighter(0.45f));
    sketch.Circle(center, 80).Fill(Shading::Radial(center, 80, {color.Lighter(0.5f), color, deep}, {-25, -30}));
    sketch.Circle(center, 80).Clip().Ellipse(center + Vec2(0, 72), {78, 44}).Fill(kWhite.WithAlpha(0.6f)).Unclip();
    sketch.Ellipse(center + Vec2(-30, -52), {19, 9}, -30).Fill(kWhite.WithAlpha(0.65f));
    DrawFace(sketch, center, 80);
  });
}

void DrawStarfish(kit::Sketch& sketch) {
  const Vec2 center = sketch.center();
  sketch.Circle(center, 90).Fill(Shading::Radial(center, 90, {kWhite, kWhite.WithAlpha(0.45f), kWhite.WithAlpha(0)}));
  sketch.Polygon(outline::Moved(outline::Star(5, 72, 36, 10), {}, 180), center)
      .Fill(Shading::Radial(center, 65, {kit::kYellow.Lighter(0.5f), kit::kYellow, kit::kOrange}))
      .Stroke(kWhite, 5);
  DrawFace(sketch, center, 36);
}

void DrawPearl(kit::Sketch& sketch) {
  const Vec2 center = sketch.center();
  sketch.Circle(center, 32)
      .Shadow(7, {0, 3})
      .Fill(Shading::Radial(center, 32, {kWhite, kWhite, Color::Hex(0xE9C8EE)}, {-10, -12}));
}

/// 160 pixels to a unit, with the pivot at (40, 40).
void DrawPaddle(kit::Sketch& sketch) {
  // The heel's radius is 28 and the tip's 21, with 208 pixels between their centres. The straight
  // sides therefore tilt by asin(7 / 208), about 2 degrees, and touch the arcs smoothly at 88
  // degrees instead of 90.
  kit::Outline shape = outline::Arc(28, 88, 272);
  std::ranges::copy(outline::Moved(outline::Arc(21, -88, 88), {kPaddleLength * 160, 0}), std::back_inserter(shape));
  sketch.Polygon(shape, {40, 40})
      .Shadow(5, {0, 3})
      .Fill(Shading::Linear({0, 14}, {0, 66}, {kit::kCoral.Lighter(0.3f), kit::kCoral.Darker(0.1f)}));
  sketch.Stroke(kWhite, 5).Line({{75, 30}, {235, 33}}).Stroke(kWhite.WithAlpha(0.45f), 7);
  sketch.Circle({40, 40}, 12).Fill(kit::kYellow).Stroke(kWhite, 3);
}

// Returns the hinge with its motor speeds for lifting and dropping, in that order and signed for
// this side. The motor starts at the drop speed, which presses the paddle against its limit at 0.
HingeJointPaddle AddPaddle(Ref<Object> table, float side) {
  constexpr float kLiftSpeed = 720, kDropSpeed = 500;
  const Ref<Object> paddle = table->Create(side < 0 ? "Left Paddle" : "Right Paddle", {kPivot * Vec2(side, 1), 0});
  paddle->SetLocalEuler({0, 0, side * kDroop});
  paddle->layer = 1;
  const Sprite picture = kit::Drawn("pinball_2d/paddle", {288, 80}, DrawPaddle).WithPivot({40 / 288.f, 0.5f});
  // The picture has its tip on the right, so the right paddle's is mirrored. Only this child is
  // scaled; the collider's offset carries its own sign.
  kit::WorldSprite(paddle, "Picture", picture, 288 / 160.f, {}, kPieces)->SetLocalScale({-side, 1, 1});
  // Adding the diameter to both components gives 1.6 by 0.3, a capsule whose round ends are
  // centred on the pivot and the tip.
  const auto collider =
      paddle->Add<CapsuleCollider2D>(Vec2(kPaddleLength, 0) + 2 * kPaddleRadius, Vec2(-side * kPaddleLength / 2, 0));
  collider->bounce = 0.2f;
  paddle->Add<RigidBody2D>(10)->gravityScale = 0;
  const auto hinge = paddle->Add<HingeJoint2D>();
  // The stroke must have the same sign as the lift speed. On the right they are -55 and -720, so a
  // full lift takes at least 0.08 seconds.
  hinge->limits = {0, -side * kStroke};
  hinge->motor = {.speed = side * kDropSpeed, .maxTorque = 6000};
  return {hinge, Vec2(-kLiftSpeed, kDropSpeed) * side};
}

void AddHurdle(Ref<Object> table, Vec2 place, float radius, int colorIndex) {
  // A radius of 0.5 makes the picture 1.5 units wide and the body in it 1 unit.
  const Ref<Object> hurdle = kit::WorldSprite(table, "Hurdle", Pufferfish(colorIndex), 3 * radius, {place, 0}, kPieces);
  hurdle->tag = "Pop";
  // A bounce above 1 sends the ball off faster than it came.
  hurdle->Add<CircleCollider2D>(radius * 1.05f)->bounce = 1.05f;
  Tween::PunchScale(hurdle, Vec3(0.22f), 0.35f).Preset();
  hurdle->Add<PinballHurdle>();
}

void AddBall(Scene& scene) {
  const Sprite pearl = kit::Drawn("pinball_2d/pearl", {96, 96}, DrawPearl);
  // The world's origin is (-0.95, -0.2) on the table, and the resting left paddle spans x from
  // -1.6 to about -0.42, so it lies underneath.
  const Ref<Object> ball = kit::WorldSprite(scene, "Ball", pearl, 3 * kBallRadius, {}, kBall);
  ball->tag = "Player";
  ball->layer = 2;
  ball->Add<CircleCollider2D>(kBallRadius)->friction = 0;
  const auto body = ball->Add<RigidBody2D>(0.3f);
  // Without continuous detection a fast ball could pass through the thin edge colliders between
  // two steps.
  body->continuous = true;
  body->gravityScale = 0.65f;
  body->drag = 0.15f;
  body->freeze = Freeze::RotationZ;
  ball->Add<TrailRenderer>(1.7f * kBallRadius, kWhite.WithAlpha(0.5f), 0.2f)->sortingOrder = kPieces;
  const auto controller = ball->Add<BallController>();
  controller->audioSource = kit::Source(ball);
  controller->hitClip = sound::Variants(sound::Plop, 5);
  controller->bonusSound = sound::Coin();
  controller->outSound = sound::Gulp();
}

Ref<Object> BonusPin(Parent parent) {
  const Ref<Object> pin = parent.Create("Bonus Pin");
  pin->tag = "Finish";
  pin->Add<CircleCollider2D>(0.36f)->isTrigger = true;
  // The star is a child, so its growing and rocking leave the trigger's size unchanged.
  const Ref<Object> star =
      kit::WorldSprite(pin, "Starfish", kit::Drawn("pinball_2d/starfish", {180, 180}, DrawStarfish), 1.2f, {}, kPieces);
  Tween::Scale(star, 1, 0.3f).From(Vec3(0.1f)).Ease(Ease::OutBack);
  star->SetLocalEuler({0, 0, -12});
  Tween::LocalRotate(star, {0, 0, 12}, 0.9f).Ease(Ease::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
  return pin;
}

Ref<Object> AddTable(Scene& scene) {
  const Ref<Object> table = scene.Create("Table", kTablePlace);
  const Sprite board = kit::Drawn("pinball_2d/board", kBoardSize * kPixelsPerUnit, DrawBoard);
  kit::WorldSprite(table, "Board", board, kBoardSize.x, {kBoardCenter, 0}, kBoard);
  table->Add<EdgeCollider2D>(Tank(0), true)->bounce = 0.4f;
  for (const float side : {-1.f, 1.f}) {
    table->Add<EdgeCollider2D>(Bank(side))->bounce = 0.1f;
    AddHurdle(table, {side * 1.35f, 1.5f}, 0.5f, side < 0 ? 7 : 6);
    AddHurdle(table, {side * 2.05f, -0.35f}, 0.35f, side < 0 ? 1 : 0);
  }
  AddHurdle(table, {0, 3}, 0.58f, 2);
  const Ref<Object> drain = table->Create("Drain", {0, kBottom, 0});
  drain->tag = "box";
  // The trigger reaches 0.15 above the foot, so a falling ball sets it off with its centre at
  // -3.84, before it touches the wall below.
  drain->Add<BoxCollider2D>(Vec2(2 * kHalfWidth, 0.3f))->isTrigger = true;
  return table;
}

void Build(Scene& scene) {
  const auto stage = kit::FlatStage(scene, kit::Backdrop::Peach, kViewWidth);
  stage.camera->object()->Move(kTablePlace + Vec3(0, -0.23f, 0));
  Physics2D::settings().substeps = 4;
  // The ball is on layer 2, so it still meets both the table and the paddles.
  Physics::IgnoreLayers(0, 1);  // The paddles' heels lie in the sandbanks.
  const Ref<Object> table = AddTable(scene);
  kit::MixCeiling(table);  // Bumpers ring over the paddles' clicks.
  AddBall(scene);

  const auto manager = table->Add<PinballManager>();
  // The right paddle comes first.
  manager->hingeJointPaddles = {AddPaddle(table, 1), AddPaddle(table, -1)};
  // These places keep a pin clear of the hurdles. The pin at (0, 4.2) reaches down to 3.84, while
  // the top hurdle's collider ends at about 3.61.
  for (const Vec2 place : {Vec2(0, 1.3f), Vec2(0.3f, -0.3f), Vec2(-1.5f, 3.1f), Vec2(1.5f, 3.1f), Vec2(-2.3f, 0.8f),
                           Vec2(2.3f, 0.8f), Vec2(0, 4.2f)}) {
    manager->bonusPoint.push_back(table->Create("Bonus Point", {place, 0}));
  }
  manager->bonusPin = BonusPin;
  manager->particle = kit::effects::AsTemplate("Stars", kit::effects::Stars({.scale = 1.5f, .flat = true}));
  manager->paddleSounds = sound::Variants(sound::Flipper, 4, 1.1f);

  const Ref<Object> hud = kit::Hud(scene);
  manager->score = kit::ScoreChip(hud, "Score", Place::Top({0, -117}), "0", {.icon = "star"});
  for (const float side : {-1.f, 1.f}) kit::HintHand(hud, "Hand", Place::Center({side * 170 - 25, -440}));
}

const Registration kPinball2D({
    .scene = "Pinball2D",
    .title = "Reef Pinball",
    .categories = {Category::Arcade},
    .color = kit::kTeal,
    .build = Build,
    .icon = {.center = {0.5f, 0.465f}, .size = 1.31f, .wait = 0.3f},
});

}  // namespace
}  // namespace dawdle::pinball_2d
