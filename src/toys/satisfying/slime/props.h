// The models, pictures and sounds of the slime scene. The screen shows 5.4 by 9.6 units of the plane z = 0.
#pragma once

#include "toys/satisfying/slime/jellyfier.h"

namespace dawdle::slime {

inline constexpr float kViewWidth = 5.4f;
inline constexpr float kWallZ = 0.7f;  ///< What the games lie on.
inline constexpr Vec2 kSlimeSize{5.9f, 10.2f};

/// Swirled like soft ice cream. Its vertex colours tell the presets' shader where their colours run.
MeshPtr SlimeMesh();
std::vector<Slime> SlimePresets();

// Each returns the game's group, shown.
Ref<Object> AddShapesGame(Scene& scene);
Ref<Object> AddSoapCutting(Scene& scene);
Ref<Object> AddSoapBubbles(Scene& scene);
Ref<Object> AddBubbleWrap(Scene& scene);

Sprite SoapBubbleArt();

}  // namespace dawdle::slime
