// Everything that makes a mesh.
#pragma once

#include "kit/shapes/assembly.h"
#include "kit/shapes/cache.h"
#include "kit/shapes/field.h"
#include "kit/shapes/outline.h"
#include "kit/shapes/primitives.h"
#include "kit/shapes/reshape.h"
#include "kit/shapes/sculpt.h"
#include "kit/shapes/sweeps.h"
