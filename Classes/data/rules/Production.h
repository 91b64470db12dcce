#pragma once

#include <cstdint>

namespace Production {

// What a mine or a farm holds after producing for so long: never negative, never above its capacity.
int amountReady(int64_t seconds, int perHour, float speed, int carriedOver, int capacity);

// Which of the four fill pictures, 0 to 3, shows an amount.
int fillStep(int amount, int capacity);

}  // namespace Production
