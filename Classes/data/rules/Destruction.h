#pragma once

// How much of a town lies in ruins, in per cent, from the buildings that count (at least one) and those of them that
// remain. The town hall is not among them, but 100 % needs it too.
constexpr int destructionPercent(int counted, int remaining, bool townHallStands) {
    if (remaining == counted && !townHallStands) return 100 / (counted + 1);
    if (remaining == 0 && townHallStands) return 100 - 100 / counted;
    return 100 - 100 * remaining / counted;
}
