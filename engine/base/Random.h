#pragma once

#include <cstdint>

// The one source of chance: unpredictable until it is seeded. Safe on any thread.
namespace engine::Random {

void seed(uint64_t value);
// 0 .. 2^31 - 1.
int next();
// 0 .. count - 1; 0 when count is not positive.
int below(int count);
// low .. high, both included.
int between(int low, int high);
// From 0 up to, but not including, 1.
float unit();

}  // namespace engine::Random
