/*
 * One generator behind a mutex feeds next(), from which the other draws are derived, so a seed and
 * the same order of calls repeat the same results.
 */
#include "engine/base/Random.h"

#include <mutex>
#include <random>

namespace engine::Random {
namespace {

std::mutex mutex;
std::mt19937_64 generator{std::random_device{}()};

}  // namespace

void seed(uint64_t value) {
    const std::lock_guard lock(mutex);
    generator.seed(value);
}

int next() {
    const std::lock_guard lock(mutex);
    // Keeps the top 31 of 64 bits, so the result is never negative.
    return static_cast<int>(generator() >> 33);
}

int below(int count) {
    return count > 0 ? next() % count : 0;
}

int between(int low, int high) {
    // between(3, 5) adds one of 0, 1 or 2 to 3.
    return low + below(high - low + 1);
}

float unit() {
    constexpr int kSteps = 1 << 24;  // as many as a float tells apart below 1
    return static_cast<float>(below(kSteps)) / kSteps;
}

}  // namespace engine::Random
