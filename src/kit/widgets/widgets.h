// Ready-styled screen controls.
#pragma once

#include "kit/widgets/basics.h"
#include "kit/widgets/buttons.h"
#include "kit/widgets/chooser.h"
#include "kit/widgets/dialog.h"
#include "kit/widgets/fade.h"
#include "kit/widgets/hint_hand.h"
#include "kit/widgets/readouts.h"
