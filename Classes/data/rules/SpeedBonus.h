#pragma once

#include <cstdint>
#include <initializer_list>

// Speed factors above 1 add up; without any the speed is 1.
template <class Factor>
Factor addedUp(std::initializer_list<Factor> factors) {
    Factor sum = 0;
    for (const Factor factor : factors) sum += factor > 1 ? factor : 0;
    return sum > 1 ? sum : 1;
}

namespace SpeedBonus {

// The kinds of the activity table's speed-ups.
constexpr int kBarrack = 2;
constexpr int kSpellForge = 3;
constexpr int kLab = 4;

// The training factor of a player's first two days.
int newcomer(int64_t secondsSinceStart);

}  // namespace SpeedBonus
