// All of the kit that an activity uses.
#pragma once

#include "kit/art/art.h"
#include "kit/effects/effects.h"
#include "kit/facing.h"
#include "kit/materials.h"
#include "kit/palette.h"
#include "kit/shapes/shapes.h"
#include "kit/solid.h"
#include "kit/sound/sound.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"
