#pragma once

#include <algorithm>
#include <cstdint>

#include "data/rules/Campaign.h"

// What the client and the server both know of the hero shop, the glory shop and the black market.
namespace SideShops {

inline constexpr int kFreeRefreshHour = 21;

// In yuanbao: a refresh costs what that many stamina purchases would.
inline int refreshPrice(int refreshesToday) {
    constexpr int kLastRise = 15;
    return Campaign::staminaPrice(std::min(refreshesToday, kLastRise));
}

// In silver, for a pill or a scroll that the coin shops sell for `coins`: fifty silver to the coin, but no more than a
// share of the silver that the player's storages hold, so that a young town can pay for it too.
inline int marketSilverPrice(int coins, int silverCapacity) {
    constexpr int64_t kSilverPerCoin = 50;
    // A scroll of the glory shop costs 400 coins: four fifths of full storages.
    constexpr int64_t kCoinsForFullStorages = 500;
    const int64_t share = int64_t{silverCapacity} * coins / kCoinsForFullStorages;
    return static_cast<int>(std::min(coins * kSilverPerCoin, share));
}

}  // namespace SideShops
