/*
 * Runs a real login against the test server and checks how the map turns records into buildings,
 * soldiers, tombstones and shading. Most tests put records on the server first, because logIn is
 * what brings them into the town. Tests that need another kind of map pass a record to rebuild,
 * which makes the map anew without a second login. What the map shows is then compared with
 * database(), the player's own copy of the records, and some tests log in again to see that the
 * server holds the same.
 */
#include "data/tables/Infos.h"
#include "pub/AudioInfo.h"
#include "pub/Util.h"
#include "scene/EffectLayer.h"
#include "scene/LogicThread.h"
#include "support/game/Journey.h"
#include "units/AIFactory.h"
#include "units/Building.h"
#include "units/buildings/StorageBuilding.h"
#include "units/soldiers/SoldierBase.h"

namespace {

class TownMap : public Journey {
protected:
    // Clears the AI before the buildings it may refer to are replaced, then waits for the
    // callback. The callback writes to a local by reference, so this must not return before it has
    // run.
    void rebuild(Payload record, WarType warType) {
        AIFactory::getInstance()->clearAll();
        bool built = false;
        troops().refreshBuildings(std::move(record), warType, Callback::unbound([&] { built = true; }));
        await("the map", [&] { return built; });
    }

    // Asks each building about the cell it already stands on, so the answer is true only while no
    // other building claims that ground.
    static void expectNothingOverlaps() {
        for (Building* each : troops().getChildrenBuilding()) {
            EXPECT_TRUE(each->isPlaceabledPosition(each->getCell())) << each->getCode();
        }
    }
};

TEST_F(TownMap, EveryRecordOfALargeTownStandsOnceOnItsCell) {
    logIn(kVeteran);
    saveShot("town-veteran-arrival");
    // Equal counts, together with the search by uid below, rule out both a missing building and an
    // extra one.
    EXPECT_EQ(troops().allBuildings().size(), database().buildingDtoDatas.size());
    for (const _BuildingDtoData& record : database().buildingDtoDatas) {
        Building* standing = troops().getBuildingByUid(record.uid);
        // Stops the test here, since the lines below use the pointer.
        ASSERT_TRUE(standing) << record.code;
        EXPECT_EQ(standing->getCell(), (CPosition{record.column, record.row}));
        // The tag has to lead back to the very same object, not to a second building made from the
        // same record.
        EXPECT_EQ(troops().getBuilding(standing->getTag()), standing);
    }
    EXPECT_TRUE(AudioInfo::getInstance()->m_soundOn);
    for (int i = 0; i < 2; ++i) pinch(winSize().centre(), 0.1f);
    saveShot("town-veteran-whole");
}

TEST_F(TownMap, UnplacedAndOverlappingBuildingsGetAFreeCellThatTheServerKeeps) {
    // No cell is given, so the map has to find one. The uid is kept to reach the record again
    // after the login.
    const uint64_t farm = server.addBuilding(kPlayer, Code::Farm, 1);
    server.addBuilding(kPlayer, Code::Mortar, 1, 8, 8);
    // One cell further in both directions than the mortar, so footprints wider than one cell share
    // ground.
    server.addBuilding(kPlayer, Code::SilverMine, 1, 9, 9);
    logIn();
    expectNothingOverlaps();
    // Takes the farm's cell away in the client's record only. The rebuild has to find a free one
    // again, and the last check shows that the server learned of it.
    database().findBuilding(farm)->column = -1;
    rebuild({}, WarType::Home);

    EXPECT_EQ(troops().allBuildings().size(), database().buildingDtoDatas.size());
    expectNothingOverlaps();
    expectSameAfterLogin();
}

TEST_F(TownMap, BadRecordsAreSkippedAndAReplayKeepsItsIdsApart) {
    logIn();
    _FightingPlaybackData replay;
    // Level 101 and code 99999 match nothing that can be built, so the first two records are
    // dropped. The town hall, the wall and the second farm remain, which makes three.
    replay.buildings = {{.uid = 1, .code = Code::Farm, .level = 101, .column = 5, .row = 5},
                        {.uid = 2, .code = 99999, .level = 1, .column = 10, .row = 5},
                        {.uid = 3, .code = Code::TownHall, .level = 3, .column = 20, .row = 20},
                        {.uid = 4, .code = Code::Wall, .level = 1, .column = 30, .row = 20},
                        {.uid = 5, .code = Code::Farm, .level = 1, .column = 2, .row = 20}};
    rebuild(replay, WarType::Replay);

    EXPECT_EQ(troops().allBuildings().size(), 3u);
    // Replay tags are shifted by the offset, so the farm with uid 5 cannot be mistaken for one of
    // the player's own buildings.
    EXPECT_GT(building(Code::Farm)->getTag(), TroopsLayer::kReplayIdOffset);
    EXPECT_EQ(troops().m_buildingTotal, 1) << "neither walls nor the town hall count";
    // The replayed town hall has level 3, and showing it must not change the level kept for the
    // player.
    EXPECT_EQ(vars().m_townHallLevel, 1);

    // The wall at 30, 20 also blocks the cell diagonally next to it, while two columns away the
    // ground is free.
    EXPECT_TRUE(troops().isRestrictionGrid(31, 21));
    EXPECT_FALSE(troops().isRestrictionGrid(32, 20));
    EXPECT_FALSE(troops().isRestrictionGrid(0, 20)) << "the outer ring is always free";
}

TEST_F(TownMap, StoragesMadeLongBeforeTheLootIsSpreadStillShowIt) {
    constexpr int kSilverTown = 101;
    logIn();
    // Storages first, and enough walls after them that their first picture is chosen before the map is done.
    BuildingRecords town = {{.uid = 1, .code = Code::SilverStorage, .level = 1, .column = 5, .row = 5},
                            {.uid = 2, .code = Code::FoodStorage, .level = 1, .column = 9, .row = 5}};
    // Fills rows 34 and 35 from side to side: cell 0 is column 0 of row 34, and cell kSize is
    // column 0 of row 35. The uids start at 10 to stay clear of 1 to 3.
    for (int cell = 0; cell < 2 * Grid::kSize; ++cell) {
        town.push_back({.uid = 10u + cell,
                        .code = Code::Wall,
                        .level = 1,
                        .column = cell % Grid::kSize,
                        .row = 34 + cell / Grid::kSize});
    }
    town.push_back({.uid = 3, .code = Code::TownHall, .level = 1, .column = 20, .row = 20});

    const auto& stages = infos().pveCheckpointsInfo->rows();
    // The stage with the most silver is taken so that its share is enough to fill a storage of
    // level 1.
    const auto richest = std::ranges::max_element(stages, {}, [](const auto& row) { return row.second.silver; });
    _PVEDtoData stage{.stageId = richest->second.ID, .buildings = town};
    _PenetrateData territory{.cityCode = kSilverTown, .baseAmount = 100'000, .buildings = town};
    // Both kinds of map carry the same buildings but get their loot from different records, so
    // each has to fill the storage by itself.
    for (auto [map, warType] :
         {std::pair<Payload, WarType>{stage, WarType::Campaign}, {territory, WarType::TerritoryNpc}}) {
        rebuild(map, warType);
        // Looked up again in each round, because the rebuild replaces the building.
        const auto* storage = building<StorageBuilding>(Code::SilverStorage);
        EXPECT_GE(storage->getDto().silverStorage,
                  infos().buildingsInfo->getBuildingModelData(Code::SilverStorage, 1).maxStoredGold);
        EXPECT_EQ(storage->getFillPicture(), "12001-1-00003.png") << static_cast<int>(warType);
        lookAt(7, 5);
        saveShot(fmt::format("map-storages-{}", static_cast<int>(warType)));
    }
}

TEST_F(TownMap, GoingHomeRebuildsTheTownWithNothingDoubled) {
    logIn(kVeteran);
    advance(1);
    const auto town = snapshot();
    const size_t figures = troops().allSoldiers().size();
    AIFactory::getInstance()->swiftHome();
    // Waits for the logic to stop before waiting for it to run. The second wait alone could end at
    // once, before the rebuilding had begun.
    await("the rebuilding", [] { return !LogicThread::getInstance()->isEnabled(); });
    await("the town", [] { return LogicThread::getInstance()->isEnabled(); });
    advance(2.5f);
    EXPECT_EQ(snapshot(), town);
    EXPECT_EQ(troops().allSoldiers().size(), figures);
    EXPECT_TRUE(AudioInfo::getInstance()->m_soundOn);
}

TEST_F(TownMap, BuyingAgainCancelsTheBuildingStillBeingPlaced) {
    logIn();
    scene().placeUnit(Code::SilverMine);
    advance(0.5f);
    Building* farm = scene().placeUnit(Code::Farm);
    advance(1);
    // The mine was never confirmed, so the second purchase takes it off the map and the farm
    // becomes the one being placed.
    EXPECT_FALSE(troops().getFirstBuilding(Code::SilverMine));
    EXPECT_EQ(scene().m_placingTag, farm->getTag());
    EXPECT_TRUE(farm->isPlacingNew());
    // A new building stays at level 0 while it is being placed.
    EXPECT_EQ(farm->getLv(), 0);
    expectNothingOverlaps();
}

TEST_F(TownMap, TheArmySpreadsEvenlyOverTheCamps) {
    server.addBuilding(kPlayer, Code::Camp, 1);
    server.patch(kPlayer, R"({"troops": {"21000": 7, "21001": 4}})");
    logIn();
    std::map<int, int> figuresByCamp;
    // Seven and four soldiers make eleven figures. Over two camps that is six and five, so the
    // next soldier belongs in the second camp.
    for (const SoldierBase* soldier : troops().getChildrenSoldier()) ++figuresByCamp[soldier->m_stayInCamp];
    EXPECT_EQ(figuresByCamp,
              (std::map<int, int>{{building(Code::Camp, 0)->getTag(), 6}, {building(Code::Camp, 1)->getTag(), 5}}));
    EXPECT_EQ(troops().getNowSoldierSpace(), 11);
    EXPECT_EQ(troops().getNextCampId(), building(Code::Camp, 1)->getTag());
}

TEST_F(TownMap, LowerBuildingsDrawInFrontUnlessOneIsSelected) {
    server.addBuilding(kPlayer, Code::Mortar, 1, 8, 8);
    logIn();
    Building* upper = building(Code::Mortar);
    EXPECT_LT(upper->getZOrder(), building(Code::TownHall)->getZOrder());
    tapBuilding(upper);
    advance(0.6f);
    // Selecting the mortar lifts it above the town hall, which covered it before.
    EXPECT_GT(upper->getZOrder(), building(Code::TownHall)->getZOrder());
}

TEST_F(TownMap, OneTouchClearsEveryTombstoneForFood) {
    server.patch(kPlayer, R"({"food": 100, "tombstones": [{"column": 10, "row": 20}, {"column": 30, "row": 12}]})");
    logIn();
    lookAt(10, 20);
    tap(pointOfCell(10, 20));
    // One tap pays for both tombstones, 40 food in all, and at once. The pictures are given three
    // seconds more to disappear.
    EXPECT_EQ(player().m_food, 140);
    advance(3.1f);
    EXPECT_FALSE(findPicture("war_tombstone.png"));
    expectSameAfterLogin();
    EXPECT_TRUE(database().tombstones.empty());
}

TEST_F(TownMap, TheBanShadingGoesFiveSecondsAfterItWasFirstShown) {
    logIn();
    EffectLayer* layer = scene().m_effectLayerLow;
    layer->drawBanforAllAndClean();
    advance(3);
    // Shown again after 3 seconds, the shading must not start its time anew. It is still there now
    // and gone at 5.1 seconds, where a restarted one would last until 8.
    layer->drawBanforAllAndClean();
    EXPECT_TRUE(findPicture("mapshadow00.png", layer));
    saveShot("town-ban");
    advance(2.1f);
    EXPECT_FALSE(findPicture("mapshadow00.png", layer));
}

}  // namespace
