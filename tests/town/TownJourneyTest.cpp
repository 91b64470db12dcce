/*
 * Plays the life of a town from purchase to upgrade, move, clearing and sale, and checks the
 * stock, the workers and the map after each. A case stages its buildings, works the command bar
 * and the dialogs as a player would, and computes the expected prices from the game's own tables
 * and formulas. Most end with expectSameAfterLogin, which sets what the client shows against what
 * a new login brings. That call and a swift to another map build the town again, so pointers to
 * buildings must be fetched anew afterwards.
 */
#include "StagedTown.h"
#include "army/CountdownProgress.h"
#include "army/UpgradePanel.h"
#include "data/rules/FormulaUtil.h"
#include "net/NetPromptBox.h"
#include "net/wire/Requests.h"
#include "pub/AudioInfo.h"
#include "pub/Tags.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "scene/TextLabelLayer.h"
#include "social/ShopMainDisplay.h"
#include "ui/ValidateBox.h"
#include "ui/commands/MenuSet.h"
#include "units/buildings/EconomicBuilding.h"

namespace {

class TownLife : public StagedTown {
protected:
    static constexpr int kYuanbao = 1000;

    // Runs before a case calls logInWith, so the yuanbao are already in the record when the player
    // logs in.
    TownLife() { server.patch(kPlayer, fmt::format(R"({{"gold":{}}})", kYuanbao)); }

    // Up to the upgrade panel's price button; the building must be selected.
    void orderUpgrade() {
        // Stops once the panel's button is tapped. If silver or a worker is missing, a question is
        // then open and the caller has to confirm it.
        tapCommand("btn.upgrade");
        tap(findTag(UpgradePanel::kConfirmTag, find<UpgradePanel>()));
        advance(0.7f);
    }

    // Accepts the place of the new building. If that opens a question, the presentation appears
    // only after the answer, and the caller has to close it.
    void tapOk() {
        tapPicture("ok.png");
        advance(1);
        // The first building of a kind is presented.
        if (Node* understood = findText(tr("buildingShow.understood"))) tap(understood);
        advance(0.6f);
    }

    // A town with a level-2 granary whose upgrade has just begun; gives the seconds the work takes.
    int startAGranaryUpgrade() {
        logInWith({{Code::FoodStorage, {20, 20}, 2}}, 1000);
        tapBuilding(building(Code::FoodStorage));
        orderUpgrade();
        return building(Code::FoodStorage)->getUpgradeFinishedTime();
    }

    // Counts from the start of the test, so a case compares it with a running total.
    int movesSent() { return server.requestCount(static_cast<int>(Request::MoveBuilding)); }
    // Depends on the time left, so read it while the work is running and close to the moment of
    // paying.
    static int finishPrice(const Building* site) { return FormulaUtil::time2Yuanbao(site->getUpgradeFinishedTime()); }
};

TEST_F(TownLife, AMineIsBoughtRefusedOnTheTownHallPlacedAndCollected) {
    // No silver at the start, so that the first yield can be read directly from the stock; the
    // mine itself is paid for with food.
    logInWith({{Code::SilverStorage, {26, 26}}}, 0);
    lookAt(14, 14);
    buyFromShop(Code::SilverMine);
    ASSERT_FALSE(find<ShopMainDisplay>());
    auto* mine = building<EconomicBuilding>(Code::SilverMine);

    lookAt(11, 11);
    dragCell(mine->getCell(), kTownHallCell);
    EXPECT_TRUE(mine->getOptUI()->showsInvalidPlace());
    saveShot("town-refused-place");
    tap(mine->getOptUI()->getOkButton());
    advance(1);
    // The button changes nothing on an invalid place: the mine is still being placed and its food
    // is not taken.
    EXPECT_TRUE(mine->isPlacingNew());
    EXPECT_EQ(player().m_food, 500);

    lookAt(13, 13);
    dragCell(mine->getCell(), {15, 14});
    tapOk();
    EXPECT_EQ(mine->getCell(), (CPosition{15, 14}));
    EXPECT_EQ(player().m_food, 500 - row(Code::SilverMine, 1).buildCost);
    saveShot("town-site-commands");

    await(
        "the first yield", [&] { return mine->isBubbleShown(); }, 120);
    // While the bubble is shown, a tap collects the yield. The next tap finds no bubble and
    // selects the mine, which the collect command needs.
    tapBuilding(mine);
    EXPECT_EQ(player().m_silver, row(Code::SilverMine, 1).resourceMax);

    tapBuilding(mine);
    skipSeconds(60);
    const int before = player().m_silver;
    tapCommand("btn.collect");
    // Only a gain is asked for, as the amount depends on how long the mine has worked.
    EXPECT_GT(player().m_silver, before);
    expectSameAfterLogin();
}

TEST_F(TownLife, AnUpgradeIsPaidWithAShortfallCancelledForHalfAndFinishedForYuanbao) {
    logInWith({{Code::FoodStorage, {20, 20}, 2}, {Code::SilverStorage, {26, 26}, 3}}, 100);
    const int cost = row(Code::FoodStorage, 3).buildCost;
    Building* granary = building(Code::FoodStorage);
    tapBuilding(granary);
    saveShot("town-commands");
    orderUpgrade();
    saveShot("town-shortfall");
    confirm();
    // The 100 silver in stock go first and yuanbao buy the rest of the cost.
    int yuanbao = kYuanbao - FormulaUtil::resouce2Yuanbao(cost - 100);
    EXPECT_EQ(player().m_silver, 0);
    EXPECT_EQ(player().m_gold, yuanbao);
    EXPECT_GT(granary->getUpgradeFinishedTime(), 0);
    EXPECT_TRUE(Navigator::panels().empty());

    tapCommand("btn.cancel");
    confirm();
    // Half the cost comes back in silver, rounded down. The yuanbao spent on the shortfall stay
    // spent, as the later sums show.
    EXPECT_EQ(player().m_silver, cost / 2);
    EXPECT_EQ(granary->getLv(), 2);
    EXPECT_EQ(Util::freeWorkers(), 1);
    expectSameAfterLogin();

    // The login has built the town anew, so the old pointer is no longer valid; the new building
    // also needs a moment before it takes touches.
    granary = building(Code::FoodStorage);
    advance(1.5f);
    tapBuilding(granary);
    orderUpgrade();
    confirm();
    // The refund left cost / 2 in stock, so the missing part is cost - cost / 2, which differs for
    // an odd cost: of 101, 50 are there and 51 are bought. The price of finishing is added now,
    // while the work still has time left.
    yuanbao -= FormulaUtil::resouce2Yuanbao(cost - cost / 2) + finishPrice(granary);
    tapCommand("btn.finish");
    confirm();
    EXPECT_EQ(granary->getLv(), 3);
    EXPECT_EQ(player().m_gold, yuanbao);
    expectSameAfterLogin();
}

TEST_F(TownLife, AnUpgradeThatRanOutWhileTheTownWasAwayIsFinishedWhenItIsBuiltAgain) {
    const int secondsLeft = startAGranaryUpgrade();
    ASSERT_GT(secondsLeft, 0);
    // The town comes back from the client's own copy, as after a visit.
    jumpClock(secondsLeft + 60);
    AIFactory::getInstance()->swift(WarType::Home);
    advance(3);
    // The rebuilt town must complete the work itself and hand back the worker.
    EXPECT_EQ(building(Code::FoodStorage)->getLv(), 3);
    EXPECT_EQ(Util::freeWorkers(), 1);
    expectSameAfterLogin();
}

TEST_F(TownLife, ACancelConfirmedAfterTheWorkHasEndedCancelsNothing) {
    const int secondsLeft = startAGranaryUpgrade();
    tapCommand("btn.cancel");
    // The question has to be open before the clock jumps, since the case is about an answer that
    // comes too late.
    await(
        "a question", [] { return Navigator::find<ValidateBox>() != nullptr; }, 5);
    // The player comes back to the question after the work has ended.
    jumpClock(secondsLeft + 60);
    // The cancel must be refused with a message, and the finished level must stay.
    tap(Navigator::find<ValidateBox>()->getMainButton());
    EXPECT_TRUE(findText(tr("building.allready.finish")));
    advance(3);
    EXPECT_EQ(building(Code::FoodStorage)->getLv(), 3);
    expectSameAfterLogin();
}

TEST_F(TownLife, WithEveryWorkerBusyOneIsBought) {
    logInWith({{Code::FoodStorage, {18, 20}, 2}, {Code::SilverStorage, {26, 26}, 4}}, 5000);
    Building* granary = building(Code::FoodStorage);
    tapBuilding(granary);
    orderUpgrade();
    // The rest only makes sense if the granary holds the one worker.
    ASSERT_EQ(Util::freeWorkers(), 0);

    buyFromShop(Code::TigerCannon);
    tapOk();
    saveShot("town-no-worker");
    // Read while the question is open, just before it is confirmed, as the price follows the time
    // left.
    const int price = finishPrice(granary);
    confirm();
    // Paying finishes the granary, which frees its worker for the cannon.
    EXPECT_EQ(granary->getLv(), 3);
    EXPECT_EQ(player().m_gold, kYuanbao - price);
    Building* cannon = building(Code::TigerCannon);
    ASSERT_GT(cannon->getUpgradeFinishedTime(), 0);
    // tapOk looked for the presentation while the question about the worker was still open, so it
    // is closed here.
    tapKey("buildingShow.understood");
    advance(0.6f);

    // The same for an upgrade: the cannon now holds the worker, and it is finished so that the
    // town hall can begin.
    tapBuilding(building(Code::TownHall));
    orderUpgrade();
    confirm();
    EXPECT_EQ(cannon->getLv(), 1);
    EXPECT_GT(building(Code::TownHall)->getUpgradeFinishedTime(), 0);
    expectSameAfterLogin();
}

TEST_F(TownLife, WorkThatEndsWhileItsOfferIsOpenCostsNoYuanbao) {
    logInWith({{Code::SilverStorage, {26, 26}, 4}}, 5000);
    buyFromShop(Code::SilverMine);
    tapOk();
    tapCommand("btn.finish");
    // The mine ends by itself while the offer to finish it is open; confirming then must cost
    // nothing.
    await(
        "the mine", [] { return building(Code::SilverMine)->getLv() == 1; }, 120);
    confirm();

    buyFromShop(Code::Farm);
    tapOk();
    // The farm holds the worker, so the cannon's place leads to an offer to finish the farm. Once
    // the farm is done the worker is free, and confirming just starts the cannon.
    buyFromShop(Code::TigerCannon);
    tapOk();
    await(
        "the farm", [] { return building(Code::Farm)->getLv() == 1; }, 120);
    confirm();
    EXPECT_GT(building(Code::TigerCannon)->getUpgradeFinishedTime(), 0);
    await(
        "the cannon", [] { return building(Code::TigerCannon)->getLv() == 1; }, 120);
    // Covers both offers at once: neither may have taken a single yuanbao.
    EXPECT_EQ(player().m_gold, kYuanbao);
    expectSameAfterLogin();
}

TEST_F(TownLife, ACancelledSiteLeavesTheMapAndFreesItsGround) {
    logInWith({});
    buyFromShop(Code::SilverMine);
    tapOk();
    // Kept now, because the building is gone after the cancel.
    const CPosition cell = building(Code::SilverMine)->getCell();
    tapCommand("btn.cancel");
    confirm();
    const int cost = row(Code::SilverMine, 1).buildCost;
    EXPECT_TRUE(troops().getBuildingsByCode(Code::SilverMine).empty());
    EXPECT_FALSE(vars().hasObstacle(cell.column, cell.row));
    // The refund is half the cost rounded down, so a cost of 101 would leave 500 - 101 + 50 = 449.
    EXPECT_EQ(player().m_food, 500 - cost + cost / 2);
    advance(1);
    // The commands belonged to a building that no longer exists.
    EXPECT_TRUE(MenuSet::getInstance()->m_buttons.empty());

    // Builds the home town again from the client's copy, where a site that was removed only from
    // the map would come back.
    AIFactory::getInstance()->swift2war(WarType::Home, "");
    advance(8);
    EXPECT_TRUE(troops().getBuildingsByCode(Code::SilverMine).empty());
    expectSameAfterLogin();
}

TEST_F(TownLife, ThreeDragsInOneBatchSendOneMove) {
    logInWith({{Code::Barrack, {18, 20}}});
    tapCell({18, 20});
    // A first move shows when a batch has just left.
    dragCell({18, 20}, {19, 20});
    await("a batch", [&] { return movesSent() == 1; });
    // Three moves in quick succession, before the next batch leaves.
    dragCell({19, 20}, {22, 20});
    dragCell({22, 20}, {22, 18});
    dragCell({22, 18}, {20, 17});
    // Long enough for that batch, and for any surplus request, to be sent.
    advance(12);
    // One for the first drag and one for the three together, which must carry the last cell.
    EXPECT_EQ(movesSent(), 2);
    EXPECT_EQ(building(Code::Barrack)->getCell(), (CPosition{20, 17}));
    expectSameAfterLogin();
}

TEST_F(TownLife, FiveWallsAreLaidSelectedTurnedAndUpgraded) {
    logInWith({{Code::SilverStorage, {30, 30}, 5}}, 9000);
    buyFromShop(Code::Wall);
    // After each wall the next is offered at once, so five taps lay five and the cancel below
    // drops the sixth.
    for (int i = 0; i < 5; ++i) tapOk();
    tapPicture("cancel.png");
    advance(1);
    const std::vector<Building*> walls = troops().getBuildingsByCode(Code::Wall);
    ASSERT_EQ(walls.size(), 5u);
    // The first and the last wall share a row only if the line runs along it, so a change of this
    // answer means that the line has turned.
    const auto alongRow = [&] { return walls[0]->getCell().row == walls[4]->getCell().row; };
    const bool before = alongRow();

    tapBuilding(walls[2]);
    tapCommand("btn.batch.select");
    EXPECT_EQ(vars().m_unions.size(), 5u);
    tapCommand("btn.batch.rotate");
    EXPECT_NE(alongRow(), before);
    saveShot("town-wall-line");
    tapCommand("btn.upgrade.all");
    confirm();
    // Checked straight after the confirmation: the walls must change level without any waiting.
    for (const Building* wall : walls) EXPECT_EQ(wall->getLv(), 2);
    // The upgrade must not put the walls back as they stood before the turn.
    EXPECT_NE(alongRow(), before);
    EXPECT_EQ(player().m_silver, 9000 - 5 * (row(Code::Wall, 1).buildCost + row(Code::Wall, 2).buildCost));
    advance(1);
    EXPECT_FALSE(Util::getBuildingSelected(true));
    EXPECT_TRUE(MenuSet::getInstance()->m_buttons.empty());
    expectSameAfterLogin();
}

// The command bar still takes taps while it sinks under a panel that has just opened.
TEST_F(TownLife, UpgradingALineOfWallsClosesTheUpgradePanelOfOneOfThem) {
    logInWith({{Code::Wall, {20, 20}, 2}, {Code::Wall, {21, 20}}, {Code::Wall, {22, 20}}}, 900);
    // The town hall must bar level 3, so that the wall already at level 2 stays out of the joint
    // upgrade and only two walls are paid for.
    ASSERT_GT(row(Code::Wall, 3).townHallLevel, vars().m_townHallLevel);
    const int silver = player().m_silver;
    tapBuilding(at({21, 20}));
    tap(command("btn.upgrade"));
    // Far shorter than the usual wait: the panel is already there and the bar has not yet gone,
    // which is the moment this case needs.
    advance(0.1f);
    ASSERT_TRUE(find<UpgradePanel>());
    tap(command("btn.batch.select"));
    advance(0.7f);
    tapCommand("btn.upgrade.all");
    confirm();
    // If the panel outlived the joint upgrade, its button would order level 2 for a wall that has
    // it already. Pressing it makes such a leftover show up as an error box or a wrong sum.
    if (auto* panel = find<UpgradePanel>()) tap(findTag(UpgradePanel::kConfirmTag, panel));
    settle();
    EXPECT_FALSE(find<NetPromptBox>());
    for (const int column : {20, 21, 22}) EXPECT_EQ(at({column, 20})->getLv(), 2);
    EXPECT_EQ(player().m_silver, silver - 2 * row(Code::Wall, 2).buildCost);
    expectSameAfterLogin();
}

TEST_F(TownLife, AnObstacleIsClearedAfterAFirstTryIsCancelled) {
    logInWith({{Code::FirstObstacle, {20, 20}, 1, R"("gemReward":3)"}, {Code::FoodStorage, {26, 26}, 3}}, 500, 2000);
    const int cost = row(Code::FirstObstacle, 1).buildCost;
    // Silver and food are added up, so the sums hold whichever of the two the clearing costs.
    const int stock = player().m_silver + player().m_food;
    tapCell({20, 20});
    tapCommand("btn.remove");
    tapCommand("btn.cancel");
    confirm();
    EXPECT_EQ(player().m_silver + player().m_food, stock - cost + cost / 2);
    // The cancelled try must leave the obstacle in place and its command usable.
    tapCommand("btn.remove");
    await(
        "the clearing",
        [] {
            return !at({20, 20});
        },
        120);
    // The 3 come from the gemReward staged above, and they are paid once although the clearing was
    // begun twice.
    EXPECT_EQ(player().m_gold, kYuanbao + 3);
    expectSameAfterLogin();
}

TEST_F(TownLife, ATreasureChestIsOpenedWhereARockIsCleared) {
    constexpr int kBoulder = 14101;
    logInWith({{Code::TreasureObstacle, {20, 20}}, {kBoulder, {26, 20}}, {Code::FoodStorage, {14, 26}, 2}}, 1000, 2000);
    // The Chinese says both with one word.
    const bool apart = tr("btn.remove.chest") != tr("btn.remove");
    tapCell({26, 20});
    EXPECT_TRUE(command("btn.remove"));
    // Where both captions are the same word, a search for one finds the other, so their absence
    // can be checked only when they differ.
    if (apart) EXPECT_FALSE(command("btn.remove.chest"));

    tapCell({20, 20});
    saveShot("town-chest-commands");
    ASSERT_TRUE(command("btn.remove.chest"));
    if (apart) EXPECT_FALSE(command("btn.remove"));
    tapCommand("btn.remove.chest");
    await(
        "the opening",
        [] {
            return !at({20, 20});
        },
        120);
    expectSameAfterLogin();
}

TEST_F(TownLife, AnObstacleBeingClearedIsStillBeingClearedWhenTheTownIsBuiltAgain) {
    logInWith({{Code::FirstObstacle, {20, 20}}}, 500, 1000);
    tapCell({20, 20});
    tapCommand("btn.remove");
    // Some work must be left, or the obstacle could be gone before the town is back.
    ASSERT_GT(at({20, 20})->getUpgradeFinishedTime(), 1);
    AIFactory::getInstance()->swift(WarType::Home);
    advance(2);
    ASSERT_TRUE(at({20, 20}));
    // Both must survive the rebuild: the obstacle and the time still to run.
    EXPECT_GT(at({20, 20})->getUpgradeFinishedTime(), 0);
    await(
        "the clearing",
        [] {
            return !at({20, 20});
        },
        120);
    expectSameAfterLogin();
}

TEST_F(TownLife, AClearedObstacleStaysClearedOnAnInvasionMap) {
    logInWith({{Code::FirstObstacle, {20, 20}}});
    tapCell({20, 20});
    tapCommand("btn.remove");
    await(
        "the clearing",
        [] {
            return !at({20, 20});
        },
        120);
    // The invasion's map is built from the client's copy of the town.
    AIFactory::getInstance()->swift2war(WarType::Invasion, "");
    // Waits for the town hall as well as for the new map type; on a map without its buildings the
    // search for the obstacle would be empty for the wrong reason.
    await("the invasion",
          [] { return troops().m_warType == WarType::Invasion && troops().getFirstBuilding(Code::TownHall); });
    advance(3);
    EXPECT_TRUE(troops().getBuildingsByCode(Code::FirstObstacle).empty());
}

TEST_F(TownLife, StatusBubblesStayClearOfACountdown) {
    constexpr int kBubbleTag = 199;
    // Enough for the camp to stay full after its upgrade.
    server.patch(kPlayer, R"({"troops": {"21000": 25}})");
    logInWith({{Code::Camp, {20, 20}},
               {Code::Fenghuotai, {26, 20}},
               {Code::FoodStorage, {14, 26}, 6},
               {Code::WomanHouse, {14, 20}, 2}},
              500, 6000, 6);
    Building* camp = building(Code::Camp);
    const std::vector<Building*> sites = {camp, building(Code::Fenghuotai)};
    std::vector<float> heights;
    // The height of each bubble is kept before the work begins, to be compared once the countdown
    // has gone. The camp is ordered first and the tower last, so the tower stays selected and
    // carries the caption.
    for (Building* site : sites) {
        ASSERT_TRUE(site->getChildByTag(kBubbleTag)) << site->getCode();
        heights.push_back(site->getChildByTag(kBubbleTag)->getPositionY());
        tapBuilding(site);
        orderUpgrade();
    }
    lookAt(23, 20);
    saveShot("town-bubbles-over-countdowns");
    for (const Building* site : sites) {
        // Also shows that both upgrades run side by side, as the bubbles are compared with real
        // countdowns.
        ASSERT_TRUE(site->getCountdown());
        EXPECT_FALSE(site->getChildByTag(kBubbleTag)->worldBox().intersects(site->getCountdown()->worldBox()))
            << site->getCode();
    }
    // The beacon tower, tapped last, keeps its caption over it as the view moves, clear of the camp beside it.
    for (const int tag : {TextLabelLayer::kNameTag, TextLabelLayer::kLevelTag}) {
        const Node* caption = scene().m_textLabelLayer->getChildByTag(tag);
        ASSERT_TRUE(caption);
        // The caption lives in another layer, so both positions are turned into world coordinates;
        // only the horizontal one must agree.
        EXPECT_NEAR(centreOf(caption).x, sites[1]->getParent()->convertToWorldSpace(sites[1]->getPosition()).x, 1)
            << tag;
        for (const Node* mark : {camp->getStatusBubble(), static_cast<const Node*>(camp->getCountdown())}) {
            EXPECT_FALSE(caption->worldBox().intersects(mark->worldBox())) << tag;
        }
    }

    await(
        "the camp", [&] { return camp->getLv() == 2; }, 60);
    ASSERT_TRUE(camp->getChildByTag(kBubbleTag));
    // With the countdown gone, the bubble must return to where it hung at first.
    EXPECT_EQ(camp->getChildByTag(kBubbleTag)->getPositionY(), heights[0]);
}

TEST_F(TownLife, AnObstacleThatHoldsTheOnlyWorkerIsClearedForYuanbao) {
    constexpr int kBoulder = 14101;
    logInWith({{kBoulder, {20, 20}}, {Code::FoodStorage, {26, 26}, 2}}, 1000, 2000);
    tapCell({20, 20});
    tapCommand("btn.remove");
    // The boulder must hold the only worker, or the upgrade below would start without an offer.
    ASSERT_EQ(Util::freeWorkers(), 0);
    advance(2);
    const int price = finishPrice(at({20, 20}));

    tapBuilding(building(Code::FoodStorage));
    orderUpgrade();
    confirm();
    // The short limit goes with a clearing that has been paid for rather than waited out.
    await(
        "the clearing",
        [] {
            return !at({20, 20});
        },
        5);
    EXPECT_GT(building(Code::FoodStorage)->getUpgradeFinishedTime(), 0);
    EXPECT_EQ(player().m_gold, kYuanbao - price);
    // A second request would try to pay for the same clearing again.
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::FastObstacleRemoval)), 1);
    expectSameAfterLogin();
}

TEST_F(TownLife, ADecorationAndATrapSellForATenth) {
    logInWith({{Code::FirstDecoration, {20, 20}}, {Code::JetFire, {22, 18}}}, 0, 0);
    for (const int code : {Code::FirstDecoration, Code::JetFire}) {
        // Each kind may be paid back in a different currency, so the three are added up. Taken
        // anew in each round, as the first sale has changed the sum.
        const int before = player().m_silver + player().m_food + player().m_gold;
        tapBuilding(building(code));
        tapCommand("btn.sell");
        confirm();
        EXPECT_TRUE(troops().getBuildingsByCode(code).empty());
        // Whole numbers only: a cost of 95 would bring 9.
        EXPECT_EQ(player().m_silver + player().m_food + player().m_gold, before + row(code, 1).buildCost / 10);
    }
    expectSameAfterLogin();
}

TEST_F(TownLife, TheCrossbowIsReloadedAndSwitched) {
    logInWith({{Code::XBow, {20, 20}, 1, R"("ammunition":1400)"}, {Code::FoodStorage, {26, 26}, 5}}, 0, 5000);
    tapBuilding(building(Code::XBow));
    saveShot("town-crossbow");
    const Node* level = scene().m_textLabelLayer->getChildByTag(TextLabelLayer::kLevelTag);
    const Node* bubble = building(Code::XBow)->getStatusBubble();
    ASSERT_TRUE(level && bubble);
    // The lower edge of the caption must not lie below the upper edge of the bubble.
    EXPECT_GE(level->worldBox().y, bubble->worldBox().top()) << "the caption covers the reload bubble";
    tapCommand("XBow.director2earth");
    // The tap switches the mode, and the command's own caption must change with it.
    EXPECT_TRUE(command("XBow.directorBoth"));
    tapPicture("xbow_bullet_full.png");
    advance(1);
    EXPECT_TRUE(command("XBow.FullBullet"));
    // The 100 are the rounds missing from a load of 1400. The price of one round is worked out
    // first and rounded down, so the order of the division matters.
    EXPECT_EQ(player().m_food, 5000 - row(Code::XBow, 1).maxStoredFood / Building::kFullAmmunition * 100);
    expectSameAfterLogin();
    // Read after the new login, so the load and the mode come from the server's record.
    EXPECT_EQ(building(Code::XBow)->getDto().ammunition, Building::kFullAmmunition);
    EXPECT_EQ(building(Code::XBow)->getDto().extraState, 1);
}

TEST_F(TownLife, YuanbaoAShieldAndAFullTreasuryAreBought) {
    constexpr int kBowl = 10101, kFillTreasury = 10109, kGoldenTruce = 10602;
    logInWith({}, 100, 0, 6);
    buyFromShop(kBowl);
    saveShot("shop-question");
    confirm();
    tapText(findText("确认购买") ? "确认购买" : "Buy for free");
    await("the payment", [] { return player().m_gold > kYuanbao; });
    advance(1);
    // The sum is read rather than computed, because only a lower bound for the gain is checked.
    int yuanbao = player().m_gold;
    EXPECT_GE(yuanbao, kYuanbao + 315);
    EXPECT_TRUE(findText(std::to_string(yuanbao), find<ShopMainDisplay>()));

    buyFromShop(kGoldenTruce);
    confirm();
    // Lowers the running total inside the check, so the sums below start from what is left after
    // the shield.
    EXPECT_EQ(player().m_gold, yuanbao -= 60);
    EXPECT_NEAR(player().guradTime, 24 * 3600, 5);

    const int capacity = Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver);
    buyFromShop(kFillTreasury);
    confirm();
    EXPECT_EQ(player().m_silver, capacity);
    // The price follows the missing silver: the capacity less the 100 in stock.
    EXPECT_EQ(player().m_gold, yuanbao - FormulaUtil::resouce2Yuanbao(capacity - 100));
    buyFromShop(kFillTreasury);
    // A full treasury has nothing to fill, so no question may open.
    EXPECT_FALSE(find<ValidateBox>());

    buyFromShop(Code::SmallExpPill);
    confirm();
    EXPECT_EQ(database().itemCount(Code::SmallExpPill), 1);
    closePanel();
    expectSameAfterLogin();
    // The shield keeps running across the login, so an hour is allowed for the time that has
    // passed.
    EXPECT_GT(player().guradTime, 23 * 3600);
}

TEST_F(TownLife, MusicStaysOffAfterARestart) {
    logInWith({});
    tapHud(HudTag::kSettings);
    saveShot("town-settings");
    tapKey("menuSettingPanel.musicOff");
    closePanel();
    // As in a new process.
    AudioInfo::getInstance()->m_musicOn = true;
    // The flag now says the opposite of the player's choice, so it can be right only if the login
    // restores the stored setting.
    logInAgain();
    EXPECT_FALSE(AudioInfo::getInstance()->m_musicOn);
}

}  // namespace
