#pragma once

#include "units/soldiers/GoalRoad.h"

class Building;
class SoldierBase;

// One search of a soldier for its next goal: something in range, else the candidate with the shortest road, else a wall
// to break on the way.
class TargetSearch {
public:
    explicit TargetSearch(SoldierBase& soldier);

    Goal run(bool inRangeOnly);

private:
    void gatherCandidates();
    BaseAI* bestInRange() const;
    void keepNearestCandidates();
    std::vector<GoalRoad> roadsToCandidates();
    Goal shortestOf(std::vector<GoalRoad> roads) const;
    // A road to a spot from which a ranged soldier hits a building without entering its walls.
    Goal shootOverWall(BaseAI* target) const;
    Goal roadToWallAround(Building& building);
    Goal roadToWallOnTheWay(Building& building);
    Goal lastResort(const BaseAI* nearest);
    // Nothing unless the search succeeds.
    Goal tryRoad(BaseAI* target, int limit, bool useCache = true);

    SoldierBase& m_soldier;
    const bool m_isBomber;
    std::vector<BaseAI*> m_candidates;
    bool m_lacksFavourites = false;  // it has favourites, but none is left
};
