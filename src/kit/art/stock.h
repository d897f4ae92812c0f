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

}  // namespace dawdle::kit::art
