/*
 * Decides who can hit whom and finds the nearest unit that fits. canAttack adds the test of sides
 * to canBeat, which leaves the choice between air and ground to reaches; the searches hand such
 * tests to roughlyNearest or nearestAmong as conditions. The rest finds a free cell for a
 * building, looks units up and makes soldiers let go of a dead target.
 */
#include "pub/Util.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/buildings/Wall.h"
#include "units/soldiers/Hero.h"
#include "units/traps/OnceBuilding.h"

using namespace Battlefield;

namespace {

constexpr float kFlattening = static_cast<float>(Grid::kTileHeight) / Grid::kTileWidth;

// The order of the tests matters: whatever is neither soldier nor trap is cast to Building and
// read from its row.
bool reaches(const BaseAI& attacker, bool intoTheAir) {
    if (isSoldier(attacker)) {
        const soldierModelData& row = static_cast<const SoldierBase&>(attacker).m_stats;
        return intoTheAir ? row.airTargets : row.groundTargets;
    }
    if (Const::isTrapsBuilding(attacker.getCode())) {
        const OncebuildingModelData& row = static_cast<const OnceBuilding&>(attacker).getTrapRow();
        return intoTheAir ? row.airTrigger : row.groundTrigger;
    }
    const buildingModelData& row = static_cast<const Building&>(attacker).getModel();
    return intoTheAir ? row.airTargets : row.groundTargets;
}

}  // namespace

bool AIUtil::setFreeGrid(Building* building) {
    constexpr int kMargin = 3;
    constexpr int kMiddle = Grid::kSize / 2;
    std::optional<CPosition> best;
    int bestScore = 0;
    for (int row = kMargin; row < Grid::kSize - kMargin; ++row) {
        for (int column = kMargin; column < Grid::kSize - kMargin; ++column) {
            // The product is 0 anywhere on either axis: a cell 20 columns and 0 rows off the
            // middle scores 0 and beats one 5 columns and 2 rows off, which scores 10.
            const int score = std::abs(column - kMiddle) * std::abs(row - kMiddle);
            // The score is compared first, so canStandOn runs just for cells that would improve on
            // the best. On a tie the earlier cell stays.
            if ((best && score >= bestScore) || !building->canStandOn({column, row})) continue;
            best = {column, row};
            bestScore = score;
        }
    }
    // The building moves after the scan, and stays where it was if no cell was free.
    if (best) building->setCell(best->column, best->row);
    return best.has_value();
}

Building* AIUtil::getBuildingByColRow(int column, int row) {
    return troopsLayer().getBuildingByColRow(column, row);
}

// The hero test applies to a given code too, so the code of an ordinary soldier yields null.
SoldierBase* AIUtil::getHeroByCode(int code, int side) {
    for (SoldierBase* unit : troopsLayer().allSoldiers()) {
        const bool wanted = code == TroopsLayer::kAnyCode || unit->getCode() == code;
        if (wanted && Const::isHero(unit->getCode()) && unit->getSide() == side && isAlive(unit)) return unit;
    }
    return nullptr;
}

// Sides are not compared, which lets a healer ask this about its allies.
bool AIUtil::canBeat(const BaseAI* attacker, const BaseAI* target) {
    return attacker && isAlive(target) && !isScenery(*target) && reaches(*attacker, isAirborne(*target));
}

bool AIUtil::canAttack(const BaseAI* attacker, const BaseAI* target) {
    return attacker && target && attacker->getSide() != target->getSide() && canBeat(attacker, target);
}

bool AIUtil::isInRange(Vec2 centre, int radius, Vec2 point) {
    // Dividing by the flattening stretches the height back. With tiles half as high as wide, a
    // radius of 100 reaches 100 sideways but 50 upwards: a point 60 above counts as 120 away.
    const Vec2 offset{point.x - centre.x, (point.y - centre.y) / kFlattening};
    return radius > 0 && offset.x * offset.x + offset.y * offset.y <= static_cast<float>(radius) * radius;
}

bool AIUtil::isInRange(const BaseAI* unit, int radius, const BaseAI* other) {
    return unit && other && isInRange(unit->getPosition(), radius, other->getPosition());
}

// Does not ask whether anyone could hit the unit found; the soldier's version below does.
BaseAI* AIUtil::getNearestAI(Vec2 from, int sideToSkip, int codeToSkip, int idToSkip) {
    return roughlyNearest(from, [&](const BaseAI* unit) {
        return unit->getSide() != sideToSkip && unit->getCode() != codeToSkip && unit->getAiId() != idToSkip &&
               isAlive(unit) && !isScenery(*unit);
    });
}

BaseAI* AIUtil::getNearestAI(SoldierBase* soldier, int codeToSkip) {
    return roughlyNearest(soldier->getPosition(), [&](const BaseAI* unit) {
        return unit->getCode() != codeToSkip && canAttack(soldier, unit) && Hero::mayGoFor(*soldier, *unit);
    });
}

BaseAI* AIUtil::getNearestCloseWall(Vec2 from, int sideToSkip) {
    return roughlyNearest(from, [&](const BaseAI* unit) {
        // The code must be tested before the cast to Wall.
        return unit->getCode() == Code::Wall && unit->getSide() != sideToSkip &&
               static_cast<const Wall*>(unit)->isClosed();
    });
}

BaseAI* AIUtil::getNearestIntruder(const BaseAI* defence, int leastDistance, int mostDistance) {
    return nearestAmong(troopsLayer().allSoldiers(), defence->getPosition(), [&](const BaseAI* unit, float away) {
        // Both bounds belong to the range: from 100 to 400, a soldier at exactly 100 qualifies and
        // one at 99 is too close.
        return away >= leastDistance && away <= mostDistance && canAttack(defence, unit);
    });
}

void AIUtil::clearAIFindTargetCache(BaseAI* dead) {
    for (SoldierBase* soldier : troopsLayer().allSoldiers()) {
        // Soldiers on the dead unit's own side keep their target, even if it was this unit.
        if (soldier->getSide() != dead->getSide() && soldier->getTarget() == dead && isAlive(soldier))
            soldier->setTaget();
    }
    // The death of a trap leaves the shared stamp as it was.
    if (!Const::isTrapsBuilding(dead->getCode())) vars().m_targetCacheClearTime = Util::millisecondNow();
}
