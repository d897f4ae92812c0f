/*
 * Opens the first haptic device that can rumble at startup and plays fixed pulses on it until
 * shutdown. Pulses are counted per strength whether or not a motor was found.
 */
#include "platform/audio/haptics.h"

#include <SDL.h>

#include <array>
#include <numeric>

#include "platform/core/per_run.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

struct Rumble {
  float power;
  Uint32 milliseconds;
};
// Indexed by Strength, so the order must match the enum: Medium is entry 1, power 0.65 for 30 ms.
constexpr Rumble kRumbles[] = {{0.35f, 15}, {0.65f, 30}, {1, 60}};

SDL_Haptic* motor = nullptr;
PerRun<std::array<int, 3>> fired;

void CloseMotor() {
  if (motor) SDL_HapticClose(std::exchange(motor, nullptr));
}

const Hook kOpen(Phase::Startup, [] {
  if (Engine::options().headless || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int index = 0; index < SDL_NumHaptics() && !motor; ++index) {
    motor = SDL_HapticOpen(index);
    // A device that cannot rumble is closed, which sets the motor back to null and lets the loop
    // try the next one.
    if (motor && SDL_HapticRumbleInit(motor) != 0) CloseMotor();
  }
});

const Hook kClose(Phase::Shutdown, CloseMotor);

}  // namespace

void Haptics::Pulse(Strength strength) {
  const auto index = static_cast<size_t>(strength);
  ++(*fired)[index];
  if (motor) SDL_HapticRumblePlay(motor, kRumbles[index].power, kRumbles[index].milliseconds);
}

int Haptics::pulsesFired() { return std::accumulate(fired->begin(), fired->end(), 0); }
int Haptics::pulsesFired(Strength strength) { return (*fired)[static_cast<size_t>(strength)]; }

}  // namespace dawdle
