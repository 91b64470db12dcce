#pragma once

#include <algorithm>

// What a store of silver or food does with an amount brought to it.
namespace Storage {

// It keeps as much as its room takes, and the rest is lost. A store already past its capacity keeps nothing.
constexpr int keeps(int amount, int held, int capacity) {
    return std::clamp(amount, 0, std::max(capacity - held, 0));
}

}  // namespace Storage
