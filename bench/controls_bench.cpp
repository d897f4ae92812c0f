/*
 * Times one frame of a list of 118 picture tiles, either at rest or drawn afresh. The list is
 * registered as a scene and loaded through the engine, and both captures share one function and
 * differ in a flag.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "kit/widgets/widgets.h"
#include "platform/render/renderer.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

void BuildTiles(Scene& scene) {
  const auto list = ScrollView::Vertical(kit::Hud(scene), "List", Place::Fill());
  list->content->object()->Add<GridLayout>(Vec2(306, 380), Vec2(27), 3)->fit = true;
  for (int i = 0; i < 118; ++i) {
    const auto tile = kit::Card(list->content, "Tile", {});
    kit::Picture(tile, "Icon", Place::Top({0, -153}, {282, 282}), {Texture::Create(256, 256, kit::Rainbow(i))}, 38);
    kit::Label(tile, "Title", Place::BottomStrip(8, 72, 12), "Xylophone", {kit::kSmallText});
    kit::Clickable(tile->object());
  }
}

/// A frame of a list of tiles: at rest, where the picture is found unchanged, or drawn every time.
void TileList(benchmark::State& state, bool drawn) {
  // The engine gets a data folder of its own, which is removed only after `Engine::Stop`.
  const auto folder = std::filesystem::temp_directory_path() / "dawdle-controls-bench";
  Engine::Start({.dataDir = folder});
  Scenes::Register("Tiles", BuildTiles);
  Scenes::Load("Tiles");
  Engine::LoadNow();
  // Both ways of drawing run once before the loop, so that first-time costs stay out of the
  // timings.
  Renderer::DrawOffscreen(540, 960);
  Renderer::Draw(540, 960);
  for (auto _ : state) {
    Engine::Frame();
    if (drawn) {
      Renderer::DrawOffscreen(540, 960);
      Renderer::Finish();
    } else {
      Renderer::Draw(540, 960);
    }
  }
  Engine::Stop();
  std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(TileList, at_rest, false)->Unit(benchmark::kMillisecond);
// Wall-clock time also counts any wait inside `Finish`, which CPU time would leave out.
BENCHMARK_CAPTURE(TileList, drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dawdle
