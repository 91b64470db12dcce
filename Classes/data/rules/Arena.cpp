#include "data/rules/Arena.h"

#include <algorithm>

#include "data/rules/Conf.h"

int Arena::resetPrice(int resetsBought) {
    constexpr int kLastPriceStep = 16;
    // Resets cost what purchases of stamina do.
    return Conf::language().getPropInt("vip.buySPP.expend." +
                                       std::to_string(std::min(resetsBought + 1, kLastPriceStep)));
}
