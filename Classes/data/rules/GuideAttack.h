#pragma once

// The enemy's attack on the town that ends the beginner guide. Each attacker who falls may leave a grave, and those
// graves are the only ones that the player's own upload may lay in the town.
namespace GuideAttack {

inline constexpr int kRaiders = 4;
// The raiders and their general.
inline constexpr int kGraves = kRaiders + 1;

}  // namespace GuideAttack
