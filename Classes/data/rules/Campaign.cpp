/*
 * Finds the player's current stage in the progress list, relying on its order: with ordinary
 * stages of 3, 1, 0 and 0 stars it is the third.
 */
#include "data/rules/Campaign.h"

#include <algorithm>

#include "net/wire/WarRecords.h"

namespace Campaign {

int currentStage(const std::vector<_PVEDtoServerDataExceptBuilding>& progress) {
    const auto first = std::ranges::find_if(progress, [](const _PVEDtoServerDataExceptBuilding& stage) {
        return stage.stageType != GuideStage && stage.stars == 0;
    });
    if (first != progress.end()) return first->stageId;
    // An empty list gives 0.
    return progress.empty() ? 0 : progress.back().stageId;
}

}  // namespace Campaign
