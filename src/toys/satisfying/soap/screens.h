#pragma once

#include "toys/satisfying/soap/game_controller.h"

namespace dawdle::soap {

/// The shop's knife and the gift stand well away from the soap, and the camera goes to them.
inline constexpr Vec3 kShopCorner{100, 0, 0}, kGiftCorner{200, 0, 0};

/// Every control of the game, wired to `game`. Sources go under `sounds`; `knifeParent` holds the knives in play.
void AddScreens(Scene& scene, Ref<GameControllerSoap> game, Ref<Object> sounds, Ref<Object> knifeParent);

}  // namespace dawdle::soap
