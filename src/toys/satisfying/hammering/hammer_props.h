// What both hammer scenes are made of: a plank board, nails, a claw hammer and their sounds.
#pragma once

#include "shell/shell.h"

namespace dawdle::hammering {

enum class BoardLook {
  Log,      ///< The flat top of a split log, with bark down its sides and rings at its ends.
  Painted,  ///< Three painted planks in a frame of warning stripes.
};

/// A board along x whose top is at `top`, about 20 by 12.6 units, with a collider.
Ref<Object> Board(Parent parent, float top, BoardLook look);

/// A standing nail whose head is `height` above the template's own point, tagged and with a collider; `length` of it
/// shows above the wood.
Template StandingNail(float height, float length);
/// A nail head flush with a board `drop` below the point it is put at, once turned as a driven nail is.
Template DrivenNail(float drop);

struct HammerParts {
  Ref<Object> hammer;  ///< Its point is where the face strikes.
  Ref<Object> swing;   ///< Turned by the animation about the end of the handle.
  Ref<Object> head;    ///< The steel head.
  Ref<Animator> animator;
  Animation* blow = nullptr;  ///< The state "HammerAnimation", which lasts as long as the animator.
};
/// A claw hammer with its handle to the right of the screen, raised, and its animator's state "HammerAnimation":
/// one blow of 0.32 s, striking at 0.1 s, `strike` below its point.
HammerParts ClawHammer(Parent parent, float strike);

std::vector<AudioClip> NailTakes();  ///< Steel on a nail.
std::vector<AudioClip> WoodTakes();  ///< A hammer on bare wood.

/// The camera and light over a board along x with its top at `top`.
kit::StageParts BoardStage(Parent scene, float top, BoardLook look);

}  // namespace dawdle::hammering
