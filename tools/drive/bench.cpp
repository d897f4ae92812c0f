/*
 * Measures what scenes cost, one tab-separated row each. Bench keeps one Driver for the whole run
 * and passes it to BenchScene, which times two openings and then hooks aroundFrame, so that the
 * frames Monkey plays are timed one by one. Times are taken from the real clock, not from the
 * app's simulated one.
 */
#include "drive/bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "drive/monkey.h"
#include "platform/render/renderer.h"
#include "shell/registry.h"

namespace dawdle {
namespace {

constexpr float kPlaySeconds = 12;
constexpr int kFramesBetweenPictures = 20;

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // The index is rounded down: of 100 values, the fraction 0.99 takes index 98, the second
  // largest.
  return values[static_cast<size_t>(fraction * (values.size() - 1))];
}

double ResidentMiB() {
  long pages = 0;
  // The second field, the resident pages, overwrites the first, the total size.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / 1048576.0;
}

void Draw(const DriverOptions& options) {
  Renderer::DrawOffscreen(options.width, options.height);
  Renderer::Finish();
}

void BenchScene(Driver& driver, const std::string& scene) {
  // Opening lasts until the first picture is there.
  const auto open = [&] { driver.Open(scene), Draw(driver.options()); };
  // Initialised in this order, so the second time is for a scene that has been opened once
  // already.
  const double openMs = Milliseconds(open), reopenMs = Milliseconds(open);

  std::vector<double> logic, drawing;
  int triangles = 0;
  driver.aroundFrame = [&](const std::function<void()>& frame) {
    const int loads = Scenes::LoadCount();
    const double ms = Milliseconds(frame);
    if (Scenes::LoadCount() != loads) return;  // That is reopening, not a frame's logic.
    logic.push_back(ms);
    if (logic.size() % kFramesBetweenPictures != 0) return;
    // Drawn after the frame's own timing has ended, so a picture never counts as logic.
    drawing.push_back(Milliseconds([&] { Draw(driver.options()); }));
    triangles = std::max(triangles, Renderer::triangleCount());
  };
  Monkey(driver, scene, {.seconds = kPlaySeconds, .roams = false});
  // The hook refers to local variables of this function and must not outlive them.
  driver.aroundFrame = {};

  // The slowest picture goes beside the table, which keeps its fixed columns.
  fmt::print(stderr, "slowest_draw_ms\t{}\t{:.1f}\n", scene,
             drawing.empty() ? 0.0 : *std::ranges::max_element(drawing));
  fmt::print("{}\t{:.0f}\t{:.0f}\t{:.2f}\t{:.1f}\t{}\t{:.0f}\n", scene, openMs, reopenMs, Percentile(logic, 0.99),
             Percentile(drawing, 0.5), triangles, ResidentMiB());
  // Finished rows are out even if a later scene throws.
  std::fflush(stdout);
}

}  // namespace

void Bench(const DriverOptions& options, const std::vector<std::string>& scenes) {
  Driver driver(options);
  // A user comes to every activity from a menu, with the GL context and the fonts already there.
  driver.Open(kCatalogueScene);
  Draw(options);
  fmt::print("scene\topen_ms\treopen_ms\tlogic_p99_ms\tdraw_median_ms\ttriangles\trss_mib\n");
  for (const std::string& scene : scenes) BenchScene(driver, scene);
}

}  // namespace dawdle
