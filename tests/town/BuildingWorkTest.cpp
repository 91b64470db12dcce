/*
 * Stages a small town for each test, drives its building work by taps, clock jumps or direct
 * calls, and checks the stocks, building states and server records that follow. Collecting,
 * upgrading, building storage room and clearing obstacles all meet in the same two stocks, so the
 * tests choose starting amounts that leave a known room. Most end with expectSameAfterLogin, after
 * which buildings are looked up anew, because pointers taken before a login belong to the earlier
 * town.
 */
#include "StagedTown.h"
#include "data/rules/ResourceType.h"
#include "data/rules/Storage.h"
#include "net/DataInteraction.h"
#include "pub/Util.h"
#include "scene/BattleLoading.h"
#include "ui/commands/CommonMenu.h"
#include "units/buildings/EconomicBuilding.h"
#include "units/buildings/Obstacles.h"

namespace {

class BuildingWork : public StagedTown {
protected:
    static constexpr CPosition kSpot{20, 20};

    // The collecting time, second 1000 of the clock, lies so far back that the mine has long
    // reached its resourceMax. The amount waiting is thus known without reckoning with the test's
    // own running time.
    EconomicBuilding* logInWithFullMine(int silver) {
        logInWith({{Code::SilverMine, kSpot, 1, R"("collectedAt":1000)"}}, silver);
        return building<EconomicBuilding>(Code::SilverMine);
    }

    // What the upgrade panel does once it has been paid.
    static void startUpgrade(Building* building) {
        // Price, duration and the stock that pays all come from the row of the level being built,
        // one above the present level.
        const buildingModelData& next = row(building->getCode(), building->getLv() + 1);
        (next.buildResource == ResourceType::Food ? player().m_food : player().m_silver) -= next.buildCost;
        DataInteraction::getInstance()->upgrageOneBuilding(building->getUid());
        // The building takes a remaining span, its record an absolute second: at second 5000 with
        // a buildTime of 60 they get 60 and 5060.
        building->setUpgradeFinishedTime(next.buildTime);
        building->getDto().stateTime = static_cast<int>(Clock::seconds()) + next.buildTime;
        building->getDto().underConstruction = 1;
    }
};

TEST_F(BuildingWork, ATapCollectsWhatFitsAndTheRestWaits) {
    EconomicBuilding* mine = logInWithFullMine(800);
    ASSERT_TRUE(mine->isBubbleShown());
    saveShot("building-bubble");
    tapCell(kSpot);
    // The town holds 1000, so of the full store only 200 fits on top of 800, and the rest stays in
    // the mine.
    EXPECT_EQ(player().m_silver, 1000);
    EXPECT_EQ(mine->workOutRes(), row(Code::SilverMine, 1).resourceMax - 200);
    EXPECT_FALSE(mine->isSelected());

    // With no room left, collect() still returns true, yet the mine keeps its content, as the
    // check after the login shows.
    EXPECT_TRUE(mine->collect());
    EXPECT_TRUE(findText(tr("storage.not.enough.silver")));
    expectSameAfterLogin();
    // The mine goes on reckoning by the clock across the login, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(building<EconomicBuilding>(Code::SilverMine)->workOutRes(), row(Code::SilverMine, 1).resourceMax - 200,
                5);
}

TEST_F(BuildingWork, AnUpgradeDeliversFirstAndProducesNothing) {
    EconomicBuilding* mine = logInWithFullMine(0);
    vars().setBuildingLock(true);  // as while the upgrade panel is open
    startUpgrade(mine);
    vars().setBuildingLock(false);
    // The old level's store is in the stock as soon as the upgrade has begun, not when it ends.
    EXPECT_EQ(player().m_silver, row(Code::SilverMine, 1).resourceMax);

    await("level 2", [&] { return mine->getLv() == 2; });
    // The new level starts from an empty store: the time spent building earns nothing.
    EXPECT_EQ(mine->workOutRes(), 0);
    EXPECT_FALSE(mine->getChildByTag(Building::kScaffoldTag));
    expectSameAfterLogin();
}

TEST_F(BuildingWork, AnUpgradeThatEndsWhileTheGameIsAwayProducesFromItsEnd) {
    EconomicBuilding* mine = logInWithFullMine(0);
    vars().setBuildingLock(true);
    startUpgrade(mine);
    vars().setBuildingLock(false);
    // The jump below outlasts the building time by 1800 seconds, half of an hour's 3600, so the
    // mine should hold half the hourly yield of level 2, the level it has by then.
    const int halfAnHour = row(Code::SilverMine, 2).resourcePerHour / 2;
    Director::get().enterBackground();
    // The upgrade's end falls inside the absence. Counting from the return would give 0, and
    // counting from the start of the work would give too much.
    jumpClock(row(Code::SilverMine, 2).buildTime + 1800);
    Director::get().enterForeground();
    advance(1.2f);
    ASSERT_EQ(mine->getLv(), 2);
    EXPECT_EQ(mine->workOutRes(), halfAnHour);
    expectSameAfterLogin();
    EXPECT_NEAR(building<EconomicBuilding>(Code::SilverMine)->workOutRes(), halfAnHour, 5);
}

TEST_F(BuildingWork, ACountdownCatchesUpAfterTheDeviceSlept) {
    logInWith({}, 1000);
    Building* hall = building(Code::TownHall);
    hall->setUpgradeFinishedTime(300);
    jumpClock(200);
    // No frame runs between the jump and this check, so the 100 left must come from the clock, 300
    // - 200, and not from counted ticks.
    EXPECT_EQ(hall->getUpgradeFinishedTime(), 100);
    jumpClock(100);
    advance(1.2f);
    EXPECT_EQ(hall->getLv(), 4);
    // vars() keeps its own copy of the hall's level, by which the HUD opens its buttons, so it has
    // to move along with the building.
    EXPECT_EQ(vars().m_townHallLevel, 4);
}

// One finger lets go of a paid command as another touches what brings silver or food, in one batch of events: the
// server hears the payment first, as the client made it, and finds the room that the payment made.
TEST_F(BuildingWork, WhatIsCollectedIntoTheRoomThatAPaymentMadeIsHeardAfterThePayment) {
    constexpr int kSilverRock = 14100, kFoodTree = Code::FirstObstacle;
    // The release and the second finger's touch have no frame between them, which puts both into
    // one batch. A frame there would let the payment go out alone, and the order would no longer
    // be tested.
    const auto payAndTouchAtOnce = [this](Vec2 touched) {
        touchDown(centreOf(command("btn.remove")));
        frames(2);
        touchUp();
        touchDown(touched, 1);
        frames(2);
        touchUp(1);
        settle();
    };
    {
        SCOPED_TRACE("a mine");
        // The silver starts at capacity, so the mine can deliver only into the room that removing
        // the rock makes.
        logInWith({{Code::SilverMine, kSpot, 1, R"("collectedAt":1000)"}, {kSilverRock, {26, 20}}},
                  Storage::kTownHallCapacity);
        auto* mine = building<EconomicBuilding>(Code::SilverMine);
        ASSERT_TRUE(mine->isBubbleShown());
        tapCell({26, 20});
        payAndTouchAtOnce(centreOf(mine->getBubble()));
        // A payment of 50 would take 1000 to 950 and the mine would bring it back to 1000. Heard
        // in the other order, the server would find no room and end 50 short.
        EXPECT_EQ(player().m_silver, Storage::kTownHallCapacity);
        expectSameAfterLogin();
    }
    {
        SCOPED_TRACE("tombstones");
        server.patch(kPlayer, R"({"tombstones": [{"column": 30, "row": 12}, {"column": 32, "row": 12}]})");
        // The same with food: this time it is the food that starts at capacity, since clearing the
        // tree is paid in food.
        logInWith({{kFoodTree, {26, 20}}}, 500, Storage::kTownHallCapacity);
        tapCell({26, 20});
        payAndTouchAtOnce(centreOf(findPicture("war_tombstone.png")));
        EXPECT_TRUE(database().tombstones.empty());
        expectSameAfterLogin();
    }
}

TEST_F(BuildingWork, AMineTappedAsTheDeviceWakesPaysWhatTheServerGives) {
    // One minute's yield is enough to raise the bubble, but far less than the mine can hold.
    const int minuteAgo = static_cast<int>(Clock::seconds()) - 60;
    logInWith({{Code::SilverMine, kSpot, 1, fmt::format(R"("collectedAt":{})", minuteAgo)}}, 0);
    ASSERT_TRUE(building<EconomicBuilding>(Code::SilverMine)->isBubbleShown());
    // Eight hours fill the store. The tap must pay by the clock as it stands now, not by the
    // amount known before the device slept.
    jumpClock(8 * 3600);
    tapCell(kSpot);
    EXPECT_EQ(player().m_silver, row(Code::SilverMine, 1).resourceMax);
    expectSameAfterLogin();
}

TEST_F(BuildingWork, AVisitedTownsStoragesGiveThePlayerNoRoom) {
    // The host's storage is of a high level, so its room would be plain to see if it were still
    // counted after the return home.
    const int inAnHour = static_cast<int>(Clock::seconds()) + 3600;
    server.patch("host", fmt::format(R"({{"name":"host","buildings":[{{"id":5001,"code":{},"level":9,"column":20,)"
                                     R"("row":20,"finishTime":{}}}]}})",
                                     int{Code::SilverStorage}, inAnHour));
    logInWithFullMine(900);
    AIFactory::getInstance()->swift2war(WarType::Visit, "host", 0, 0);
    // Switching towns takes many frames. Going home before the loading screen has left would test
    // an interrupted visit instead.
    await("the visit", [] { return troops().m_warType == WarType::Visit && !BattleLoading::current(); });
    AIFactory::getInstance()->swift(WarType::Home);
    await("the own town", [] {
        return troops().m_warType == WarType::Home && !BattleLoading::current() && scene().isEnterActionDone();
    });
    EXPECT_EQ(Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver), Storage::kTownHallCapacity);

    auto* mine = building<EconomicBuilding>(Code::SilverMine);
    await("the bubble", [&] { return mine->isBubbleShown(); });
    tapBuilding(mine);
    // Of the full mine only 100 fits on top of 900. Room borrowed from the host would let in more,
    // and the server would disagree.
    EXPECT_EQ(player().m_silver, Storage::kTownHallCapacity);
    expectSameAfterLogin();
}

TEST_F(BuildingWork, AStorageOnItsFirstSiteHoldsNothingOnEitherEnd) {
    // Both storages are at work, but only the one at level 0 stands on its first site; the granary
    // is on its way from level 2 to 3.
    const std::string atWork = fmt::format(R"("finishTime":{})", Clock::seconds() + 3600);
    logInWith({{Code::SilverStorage, {26, 26}, 0, atWork}, {Code::FoodStorage, kSpot, 2, atWork}}, 900);
    EXPECT_EQ(Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver), Storage::kTownHallCapacity);
    // Half of the granary's next level comes back in silver, more than the room left.
    tapBuilding(building(Code::FoodStorage));
    tapCommand("btn.cancel");
    confirm();
    EXPECT_EQ(player().m_silver, Storage::kTownHallCapacity);
    // A login would not show a server that holds more: the town's stock bars cut the stocks to the client's room.
    EXPECT_THAT(server.player(kPlayer),
                testing::ContainsRegex(fmt::format(R"("silver":{}[,}}])", Storage::kTownHallCapacity)));
}

TEST_F(BuildingWork, AnObstacleStaysPutAndPaysOutOnce) {
    logInWith({{Code::FirstObstacle, kSpot, 1, R"("gemReward":3,"expReward":2)"}});
    auto* tree = building<Obstacles>(Code::FirstObstacle);
    const uint64_t uid = tree->getUid();
    const int yuanbao = player().m_gold;
    tapCell(kSpot);
    EXPECT_TRUE(tree->isSelected());
    dragCell(kSpot, {22, 20});
    // The obstacle was selected first, as a building would be before it is moved, and still the
    // drag leaves it in its cell.
    EXPECT_EQ(tree->getCell(), kSpot);

    tree->moveOffStart();
    await("the fade", [&] { return tree->getWorkState() == Building::WorkState::Removed; });
    // A second start while the first is fading out must change nothing: the reward stays at 3
    // instead of 6, and the cost is taken once.
    tree->moveOffStart();
    // The uid is asked for because the pointer need not outlive the clearing.
    await("the clearing", [&] { return !troops().getBuildingByUid(uid); });
    EXPECT_EQ(player().m_gold, yuanbao + 3);
    EXPECT_EQ(player().m_food, 500 - row(Code::FirstObstacle, 1).buildCost);
    expectSameAfterLogin();
}

TEST_F(BuildingWork, RuinsRebuildToExactlyTheirMaximum) {
    logInWith({{Code::Barrack, kSpot}});
    Building* barrack = at(kSpot);
    barrack->getDto().repairState = 1;
    // Hit points that return in steps can miss a small maximum such as 7 or overshoot one that the
    // step does not divide, so the end value is checked exactly.
    for (int maximum : {7, 255}) {
        barrack->resetHp(maximum);
        barrack->playRepareActions();
        EXPECT_FALSE(barrack->getBody()->isVisible());
        skipSeconds(15);
        EXPECT_EQ(barrack->getHp(), maximum);
        EXPECT_TRUE(barrack->getBody()->isVisible());
        EXPECT_FALSE(findPicture("ruins3.png"));
    }
}

TEST_F(BuildingWork, ASwitchThatCannotStartLeavesTheTownPlayable) {
    logInWith({});
    AIFactory* factory = AIFactory::getInstance();
    // This switch is refused within the call itself, so neither the loading screen nor the click
    // lock may remain even for a frame.
    factory->swift2war(WarType::Garrison, "3");
    EXPECT_FALSE(BattleLoading::current());
    EXPECT_FALSE(vars().isLockClick());

    factory->swift2record(424242);
    // This one is refused only later: clicks are locked meanwhile, and the refusal has to release
    // them and leave the war type at Home.
    EXPECT_TRUE(vars().isLockClick());
    advance(3);
    EXPECT_FALSE(BattleLoading::current());
    EXPECT_FALSE(vars().isLockClick());
    EXPECT_EQ(factory->getWarType(), WarType::Home);
}

}  // namespace
