#pragma once

#include <optional>

#include "data/rules/Grid.h"
#include "units/BaseAI.h"

// A soldier's goal with the path to it. A failed search leaves no target; a target already in range needs no path.
struct GoalRoad {
    Weak<BaseAI> target;
    std::vector<CPosition> path;  // in walking order
    CPosition goalCell;
    int status = RoadResult::Found;
};

using Goal = std::optional<GoalRoad>;
