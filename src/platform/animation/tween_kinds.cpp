// How each kind of tween moves.
#include <glm/gtx/spline.hpp>

#include "platform/animation/curve.h"
#include "platform/animation/tween_state.h"
#include "platform/core/random.h"

namespace dawdle {
namespace {

using Motion = TweenState::Motion;
constexpr auto kWorld = Channel::Space::World, kLocal = Channel::Space::Local;
// Axis masks for a channel: the axes left false are not written.
constexpr glm::bvec3 kX{true, false, false}, kY{false, true, false}, kZ{false, false, true}, kXY{true, true, false};

// The planner reads `relative` and `from` from the state it is given, so settings chained after
// creation count. `Added` and `AddedOuter` scale the angles by t before building the quaternion,
// so 720 degrees makes two full turns. The side on which the turn is multiplied picks the axes:
// left for the outer ones, right for the object's own. A relative tween turns like `Added`, unless
// it is `AddedOuter`.
Tween Turning(Channel channel, Vec3 degrees, float seconds, Turn turn) {
  return Tween(TweenState::Create(std::move(channel), seconds, [=](const TweenState& tween, Vec4 first) -> Motion {
    const Quat start = Channel::Unpack<Quat>(first);
    if (turn == Turn::AddedOuter) return [=](float t) { return Channel::Pack(Euler(degrees * t) * start); };
    if (turn == Turn::Added || tween.relative)
      return [=](float t) { return Channel::Pack(start * Euler(degrees * t)); };
    // Slerp takes the shorter arc: from 0 to 270 degrees about one axis it turns 90 the other way.
    if (turn == Turn::Shortest) return [=](float t) { return Channel::Pack(glm::slerp(start, Euler(degrees), t)); };
    // An angle a hair under 0 reads back as nearly 360, which would lose a whole turn.
    const Vec3 angles = tween.from ? Vec3(*tween.from) : glm::mod(ToEuler(start) + 0.01f, 360.f) - 0.01f;
    // Each angle is interpolated as a plain number, so 350 to 10 runs back through 180. A start of
    // 359.995 has become -0.005 by here, while angles given by `From` are used unchanged.
    return [=](float t) { return Channel::Pack(Euler(Interpolate(angles, degrees, t))); };
  }));
}

// Adds a parabola per hop to a straight move. With 2 hops of height 1, t = 0.25 is the middle of
// the first hop: 4 * 1 * 0.5 * 0.5 = 1, the full height. The term is 0 wherever a hop starts or
// ends, so t = 1 lands on the target. Linear easing gives the hops equal time.
Tween Hopping(Channel channel, Vec3 to, float height, float seconds, int hops) {
  auto plan = [=](const TweenState& tween, Vec4 start) -> Motion {
    const Vec4 end = Vec4(to, 0) + (tween.relative ? start : Vec4(0));
    return [=](float t) {
      const float hop = Repeat(t * hops, 1);
      return Interpolate(start, end, t) + Vec4(0, 4 * height * hop * (1 - hop), 0, 0);
    };
  };
  return Tween(TweenState::Create(std::move(channel), seconds, plan)).Ease(Ease::Linear);
}

// Samples a Catmull-Rom curve at 16 steps per segment; `points` must not be empty. In a closed
// route the last point repeats the first, so indices wrap by `last`, not by the size. For A B C A,
// index -1 gives C and index 4 gives B, which carries the curve smoothly through the join. An open
// route repeats its end points as the missing neighbours.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, bool closed) {
  constexpr int kSteps = 16;
  const int last = static_cast<int>(points.size()) - 1;
  auto at = [&](int i) { return points[closed ? (i + last) % last : std::clamp(i, 0, last)]; };
  std::vector<Vec3> curve;
  for (int i = 0; i < last; ++i) {
    for (int step = 0; step < kSteps; ++step) {
      curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / kSteps));
    }
  }
  // Each segment stops at 15/16, since the next one begins with its end; the final point therefore
  // has to be added here.
  curve.push_back(points.back());
  return curve;
}

/// Keys the points by their share of the distance.
Curve<Vec3> AtEvenSpeed(const std::vector<Vec3>& points) {
  // Key times first hold the distance covered so far, then are divided by the total. Points at 0,
  // 3 and 4 along a line get the keys 0, 0.75 and 1.
  Curve<Vec3> curve{{0, points.front()}};
  for (Vec3 point : points) {
    curve.keys.push_back({curve.keys.back().time + Distance(curve.keys.back().value, point), point});
  }
  // Keeps the division defined when all points coincide and the distance is 0.
  const float length = std::max(curve.keys.back().time, 1e-6f);
  for (auto& key : curve.keys) key.time /= length;
  return curve;
}

// For motions that ignore the start value and return an offset from rest, 0 at both ends; the flag
// tells the state so.
Tween Wobbling(Channel channel, float seconds, TweenState::Planner plan) {
  auto state = TweenState::Create(std::move(channel), seconds, std::move(plan));
  state->wobble = true;
  return Tween(state).Ease(Ease::Linear);
}

Tween Punch(Channel channel, Vec3 amount, float seconds, int swings, float elasticity) {
  swings = std::max(swings, 1);
  return Wobbling(std::move(channel), seconds, [=](const TweenState&, Vec4) -> Motion {
    return [=](float t) {
      const float swing = std::sin(t * kPi * swings) * InverseLerp(1, 0.5f / swings, t);
      return Vec4(amount * (swing < 0 ? swing * elasticity : swing), 0);
    };
  });
}

// Directions are drawn while planning, so the motion itself is a fixed curve. Half a second at 25
// jolts per second gives 12 jolts; the third, at t = 0.25, is scaled by 0.75 and the last by 0,
// which ends at rest. With a single jolt that last key would be the only one and nothing would
// move, hence the minimum of 2.
Tween Shake(Channel channel, Vec3 amount, float seconds, float joltsPerSecond) {
  return Wobbling(std::move(channel), seconds, [=](const TweenState&, Vec4) -> Motion {
    const int jolts = std::max(2, static_cast<int>(seconds * joltsPerSecond));
    Curve<Vec3> curve{{0, Vec3(0)}};
    for (int i = 1; i <= jolts; ++i) {
      const float t = static_cast<float>(i) / jolts;
      curve.keys.push_back({t, amount * Random::OnSphere() * (1 - t), Ease::InOutSine});
    }
    return [=](float t) { return Vec4(curve(t), 0); };
  });
}

}  // namespace

// A rotation takes `to` as Euler degrees and goes through `Turning`, since its quaternion cannot
// be blended like a position. For the rest, a relative tween adds `to` to the start: 2 from 5 ends
// at 7.
Tween Tween::To(Channel channel, Vec4 to, float seconds) {
  if (channel.isRotation) return Turning(std::move(channel), Vec3(to), seconds, Turn::Shortest);
  return Tween(TweenState::Create(std::move(channel), seconds, [to](const TweenState& tween, Vec4 start) -> Motion {
    return [start, end = tween.relative ? start + to : to](float t) { return Interpolate(start, end, t); };
  }));
}

// There is no property to read, so the getter always answers `from`. Only x carries the number.
Tween Tween::Value(Subject owner, float from, float to, float seconds, std::function<void(float)> set) {
  return To({owner, [from] { return Vec4(from); }, [set](Vec4 value) { set(value.x); }}, Vec4(to), seconds);
}

// clang-format off
Tween Tween::Move(Target o, Vec3 to, float s) { return To(Channel::Position(o, kWorld), Vec4(to, 0), s); }
Tween Tween::Move(Target o, Vec2 to, float s) { return To(Channel::Position(o, kWorld, kXY), Vec4(to, 0, 0), s); }
// The number fills every component, and the mask lets just one of them through.
Tween Tween::X(Target o, float to, float s) { return To(Channel::Position(o, kWorld, kX), Vec4(to), s); }
Tween Tween::Y(Target o, float to, float s) { return To(Channel::Position(o, kWorld, kY), Vec4(to), s); }
Tween Tween::Z(Target o, float to, float s) { return To(Channel::Position(o, kWorld, kZ), Vec4(to), s); }
Tween Tween::LocalMove(Target o, Vec3 to, float s) { return To(Channel::Position(o, kLocal), Vec4(to, 0), s); }
Tween Tween::LocalMove(Target o, Vec2 to, float s) { return To(Channel::Position(o, kLocal, kXY), Vec4(to, 0, 0), s); }
Tween Tween::LocalX(Target o, float to, float s) { return To(Channel::Position(o, kLocal, kX), Vec4(to), s); }
Tween Tween::LocalY(Target o, float to, float s) { return To(Channel::Position(o, kLocal, kY), Vec4(to), s); }
Tween Tween::LocalZ(Target o, float to, float s) { return To(Channel::Position(o, kLocal, kZ), Vec4(to), s); }
Tween Tween::Scale(Target o, Vec3 to, float s) { return To(Channel::Scale(o), Vec4(to, 0), s); }
Tween Tween::ScaleY(Target o, float to, float s) { return To(Channel::Scale(o, kY), Vec4(to), s); }
Tween Tween::ScaleZ(Target o, float to, float s) { return To(Channel::Scale(o, kZ), Vec4(to), s); }
// clang-format on

Tween Tween::Rotate(Target object, Vec3 degrees, float seconds, Turn turn) {
  return Turning(Channel::Rotation(object, kWorld), degrees, seconds, turn);
}
Tween Tween::LocalRotate(Target object, Vec3 degrees, float seconds, Turn turn) {
  return Turning(Channel::Rotation(object, kLocal), degrees, seconds, turn);
}

Tween Tween::Jump(Target object, Vec3 to, float height, float seconds, int hops) {
  return Hopping(Channel::Position(object, kWorld), to, height, seconds, hops);
}
Tween Tween::LocalJump(Target object, Vec3 to, float height, float seconds, int hops) {
  return Hopping(Channel::Position(object, kLocal), to, height, seconds, hops);
}

// Relative points are each measured from the start, not from the point before. Closing the route
// adds the start again as its last point.
Tween Tween::Path(Target object, std::vector<Vec3> points, float seconds, PathOptions options) {
  auto plan = [=](const TweenState& tween, Vec4 start) -> Motion {
    std::vector<Vec3> route{Vec3(start)};
    for (Vec3 point : points) route.push_back(tween.relative ? Vec3(start) + point : point);
    if (options.closed) route.push_back(Vec3(start));
    const Curve<Vec3> curve = AtEvenSpeed(options.smooth ? Smoothed(route, options.closed) : route);
    // An incremental loop lets t run past 1, and each whole lap shifts the route by its net
    // travel. At t = 1.25 this gives the curve at 0.25 plus one `lap`; for a closed route `lap` is
    // zero.
    const Vec3 lap = route.back() - route.front();
    return [=, incremental = tween.loop == Loop::Incremental](float t) {
      const float laps = incremental ? std::floor(t) : 0;
      return Vec4(curve(t - laps) + lap * laps, 0);
    };
  };
  const Channel channel = Channel::Position(object, options.local ? kLocal : kWorld);
  return Tween(TweenState::Create(channel, seconds, plan)).Ease(Ease::Linear);
}

Tween Tween::PunchPosition(Target object, Vec3 amount, float seconds, int swings, float elasticity) {
  return Punch(Channel::Position(object, kLocal), amount, seconds, swings, elasticity);
}
// The offset stays in Euler degrees here, whereas `Turning` hands its channel packed quaternions.
Tween Tween::PunchRotation(Target object, Vec3 degrees, float seconds, int swings, float elasticity) {
  return Punch(Channel::Rotation(object, kLocal), degrees, seconds, swings, elasticity);
}
Tween Tween::PunchScale(Target object, Vec3 amount, float seconds, int swings, float elasticity) {
  return Punch(Channel::Scale(object), amount, seconds, swings, elasticity);
}

// Two shakes with the same arguments differ, while a punch follows from its arguments alone.
Tween Tween::ShakePosition(Target object, Vec3 amount, float seconds, float joltsPerSecond) {
  return Shake(Channel::Position(object, kLocal), amount, seconds, joltsPerSecond);
}
Tween Tween::ShakeRotation(Target object, Vec3 degrees, float seconds, float joltsPerSecond) {
  return Shake(Channel::Rotation(object, kLocal), degrees, seconds, joltsPerSecond);
}

}  // namespace dawdle
