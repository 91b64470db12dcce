/*
 * Checks how silver and loot are spread over the buildings, by setting player and troop state
 * directly, running the refresh and adding up silverStorage per building code. The steps of a test
 * share that state, so a later refresh starts from what the earlier one left. A last test checks
 * which activities count as finished.
 */
#include "data/TownFormulas.h"

#include "data/PlayerTables.h"
#include "data/rules/StringUtil.h"
#include "support/game/Journey.h"
#include "units/Building.h"

namespace {

class TownFormulas : public Journey {
protected:
    TownFormulas() { logIn(kVeteran); }

    static int silverIn(int code) {
        int total = 0;
        for (const Building* holder : troops().getBuildingsByCode(code)) total += holder->getDto().silverStorage;
        return total;
    }
};

TEST_F(TownFormulas, TheStoresHoldTheOwnersSilverAtHomeAndOnlyTheLootInARaid) {
    // Splits into 1000 for the town hall and 60'000 for the silver stores.
    player().m_silver = 61'000;
    FormulaUtil::putResIntoStorageRefresh(ResourceType::Silver);
    EXPECT_EQ(silverIn(Code::TownHall), 1000);
    EXPECT_EQ(silverIn(Code::SilverStorage), 60'000);

    building(Code::SilverMine)->getDto().silverStorage = 800;
    troops().m_inWar = true;
    troops().m_warType = WarType::Raid;
    troops().m_warRecord = FightPlayerInfo{};
    // The record must already hold a FightPlayerInfo for this typed access.
    troops().warRecord<FightPlayerInfo>()->glory = player().m_glory + 100;
    FormulaUtil::putResIntoStorageRefresh(ResourceType::Silver);
    EXPECT_EQ(silverIn(Code::TownHall) + silverIn(Code::SilverStorage), 1000) << "the least that any town yields";
    EXPECT_NEAR(building(Code::SilverMine)->getDto().silverStorage, 420, 20);
    EXPECT_EQ(FormulaUtil::gloryFormula(true), 20);
}

TEST_F(TownFormulas, AStagesLootIsSharedOutWithoutLoss) {
    // 1009 is prime, so it has no even split and a dropped remainder would show.
    FormulaUtil::putResIntoStorageRefresh4PVE(1009, 0);
    EXPECT_EQ(FormulaUtil::robResource(ResourceType::Silver), 1009);
    EXPECT_EQ(FormulaUtil::robResource(ResourceType::Food), 0);
    EXPECT_GT(silverIn(Code::SilverMine), 0);
}

TEST_F(Driver, AnActivityIsFinishedOnceCompletedOrPastItsEnd) {
    const int now = StringUtil::getSecondsServerCurrentTime();
    // Activity 1 ends exactly now and does not count yet; 3 has time left but is marked finished.
    Database::getInstance()->activityMessages = {
        {.id = 1, .endTime = now}, {.id = 2, .endTime = now - 1}, {.id = 3, .endTime = now + 9, .finished = 1}};
    EXPECT_EQ(PlayerTables::finishedActivities(), (std::set{2, 3}));
}

}  // namespace
