/*
 * Checks what damage to buildings does to the loot, the destruction percentage and the stars, and
 * how a replay treats damage. The tests stage a town, switch the shared troops object to a raid on
 * it, hit buildings directly and read the totals from that object.
 */
#include "StagedTown.h"
#include "scene/FightingInterface.h"

namespace {

// The own town, treated as the town under attack.
class BuildingDamage : public StagedTown {
protected:
    void besiege(std::vector<Lot> lots) {
        logInWith(std::move(lots));
        troops().m_inWar = true;
        troops().m_warType = WarType::Raid;
        // Counted after the login has placed the buildings, since the percentage needs the full
        // number.
        troops().m_buildingTotal = troops().getChildrenBuildingCntExcept();
    }

    static void raze(int code) { building(code)->hurtMe(1'000'000); }
};

TEST_F(BuildingDamage, LootFollowsTheDamageUpToWhatCanBeLooted) {
    besiege({{Code::SilverStorage, {20, 20}}, {Code::SilverMine, {25, 20}}});
    scene().fightingInterface()->m_lootableSilver = 1100;
    Building* storage = building(Code::SilverStorage);
    storage->resetHp(500);
    storage->getDto().silverStorage = 1000;
    Building* mine = building(Code::SilverMine);
    mine->getDto().silverStorage = 300;

    // 100 of 500 hit points is a fifth, so a fifth of the 1000 silver is robbed. The remaining hit
    // brings the other 800, and a hit on the fallen storage adds nothing.
    EXPECT_EQ(storage->hurtMe(100), 400);
    EXPECT_EQ(troops().m_robbedSilver, 200);
    storage->hurtMe(9999);
    EXPECT_EQ(storage->hurtMe(9999), 0);
    EXPECT_EQ(troops().m_robbedSilver, 1000);

    mine->hurtMe(9999);
    // The mine holds 300, but of the 1100 lootable 100 are left. The list still names the mine's
    // full 300, and the storage's share stays at 1000.
    EXPECT_EQ(troops().m_robbedSilver, 1100);
    EXPECT_EQ(troops().m_robbedStoreSilver, 1000);
    EXPECT_EQ(troops().m_robbedList, fmt::format("{},3,300;", mine->getUid()));
}

TEST_F(BuildingDamage, StarsAndPercentageFollowWhatHasFallen) {
    besiege({{Code::Barrack, {20, 20}}, {Code::Farm, {25, 20}}, {Code::Lab, {20, 25}}, {Code::Wall, {30, 30}}});
    // The falls add up from row to row. The wall counts for nothing; after the town hall's 25, the
    // figures 34, 67 and 100 are one, two and three of the three other buildings, rounded up.
    const struct {
        int code, percent, stars;
    } falls[] = {
        {Code::Wall, 0, 0}, {Code::TownHall, 25, 1}, {Code::Barrack, 34, 1}, {Code::Farm, 67, 2}, {Code::Lab, 100, 3}};
    for (const auto& [code, percent, stars] : falls) {
        raze(code);
        EXPECT_EQ(troops().m_destruction, percent) << code;
        EXPECT_EQ(troops().getStar(), stars) << code;
    }
}

TEST_F(BuildingDamage, AStandingTownHallWithholdsTheLastPercent) {
    besiege({{Code::Barrack, {20, 20}}, {Code::Farm, {25, 20}}});
    raze(Code::Barrack);
    raze(Code::Farm);
    EXPECT_EQ(troops().m_destruction, 50);
    EXPECT_FALSE(troops().m_starTownHall);
    raze(Code::TownHall);
    EXPECT_EQ(troops().m_destruction, 100);
    EXPECT_EQ(troops().getStar(), 3);
}

TEST_F(BuildingDamage, InAReplayOnlyTheRecordKills) {
    logInWith({});
    AIFactory::getInstance()->swift(WarType::Replay);
    // The reference keeps the building alive after the troops drop it, as its id is still asked
    // for at the end.
    const Ref<Building> barrack = AIFactory::getInstance()->createBuilding(Code::Barrack);
    troops().addBuilding(barrack);
    // Ordinary damage stops at 1 hit point, and a negative treatment fills up to the maximum. The
    // special value kRecordedDeath is what removes the building.
    EXPECT_EQ(barrack->hurtMe(50'000), 1);
    EXPECT_EQ(barrack->treatMe(-50'000, false), barrack->getMaxHp());
    barrack->hurtMe(BaseAI::kRecordedDeath);
    EXPECT_FALSE(troops().getBuilding(barrack->getAiId()));
}

}  // namespace
