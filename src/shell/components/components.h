// Small general components that any scene may carry.
#pragma once

#include "shell/components/camera_controls.h"
#include "shell/components/debug_aids.h"
#include "shell/components/goal_cycler.h"
#include "shell/components/lifetimes.h"
#include "shell/components/loading_bars.h"
#include "shell/components/movers.h"
