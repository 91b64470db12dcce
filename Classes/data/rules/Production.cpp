#include "data/rules/Production.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

int Production::amountReady(int64_t seconds, int perHour, float speed, int carriedOver, int capacity) {
    const float hours = static_cast<float>(std::max<int64_t>(seconds, 0)) / 3600;
    // A new producer counts from the dawn of time, so the sum is capped before it is narrowed.
    const double amount = double{std::floor(hours * static_cast<float>(perHour) * speed)} + carriedOver;
    if (amount < 0) {
        engine::Log::line("workOutRes() BUG");
        return 0;
    }
    return static_cast<int>(std::min<double>(amount, capacity));
}

int Production::fillStep(int amount, int capacity) {
    if (capacity <= 0) return amount > 0 ? 3 : 0;
    return static_cast<int>(std::clamp<int64_t>(int64_t{amount} * 4 / capacity, 0, 3));
}
