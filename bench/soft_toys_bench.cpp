#include <benchmark/benchmark.h>

#include "drive/driver.h"

namespace dawdle {
namespace {

/// The logic of a whole frame, normals included, while fingers press a soft toy.
void PressedFrame(benchmark::State& state, const char* scene, int fingers) {
  Driver app;
  app.Open(scene);
  for (int finger = 0; finger < fingers; ++finger)
    app.Down(finger, {0.36 + 0.28 * (finger % 2), 0.42 + 0.17 * (finger / 2)});
  app.Wait(0.5f);
  for (auto _ : state) app.Frames(1);
}
BENCHMARK_CAPTURE(PressedFrame, squeeze_four_fingers, "Squeeze", 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressedFrame, slime_two_fingers, "SlimeHub", 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dawdle
