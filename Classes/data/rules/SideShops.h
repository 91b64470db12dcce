#pragma once

#include <algorithm>

#include "data/rules/Campaign.h"

// What the client and the server both know of the hero shop, the glory shop and the black market.
namespace SideShops {

inline constexpr int kFreeRefreshHour = 21;

// In yuanbao: a refresh costs what that many stamina purchases would.
inline int refreshPrice(int refreshesToday) {
    constexpr int kLastRise = 15;
    return Campaign::staminaPrice(std::min(refreshesToday, kLastRise));
}

}  // namespace SideShops
