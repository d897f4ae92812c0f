/*
 * Keeps the scene builders by name and moves the app between scenes in two steps. `Load` just
 * notes a wanted name; `LoadRequested` later empties the old scene and runs the new builder. The
 * active `Scene` is renamed and refilled, not replaced.
 */
#include <map>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace dawdle {
namespace {

// Made on first use, so that a `Register` call from another file's static initialiser finds the
// map ready.
std::map<std::string, Scenes::Builder, std::less<>>& builders() {
  static std::map<std::string, Scenes::Builder, std::less<>> builders;
  return builders;
}

std::vector<std::string> buildOrder;
PerRun<std::optional<std::string>> requested;
int loadCount = 0;

/// Edits needed to find `typed` somewhere in `name`, ignoring case.
int Unlikeness(std::string_view typed, std::string_view name) {
  // The row starts at zero and the answer is its minimum, so text in `name` before and after the
  // match costs nothing: "menu" scores 0 against "MainMenu", and "levl" scores 1 against "Level
  // 2".
  std::vector<int> row(name.size() + 1);
  for (const char letter : typed) {
    int diagonal = row[0]++;
    for (size_t j = 1; j < row.size(); ++j) {
      const int swap = diagonal + (std::tolower(letter & 255) != std::tolower(name[j - 1]));
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, swap}));
    }
  }
  return std::ranges::min(row);
}

}  // namespace

void Scenes::Register(std::string name, Builder build) { builders()[std::move(name)] = std::move(build); }

bool Scenes::Exists(std::string_view name) { return builders().contains(name); }

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  for (const auto& [name, build] : builders()) names.push_back(name);
  return names;
}

std::vector<std::string> Scenes::Nearest(std::string_view name, int count) {
  std::vector<std::string> names = Names();
  // The names arrive sorted and the sort is stable, so equally near ones stay in alphabetical
  // order.
  std::ranges::stable_sort(names, {}, [&](const std::string& other) { return Unlikeness(name, other); });
  names.resize(std::min<size_t>(names.size(), count));
  return names;
}

void Scenes::SetBuildOrder(std::vector<std::string> names) { buildOrder = std::move(names); }
const std::vector<std::string>& Scenes::BuildOrder() { return buildOrder; }
bool Scenes::IsLoading() { return requested->has_value(); }
int Scenes::LoadCount() { return loadCount; }

void Scenes::Load(std::string_view name) {
  if (!Exists(name)) return Log::Error("there is no scene \"{}\"", name);
  *requested = std::string(name);
}

void Scenes::Load(int index) {
  if (index < 0 || index >= std::ssize(buildOrder)) return Log::Error("there is no scene number {}", index);
  Load(buildOrder[index]);
}

// Components end first, then their sequences are swept while the components' memory is still
// there, and that memory goes last.
void Scenes::Leave(bool forGood) {
  World::KillScene(forGood);
  scheduler::EndUnowned();
  scheduler::Sweep();
  World::FreeDead();
  Hook::Run(Phase::SceneLeft);
  Scene::Active()._name.clear();
}

void Scenes::LoadRequested() {
  if (!IsLoading()) return;
  // Taken out before the teardown. A request made later, by the new scene's builder, stays for the
  // next call.
  const std::string name = *std::exchange(*requested, std::nullopt);
  Leave(false);
  *requested = std::nullopt;  // What the old scene asked for as it went does not count.
  Scene& scene = Scene::Active();
  scene._name = name;
  ++loadCount;
  Time::MarkSceneLoad();
  BuildWhole([&] {
    // Caught inside the build, so what a failing builder had already made still wakes and the
    // scene stays up.
    try {
      builders().at(name)(scene);
    } catch (const std::exception& fault) {
      ReportFault({}, std::runtime_error(fmt::format("building \"{}\": {}", name, fault.what())));
    }
  });
  Hook::Run(Phase::SceneBuilt);
  loaded(scene);
}

}  // namespace dawdle
