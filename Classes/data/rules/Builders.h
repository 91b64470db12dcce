#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

#include "data/rules/Const.h"

// A town has as many builders as its workers' house has levels, and most work waits for one of them to be free. The
// client and the server count them with this one rule.
namespace Builders {

// A town without a workers' house has one.
inline constexpr int kWithoutHouse = 1;

// Traps are set without a builder, so one under way keeps none busy.
constexpr bool keepsBusy(int code) {
    return !Const::isTrapsBuilding(code);
}

// Traps, decorations and the workers' house start without a free builder.
constexpr bool needed(int code) {
    return keepsBusy(code) && !Const::isDecorationBuilding(code) && code != Code::WomanHouse;
}

// `houseLevel` is that of the town's first workers' house, if it has one.
constexpr int total(std::optional<int> houseLevel) {
    return houseLevel.value_or(kWithoutHouse);
}

// Given the codes of the buildings whose construction, upgrade or removal runs; below 0 when more run than there are
// builders.
template <std::ranges::input_range Codes>
int free(std::optional<int> houseLevel, Codes&& codesAtWork) {
    return total(houseLevel) - static_cast<int>(std::ranges::count_if(codesAtWork, keepsBusy));
}

}  // namespace Builders
