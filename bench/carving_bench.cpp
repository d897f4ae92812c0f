#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/driver.h"
#include "toys/satisfying/soap/game_controller.h"

namespace dawdle {
namespace {

/// The slowest frame's logic while a whole soap is carved down the left and the right by turns, so that every layer
/// is cut into cells at least once.
void SoapLayerSlicedWorstFrame(benchmark::State& state) {
  Driver app;
  app.Open("SoapCarving");
  app.Wait(0.4f);
  for (auto _ : state) {
    double worst = 0;
    auto timed = [&](auto&& step) {
      const auto start = std::chrono::steady_clock::now();
      step();
      worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    for (int stroke = 0; stroke < 12 && soap::GameControllerSoap::gameState == soap::GameState::GAME; ++stroke) {
      const double x = stroke % 2 ? 0.72 : 0.42;
      timed([&] { app.Down(0, {0.5, 0.25}); });
      for (int step = 0; step <= 36; ++step) timed([&] { app.Move(0, {x, 0.25 + 0.5 * step / 36}); });
      timed([&] { app.Up(0); });
      for (int frame = 0; frame < (stroke % 2 ? 108 : 6); ++frame) timed([&] { app.Frames(1); });
    }
    if (soap::GameControllerSoap::gameState == soap::GameState::GAME) {
      state.SkipWithError("the soap was not carved to its end");
      break;
    }
    state.SetIterationTime(worst);
    state.PauseTiming();
    app.WaitUntil([] { return soap::GameControllerSoap::gameState == soap::GameState::GAME; }, 5);
    app.Wait(0.4f);
    state.ResumeTiming();
  }
}
BENCHMARK(SoapLayerSlicedWorstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dawdle
