// The accelerometer and the gyroscope.
#include "platform/core/per_run.h"
#include "platform/core/time.h"
#include "platform/input/feed.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

struct State {
  // Until a reading arrives, the device seems to stand upright at rest.
  Vec3 acceleration = kDown;
  bool hasAccelerometer = false;
  double shakeEnd = -1;
  bool gyroscopeOn = false;
  Vec3 spin;
  Quat attitude;
};

PerRun<State> state;

const Hook kTurn(Phase::Input, [] {
  if (state->gyroscopeOn) {
    // A spin of 1 radian a second over 0.02 s turns it about 1.15 degrees. Multiplying on the
    // right turns about the device's own axes, and unscaled time keeps this true when game time is
    // slowed.
    state->attitude *= AngleAxis(Degrees(Length(state->spin)) * Time::UnscaledDelta(), state->spin);
  }
});

}  // namespace

void feed::Accelerate(Vec3 acceleration) { state->acceleration = acceleration, state->hasAccelerometer = true; }
void feed::Spin(Vec3 rate) { state->spin = rate; }
// A new shake replaces the end time of the last one rather than adding to it.
void feed::Shake(float seconds) { state->shakeEnd = Time::RealNow() + seconds; }

Vec3 Input::Acceleration() {
  if (!KeyHeld(Key::Space) && Time::RealNow() > state->shakeEnd) return state->acceleration;
  // A hard shake: about 3 g, going round five times a second.
  const float angle = static_cast<float>(std::fmod(Time::RealNow() * 5, 1.0)) * 360;
  // Added to the last reading, so gravity stays in it.
  return state->acceleration + Vec3(Polar(angle, 3) * Vec2(1.2f, 1), 0.8f);
}

bool Input::HasAccelerometer() { return state->hasAccelerometer; }
void Input::EnableGyroscope(bool on) { state->gyroscopeOn = on; }
// Many small products drift from unit length, so the result is normalized.
Quat Input::Attitude() { return glm::normalize(state->attitude); }

}  // namespace dawdle
