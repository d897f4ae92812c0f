#include "platform/animation/ease.h"

#include "platform/core/math.h"

namespace dawdle {
namespace {

/// In the order of `Ease`, where each has an In, an Out and an InOut form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

/// A fall, then three hops that each reach a quarter as high as the one before.
float Bounce(float t) {
  const float time = t * 2.75f;
  auto hop = [time](float middle, float halfLength) {
    return 1 - halfLength * halfLength + (time - middle) * (time - middle);
  };
  if (time < 1) return hop(0, 1);
  if (time < 2) return hop(1.5f, 0.5f);
  return time < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float In(Family family, float t) {
  constexpr float kOvershoot = 1.7f;  // Goes a tenth beyond the end.
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return (std::exp2(10 * t) - 1) / 1023;
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Back:
      return t * t * (t + kOvershoot * (t - 1));
    case Family::Elastic:
      return In(Family::Expo, t) * std::cos((1 - t) * kTau / 0.3f);
    case Family::Bounce:
      return 1 - Bounce(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  switch (index % 3) {
    case 0:
      return In(family, t);
    case 1:
      return 1 - In(family, 1 - t);
    default:
      return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
  }
}

}  // namespace dawdle
