// Bodies, colliders, joints and queries, in 3D and 2D.
#pragma once

#include "platform/physics/collision.h"
#include "platform/physics/joint.h"
#include "platform/physics/joint_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_3d.h"
