#pragma once

#include <algorithm>

// What the beginner guide lends a new player, so that no guided step goes unpaid whatever was spent on the way. The
// client and the server apply it after every spend while the guide runs, and so agree on the stocks.
namespace GuideAllowance {

// Silver and food, each, below which a spend during the guide never leaves the player.
inline constexpr int kFloor = 200;

constexpr void topUp(int& silver, int& food) {
    silver = std::max(silver, kFloor);
    food = std::max(food, kFloor);
}

}  // namespace GuideAllowance
