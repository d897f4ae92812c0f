/*
 * Starts and stops the engine and runs each frame as a fixed order of hooks, component callbacks,
 * delayed calls and sequences. `run` holds the state of the current run and is replaced by
 * `Start`. Only the posted calls sit behind a mutex; they are taken out in one go near the start
 * of a frame. Scene loads come last, once the frame's callbacks are over.
 */
#include "platform/scene/frame.h"

#include <map>
#include <mutex>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace dawdle {
namespace {

std::multimap<int, void (*)()>& HooksOf(Phase phase) {
  // Local, so that it exists as soon as the first `Hook` constant registers, whichever source file
  // is initialised first. Hooks of equal order run as they were added.
  static std::map<Phase, std::multimap<int, void (*)()>> hooks;
  return hooks[phase];
}

struct Run {
  EngineOptions options;
  bool started = false;
  bool quitRequested = false;
  bool focused = true;
  bool scenePaused = false;
} run;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(postedMutex);
  // The calls run after the lock is released, so one may call `Post` itself; that new call waits
  // for the next frame.
  return std::exchange(posted, {});
}

}  // namespace

Hook::Hook(Phase phase, void (*call)(), int order) { HooksOf(phase).emplace(order, call); }

void Hook::Run(Phase phase) {
  for (const auto& [order, call] : HooksOf(phase)) Guarded({}, call);
}

void Engine::Start(EngineOptions options) {
  Stop();
  run = {.options = std::move(options), .started = true};
  TakePosted();
  Random::Seed(run.options.seed);
  Hook::Run(Phase::Startup);
}

void Engine::Stop() {
  if (!run.started) return;
  // Before the scene is left, while the components still exist.
  World::ForEachAwake([](Component& component) { component.OnQuit(); });
  Scenes::Leave(true);
  scheduler::RunDelayedCalls();  // Their owners are gone, so this only frees them.
  Hook::Run(Phase::Shutdown);
  TakePosted();
  run.started = false;
  ++runNumber;
  Log::Flush();
}

void Engine::Frame(const std::function<void()>& draw) {
  // With 0 steps, `OnStep`, physics and the step sequences are skipped for this frame; with 2 they
  // run twice.
  const int steps = Time::Advance(run.scenePaused);
  for (const auto& call : TakePosted()) Guarded({}, call);
  Hook::Run(Phase::Input);
  Hook::Run(Phase::Controls);
  if (!run.scenePaused) Hook::Run(Phase::Gestures);
  World::StartNew();

  Time::SetInStep(true);
  for (int step = 0; step < steps; ++step) {
    World::Tick(&Component::OnStep);
    Hook::Run(Phase::Physics);
    scheduler::ResumeAfterStep();
  }
  Time::SetInStep(false);

  if (!run.scenePaused) Hook::Run(Phase::Pointer);
  World::StartNew();
  World::Tick(&Component::OnUpdate);
  scheduler::RunDelayedCalls();
  scheduler::ResumeTimed();
  Hook::Run(Phase::Animation);
  World::StartNew();  // So that nothing made in this frame is drawn before it has started.
  World::Tick(&Component::OnLateUpdate);
  Hook::Run(Phase::Layout);
  Hook::Run(Phase::Audio);
  if (draw) draw();

  scheduler::ResumeAtEndOfFrame();
  World::KillDoomed();
  scheduler::Sweep();
  World::FreeDead();
  Hook::Run(Phase::FrameEnd);
  LoadNow();
}

void Engine::LoadNow() { Scenes::LoadRequested(); }

void Engine::Post(std::function<void()> call) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(call));
}

void Engine::SetFocused(bool focused) {
  // Hooks and components hear only of changes, and `run.focused` already has the new value when
  // they do.
  if (std::exchange(run.focused, focused) == focused) return;
  Hook::Run(Phase::Focus);
  World::ForEachAwake([&](Component& component) { component.OnFocus(focused); });
}

bool Engine::started() { return run.started; }
const EngineOptions& Engine::options() { return run.options; }
void Engine::Quit() { run.quitRequested = true; }
bool Engine::quitRequested() { return run.quitRequested; }
bool Engine::focused() { return run.focused; }
void Engine::SetScenePaused(bool paused) { run.scenePaused = paused; }
bool Engine::scenePaused() { return run.scenePaused; }

}  // namespace dawdle
