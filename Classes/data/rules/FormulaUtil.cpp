/*
 * Turns waits, stocks, town hall levels and glory into prices, loot and rewards. Both yuanbao
 * prices look up their bands in priceInBands, and waits then pass through a surcharge.
 * lootInStorages applies getPretectedFactor and stops at getMaxFactor, while raidGlory scales what
 * gloryFormula returns. Nothing is stored between calls, and fractions are cut off, so the order
 * of multiplying and dividing decides the result.
 */
#include "data/rules/FormulaUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/rules/Parse.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace FormulaUtil {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kWeek = 7 * kDay;

// Above `from`, a price starts at `base` and grows by one for every `step`.
struct PriceBand {
    int from;
    int step;
    int base;
};

// The bands are listed from the highest down.
int priceInBands(int amount, std::initializer_list<PriceBand> bands) {
    for (const auto& band : bands) {
        // The bound is exclusive and each base continues the band below: 3600 s still falls in the
        // band from 60, and (3600 - 60) / 186 + 1 = 20 is the base of the next one.
        if (amount > band.from) return (amount - band.from) / band.step + band.base;
    }
    return 1;
}

int basePriceOfTime(int seconds) {
    if (seconds <= kWeek) return priceInBands(seconds, {{kDay, 700, 260}, {kHour, 345, 20}, {60, 186, 1}});
    const int price = seconds / kWeek * 1000 + seconds % kWeek / 700 + 260;
    if (price > 100000) engine::Log::write("WARNING is ERROR?");
    return price;
}

// Short waits cost up to 70 % more; the surcharge fades out over six days.
float surchargeOfTime(int seconds) {
    // 144 hours are the six days. After 72 hours 50 per cent is left, a factor of 1.35; the clamp
    // keeps longer waits from earning a discount.
    const double percent = std::clamp(100 - seconds / 3600.0 / 144 * 100, 0.0, 100.0);
    return static_cast<float>(1 + percent * 0.7 / 100);
}

}  // namespace

int time2Yuanbao(int seconds) {
    // One hour has the base price 20 and a factor of about 1.695, which gives 33. Even a wait of
    // zero costs 1.
    return std::max(1, static_cast<int>(static_cast<float>(basePriceOfTime(seconds)) * surchargeOfTime(seconds)));
}

int resouce2Yuanbao(int amount) {
    constexpr int kTopBand = 10'000'000;
    if (amount <= 0) return 0;
    // Meets the band below without a jump: 10,000,000 costs 9,000,000 / 3000 + 600 = 3600, and one
    // unit more costs 3000 + 0 + 600.
    if (amount > kTopBand) return amount / kTopBand * 3000 + amount % kTopBand / 3750 + 600;
    return priceInBands(
        amount, {{1'000'000, 3000, 600}, {100'000, 1894, 125}, {10'000, 900, 25}, {1000, 450, 5}, {100, 225, 1}});
}

float getTownHallSubRate(int targetLevel, int ownLevel, int vipLevel) {
    // Positive when the target is the smaller town. Level 10 against level 7 gives 3, so a rate of
    // 0.5. The VIP bonus multiplies afterwards and can lift the result above 1 against an equal.
    const int below = ownLevel - targetLevel;
    const float rate = below <= 0 ? 1.0f : below <= 2 ? 0.9f : below <= 4 ? 0.5f : 0.25f;
    const double vipBonus = vipLevel > 13 ? 1.1 : vipLevel > 10 ? 1.05 : vipLevel > 7 ? 1.02 : 1.0;
    return static_cast<float>(rate * vipBonus);
}

float getPretectedFactor(int townHallLevel) {
    if (townHallLevel <= 10) return 0.2f;
    if (townHallLevel <= 12) return 0.18f;
    if (townHallLevel <= 14) return 0.16f;
    return townHallLevel <= 16 ? 0.14f : 0.12f;
}

int getMaxFactor(int townHallLevel) {
    if (townHallLevel <= 12) return 200'000;
    if (townHallLevel <= 14) return 250'000;
    return townHallLevel <= 16 ? 300'000 : 350'000;
}

int lootInStorages(int defenderAmount, int townHallLevel, float subRate) {
    constexpr int kLeastLoot = 1000;
    const float loot = static_cast<float>(defenderAmount) * getPretectedFactor(townHallLevel) * subRate;
    // 500,000 at town hall 10 with a subRate of 0.5 gives 50,000. The lower bound holds whatever
    // the defender owns, so an empty store still yields 1000.
    return std::clamp(static_cast<int>(loot), kLeastLoot, getMaxFactor(townHallLevel));
}

int lootInProducer(int stored, float subRate) {
    return static_cast<int>(stored * 0.5 * subRate);
}

std::vector<int> spreadOverStorages(int amount, const std::vector<int>& capacities) {
    std::vector<int> stored(capacities.size());
    while (true) {
        int withRoom = 0;
        for (size_t i = 0; i < stored.size(); ++i) withRoom += stored[i] < capacities[i];
        // Past this check the share is at least 1, so each round places something and the loop
        // ends. It also returns at once for a negative amount.
        if (withRoom == 0 || amount < withRoom) return stored;
        const int share = amount / withRoom;
        for (size_t i = 0; i < stored.size(); ++i) {
            // A storage that fills up leaves its rest to the next round: 100 over {10, 50, 50}
            // gives {10, 33, 33}, then the remaining 24 make it {10, 45, 45}.
            const int given = std::clamp(capacities[i] - stored[i], 0, share);
            stored[i] += given;
            amount -= given;
        }
    }
}

int gloryFormula(bool win, int ownGlory, int opponentGlory, int gloryFactor) {
    const double lead = static_cast<double>(opponentGlory) - ownGlory;
    const int share = static_cast<int>(lead * 0.2);
    // Losing to a weaker opponent costs more: 100 glory below one's own costs 20, an equal or
    // stronger one costs 10.
    if (!win) return std::clamp(share, -32, -10);
    double least = 8;
    // The least gain shrinks with the gap: 150 ahead with a factor of 100 takes off 2 and leaves
    // 6. A factor of 0 skips the division.
    if (lead < 0 && gloryFactor != 0) least = std::max(1.0, least - std::ceil(-lead / gloryFactor));
    return std::min(std::max(share, Parse::truncate(least)), 34);
}

int raidGlory(int stars, int ownGlory, int opponentGlory, int gloryFactor) {
    constexpr int kMostStars = 3;
    const int glory = gloryFormula(stars > 0, ownGlory, opponentGlory, gloryFactor);
    // Multiplied before it is divided, so 20 glory at two stars gives 13. A loss is passed on
    // whole.
    return stars > 0 ? glory * std::min(stars, kMostStars) / kMostStars : glory;
}

int getPvpCost(int townHallLevel) {
    constexpr int kCosts[] = {10, 30, 50, 60, 70, 75, 90, 110, 140, 170, 210, 250, 320, 380, 460, 580, 640, 750};
    return townHallLevel >= 1 && townHallLevel <= std::ssize(kCosts) ? kCosts[townHallLevel - 1] : 0;
}

float getSellRate(int /*code*/) {
    return 0.1f;
}

bool getStunPercent(int a, int b) {
    // Divided as floats, so a `b` of 0 gives infinity or NaN instead of trapping, and
    // Parse::truncate makes a valid int of either.
    const float percent = static_cast<float>(a) / static_cast<float>(b) * 50;
    return engine::Random::below(100) < Parse::truncate(percent);
}

bool isInAttackRangeEllipse(int cx, int cy, int px, int py, int rx, int ry) {
    if (rx == 0) return false;
    const double dx = static_cast<double>(cx) - px;
    const double dy = static_cast<double>(cy) - py;
    const double ry2 = static_cast<double>(ry) * ry;
    // The squared height of the ellipse at this dx; negative means that the point lies beyond its
    // left or right end.
    const double edgeSquared = ry2 - std::floor(dx * dx * ry2 / (static_cast<double>(rx) * rx));
    if (edgeSquared < 0) return false;
    const double edge = std::floor(std::sqrt(edgeSquared));
    // Both distances are rounded down, which widens the edge a little: with rx 10, ry 5 and dx 6
    // the edge is at 4, yet a dy of 5 still counts, as both sides come to 7.
    return std::floor(std::sqrt(dx * dx + edge * edge)) >= std::floor(std::sqrt(dx * dx + dy * dy));
}

}  // namespace FormulaUtil
