// The one include of an activity: the engine, the kit and the shell.
#pragma once

#include "kit/kit.h"
#include "platform/engine.h"
#include "services/ads_manager.h"
#include "shell/loading/loading.h"
#include "shell/overlay/overlay.h"
#include "shell/registry.h"
#include "shell/settings/sound_and_vibration.h"
#include "shell/sound/sound_managers.h"
#include "shell/state/game_manager.h"
#include "shell/state/game_manager_fx.h"
#include "shell/state/input_block.h"
#include "shell/state/interstitials.h"
#include "shell/unlock/locks.h"
