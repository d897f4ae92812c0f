#pragma once

#include "shell/shell.h"

namespace dawdle::pop_it {

/// A silicone dome that faces -z from a sheet at z = 0; blend shape 0 at weight 100 pushes it through to a hollow.
/// `radius` includes its collar, which covers the edge of a `BubbleHole`.
MeshPtr BubbleMesh(float radius);

/// The hole that a sheet needs under that bubble. The hollow reaches `0.65 * radius` into it.
kit::Outline BubbleHole(float radius, Vec2 center);

}  // namespace dawdle::pop_it
