#pragma once

#include "platform/gesture/dial.h"
#include "platform/gesture/drag.h"
#include "platform/gesture/fingers.h"
#include "platform/gesture/selectable.h"
