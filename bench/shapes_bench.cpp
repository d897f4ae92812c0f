/*
 * Times the building of two meshes, one sculpted from blended fields and one assembled from simple
 * shapes. Each pass asks for a new size, since a cached shape would cost next to nothing. The CPU
 * time of the whole process is measured, so work done on other threads counts too.
 */
#include <benchmark/benchmark.h>

#include "kit/shapes/shapes.h"

namespace dawdle::kit {
namespace {

/// A size that the cache has not seen.
float FreshSize() {
  // Shared by both benchmarks, so the sizes keep growing from one to the other.
  static float size = 1;
  return size += 1e-4f;
}

void SculptACreature(benchmark::State& state) {
  const Field arm = sdf::Limb({{0, 0.2f, -0.5f, 0.34f}, {0, 0, -1.1f, 0.3f}, {0, 0.1f, -1.6f, 0.33f}});
  for (auto _ : state) {
    Sculpt creature;
    creature.Add(sdf::Sphere(kUp, FreshSize())).Add(arm.Around(8), 0.16f);
    creature.Paint(sdf::Sphere({0.6f, 1, -0.8f}, 0.2f).Mirrored(), kBlack, 0.1f);
    benchmark::DoNotOptimize(creature.Build({.triangles = static_cast<int>(state.range(0))}));
  }
}
BENCHMARK(SculptACreature)->Arg(4000)->Arg(8000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BakeFiveThousandTriangles(benchmark::State& state) {
  for (auto _ : state) {
    Assembly toy;
    toy.Add(Cylinder(2, FreshSize())).AddAround(5, Sphere(0.5f), {.at = {1.2f, 0.6f, 0}});
    benchmark::DoNotOptimize(toy.Baked());
  }
}
BENCHMARK(BakeFiveThousandTriangles)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dawdle::kit
