#pragma once

#include <algorithm>
#include <ranges>

// What a store of silver or food does with an amount brought to it, and how much the town's stores hold. The client
// and the server reckon the town's room with the same rule.
namespace Storage {

// What a town holds without any storage.
inline constexpr int kTownHallCapacity = 1000;

// It keeps as much as its room takes, and the rest is lost. A store already past its capacity keeps nothing.
constexpr int keeps(int amount, int held, int capacity) {
    return std::clamp(amount, 0, std::max(capacity - held, 0));
}

// What one storage of that code adds to the room for silver or food at a level: nothing while its first construction
// runs (level 0), since it stands only as a site.
int addedBy(int storageCode, int level, int resourceType);

// The town's room for silver or food, given the levels of its storages of that code.
template <std::ranges::input_range Levels>
int townCapacity(int storageCode, int resourceType, Levels&& levels) {
    int total = kTownHallCapacity;
    for (const int level : levels) total += addedBy(storageCode, level, resourceType);
    return total;
}

}  // namespace Storage
