#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/curve.h"
#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
