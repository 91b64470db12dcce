/*
 * Chooses whom to fight and decides, frame by frame, whether to hit, follow or give up.
 * findTargetAction searches and sends the soldier along the path found; goalInAttackRange then
 * leads to strike when the goal is in reach and to chase when a standing soldier's goal has
 * slipped away. Attackers on foot first try a building kept in LockEnemyCache before making a
 * search of their own. All of it turns on m_goalRoad, and giving up means setTaget, which clears
 * the goal and delays the next thought. Guards on towers pick by reach alone, without a path.
 */
#include <algorithm>

#include "pub/Util.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"
#include "units/LockEnemyCache.h"
#include "units/soldiers/Hero.h"
#include "units/soldiers/TargetSearch.h"
#include "units/towers/Tesla.h"

using namespace Battlefield;

namespace {

// Serves twice: as the gap between searches, and as the greatest age of a goal that is still worth
// chasing.
constexpr int kSearchGapMs = 1000;
constexpr int kReconsiderMs = 6500;
constexpr int kMeleeRange = 110;  // below this a soldier fights hand to hand
constexpr int kStandingReach = 169;
constexpr int kChaseDistance = 3 * Grid::kTileWidth;

}  // namespace

BaseAI* SoldierBase::getLiveTarget() const {
    BaseAI* target = getTarget();
    return isAlive(target) ? target : nullptr;
}

void SoldierBase::setTarget(BaseAI* target) {
    m_goalRoad = target ? Goal{{.target = target}} : std::nullopt;
}

void SoldierBase::setTaget() {
    m_goalRoad.reset();
    stopGo();
    // Both clocks restart here, the first in milliseconds and the second in seconds, so the
    // soldier neither thinks again nor cheers at once.
    m_lastThinkTime = Util::millisecondNow();
    m_lastCheerTime = Clock::seconds();
}

void SoldierBase::findTargetAction() {
    if (!troopsLayer().m_battleBegun || !isDue(m_targetTime, Util::millisecondNow(), kSearchGapMs)) return;
    m_goalRoad = findTarget();
    const BaseAI* target = getTarget();
    if (!target) return;
    walkToRS(m_goalRoad->path);
    // The flag is spent only when a target was found, so a fruitless first search does not use up
    // the mark.
    if (std::exchange(m_firstTargetMark, false)) markFirstTarget(target);
}

void SoldierBase::markFirstTarget(const BaseAI* target) {
    const int id = target->getAiId();
    const Building* building = troopsLayer().getBuilding(id);
    // The mark carries the building's id as its tag, so several soldiers who choose the same
    // building put up one mark between them.
    if (!building || overUnits().getChildByTag(id)) return;
    const Vec2 offset{Random::below(30) - 15, building->getSize() * Grid::kTileHeight * 0.6f};
    overUnits().place(EffectUtil::toFightHear(), {.at = building->getPosition() + offset, .z = id, .tag = id});
}

Goal SoldierBase::findTarget() {
    m_fightPose = false;
    if (m_side != Side::Attacker) return findTarget(false);

    Building* shared = m_stats.isFlying ? nullptr : troopsLayer().getBuilding(LockEnemyCache::getGR(*this));
    if (isAlive(shared)) {
        // Only the building is shared; each soldier seeks its own road to it. If the short search
        // finds none, the full search below takes over, while the entry stays for others.
        if (GoalRoad road = roadS2(shared); road.target) return road;
    } else if (shared) {
        LockEnemyCache::clearMe(shared->getAiId());
    }
    Goal road = findTarget(false);
    // Only buildings are shared, never fighters.
    if (road && asBuilding(road->target)) LockEnemyCache::putInCache(*this, road->target->getAiId());
    return road;
}

Goal SoldierBase::findTarget(bool inRangeOnly) {
    if (!troopsLayer().m_battleBegun) return std::nullopt;
    return TargetSearch(*this).run(inRangeOnly);
}

bool SoldierBase::isFavourite(int code) const {
    return std::ranges::find(m_favourites, code) != m_favourites.end();
}

bool SoldierBase::isTargets(const BaseAI* unit) {
    const int code = unit->getCode();
    // Walls are no goal in themselves, except for a unit that favours them.
    if (unit->getSide() == m_side || (code == Code::Wall && !isFavourite(code))) return false;
    if (!AIUtil::canBeat(this, unit)) return false;
    // A Tesla cannot be chosen until it is revealed. The code has been compared first, which is
    // what permits the cast.
    if (code == Code::Tesla && !static_cast<const Tesla*>(unit)->isRevealed()) return false;
    return warType() == WarType::Arena || Hero::mayGoFor(*this, *unit);
}

int SoldierBase::getSoAttackRangeOptimize(const BaseAI* unit) const {
    const int range = m_stats.attackRange;
    if (m_stats.isFlying) return range;
    if (!unit) unit = getTarget();
    const bool reachesOut = range < kMeleeRange || Const::isHeroNpc(m_code);
    // Hand-to-hand fighters and computer heroes get one tile more than their range; a longer
    // range, such as 300, stays as it is. Flyers have already left with the bare range.
    int reach = reachesOut ? range + Grid::kTileWidth : range;
    if (!unit || !isSoldier(*unit)) return reach;

    // A fighter that has stopped reaches at least 169 against another fighter, so a small shift of
    // the target does not put it out of reach. With a range of 40, a replay then adds 145, which
    // makes at least 314.
    if (reachesOut && !isWalking()) reach = std::max(reach, kStandingReach);
    // A replay knows only roughly where the two stood.
    if (isReplay()) reach += range <= 120 ? 145 : 200;
    return reach;
}

GoalRoad SoldierBase::roadS2(BaseAI* target, int limit, bool useCache) {
    if (m_deathTime != 0) return {};
    const Building* building = asBuilding(target);
    const bool bombsFromAbove = m_code == Code::FlyBoom || m_stats.ghost == Code::FlyBoom;
    // A building is approached at one of its cells. Walls, fighters and the goals of flying bombs
    // are sought at their own position.
    const bool stopsShort = building && building->getCode() != Code::Wall && !bombsFromAbove;
    const CPosition goalCell = stopsShort ? getNearestGrid(*building) : Util::cellAt(target->getPosition());

    const auto found = Util::roadSeek(getCell(), goalCell,
                                      {.excludedId = building ? building->getAiId() : -1,
                                       .ignoreBlocks = ifICanFly(),
                                       .iterationLimit = limit,
                                       .excludedCode = !building && m_side == Side::Defender ? Code::Wall : -1,
                                       .wallsBlock = m_side == Side::Attacker,
                                       .useCache = useCache});
    // A failed search returns its status and no target, so callers test the target and not the
    // path.
    if (found->result != RoadResult::Found) return {.status = found->result};
    GoalRoad road{target, found->path, goalCell};
    // A road of one cell gets the goal cell added, so every road found that way has two points.
    if (road.path.size() == 1) road.path.push_back(goalCell);
    return road;
}

CPosition SoldierBase::getNearestGrid(const Building& building) const {
    // Uses an inner square two cells smaller than the building, but at least 2: size 5 gives 3,
    // and size 3 gives 2. Cells with a lock mark are left out, and if none remains the building's
    // own cell serves.
    std::vector<CPosition> cells = building.grids(std::max(building.getSize() - 2, 2));
    std::erase_if(cells, [&](CPosition cell) { return building.findLockMarkPoint(cell); });
    if (cells.empty()) return building.getCell();
    return std::ranges::min(cells, {}, [here = getCell()](CPosition cell) {
        // Distances are cut to whole cells, so 2.2 and 2.8 count as equal and the first in the
        // list wins.
        return static_cast<int>(std::hypot(cell.column - here.column, cell.row - here.row));
    });
}

void SoldierBase::pickGuardTarget(int now) {
    // A guard keeps its goal until reFindTarget drops it; only then does it look for the nearest
    // fighter in reach.
    if (m_goalRoad) return reFindTarget();
    const Vec2 post = getPositionInBattleField();
    setTarget(nearestAmong(troopsLayer().allSoldiers(), post, [&](const BaseAI* unit, float) {
        return AIUtil::canAttack(this, unit) &&
               AIUtil::isInRange(post, getSoAttackRangeOptimize(unit), unit->getPosition());
    }));
    // The time is stamped even when nobody was found.
    m_targetTime = now;
}

// True when the soldier attacks, or waits for its next attack, in this frame.
bool SoldierBase::goalInAttackRange(int now) {
    const BaseAI* target = getTarget();
    if (!target || !isTicking()) return false;
    if (!AIUtil::isInRange(getPositionInBattleField(), getSoAttackRangeOptimize(), target->getPosition())) {
        // Out of reach but still on its way: the path goes on and nothing is decided yet.
        if (isWalking()) return false;
        // Whoever has walked up to a building hits it from there.
        if (isOnTower() || isSoldier(*target)) {
            chase(now, *target);
            return false;
        }
    }
    strike(now, target->getPosition());
    return true;
}

void SoldierBase::strike(int now, Vec2 targetPosition) {
    // While a shot is in flight or the pause is running, the pose is left alone, except that a
    // walking figure must stop stepping and stand ready in the same direction.
    if (!m_shotInFlight && isDue(m_lastAttackTime, now, m_stats.attackSpeed)) {
        const Vec2 here = getPositionInBattleField();
        attackAction(adjustFace2(Util::radian2(here.x, here.y, targetPosition.x, targetPosition.y)));
    } else if (m_animationKind == Pose::Walk) {
        doDirection(Pose::Ready, m_direction);
    }
}

void SoldierBase::chase(int now, const BaseAI& target) {
    const Vec2 here = getPositionInBattleField();
    const Vec2 there = target.getPosition();
    // Both the halfway point and the target's place must be barred; one of them alone does not end
    // the chase.
    const bool behindWalls = isBanGrid((here + there) / 2) && isBanGrid(there);
    const bool worthChasing =
        isSoldier(target) && now - m_targetTime < kSearchGapMs && here.distanceTo(there) < kChaseDistance;
    if (behindWalls || !worthChasing) return setTaget();
    const CPosition cell = Util::cellAt(there);
    walkToRS(cell.column, cell.row);
}

// An old goal is given up when it is only a wall, or a fighter while deaths have been changing the field.
void SoldierBase::reFindTarget() {
    const int now = Util::millisecondNow();
    // A goal is left alone for 6.5 seconds, which keeps soldiers from wavering, and in a replay it
    // is never reconsidered here.
    if (now - m_targetTime <= kReconsiderMs || !m_goalRoad || !troopsLayer().m_inWar || isReplay() || !isTicking())
        return;
    const BaseAI* target = getTarget();
    const bool atWall = target && target->getCode() == Code::Wall && m_code != Code::Boomer;
    const bool fieldChanged = now - vars().m_targetCacheClearTime < kReconsiderMs;
    // Other buildings are never dropped here. A boomer keeps its wall, and a fighter is given up
    // only if the target cache was cleared within the last 6.5 seconds.
    if (atWall || (fieldChanged && (!target || isSoldier(*target)))) setTaget();
}
