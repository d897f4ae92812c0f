/*
 * Keeps the clocks of one run and moves time on only in `Advance`, by one frame at the set rate.
 * They sit in a `PerRun`, so each run starts at zero, with scale 1 and 60 frames a second.
 */
#include "platform/core/time.h"

#include <algorithm>

#include "platform/core/per_run.h"

namespace dawdle {
namespace {

struct Clocks {
  double now = 0, realNow = 0, sceneLoad = 0;
  double unstepped = 0;
  float scale = 1, delta = 0;
  int rate = 60;
  int64_t frame = 0;
  bool inStep = false;
};

PerRun<Clocks> clocks;

}  // namespace

float Time::Delta() { return clocks->inStep ? kStep : clocks->delta; }
float Time::UnscaledDelta() { return 1.f / clocks->rate; }
double Time::Now() { return clocks->now; }
double Time::RealNow() { return clocks->realNow; }
float Time::SinceSceneLoad() { return static_cast<float>(clocks->now - clocks->sceneLoad); }
int64_t Time::Frame() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::clamp(scale, 0.f, 100.f); }
int Time::TargetFrameRate() { return clocks->rate; }
void Time::SetTargetFrameRate(int rate) { clocks->rate = rate > 0 ? rate : 60; }
void Time::SetInStep(bool inStep) { clocks->inStep = inStep; }
void Time::MarkSceneLoad() { clocks->sceneLoad = clocks->now; }

int Time::Advance(bool frozen) {
  Clocks& c = *clocks;
  // A frozen frame is still counted and still adds to `realNow`, but it adds no scaled time and no
  // steps.
  const double scale = frozen ? 0 : c.scale;
  ++c.frame;
  c.delta = static_cast<float>(scale / c.rate);
  c.now += scale / c.rate;
  c.realNow += 1.0 / c.rate;
  // Counted in steps, so that 60 frames a second give exactly one step each.
  c.unstepped += scale * 60 / c.rate;
  // At 120 frames a second each frame adds 0.5, so every second one gives a step. The tiny addend
  // saves a step when rounding leaves the sum just short of a whole number.
  const int steps = static_cast<int>(c.unstepped + 1e-9);
  c.unstepped -= steps;
  return steps;
}

}  // namespace dawdle
