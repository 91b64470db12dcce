#include "data/rules/Arena.h"

#include <algorithm>

#include "data/rules/Campaign.h"

int Arena::resetPrice(int resetsBought) {
    constexpr int kLastPriceStep = 16;
    // Resets cost what purchases of stamina do.
    return Campaign::staminaPrice(std::min(resetsBought, kLastPriceStep - 1));
}
