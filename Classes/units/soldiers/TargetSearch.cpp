/*
 * Chooses what a soldier goes for next and by which road. run gathers the possible targets,
 * settles for one already in range if it can, and otherwise keeps the nearest few and searches
 * roads to them. Ranged soldiers may get a firing spot outside a building instead. When no
 * candidate can be reached, walls around or before the nearest building are tried, and lastResort
 * comes at the end. The steps share m_candidates, which is sorted by distance from
 * keepNearestCandidates on, so its front is the nearest unit.
 */
#include "units/soldiers/TargetSearch.h"

#include <algorithm>

#include "pub/Util.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/buildings/Wall.h"

using namespace Battlefield;

namespace {

constexpr int kShortSearch = SoldierBase::kShortSearch;
constexpr int kLongSearch = SoldierBase::kLongSearch;
constexpr int kStraightSearch = 200;
// For the first wall on the straight way, the second, and every other.
constexpr int kWallSearches[] = {kLongSearch, 20, kShortSearch};
constexpr size_t kCandidates = 6;
constexpr size_t kBomberCandidates = 12;
constexpr size_t kEnclosingWalls = 8;
constexpr int kLeastShootingRange = 100;
constexpr size_t kShootingSpots = 5;

bool leadsToClosedWall(const GoalRoad& road) {
    return road.target->getCode() == Code::Wall && static_cast<const Wall*>(road.target.get())->isClosed();
}

Building* wallAt(CPosition cell) {
    if (vars().m_mapData[cell.row][cell.column] != Code::Wall) return nullptr;
    return troopsLayer().getBuildingByColRow(cell.column, cell.row);
}

}  // namespace

TargetSearch::TargetSearch(SoldierBase& soldier) : m_soldier(soldier), m_isBomber(soldier.getCode() == Code::Boomer) {}

Goal TargetSearch::run(bool inRangeOnly) {
    gatherCandidates();
    // A bomber always walks up to its wall.
    if (!m_isBomber || m_lacksFavourites) {
        if (BaseAI* inRange = bestInRange()) return GoalRoad{.target = inRange};
    }
    // A bomber goes on to the full search even when only targets in range were asked for.
    if (inRangeOnly && !m_isBomber) return std::nullopt;
    // The steps below read the front of the list, so an empty one must leave here.
    if (m_candidates.empty()) return lastResort(nullptr);

    keepNearestCandidates();
    BaseAI* nearest = m_candidates.front();
    // Defenders take the road to the nearest unit as it comes, without any of the wall handling
    // below.
    if (m_soldier.getSide() == Side::Defender) return m_soldier.roadS2(nearest, kLongSearch);
    if (Goal spot = shootOverWall(nearest)) return spot;
    if (auto roads = roadsToCandidates(); !roads.empty()) return shortestOf(std::move(roads));

    if (Building* building = asBuilding(nearest)) {
        if (Goal road = roadToWallAround(*building)) return road;
        if (Goal road = roadToWallOnTheWay(*building)) return road;
    }
    return lastResort(nearest);
}

void TargetSearch::gatherCandidates() {
    std::vector<BaseAI*> others;
    forEachUnit([&](BaseAI* unit) {
        if (!m_soldier.isTargets(unit)) return;
        const bool wanted = !m_soldier.hasFavourites() || m_soldier.isFavourite(unit->getCode());
        (wanted ? m_candidates : others).push_back(unit);
    });
    m_lacksFavourites = m_candidates.empty() && !others.empty();
    // Only when no favourite is left do the other units become candidates; a single favourite is
    // enough to discard them all.
    if (m_lacksFavourites) m_candidates = std::move(others);
}

BaseAI* TargetSearch::bestInRange() const {
    return nearestAmong(m_candidates, m_soldier.getPosition(), [this](const BaseAI* unit, float) {
        return AIUtil::isInRange(&m_soldier, m_soldier.getSoAttackRangeOptimize(unit), unit);
    });
}

void TargetSearch::keepNearestCandidates() {
    const size_t kept = std::min(m_candidates.size(), m_isBomber ? kBomberCandidates : kCandidates);
    std::ranges::partial_sort(m_candidates, m_candidates.begin() + kept, {}, [this](const BaseAI* unit) {
        // The id breaks ties, so units at equal distance have a fixed order.
        return std::pair(distance(m_soldier, *unit), unit->getAiId());
    });
    m_candidates.resize(kept);
}

std::vector<GoalRoad> TargetSearch::roadsToCandidates() {
    std::vector<GoalRoad> roads;
    const auto collect = [&](BaseAI* target, int limit) {
        if (Goal road = tryRoad(target, limit)) roads.push_back(std::move(*road));
    };
    BaseAI* nearest = m_candidates.front();
    if (!m_lacksFavourites) {
        // The long search is spent on the nearest unit only, and for a bomber not even there,
        // unless all the short ones fail and the fallback below runs.
        for (BaseAI* unit : m_candidates) collect(unit, unit == nearest && !m_isBomber ? kLongSearch : kShortSearch);
    }
    if (roads.empty()) collect(nearest, kLongSearch);
    return roads;
}

Goal TargetSearch::shortestOf(std::vector<GoalRoad> roads) const {
    // If any road ends at a closed wall, a bomber drops the rest. At least one road survives,
    // which the dereference below needs.
    if (m_isBomber && std::ranges::any_of(roads, leadsToClosedWall))
        std::erase_if(roads, std::not_fn(leadsToClosedWall));
    // Length is the number of cells: of roads with 12 and 9 cells the second wins, even if it has
    // more diagonals.
    GoalRoad& shortest = *std::ranges::min_element(roads, {}, [](const GoalRoad& road) { return road.path.size(); });
    if (Goal spot = shootOverWall(shortest.target)) return spot;
    return std::move(shortest);
}

Goal TargetSearch::shootOverWall(BaseAI* target) const {
    Building* building = asBuilding(target);
    const int range = m_soldier.m_stats.attackRange;
    if (!building || range < kLeastShootingRange) return std::nullopt;

    const int reach = static_cast<int>(std::lround(range * 0.01f / kRangeScale));
    const std::vector<CPosition> ring = building->outSideGrids(reach + 4);
    const CPosition here = m_soldier.getCell();
    std::optional<int> spot;
    double least = kOutOfReach;
    for (int index = 0; index < std::ssize(ring); ++index) {
        const double away = std::hypot(ring[index].column - here.column, ring[index].row - here.row);
        // Spots are remembered by their index in the ring, so that soldiers spread around the
        // building. Only the nearest untaken spot gets a road search.
        if (away >= least || building->m_takenShootingSpots.contains(index)) continue;
        spot = index;
        least = away;
    }
    if (!spot) return std::nullopt;

    const auto found =
        Util::roadSeek(here, ring[*spot],
                       {.ignoreBlocks = m_soldier.ifICanFly(), .wallsBlock = m_soldier.getSide() == Side::Attacker});
    if (found->result != RoadResult::Found) return std::nullopt;
    // With five spots taken the set starts afresh, and the new spot becomes its first entry. A
    // spot is recorded only after its road was found.
    if (building->m_takenShootingSpots.size() >= kShootingSpots) building->m_takenShootingSpots.clear();
    building->m_takenShootingSpots.insert(*spot);
    return GoalRoad{building, found->path, ring[*spot]};
}

Goal TargetSearch::roadToWallAround(Building& building) {
    if (building.m_wallTags.size() < kEnclosingWalls) return std::nullopt;
    std::vector<BaseAI*> walls;
    for (const int tag : building.m_wallTags) {
        // Tags whose building can no longer be looked up are passed over.
        if (Building* wall = troopsLayer().getBuilding(tag)) walls.push_back(wall);
    }
    BaseAI* wall = nearestAmong(walls, m_soldier.getPosition(), [](const BaseAI*, float) { return true; });
    return tryRoad(wall, kShortSearch);
}

// Tries the walls on the straight way to the building, the innermost first.
Goal TargetSearch::roadToWallOnTheWay(Building& building) {
    const auto way = Util::roadSeek(m_soldier.getCell(), building.getCell(),
                                    {.excludedId = building.getAiId(),
                                     .ignoreBlocks = true,
                                     .iterationLimit = kStraightSearch,
                                     .wallsBlock = true});
    Building* innermost = nullptr;
    size_t wallsMet = 0;
    for (auto cell = way->path.rbegin(); cell != way->path.rend(); ++cell) {
        Building* wall = wallAt(*cell);
        if (!wall) continue;
        if (!innermost) innermost = wall;
        // The limit depends on how many walls were met before: the first uses entry 0, the second
        // entry 1, and the fifth min(4, 2) = 2, like all after the second.
        if (Goal road = tryRoad(wall, kWallSearches[std::min(wallsMet++, std::size(kWallSearches) - 1)])) return road;
    }
    // The cache may hold the failure of a shorter search.
    return tryRoad(innermost ? innermost : &building, kLongSearch, false);
}

Goal TargetSearch::lastResort(const BaseAI* nearest) {
    if (m_soldier.getDeathTime() != 0) return std::nullopt;
    BaseAI* enemy = AIUtil::getNearestAI(&m_soldier, Code::Wall);
    if (!enemy) {
        // The search has a side effect here: an attacker with no enemy left to find reports the
        // battle result.
        if (m_soldier.getSide() == Side::Attacker) troopsLayer().battleRestult(true);
        return std::nullopt;
    }
    if (Goal road = tryRoad(enemy, kShortSearch)) return road;

    BaseAI* closest = AIUtil::getNearestAI(&m_soldier, TroopsLayer::kAnyCode);
    if (closest->getCode() == Code::Wall) {
        const int side = m_soldier.getSide();
        BaseAI* neighbour =
            nearest ? AIUtil::getNearestAI(nearest->getPosition(), side, Code::HeroCamp, nearest->getAiId()) : nullptr;
        if (Goal road = tryRoad(neighbour, kLongSearch)) return road;
        BaseAI* closedWall = AIUtil::getNearestCloseWall(m_soldier.getPosition(), side);
        // The road found here only proves that the closed wall can be reached; it is thrown away
        // and searched again below with the long limit.
        if (closedWall != closest && tryRoad(closedWall, kShortSearch)) closest = closedWall;
    }
    // Returned without the check in tryRoad, so the caller can receive a GoalRoad whose target is
    // empty.
    return m_soldier.roadS2(closest, kLongSearch);
}

Goal TargetSearch::tryRoad(BaseAI* target, int limit, bool useCache) {
    if (!target) return std::nullopt;
    // roadS2 reports failure through an empty target; turning that into nullopt lets callers test
    // the result directly. A null target is accepted above for the same convenience.
    GoalRoad road = m_soldier.roadS2(target, limit, useCache);
    return road.target ? Goal{std::move(road)} : std::nullopt;
}
