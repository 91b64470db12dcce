#pragma once

#include <algorithm>

// How much of a town lies in ruins, in per cent, from the buildings that count (at least one) and those of them that
// remain. The town hall is not among them, but 100 % needs it too.
constexpr int destructionPercent(int counted, int remaining, bool townHallStands) {
    if (remaining == counted && !townHallStands) return 100 / (counted + 1);
    if (remaining == 0 && townHallStands) return 100 - 100 / counted;
    return 100 - 100 * remaining / counted;
}

// What a raid scores. The town hall's star comes at any destruction, half of the town gives the second and all of it
// the third.
struct RaidScore {
    int destruction = 0;
    int stars = 0;
};

constexpr int mostStarsAt(int destruction) {
    return destruction >= 100 ? 3 : destruction >= 50 ? 2 : 1;
}

// The most that a raid can score once the town hall, if `townHallFell`, and all but `remaining` of the `counted`
// buildings have fallen.
constexpr RaidScore mostScore(int counted, int remaining, bool townHallFell) {
    if (counted <= 0) return {0, townHallFell ? 1 : 0};
    const bool untouched = remaining >= counted && !townHallFell;
    const int destruction = untouched ? 0 : destructionPercent(counted, remaining, !townHallFell);
    if (destruction >= 100) return {destruction, 3};
    return {destruction, (townHallFell ? 1 : 0) + (destruction >= 50 ? 1 : 0) + (remaining <= 0 ? 1 : 0)};
}

// A reported score, cut down to what those fallen buildings give and its stars to what its destruction allows.
constexpr RaidScore withinScore(RaidScore reported, int counted, int remaining, bool townHallFell) {
    const RaidScore most = mostScore(counted, remaining, townHallFell);
    const int destruction = std::clamp(reported.destruction, 0, most.destruction);
    return {destruction, std::clamp(reported.stars, 0, std::min(most.stars, mostStarsAt(destruction)))};
}
