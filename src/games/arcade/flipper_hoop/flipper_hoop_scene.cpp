/*
 * Builds the flipper basketball scene in code: the street backdrop, the walls, a hinged flipper
 * with a ball resting on it, the score display and a hidden trophy. The Draw functions paint in
 * pixels and are handed to kit::Drawn, while Hoop and the Add functions place the results in world
 * units; the shared constants keep pictures and colliders in step. Build is run through the
 * registration at the end. It gives Hoop to the game manager as a template, so hoops are hung by
 * the manager and not here.
 */
#include "games/arcade/flipper_hoop/hoop_game.h"
#include "kit/sound/varied_source.h"

namespace dawdle::flipper_hoop {
namespace {

namespace outline = kit::outline;
namespace sound = kit::sound;
using kit::Shading;

constexpr Vec2 kView{6, 6 * 16 / 9.f};
// The right wall is the edge of the view, half of kView.x, while the left one stands 0.8 inside it
// to leave room for the bricks. kGround is where the ground is drawn; the physical floor lies half
// a unit lower.
constexpr float kLeftWall = -2.2f, kRightWall = 3, kGround = -4.05f;
constexpr float kBallRadius = 0.28f, kRimRadius = 0.62f, kNetDepth = 0.7f;
constexpr Vec2 kPivot{2.2f, -2.5f};
// kDroop is in degrees. The flipper points left from its pivot, so a turn of +7 lowers its tip by
// 1.9 * sin 7°, about 0.23.
constexpr float kFlipperLength = 1.9f, kFlipperRadius = 0.16f, kDroop = 7;
constexpr float kPixelsPerUnit = 180;
// Sorting orders, back to front. The two halves of the hoop take the first and the last, so that
// the ball passes between them.
enum Order { kBehindBall, kTrail, kBall, kBeforeBall };

/// The street is soft, and drawn at three quarters of the resolution of the rest.
Vec2 OnStreet(float x, float y) { return (kView / 2 + Vec2(x, -y)) * (kPixelsPerUnit * 0.75f); }

void DrawStreet(kit::Sketch& sketch) {
  // Takes edges in world units, where y runs upwards. In the picture y runs downwards, so the top
  // left corner comes first and the size stays positive. It only adds the shape; painting is left
  // to the caller.
  const auto box = [&](float left, float bottom, float right, float top, float radius) -> kit::Sketch& {
    const Vec2 from = OnStreet(left, top), to = OnStreet(right, bottom);
    return sketch.RoundedRect((from + to) / 2, to - from, radius);
  };
  sketch.Background(
      Shading::Linear({}, OnStreet(-3, kGround), {Color::Hex(0xB5DEFA), Color::Hex(0xE4E4FB), Color::Hex(0xFFE3D0)}));
  for (const float radius : {130.f, 100.f})
    sketch.Circle(OnStreet(1.6f, 2.7f), radius).Fill(Color::Hex(0xFFFBE0, 0.35f));
  sketch.Circle(OnStreet(1.6f, 2.7f), 72).Fill(kit::kYellow.Lighter(0.35f));
  for (const Vec3 cloud : {Vec3(2.1f, 2.15f, 1), Vec3(-0.1f, 3.4f, 0.7f), Vec3(0.3f, 0.9f, 0.85f)}) {
    const Vec2 at = OnStreet(cloud.x, cloud.y);
    sketch.RoundedRect(at, Vec2(230, 62) * cloud.z, 31 * cloud.z).Fill(kWhite);
    sketch.Circle(at + Vec2(-32, -28) * cloud.z, 50 * cloud.z)
        .Circle(at + Vec2(36, -20) * cloud.z, 37 * cloud.z)
        .Fill(kWhite);
  }
  // Left, right and top of each house.
  int house = 0;
  for (const Vec3 front : {Vec3(-1.2f, 0, -0.9f), Vec3(1, 2.2f, -0.3f), Vec3(-2.3f, -0.9f, -1.9f),
                           Vec3(-0.2f, 1.25f, -1.7f), Vec3(2, 3.2f, -1.3f)}) {
    box(front.x, -5, front.y, front.z, 16).Fill(Color::Hex(house++ < 2 ? 0xDAD5F6 : 0xC6BFF0));
    // Stopping x 0.3 short of the right edge leaves at least 0.1 of wall beside a window 0.2 wide.
    // The house from -1.2 to 0 gets windows at -1 and -0.62, but none at -0.24.
    for (float y = front.z - 0.5f; y > kGround; y -= 0.5f) {
      for (float x = front.x + 0.2f; x < front.y - 0.3f; x += 0.38f) box(x, y, x + 0.2f, y + 0.26f, 5);
    }
    sketch.Fill(kit::kCream.WithAlpha(0.6f));
  }
  for (int i = 0; i < 9; ++i) {
    sketch.Circle(OnStreet(-2 + 0.62f * i, kGround + 0.1f), i % 2 ? 52 : 70)
        .Fill(i % 2 ? kit::kMint : kit::kMint.Lighter(0.25f));
  }
  // Painted after the green circles, so that the ground hides their lower parts.
  box(-4, -6, 4, kGround, 1)
      .Fill(Shading::Linear(OnStreet(0, kGround), OnStreet(0, -5.3f),
                            {kit::kViolet.Lighter(0.15f), kit::kAccent.Lighter(0.15f)}));
  box(-4, kGround - 0.07f, 4, kGround + 0.02f, 1).Fill(kit::kCream);
  sketch.Ellipse(OnStreet(kLeftWall, -4.75f), {330, 58}).Stroke(kit::kCream.WithAlpha(0.7f), 7);

  // The flipper's post.
  box(kPivot.x - 0.13f, kGround - 0.2f, kPivot.x + 0.13f, kPivot.y, 10)
      .Fill(Shading::Linear(OnStreet(kPivot.x - 0.13f, 0), OnStreet(kPivot.x + 0.13f, 0),
                            {kit::kInk.Lighter(0.4f), kit::kInk.Lighter(0.15f)}));
  box(kPivot.x - 0.42f, kGround - 0.32f, kPivot.x + 0.42f, kGround - 0.08f, 14).Fill(kit::kInk.Lighter(0.22f));

  box(-4, kGround - 0.3f, kLeftWall + 0.08f, 6, 8).Fill(kit::kInk.WithAlpha(0.08f));
  box(-4, kGround - 0.3f, kLeftWall, 6, 8).Fill(Color::Hex(0xFBDCCB));
  Dice dice(2);
  // Bricks are 0.28 tall at a pitch of 0.32, so 0.04 of the pale wall shows through as mortar. The
  // seam alternates between two places to stagger the rows. The last row starts at -4.32 + 0.32 *
  // 30 = 5.28 and ends at 5.56, just past the top of the view at 5.33; fewer rows would leave a
  // gap there.
  for (int row = 0; row < 31; ++row) {
    const float y = kGround - 0.27f + 0.32f * row, seam = row % 2 ? -2.5f : -2.8f;
    box(-3.5f, y, seam - 0.02f, y + 0.28f, 6).Fill(Lerp(kit::kCoral, kit::kOrange, dice.Float(0, 0.5f)).Lighter(0.2f));
    box(seam + 0.02f, y, kLeftWall, y + 0.28f, 6)
        .Fill(Lerp(kit::kCoral, kit::kOrange, dice.Float(0, 0.5f)).Lighter(0.1f));
  }
}

/// Half of the rim and net, seen a little from above, with the rim's centre at (160, 200).
void DrawHoop(kit::Sketch& sketch, bool front) {
  const Vec2 center(160, 200);
  const float radius = kRimRadius * kPixelsPerUnit, tilt = front ? 0.2f : -0.2f;
  // A point of the net: degrees runs round this half of the rim, and depth from 0 at the rim to 1
  // at the bottom. The net narrows quickly at first, to 0.685 of the radius at half depth and 0.58
  // at the bottom. The sign of tilt bends the front half down and the back half up.
  const auto knot = [&](float degrees, float depth) {
    const float narrowing = 1 - 0.42f * Eased(Ease::OutQuad, depth);
    return center + Polar(degrees, radius * narrowing) * Vec2(1, tilt) + Vec2(0, depth * kNetDepth * kPixelsPerUnit);
  };
  if (!front) {
    // The wall's place in this picture: 160 + (-2.2 + 1.41) * 180 = 17.8. Hoops are hung at one x
    // and differ only in height, so the backboard meets the wall at any of them.
    const float wall = center.x + (kLeftWall - kHoopX) * kPixelsPerUnit;
    sketch.RoundedRect({wall + 22, center.y + 8}, {44, 30}, 8).Fill(kit::kInk.Lighter(0.25f));
    sketch.RoundedRect({wall + 3, 135}, {32, 230}, 14).Shadow(4, {3, 3}).Fill(kWhite).Stroke(kit::kAccent, 6);
    sketch.RoundedRect({wall + 3, 150}, {10, 80}, 5).Fill(kit::kCoral);
  }
  for (int strand = 0; strand <= 6; ++strand) {
    for (const float lean : {-15.f, 15.f}) {
      kit::Outline cord;
      // Each strand shifts 15 degrees a row, one cord each way, and the crossings make the mesh.
      // Strand 2 leaning forwards runs through 60, 75, 90, 105 and 120. The clamp keeps the outer
      // cords from leaving this half.
      for (int row = 0; row <= 4; ++row) cord.push_back(knot(Clamp(30 * strand + lean * row, 0, 180), row / 4.f));
      sketch.Line(cord);
    }
  }
  sketch.Stroke(kit::kAccent.WithAlpha(front ? 0.55f : 0.2f), 8).Stroke(kWhite.WithAlpha(front ? 1 : 0.5f), 4.5f);
  kit::Outline rim;
  for (float degrees = 0; degrees <= 180; degrees += 6) rim.push_back(knot(degrees, 0));
  sketch.Line(rim).Stroke(Color::Hex(front ? 0xF04E55 : 0xC93F4F), 17);
  if (front) sketch.Stroke(kit::kCoral.Lighter(0.25f), 6);
}

void DrawBall(kit::Sketch& sketch) {
  const Vec2 center = sketch.center();
  // The clip stays in force for the seams below, whose side circles are centred outside the
  // picture and would otherwise run past the ball.
  sketch.Circle(center, 62)
      .Fill(Shading::Radial(center, 62, {kit::kOrange.Lighter(0.25f), Color::Hex(0xFF9142), Color::Hex(0xE9702F)}))
      .Clip();
  sketch.Line({{0, 64}, {128, 64}}).Line({{64, 0}, {64, 128}}).Circle({-18, 64}, 56).Circle({146, 64}, 56);
  sketch.Stroke(Color::Hex(0x7A3B2A), 4.5f);
}

/// With its pivot at (400, 56).
void DrawFlipper(kit::Sketch& sketch) {
  const Vec2 pivot(400, 56);
  const float length = kFlipperLength * kPixelsPerUnit, radius = kFlipperRadius * kPixelsPerUnit;
  // The two arcs join into one outline, clockwise from the top of the thick end. Each centre is
  // shifted by its own radius less the collider's, so both tops lie 28.8 pixels above the pivot:
  // the upper edge is straight and matches the capsule the ball rolls on.
  kit::Outline shape = outline::Moved(outline::Arc(38, -90, 90), pivot + Vec2(0, 38 - radius));
  std::ranges::copy(outline::Moved(outline::Arc(22, 90, 270), pivot + Vec2(-length, 22 - radius)),
                    std::back_inserter(shape));
  sketch.Polygon(shape).Shadow(5, {0, 5}).Fill(
      Shading::Linear({0, 27}, {0, 100}, {kit::kTeal.Lighter(0.2f), kit::kTeal.Darker(0.2f)}));
  sketch.Stroke(kWhite, 6).Line({pivot + Vec2(-length, -12), pivot + Vec2(-50, -12)}).Stroke(kWhite.WithAlpha(0.5f), 7);
  sketch.Circle(pivot + Vec2(0, 6), 17).Fill(kit::kYellow).Stroke(kWhite, 4);
}

/// A gold cup on a plinth, with a basketball sitting in its mouth: the prize for the last hoop.
void DrawTrophy(kit::Sketch& sketch) {
  const Color gold = kit::kYellow, deep = Color::Hex(0xF0A030);
  const Shading metal = Shading::Linear({80, 0}, {300, 0}, {gold.Lighter(0.45f), gold, deep});
  const Vec2 mouth(190, 150);
  const Vec2 bowl(112, 150);
  kit::Outline cup;
  for (float degrees = 0; degrees <= 180; degrees += 6) cup.push_back(mouth + Polar(degrees, 1) * bowl);
  // A soft burst of rays behind it, so that it reads as a prize held up rather than a cup left in the air.
  const Vec2 glow(190, 230);
  sketch.Circle(glow, 186).Fill(
      Shading::Radial(glow, 186, {Color::Hex(0xFFF6D0, 0.85f), Color::Hex(0xFFF1C0, 0.4f), Color::Hex(0xFFF1C0, 0)}));
  // Twelve rays, 30 degrees apart, widen from 12 degrees at the inner end to 18 at the outer,
  // which leaves gaps of 12 between them.
  for (int ray = 0; ray < 12; ++ray) {
    const float degrees = ray * 30.f;
    sketch
        .Polygon({glow + Polar(degrees - 6, 60), glow + Polar(degrees - 9, 184), glow + Polar(degrees + 9, 184),
                  glow + Polar(degrees + 6, 60)})
        .Fill(Color::Hex(0xFFF6D8, 0.45f));
  }
  // Handles first, so that the cup covers their inner ends.
  for (const float side : {-1.f, 1.f}) {
    sketch.Arc(mouth + Vec2(side * 108, 52), 46, side < 0 ? 100 : -80, side < 0 ? 260 : 80)
        .Stroke(deep.Darker(0.1f), 24)
        .Arc(mouth + Vec2(side * 108, 52), 46, side < 0 ? 100 : -80, side < 0 ? 260 : 80)
        .Stroke(gold.Lighter(0.2f), 12);
  }
  sketch.RoundedRect({190, 468}, {250, 64}, 18).Shadow(8, {0, 6}).Fill(kit::kAccent.Lighter(0.1f));
  sketch.RoundedRect({190, 466}, {130, 26}, 10).Fill(metal);
  sketch.RoundedRect({190, 424}, {190, 34}, 14).Fill(kit::kAccent.Lighter(0.3f));
  sketch.Polygon({{166, 300}, {214, 300}, {236, 410}, {144, 410}}).Fill(metal);
  sketch.Ellipse({190, 312}, {46, 16}).Fill(metal);
  sketch.Polygon(cup).Fill(metal);
  // The highlight down its left side and a star on its front.
  sketch.Bow(mouth + Vec2(-86, 24), mouth + Vec2(-84, 104), mouth + Vec2(-30, 138)).Stroke(kWhite.WithAlpha(0.6f), 12);
  kit::Outline star;
  for (int point = 0; point < 10; ++point)
    star.push_back(Vec2(190, 222) + Polar(-90 + 36 * point, point % 2 ? 22 : 52));
  sketch.Polygon(star).Fill(kWhite.WithAlpha(0.9f)).Stroke(deep, 4);
  sketch.Ellipse(mouth, {bowl.x, 26}).Fill(deep.Darker(0.15f));
  // The ball sinks into the cup: its lower part is hidden behind the front of the rim.
  sketch.Circle(mouth + Vec2(0, -62), 70)
      .Fill(Shading::Radial(mouth + Vec2(-20, -90), 80,
                            {kit::kOrange.Lighter(0.3f), Color::Hex(0xFF9142), Color::Hex(0xE9702F)}));
  sketch.Line({mouth + Vec2(-70, -62), mouth + Vec2(70, -62)})
      .Line({mouth + Vec2(0, -132), mouth + Vec2(0, 8)})
      .Stroke(Color::Hex(0x7A3B2A), 5);
  sketch.Arc(mouth + Vec2(0, -62), 70, 0, 360).Stroke(Color::Hex(0xE9702F).Darker(0.1f), 3);
  sketch.Ellipse(mouth + Vec2(0, 4), {bowl.x + 6, 22}).Stroke(metal, 14);
}

Ref<Object> Hoop(Parent parent) {
  const Ref<Object> hoop = parent.Create("Hoop");
  hoop->tag = "Target";
  // The scoring trigger sits inside the net, on the tagged object itself, because the ball reads
  // the tag of the collider's own object. Its top is 0.375 below the rim, so a ball of radius 0.28
  // falling straight down touches it only once its centre is about 0.1 below the rim.
  hoop->Add<BoxCollider2D>(Vec2(0.3f, 0.05f), Vec2(0, -0.4f))->isTrigger = true;
  const Ref<Object> rim = hoop->Create("Rim");
  for (const float side : {-1.f, 1.f}) {
    rim->Add<CircleCollider2D>(0.045f, Vec2(side * kRimRadius, 0));
    // The sides of the net funnel the ball from the rim to an opening 0.8 wide, against its 0.56.
    // Without friction they do not grip it on the way down.
    rim->Add<EdgeCollider2D>(kit::Outline{{side * kRimRadius, 0}, {side * 0.4f, -kNetDepth}})->friction = 0;
  }
  for (const bool front : {false, true}) {
    const auto draw = [&](kit::Sketch& sketch) { DrawHoop(sketch, front); };
    // Pivots are fractions measured from the bottom left, whereas the drawing measures from the
    // top: the rim's y of 200 in a height of 360 becomes 160. The flag in the name keeps the two
    // halves apart.
    const Sprite half =
        kit::Drawn(fmt::format("flipper_hoop/hoop {}", front), {290, 360}, draw).WithPivot({160 / 290.f, 160 / 360.f});
    const Ref<Object> picture =
        kit::WorldSprite(hoop, "Picture", half, 290 / kPixelsPerUnit, {}, front ? kBeforeBall : kBehindBall);
    // Only the pictures grow; the colliders have their full size at once.
    Tween::Scale(picture, 1, 0.3f).From(Vec3(0.2f)).Ease(Ease::OutBack);
  }
  return hoop;
}

void AddFlipper(Scene& scene) {
  const Sprite picture =
      kit::Drawn("flipper_hoop/flipper", {456, 124}, DrawFlipper).WithPivot({400 / 456.f, 68 / 124.f});
  const Ref<Object> flipper = kit::WorldSprite(scene, "Flipper", picture, 456 / kPixelsPerUnit, {kPivot, 0}, kBall);
  flipper->tag = "Player";
  flipper->SetLocalEuler({0, 0, kDroop});
  // The size adds a radius at each end, giving 2.22 by 0.32, and the offset puts the centres of
  // the round ends on the pivot and the tip. FlipperSnap also reads this offset as the arm from
  // the pivot to the middle.
  flipper->Add<CapsuleCollider2D>(Vec2(kFlipperLength, 0) + 2 * kFlipperRadius, Vec2(-kFlipperLength / 2, 0))->bounce =
      0.8f;
  flipper->Add<FlipperSnap>();
  flipper->Add<RigidBody2D>(20)->gravityScale = 0;
  kit::Source(flipper, sound::Flipper(0, 0.9f));
  flipper->Add<kit::Takes>()->clips = sound::Variants(sound::Flipper, 4, 0.9f);
  const auto controller = flipper->Add<playerController>();
  controller->motorSpeed = 260;
  controller->torque = 20000;
  const auto hinge = flipper->Add<HingeJoint2D>();
  // Angles count from the drooping start, so the flipper travels from 7 degrees at rest to -62
  // when raised.
  hinge->limits = {-62 - kDroop, 0};
  // The positive speed presses the flipper against its rest. The controller copies this motor when
  // it starts and writes its copy back on each update that takes input.
  hinge->motor = {controller->motorSpeed, controller->torque};
}

void AddBall(Scene& scene) {
  // The picture's disc is 124 of 128 pixels wide, so a width of 2.06 radii makes it match the
  // collider. The ball starts on the flipper, half a unit from the pivot, where the droop has
  // lowered the surface by 0.5 * sin 7°, about 0.06.
  const Ref<Object> basketball = kit::WorldSprite(
      scene, "Ball", kit::Drawn("flipper_hoop/ball", {128, 128}, DrawBall), 2.06f * kBallRadius,
      {kPivot + Vec2(-0.5f, kFlipperRadius + kBallRadius - 0.5f * std::sin(Radians(kDroop))), 0}, kBall);
  // This must stay the ball's first child, since scoring plays the particle system of child 0.
  kit::effects::Emitter(basketball, "Stars", kit::effects::Stars({.scale = 1.5f, .flat = true}));
  basketball->Add<CircleCollider2D>(kBallRadius)->bounce = 0.35f;
  const auto body = basketball->Add<RigidBody2D>(0.5f);
  // The walls and the net are edges without thickness, which a fast ball could otherwise skip
  // between two steps.
  body->continuous = true;
  body->angularDrag = 3;  // It rolls slowly enough for the throw to be timed.
  basketball->Add<TrailRenderer>(1.7f * kBallRadius, kit::kOrange.WithAlpha(0.45f), 0.25f)->sortingOrder = kTrail;
  kit::Source(basketball, sound::Bounce());
  basketball->Add<kit::Takes>()->clips = sound::Variants(sound::Bounce);
  basketball->Add<ball>();
}

void Build(Scene& scene) {
  const auto stage = kit::FlatStage(scene, {Color::Hex(0xB5DEFA), kit::kViolet}, kView.x);
  // The bottom right corner of the view, in street pixels, is also the size of the picture: 810 by
  // 1440.
  stage.camera->backdropPicture =
      kit::Drawn("flipper_hoop/street", OnStreet(kView.x / 2, -kView.y / 2), DrawStreet).texture;
  Physics2D::settings().substeps = 4;

  const float floor = kGround - 0.5f;
  // The walls rise to 30, far above the view, so that a high throw comes down between them again.
  scene.Create("Walls")->Add<EdgeCollider2D>(
      kit::Outline{{kLeftWall, 30}, {kLeftWall, floor}, {kRightWall, floor}, {kRightWall, 30}}, true);
  const Ref<Object> bottom = scene.Create("Bottom", {0, kGround - 0.5f, 0});
  bottom->tag = "end";
  // Reaches from -5.55 up to -3.55, above the floor at -4.55, so the ball enters it before it
  // lands. The drooping flipper stays clear of it.
  bottom->Add<BoxCollider2D>(Vec2(2 * kView.x, 2))->isTrigger = true;
  AddFlipper(scene);
  AddBall(scene);
  kit::MixCeiling(scene.Create("Mix"));  // The basket's chime, the last bounces, a flip and the music can coincide.

  const Ref<Object> hud = kit::Hud(scene);
  // The basket's chime rings over the ball's last bounces and the music, so it sits a little under them.
  const auto manager = kit::Source(scene, "Game", sound::Success(), {.volume = 0.55f})->object()->Add<gameManager>();
  manager->pota = Hoop;
  manager->points = kit::ScoreChip(hud, "Points", Place::Top({0, -117}), "Points : 0");
  // Kept on an object of its own, because the manager switches it on and off in its update;
  // switching off the manager's own object would stop those updates.
  manager->bgAudioSource = kit::Ambience(scene, sound::Music(sound::Mood::Playful))->object();
  manager->trophy = kit::WorldSprite(scene, "Trophy", kit::Drawn("flipper_hoop/trophy", {380, 520}, DrawTrophy), 2.3f,
                                     {0.45f, 0.55f, 0}, kBehindBall);
  // Being inactive is also how the manager knows that the trophy has not been shown yet.
  manager->trophy->SetActive(false);
  kit::HintHand(hud, "Hand", Place::Center({120, -130}), {.gesture = kit::HintGesture::Hold, .seconds = 0.5f});
}

const Registration kFlipperHoop({
    .scene = "FlipperHoop",
    .title = "Flipper Hoop",
    .categories = {Category::Arcade},
    .color = kit::kOrange,
    .build = Build,
    .icon = {.center = {0.5f, 0.49f}, .size = 1.12f, .wait = 0.3f, .script = "wait 1.9\ndown 1 0.5,0.5"},
});

}  // namespace
}  // namespace dawdle::flipper_hoop
