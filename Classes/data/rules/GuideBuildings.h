#pragma once

#include <algorithm>

#include "data/rules/Const.h"

// The constructions that the beginner guide leads the player through, the latest first: the first level of each
// building that it places, and the town hall's second. The guide cannot be resumed in the middle of one of them, so
// while it runs a login finishes them at once; any other construction runs its time, as for every player. The client
// reads how far the guide has come from the same list.
namespace GuideBuildings {

struct Construction {
    int code;
    int level;  // the level that it reaches
};

inline constexpr Construction kConstructions[] = {
    {Code::TigerCannon, 1}, {Code::TownHall, 2},      {Code::Barrack, 1},    {Code::FoodStorage, 1},
    {Code::Farm, 1},        {Code::SilverStorage, 1}, {Code::SilverMine, 1}, {Code::HeroCamp, 1},
};

// Of a building whose construction or upgrade to `level` runs.
constexpr bool isGuided(int code, int level) {
    return std::ranges::any_of(kConstructions, [=](const Construction& construction) {
        return construction.code == code && construction.level == level;
    });
}

}  // namespace GuideBuildings
