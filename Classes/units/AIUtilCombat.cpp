#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/Surroundings.h"

bool AIUtil::setFreeGrid(Building* building) {
    constexpr int kMargin = 3;
    constexpr int kMiddle = Grid::kSize / 2;
    std::optional<CPosition> best;
    int bestScore = 0;
    for (int row = kMargin; row < Grid::kSize - kMargin; ++row) {
        for (int column = kMargin; column < Grid::kSize - kMargin; ++column) {
            const int score = std::abs(column - kMiddle) * std::abs(row - kMiddle);
            if ((best && score >= bestScore) || !building->canStandOn({column, row})) continue;
            best = {column, row};
            bestScore = score;
        }
    }
    if (best) building->setCell(best->column, best->row);
    return best.has_value();
}

Building* AIUtil::getBuildingByColRow(int column, int row) {
    return troopsLayer().getBuildingByColRow(column, row);
}

SoldierBase* AIUtil::getHeroByCode(int, int) {
    // PENDING: raid
    return nullptr;
}

BaseAI* AIUtil::getNearestAI(Vec2, int, int, int) {
    // PENDING: raid
    return nullptr;
}

bool AIUtil::ifIamInJumpingArea(SoldierBase*) {
    // PENDING: raid
    return false;
}

void AIUtil::clearAIFindTargetCache(BaseAI*) {
    // PENDING: raid
}
