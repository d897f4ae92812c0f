// Small pictures that many scenes need. All but the coin are white, to be tinted.
#pragma once

#include "platform/render/texture.h"

namespace dawdle::kit::art {

/// Fades from its centre to nothing: a glow, a puff or, tinted dark, a contact shadow.
Sprite SoftDot();
Sprite Dot();
/// A glint with four points.
Sprite Sparkle();
Sprite Star();
Sprite Ring();
Sprite Coin();
/// Swooshes round the middle, `arms` on each of two rings, that thicken and brighten toward their heads as they go
/// clockwise: laid over something that turns fast, and faded in with its speed, they read as the blur of its turn.
/// Mirror it for the other way.
Sprite SpinStreaks(int arms);

}  // namespace dawdle::kit::art
