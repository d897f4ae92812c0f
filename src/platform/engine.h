// All of the engine that an activity uses.
#pragma once

#include "platform/core/assets.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/parallel.h"
#include "platform/core/per_run.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/net/net.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"
