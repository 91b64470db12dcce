/*
 * Checks how the client turns a town's buildings into grids of blocked cells and how road searches
 * use those grids. The fixture lays out the town on the server, logs in and then generates the
 * obstacle data, so the tests work on what the client holds after a login. Roads and grids are
 * cached, so in the tests that change the town the order of query, change and clearMapCache
 * matters.
 */
#include "pub/Util.h"
#include "support/game/Journey.h"
#include "units/Building.h"

// A town cleared of obstacles, with a short wall, a trap, a hidden tower, a decoration and a mine along one edge.
class MapGrids : public Journey {
protected:
    // The buildings go to the server before logIn, and genObstacleMapdata runs last so that it
    // works from the finished town.
    void SetUp() override {
        server.patch(kPlayer, R"({"buildings": []})");
        server.addBuilding(kPlayer, Code::TownHall, 5, 20, 20);
        server.addBuilding(kPlayer, Code::SilverMine, 1, 10, 4);
        server.addBuilding(kPlayer, Code::PitTrap, 1, 14, 4);
        server.addBuilding(kPlayer, Code::Tesla, 1, 20, 4);
        server.addBuilding(kPlayer, Code::FirstDecoration, 1, 24, 4);
        for (int row = 3; row <= 5; ++row) server.addBuilding(kPlayer, Code::Wall, 1, 4, row);
        logIn();
        vars().genObstacleMapdata();
    }
};

TEST_F(MapGrids, WhatBlocksDependsOnWhoAsks) {
    struct Case {
        CPosition cell;
        bool blocksPlacing, blocksDeploying;
    };
    // The first entry names Case so that the list can deduce its element type. Cell 0,5 lies on
    // the map yet refuses buildings, and 11,5 is covered by the mine placed at 10,4. The last
    // three entries hinder placing but not deploying.
    for (const auto& [cell, blocksPlacing, blocksDeploying] : {Case{{7, 7}, false, false},
                                                               {{0, 5}, true, false},
                                                               {{-1, 5}, true, true},
                                                               {{5, 41}, true, true},
                                                               {{4, 4}, true, true},
                                                               {{11, 5}, true, true},
                                                               {{14, 4}, true, false},
                                                               {{20, 4}, true, false},
                                                               {{24, 4}, true, false}}) {
        SCOPED_TRACE(fmt::format("{},{}", cell.column, cell.row));
        EXPECT_EQ(vars().hasObstacle(cell.column, cell.row), blocksPlacing);
        EXPECT_EQ(vars().hasObstacle(cell.column, cell.row, Vars::kForDeploying), blocksDeploying);
    }
}

TEST_F(MapGrids, RoadsGoRoundWhatBlocksAndAreCachedUntilTheMapChanges) {
    using Path = std::vector<CPosition>;
    const Util::RoadOptions roundWalls{.iterationLimit = 50, .wallsBlock = true};
    // A road leaves out its start and its goal, and without wallsBlock it leads straight through
    // the wall at 4,4.
    EXPECT_EQ(Util::roadSeek({2, 4}, {6, 4})->path, (Path{{3, 4}, {4, 4}, {5, 4}}));
    const auto detour = Util::roadSeek({2, 4}, {6, 4}, roundWalls);
    // The wall fills rows 3 to 5 of column 4, so a way round has to cross that column at row 2 or
    // row 6.
    EXPECT_THAT(detour->path, testing::AnyOf(testing::Contains(CPosition{4, 2}), testing::Contains(CPosition{4, 6})));
    EXPECT_EQ(Util::roadSeek4Wall({4, 3}, {4, 5}, -1).path, (Path{{4, 4}}));

    // Only a building's core blocks, and not for those whose goal it is.
    EXPECT_EQ(Util::roadSeek({7, 4}, {10, 4})->result, RoadResult::GoalBlocked);
    EXPECT_EQ(Util::roadSeek({7, 4}, {10, 4}, {.excludedId = building(Code::SilverMine)->getAiId()})->path,
              (Path{{8, 4}, {9, 4}}));

    troops().removeAi(troops().getBuildingByColRow(4, 4), true);
    // The wall is gone, but the same question with the same options still gets the stored detour.
    EXPECT_EQ(Util::roadSeek({2, 4}, {6, 4}, roundWalls), detour);
    vars().clearMapCache();
    EXPECT_EQ(Util::roadSeek({2, 4}, {6, 4}, roundWalls)->path, (Path{{3, 4}, {4, 4}, {5, 4}}));
}

TEST_F(MapGrids, AGridMadeAfterABuildingMovesFindsItWhereItNowStands) {
    EXPECT_EQ(Util::roadSeek({7, 4}, {10, 4})->result, RoadResult::GoalBlocked);
    building(Code::SilverMine)->setCell(10, 8);
    // The grid already made stays as it was until the caches are dropped; one first asked for now sees the move.
    EXPECT_EQ(Util::roadSeek({7, 4}, {10, 4}, {.useCache = false})->result, RoadResult::GoalBlocked);
    // The Tesla at 20,4 is nowhere near this road. Excluding it asks for a grid that has not been
    // made yet, which is then built with the mine at its new cell.
    const int tesla = building(Code::Tesla)->getAiId();
    EXPECT_EQ(Util::roadSeek({7, 4}, {10, 4}, {.excludedId = tesla})->path, (std::vector<CPosition>{{8, 4}, {9, 4}}));
}

TEST_F(MapGrids, ServerIdsGoToTheOldestPlacementEvenIfThatIsGone) {
    Building* mine = building(Code::SilverMine);
    constexpr int kGone = 987654;
    // Tags are used up from the front: 501 goes to the building that no longer exists, 502 to the
    // mine, and 503 finds no tag left.
    vars().m_pendingBuildingTags = {kGone, mine->getAiId()};
    for (const uint64_t uid : {501, 502, 503}) {
        database().buildingDtoDatas.push_back({.uid = uid, .underConstruction = 1});
        vars().setBuildingId(database().buildingDtoDatas.back());
    }
    EXPECT_EQ(mine->getUid(), 502u);
    // The whole record is compared, so the code and cell must have been filled in from the mine.
    EXPECT_EQ(*database().findBuilding(502),
              (_BuildingDtoData{.uid = 502, .code = Code::SilverMine, .column = 10, .row = 4}));
}
