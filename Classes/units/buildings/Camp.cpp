/*
 * Shows or removes the "full" bubble on all camps together, since the army's space is counted for
 * the whole town and not for each camp.
 */
#include "units/buildings/Camp.h"

#include "data/rules/Conf.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"

namespace {

constexpr int kFullBubbleTag = 199;

}  // namespace

std::vector<CPosition> Camp::myFreeGrids() const {
    // With the whole footprint of 5 on the grid, this gives 25 - 1 = 24 cells.
    std::vector<CPosition> cells = myGrids();
    std::erase(cells, getCell());
    return cells;
}

void Camp::showFullStatus() {
    // Refreshes come repeatedly, so the tag keeps a second bubble from being stacked on the first.
    if (getChildByTag(kFullBubbleTag)) return;
    showStatusBubble(AIUtil::statusBubble(tr("camp.full")), 150, kFullBubbleTag);
}

void Camp::notFullStatus() {
    removeChildByTag(kFullBubbleTag);
}

void Camp::refreshAllStauts() {
    const bool full = troopsLayer().getNowSoldierSpace() >= troopsLayer().getMaxSoldierSpace();
    for (Building* building : troopsLayer().getBuildingsByCode(Code::Camp)) {
        auto* camp = static_cast<Camp*>(building);
        if (full) {
            camp->showFullStatus();
        } else {
            camp->notFullStatus();
        }
    }
}

void Camp::updateOK(Node* sender) {
    Building::updateOK(sender);
    refreshAllStauts();
}
