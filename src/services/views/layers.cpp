/*
 * Counts the holds that overlap, so the scene runs again only after the last ends.
 */
#include "services/views/layers.h"

#include "platform/scene/frame.h"

namespace dawdle {
namespace {

PerRun<int> holds;

}  // namespace

void ScenePause::OnEnable() { Engine::SetScenePaused(++*holds > 0); }
void ScenePause::OnDisable() { Engine::SetScenePaused(--*holds > 0); }

}  // namespace dawdle
