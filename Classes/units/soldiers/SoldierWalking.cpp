/*
 * Moves a soldier over the battlefield cell by cell. A road is stored in m_path, isMoveFinish
 * turns its front cell into m_destination, and walk steps towards that point and asks for the next
 * cell on arrival. Wall jumps and knock-backs let an action move the unit instead; their callbacks
 * reset m_lastUpdateTime, so the time in between is not walked off at once. In camp,
 * m_reservedCell and the cell a soldier stands on both count as claimed when a new place is
 * chosen.
 */
#include <algorithm>

#include "pub/Util.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"

namespace {

constexpr float kKnockBackPixels = 40;

Vec2 pointOf(CPosition cell) {
    return Util::colRow2Point(cell.column, cell.row, 1);
}

// The gap is cut to whole pixels before the test: from 10 to 14.9 with step 4 it counts as 4, so
// the result is exactly 14.9, while a goal of 20 gives 14. walk relies on this exact arrival,
// because it compares positions with ==.
float stepTowards(float from, float to, int step) {
    if (static_cast<int>(std::abs(to - from)) <= step) return to;
    return to > from ? from + step : from - step;
}

bool isWallCell(CPosition cell) {
    return Grid::contains(cell.column, cell.row) && vars().m_obstacleMapData[cell.row][cell.column] == Code::Wall;
}

bool isClaimed(CPosition cell) {
    return std::ranges::any_of(troopsLayer().allSoldiers(), [cell](const SoldierBase* soldier) {
        return soldier->m_reservedCell == cell || soldier->getCell() == cell;
    });
}

}  // namespace

Vec2 SoldierBase::getPositionInBattleField() const {
    // A guard's own position is relative to the tower that is its parent, so the two are added.
    return isOnTower() && getParent() ? getParent()->getPosition() + getPosition() : getPosition();
}

CPosition SoldierBase::getCell() const {
    return Util::cellAt(getPosition());
}

bool SoldierBase::isBanGrid(Vec2 point) {
    return isWallCell(Util::cellAt(point));
}

bool SoldierBase::walkToRS(const std::vector<CPosition>& path) {
    if (isOnTower()) return false;
    m_path.assign(path.begin(), path.end());
    // This already takes the first cell out of the path, so a road of one cell sets a destination
    // and still returns false.
    isMoveFinish();
    return !m_path.empty();
}

void SoldierBase::walkToRS(int column, int row) {
    m_reservedCell = {column, row};
    std::vector<CPosition> path =
        Util::roadSeek(getCell(), m_reservedCell, {.ignoreBlocks = ifICanFly(), .wallsBlock = m_side == Side::Attacker})
            ->path;
    // The search result is not examined: if the path is empty, the goal alone remains and the
    // soldier heads straight for it.
    path.push_back(m_reservedCell);
    walkToRS(path);
}

// Takes the next cell of the path as the destination; true when there is none.
bool SoldierBase::isMoveFinish() {
    if (m_path.empty()) {
        m_destination.reset();
        m_wallCrossTime = 0;
        doDirection(Pose::Ready, m_direction);
        return true;
    }
    m_destination = pointOf(m_path.front()) + Util::soldiersXYAdjust(m_aiId);
    m_path.pop_front();
    return false;
}

void SoldierBase::stopGo() {
    m_path.clear();
    m_destination.reset();
    if (m_animationKind == Pose::Walk) cheerAction();
    m_direction = -1;
    m_animationKind = Pose::None;
}

void SoldierBase::walk(int elapsedMs, bool thinks) {
    if (thinks && m_wallCrossTime == 0) AIUtil::ifIamInJumpingArea(this);
    reFindTarget();
    if (!m_destination) return;

    const CPosition cell = getCell();
    if (!faceAlongPath(cell)) {
        m_path.clear();
        isMoveFinish();
        return;
    }
    // Whole pixels on each axis, so a diagonal is faster than a straight line.
    const int step = static_cast<int>(int64_t{m_stats.speed} * elapsedMs / 1000);
    const Vec2 destination = *m_destination;
    setPosition({stepTowards(getPositionX(), destination.x, step), stepTowards(getPositionY(), destination.y, step)});
    if (getPosition() == destination) isMoveFinish();

    const bool mayJump = !m_stats.isFlying && (m_side == Side::Defender || ifICanFly());
    if (mayJump && !m_path.empty() && isWallCell(cell)) jumpWall();
}

// False when the path leads back to where the unit stands.
bool SoldierBase::faceAlongPath(CPosition from) {
    // Looks one cell past the next one where it can: with three cells left it faces the second,
    // with one left that one.
    const CPosition ahead =
        m_path.empty() ? Util::cellAt(*m_destination) : m_path[std::min<size_t>(m_path.size() - 1, 1)];
    // Being in the destination's cell is fine on the last stretch, as some pixels may remain; with
    // cells still left it ends the walk.
    if (ahead == from) return m_path.empty();
    walkAction(adjustFace(Util::radian(from.column, from.row, ahead.column, ahead.row)));
    return true;
}

void SoldierBase::jumpWall() {
    m_jumpCloud = place(Sprite::create("aiyun-00000.png"), {.z = 0});
    m_jumpCloud->setVisible(m_side == Side::Attacker);
    troopsLayer().refresh(true);
    // Regular updates pause while the jump action moves the unit; jumpCallBack turns them on
    // again.
    unscheduleUpdate();
    showShadow(false);

    const Vec2 landing = pointOf(m_path.front());
    m_path.pop_front();
    runAction(act::sequence(act::jumpTo(1, landing, 100), act::call([this] { jumpCallBack(); })));
}

void SoldierBase::jumpCallBack() {
    if (m_jumpCloud) m_jumpCloud->removeFromParent();
    m_jumpCloud = nullptr;
    isMoveFinish();
    m_lastUpdateTime = Util::millisecondNow();
    scheduleUpdate();
    showShadow(true);
    troopsLayer().refresh(true);
}

void SoldierBase::hitToBeFly(Vec2 point) {
    const Vec2 here = getPosition();
    float slope = Util::angle2direction(point.x, point.y, here.x, here.y);
    // Without a usable angle the slope is 0, so dx is 0 and dy is 40, a push along the y axis
    // only.
    if (std::isnan(slope)) slope = 0;
    const float dx = std::trunc(std::sin(slope) * kKnockBackPixels);
    const float dy = std::trunc(std::cos(slope) * kKnockBackPixels);
    const Vec2 landing = here + Vec2{point.x > here.x ? -dx : dx, point.y > here.y ? -dy : dy};
    const CPosition cell = Util::cellAt(landing);
    if (vars().hasObstacle(cell.column, cell.row, Vars::kForDeploying)) return;

    m_body->stopAllActions();
    m_knockedBack = true;
    runAction(act::sequence(act::moveTo(0.3f, landing), act::call([this] {
                                m_direction = -1;
                                m_animationKind = Pose::None;
                                m_knockedBack = false;
                                // The time in the air is not walked off afterwards.
                                m_lastUpdateTime = Util::millisecondNow();
                            })));
}

void SoldierBase::wanderInCamp() {
    const Building* camp = troopsLayer().getBuilding(m_stayInCamp);
    if (!camp) return;
    const CPosition cell = findNoonePlace(*camp);
    walkToRS(cell.column, cell.row);
    m_lastWanderTime = Clock::seconds();
}

// The farthest cell of the camp that nobody stands on or walks to.
CPosition SoldierBase::findNoonePlace(const Building& camp) const {
    const CPosition here = getCell();
    const std::vector<CPosition> cells = camp.myFreeGrids();
    std::vector<CPosition> unclaimed = cells;
    std::erase_if(unclaimed, isClaimed);
    // With every free cell claimed, a random one is shared; with no free cells at all, the
    // soldier's own cell is the answer.
    if (unclaimed.empty()) return cells.empty() ? here : cells[Random::below(static_cast<int>(cells.size()))];
    return std::ranges::max(
        unclaimed, {}, [here](CPosition cell) { return std::hypot(cell.column - here.column, cell.row - here.row); });
}
