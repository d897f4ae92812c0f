// What the scene is put together from: art, the doll, the weapons and the panel.
#pragma once

#include "games/arcade/buddy_smash/selection.h"

namespace dawdle::buddy_smash {

inline constexpr float kViewWidth = 21.6f;
inline constexpr int kBuddyLayer = 8, kExplosiveLayer = 9, kBulletLayer = 10, kMeleeLayer = 11;
inline constexpr uint32_t kBuddyOnly = 1u << kBuddyLayer;

/// A picture of assets/buddy_smash/, whose units are logical pixels.
Sprite Art(const std::string& name);
/// The picture of a shop item: "Buddy Cork Gun" is cork_gun.svg.
Sprite ItemArt(const std::string& item);
/// The fluff and stars that a blow knocks out of the doll.
Template Stuffing(int count);

Ref<Object> Doll(Parent parent);

/// Fills the panel's catalogues of weapons, and adds their controllers in the order of `Controller`.
void AddWeapons(Scene& scene, Ref<SelectionManager> shop);
enum Controller { kGuns, kExplosives, kThrowables, kMelee, kSaw, kSwipe };

void AddPanel(Ref<Object> hud, Ref<SelectionManager> shop);

}  // namespace dawdle::buddy_smash
