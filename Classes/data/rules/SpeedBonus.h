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

// How many seconds a barracks' countdown counts each second, from the player's age in seconds and the factors of the
// activity and of the VIP level. Both ends count and price a queue by it.
inline int barrack(int64_t secondsSinceStart, int activity, int vip) {
    return addedUp({newcomer(secondsSinceStart), activity, vip});
}

// The same for the spell forge and the laboratory, which have no newcomer's factor.
inline int workshop(int activity, int vip) {
    return addedUp({activity, vip});
}

}  // namespace SpeedBonus
