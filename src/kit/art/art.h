#pragma once

#include "kit/art/pictures.h"
#include "kit/art/sketch.h"
#include "kit/art/stock.h"
