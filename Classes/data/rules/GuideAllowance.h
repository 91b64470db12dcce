#pragma once

#include <algorithm>

#include "data/rules/ResourceType.h"

// What the beginner guide lends a new player, so that no guided step goes unpaid whatever was spent on the way. The
// client and the server apply it after every spend while the guide runs, and so agree on the stocks.
namespace GuideAllowance {

// Silver and food, each, below which a spend during the guide never leaves the player.
inline constexpr int kFloor = 200;

constexpr void topUp(int& silver, int& food) {
    silver = std::max(silver, kFloor);
    food = std::max(food, kFloor);
}

// Only silver and food are lent; yuanbao and the rest are paid as always.
constexpr bool lends(int resource) {
    return resource == ResourceType::Silver || resource == ResourceType::Food;
}

// What a spend of silver or food may count on while the guide runs: the client's copy never holds less than the floor.
constexpr int available(int stock) {
    return std::max(stock, kFloor);
}

}  // namespace GuideAllowance
