#include "army/ArmyTown.h"
#include "army/BarrackPanel.h"
#include "army/PveQuickJumpBox.h"
#include "army/SoldierInfoPanel.h"
#include "army/SpellPanel.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/SpeedBonus.h"
#include "net/NetPromptBox.h"
#include "pub/Util.h"
#include "scene/TopLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/ValidateBox.h"

namespace {

class Training : public ArmyTown {
protected:
    static int queued(int code) {
        const auto entry = std::ranges::find(barrack().m_trainQueue, code, &ValuePair::first);
        return entry == barrack().m_trainQueue.end() ? 0 : entry->second;
    }

    // A town of these buildings and a food storage, again and again in one test, whose army is that many swordsmen and
    // whose player has bought the archer and the ram.
    void enterWith(int swordsmen, std::vector<Lot> lots) {
        server.patch(kPlayer,
                     fmt::format(R"({{"createdAt":0,"buildings":[],"troops":{{"21000":{},"21001":null,"22000":null}},
                                              "lab":{{"unlocked":{{"21001":1,"22000":1}}}}}})",
                                 swordsmen));
        lots.push_back({Code::FoodStorage, {20, 15}, 6});
        logInWith(std::move(lots), 500, kFood);
    }

    // Starts the swordsmen's first research in the laboratory, paying its price, and closes the window.
    void researchSwordsmen() {
        open(Code::Lab);
        press(tile(Code::Knifer));
        tapText(std::to_string(unitRow(Code::Knifer, 1).research.amount));
        closeWindow();
    }

    // For the price that the window shows, and the server takes it.
    void finishNowAsPriced() {
        const int gold = player().m_gold;
        const int price = FormulaUtil::time2Yuanbao(barrack().m_trainLeftTime);
        press(finishButton());
        EXPECT_FALSE(find<NetPromptBox>()) << shownTexts();
        EXPECT_EQ(player().m_gold, gold - price);
    }
};

TEST_F(Training, HoldingQueuesManyOneIsRemovedAndTheRestFinishedAtOnce) {
    enter();
    open(Code::Barrack);
    // Letting go orders one more.
    holdUntil(tile(Code::ShockMachine), [] { return queued(Code::ShockMachine) == 1; });
    holdUntil(tile(Code::Shooter), [] { return queued(Code::Shooter) == 6; });
    EXPECT_EQ(barrack().m_trainQueue, (Queue{{Code::ShockMachine, 2}, {Code::Shooter, 7}}));
    press(queueIcon(1));
    EXPECT_EQ(player().m_food, kFood - 2 * cost(Code::ShockMachine) - 6 * cost(Code::Shooter));
    EXPECT_TRUE(findText(tr("barrack.barrackInfo", 16, 30)));
    saveShot("army_barracks");
    expectSameQueuesAfterLogin();

    open(Code::Barrack);
    const int price = FormulaUtil::time2Yuanbao(barrack().m_trainLeftTime);
    press(finishButton());
    EXPECT_EQ(held(Code::ShockMachine), 2);
    EXPECT_EQ(held(Code::Shooter), 6);
    EXPECT_EQ(player().m_gold, kYuanbao - price);
    EXPECT_FALSE(finishButton());
    expectSameQueuesAfterLogin();
}

TEST_F(Training, TheQueueStopsAtItsCapacityAndSlidingOffOrdersNothing) {
    enter();
    open(Code::Barrack);
    drag(centreOf(tile(Code::Knifer)), centreOf(tile(Code::Shooter)), 0.1f);
    EXPECT_EQ(barrack().m_trainQueue, Queue{});

    hold(centreOf(tile(Code::ShockMachine)), 1);
    EXPECT_EQ(barrack().m_trainQueue, (Queue{{Code::ShockMachine, 6}}));
    EXPECT_TRUE(findText(tr("barrack.promptSpaceIsNotEnough")));
    press(finishButton());
    EXPECT_TRUE(findText(tr("barrack.promptDrillSpaceIsNotEnough")));

    hold(centreOf(queueIcon(0)), 1);
    EXPECT_EQ(barrack().m_trainQueue, Queue{});
    EXPECT_EQ(player().m_food, kFood);
    expectSameQueuesAfterLogin();
}

TEST_F(Training, RemovingTheFirstKindStartsTheNextFromTheBeginning) {
    enter();
    open(Code::Barrack);
    press(tile(Code::Shooter));
    press(tile(Code::ShockMachine));
    tap(queueIcon(0));
    EXPECT_EQ(barrack().m_trainQueue, (Queue{{Code::ShockMachine, 1}}));
    EXPECT_EQ(barrack().m_trainLeftTime, Barrack::playerRow(Code::ShockMachine).trainingTime);
    expectSameQueuesAfterLogin();
}

TEST_F(Training, AFullCampHoldsTheQueueUntilItIsUpgraded) {
    enter(R"({"troops":{"21000":17}})");
    open(Code::Barrack);
    for (const int code : {Code::ShockMachine, Code::Shooter, Code::Shooter}) press(tile(code));
    await("training to stop", [] { return barrack().m_stopFlag; });
    EXPECT_TRUE(findText(tr("barrack.stop"), window()));
    EXPECT_FALSE(finishButton());
    saveShot("army_barracks_held");
    barrack().refreshTimer();
    EXPECT_EQ(held(Code::ShockMachine), 0) << "there is room, but not enough";
    expectSameQueuesAfterLogin();
    EXPECT_EQ(barrack().m_trainQueue, (Queue{{Code::ShockMachine, 1}, {Code::Shooter, 2}}));
    EXPECT_TRUE(findText(tr("barrack.stop"), &barrack()));

    tapBuilding(building(Code::Camp));
    tapKey("btn.upgrade");
    advance(0.6f);
    tapText(std::to_string(row(Code::Camp, 2).buildCost));
    await(
        "training to resume", [] { return held(Code::ShockMachine) == 1; }, 60);
    EXPECT_FALSE(barrack().m_stopFlag);
    advance(1.2f);
    saveShot("army_town");
    await("the archers", [] { return held(Code::Shooter) == 2; });
    expectSameQueuesAfterLogin();
}

TEST_F(Training, QueuesRunOnWhileThePlayerIsAway) {
    enter();
    open(Code::Barrack);
    holdUntil(tile(Code::Shooter), [] { return queued(Code::Shooter) == 6; });
    holdUntil(tile(Code::ShockMachine), [] { return queued(Code::ShockMachine) == 3; });
    press(window()->getChildByTag(TrainingTag::kRightArrow));
    ASSERT_TRUE(Navigator::find<SpellPanel>());
    press(tile(Code::HealSpell));

    logInAgain(3);
    EXPECT_EQ(held(Code::Shooter), 7);
    EXPECT_EQ(held(Code::ShockMachine), 2);
    EXPECT_EQ(barrack().m_trainQueue, (Queue{{Code::ShockMachine, 2}}));
    EXPECT_TRUE(barrack().m_stopFlag);
    EXPECT_EQ(forge().m_trainedSpells, (Queue{{Code::HealSpell, 1}}));
}

TEST_F(Training, WorkGoesOnWhenTheTownIsRebuiltAsAfterABattle) {
    enter();
    researchSwordsmen();
    open(Code::Barrack);
    press(tile(Code::ShockMachine));
    tap(tile(Code::ShockMachine));
    closeWindow();

    const Weak<Barrack> before = &barrack();
    AIFactory::getInstance()->swiftHome();
    await("the new town", [&] { return !before.get() && !findTag(TopTag::kBattleLoading, scene().m_topLayer); });
    EXPECT_EQ(queued(Code::ShockMachine) + held(Code::ShockMachine), 2);
    await("all of it", [] { return held(Code::ShockMachine) == 2 && !lab().m_researching; });
    EXPECT_EQ(Util::getLevelBySoldierSpellCode(Code::Knifer), 2);
    expectSameQueuesAfterLogin();
}

TEST_F(Training, ASoldierIsFinishedWhenResearchHasMadeTheRestTakeLongerThanIsLeft) {
    enter();
    open(Code::Barrack);
    press(tile(Code::ShockMachine));
    press(tile(Code::Shooter));
    barrack().m_trainLeftTime = barrack().leftTrainTimeExceptTheFirst() - 1;
    advance(0.6f);
    EXPECT_EQ(held(Code::ShockMachine), 1);
}

TEST_F(Training, TheGuideAllowsOnlyItsOwnArmyAndKeepsTheWindowOpenUntilThen) {
    enter();
    open(Code::Barrack);
    vars().m_flagBeginner = true;
    press(tile(Code::Shooter));
    hold(centreOf(tile(Code::Knifer)), 1.5f);
    press(queueIcon(0));
    EXPECT_EQ(queued(Code::Shooter), 0);
    EXPECT_EQ(queued(Code::Knifer) + held(Code::Knifer), Barrack::kGuideArmySpace);
    tapPicture("com_close.png");
    EXPECT_TRUE(findText(tr("barrack.pleaseWaitAMoment")));
    EXPECT_TRUE(find<NewGuideTouchHandle>(finishButton()));
    press(finishButton());
    closeWindow();
}

TEST_F(Training, MissingFoodIsBoughtOnceAndTheSoldierQueued) {
    enter("{}", 2 * 120 + 50);
    open(Code::Barrack);
    hold(centreOf(tile(Code::ShockMachine)), 1);
    ASSERT_EQ(queued(Code::ShockMachine), 2);
    press(Navigator::find<ValidateBox>()->getMainButton());
    EXPECT_EQ(queued(Code::ShockMachine), 3);
    EXPECT_EQ(player().m_food, 0);
    EXPECT_EQ(player().m_gold, kYuanbao - FormulaUtil::resouce2Yuanbao(70));
    expectSameQueuesAfterLogin();
}

TEST_F(Training, AWindowPushedAsideLeavesTheBarracksTrainingAlone) {
    enter();
    open(Code::Barrack);
    press(tile(Code::Knifer));
    tap(tile(Code::Knifer));
    Navigator::show(ValidateBox::create("", "", {}));
    ASSERT_FALSE(window());
    await("the soldiers", [] { return held(Code::Knifer) == 2; });
    expectSameQueuesAfterLogin();
}

TEST_F(Training, ALockedSoldierIsBoughtAndThenTrained) {
    enter();
    open(Code::Barrack);
    press(tile(Code::Pikka));
    press(tile(Code::Thiefer));
    EXPECT_EQ(barrack().m_trainQueue, Queue{});
    saveShot("army_unlock_box");
    const int price = unitRow(Code::Thiefer, 1).unlock.amount;
    const int power = player().m_fightingPower;
    press(findText(std::to_string(price), find<PveQuickJumpBox>()));
    press(tile(Code::Knifer));
    EXPECT_EQ(barrack().m_trainQueue, Queue{}) << "the show locks the screen";
    advance(1.7f);
    saveShot("army_unlock_show");
    advance(2);
    press(tile(Code::Thiefer));
    EXPECT_EQ(queued(Code::Thiefer), 1);
    EXPECT_EQ(player().m_gold, kYuanbao - price);
    await("the soldier", [] { return held(Code::Thiefer) == 1; });
    EXPECT_EQ(player().m_fightingPower, power + unitRow(Code::Thiefer, 1).combatPower);
    expectSameQueuesAfterLogin();
    EXPECT_THAT(barrack().m_canTrainSoldiers, testing::Contains(ValuePair{Code::Thiefer, 1}));
}

TEST_F(Training, EverySoldierHasACardThatShieldsTheWindow) {
    enter();
    open(Code::Barrack);
    for (const int code : Code::kSoldiers) {
        const Vec2 knifer = centreOf(tile(Code::Knifer));
        press(findPicture("com_info.png", tile(code)));
        ASSERT_TRUE(findText(tr(fmt::format("memo.{}", code)), find<SoldierInfoPanel>())) << code;
        EXPECT_EQ(findText(tr("soliderInfoPanel.recover")) != nullptr, code == Code::DanceLady);
        if (code == Code::Boomer) saveShot("army_soldier_card");
        tap(knifer);
        tapPicture("com_back.png");
    }
    EXPECT_EQ(barrack().m_trainQueue, Queue{});
    closeWindow();
}

TEST_F(Training, NoHudButtonTakesATouchFromASoldier) {
    logIn(kVeteran);
    open(Code::Barrack);
    for (const int code : Code::kSoldiers) {
        const Rect box = tile(code)->worldBox();
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Touch touch{.location = box.centre() + corner * (box.width * 0.45f)};
            EXPECT_EQ(window()->ruleFor(touch), MenuBase::TouchRule::LetThrough) << code;
        }
    }
}

// Presses a little apart go out as one request, but no later than the end of the soldier in training: the server's
// queue would otherwise stand empty while this one counts on, and price a finish by more time than the client shows.
TEST_F(Training, ALongBurstIsSentWhenTheSoldierInTrainingEnds) {
    enter();
    open(Code::Barrack);
    const int requests = server.requestCount(static_cast<int>(Request::TrainSoldiers));
    while (held(Code::Knifer) == 0) {
        tap(tile(Code::Knifer));
        advance(0.3f);
    }
    // In the time of the network, not of the game, so that no burst ends meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::TrainSoldiers)), requests + 2);
}

// While the window is minimised the game stands still, but the server's queue runs on: back in the game, what fell due
// meanwhile has joined the army, each soldier at his own moment, and what is left is what the server has left.
TEST_F(Training, AQueueMinimisedPastASoldiersEndIsWhereTheServersIs) {
    enter(R"({"createdAt": 0})");
    open(Code::Barrack);
    for (int i = 0; i < 2; ++i) press(tile(Code::ShockMachine));
    holdUntil(tile(Code::Shooter), [] { return queued(Code::Shooter) == 9; });
    ASSERT_EQ(barrack().m_trainQueue, (Queue{{Code::ShockMachine, 2}, {Code::Shooter, 10}}));
    ASSERT_EQ(barrack().getSpeedUpTimes(), 1);
    // A minute past the end of the first ram: the second, and then as many archers as the rest of the minute makes.
    const int ram = Barrack::playerRow(Code::ShockMachine).trainingTime;
    const int archer = Barrack::playerRow(Code::Shooter).trainingTime;
    const int archersMade = (60 - ram) / archer;
    const int away = barrack().currentJob()->secondsLeft + 60;
    const int left = barrack().m_trainLeftTime - away;

    minimise(away);
    EXPECT_EQ(held(Code::ShockMachine), 2);
    EXPECT_EQ(held(Code::Shooter), archersMade);
    EXPECT_EQ(barrack().m_trainQueue, (Queue{{Code::Shooter, 10 - archersMade}}));
    EXPECT_NEAR(barrack().m_trainLeftTime, left, 1);
    saveShot("army_barracks_restored");

    press(queueIcon(0));
    EXPECT_FALSE(find<NetPromptBox>()) << shownTexts();
    EXPECT_EQ(queued(Code::Shooter) + held(Code::Shooter), 9);
    EXPECT_NEAR(barrack().m_trainLeftTime, left - archer, 1);
    finishNowAsPriced();
    EXPECT_EQ(held(Code::Shooter), 9);
    expectSameQueuesAfterLogin();
}

// A soldier held by full camps goes when a camp upgrade ends; one that ends while the window is minimised lets him go
// at its own end, as the server does, and the next soldiers count from there: no cancel finds the server's archers
// gone.
TEST_F(Training, ACampThatEndsWhileMinimisedLetsTheHeldSoldierGoAtItsEnd) {
    enter(R"({"createdAt": 0, "troops": {"21000": 20}})");
    open(Code::Barrack);
    for (int i = 0; i < 2; ++i) press(tile(Code::Shooter));
    for (int i = 0; i < 3; ++i) press(tile(Code::Knifer));
    closeWindow();
    Building* camp = building(Code::Camp);
    tapBuilding(camp);
    tapKey("btn.upgrade");
    advance(0.6f);
    tapText(std::to_string(row(Code::Camp, 2).buildCost));
    open(Code::Barrack);
    ASSERT_TRUE(barrack().m_stopFlag) << "the first archer waits for the camp";
    const int archer = Barrack::playerRow(Code::Shooter).trainingTime;
    const int swordsman = Barrack::playerRow(Code::Knifer).trainingTime;
    // Both archers and a swordsman past the camp's end, and a second of the next swordsman.
    minimise(camp->getUpgradeFinishedTime() + archer + swordsman + 1);
    await("the camp", [camp] { return camp->getLv() == 2; });
    frames(2);
    EXPECT_EQ(held(Code::Shooter), 2);
    EXPECT_EQ(held(Code::Knifer), 21);
    EXPECT_EQ(barrack().m_trainQueue, (Queue{{Code::Knifer, 2}}));

    press(queueIcon(0));
    EXPECT_FALSE(find<NetPromptBox>()) << shownTexts();
    finishNowAsPriced();
    EXPECT_EQ(held(Code::Knifer), 22);
    expectSameQueuesAfterLogin();
}

// Two camp upgrades that end while the window is minimised make room in the order they ended, whichever reports first.
TEST_F(Training, CampsThatEndWhileMinimisedMakeRoomInTheOrderTheyEnd) {
    for (const size_t first : {0, 1}) {
        SCOPED_TRACE(first);
        enterWith(40, {{Code::Barrack, {20, 20}, 3},
                       {Code::Camp, {26, 20}},
                       {Code::Camp, {26, 26}},
                       {Code::SpellForge, {20, 26}, 3},
                       {Code::Lab, {15, 20}, 2},
                       {Code::WomanHouse, {14, 26}, 2}});
        open(Code::Barrack);
        for (int i = 0; i < 2; ++i) press(tile(Code::Shooter));
        press(tile(Code::ShockMachine));
        closeWindow();
        for (const size_t camp : {first, 1 - first}) {
            advance(2);
            tapBuilding(building(Code::Camp, camp));
            tapKey("btn.upgrade");
            advance(0.6f);
            tapText(std::to_string(row(Code::Camp, 2).buildCost));
        }
        ASSERT_TRUE(barrack().m_stopFlag);
        // The second camp ends some seconds after the first, and both archers are done a moment later.
        const int archer = Barrack::playerRow(Code::Shooter).trainingTime;
        minimise(building(Code::Camp, first)->getUpgradeFinishedTime() + archer + 1);
        // Each countdown reports within a second of the restore, the later camp's maybe first.
        building(Code::Camp, 1 - first)->updateOK(nullptr);
        await("the camps",
              [] { return building(Code::Camp, 0)->getLv() == 2 && building(Code::Camp, 1)->getLv() == 2; });
        frames(2);
        EXPECT_EQ(held(Code::Shooter), 2);
        EXPECT_EQ(barrack().m_trainQueue, (Queue{{Code::ShockMachine, 1}}));
        expectSameQueuesAfterLogin();
    }
}

// Two barracks share the camps: what fell due while the window was minimised joins the army in the order it fell due,
// as on the server, wherever the barracks stand, and the one whose soldier then finds no room is held.
TEST_F(Training, BarracksMinimisedFillTheCampsInTheOrderTheirSoldiersFellDue) {
    for (const size_t ramsAt : {0, 1}) {
        SCOPED_TRACE(ramsAt);
        enterWith(10, {{Code::Barrack, {20, 20}, 3}, {Code::Barrack, {24, 24}, 3}, {Code::Camp, {26, 20}}});
        const auto order = [&](size_t barracks, int code, int count) {
            advance(2);
            tapBuilding(building(Code::Barrack, barracks));
            tapKey("btn.trainning");
            await("the window", [] { return window() != nullptr; });
            advance(0.6f);
            for (int i = 0; i < count; ++i) press(tile(code));
            closeWindow();
        };
        // Five archers are done before the ram, who fills the camps, and the sixth finds no room.
        order(1 - ramsAt, Code::Shooter, 8);
        order(ramsAt, Code::ShockMachine, 1);
        minimise(60);
        EXPECT_EQ(held(Code::Shooter), 5);
        EXPECT_EQ(held(Code::ShockMachine), 1);
        EXPECT_TRUE(building<Barrack>(Code::Barrack, 1 - ramsAt)->m_stopFlag);
        expectSameAfterLogin();
    }
}

TEST_F(Training, TheForgeAndTheLabMinimisedPastTheirEndsHaveFinishedWithTheServer) {
    enter();
    researchSwordsmen();
    open(Code::SpellForge);
    press(tile(Code::RockSpell));
    press(tile(Code::HealSpell));
    const int heal = Spell::playerRow(Code::HealSpell).trainingTime;
    const int away = forge().currentJob()->secondsLeft + 60;
    ASSERT_GT(lab().m_researchLeftTime, 0);
    ASSERT_LT(lab().m_researchLeftTime, away);

    minimise(away);
    EXPECT_EQ(Util::getLevelBySoldierSpellCode(Code::Knifer), 2);
    EXPECT_FALSE(lab().m_researching);
    EXPECT_EQ(forge().m_trainedSpells, (Queue{{Code::RockSpell, 1}}));
    EXPECT_NEAR(forge().m_trainLeftTime, heal - 60, 1);
    expectSameQueuesAfterLogin();
}

// The newcomer's double speed ends at the 48th hour, under a soldier too: each side of it counts at its own pace, on
// both ends, whether the player looks on or is away.
TEST_F(Training, TheNewcomersSpeedEndsUnderASoldierOnBothEnds) {
    constexpr int kBefore = 20;  // of the soldier's training, before the two days end
    constexpr int kAfter = 40;
    const struct {
        const char* how;
        std::function<void()> pass;
    } kWays[] = {
        {"online",
         [&] {
             skipSeconds(kBefore + kAfter);
             expectSameQueuesAfterLogin();
         }},
        {"away", [&] { logInAgain((kBefore + kAfter) / 3600.0); }},
    };
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.how);
        const int64_t endOfTwoDays = Clock::seconds() + 30;
        enter(fmt::format(R"({{"createdAt": {}, "lab": {{"unlocked": {{"23002": 1}}}}}})",
                          endOfTwoDays - SpeedBonus::kNewcomerSeconds),
              kFood, 3);
        open(Code::Barrack);
        skipSeconds(static_cast<double>(endOfTwoDays * 1000 - kBefore * 1000 - Clock::milliseconds()) / 1000);
        tap(tile(Code::Pikka));
        const double before = endOfTwoDays - Clock::milliseconds() / 1000.0;
        ASSERT_EQ(barrack().getSpeedUpTimes(), 2);
        ASSERT_NEAR(before, kBefore, 2);

        way.pass();
        const double after = Clock::milliseconds() / 1000.0 - endOfTwoDays;
        const int lancer = Barrack::playerRow(Code::Pikka).trainingTime;
        // A login takes up the server's whole seconds when the town is built, a moment later.
        EXPECT_NEAR(barrack().m_trainLeftTime, lancer - 2 * before - after, 2);
        EXPECT_EQ(barrack().getSpeedUpTimes(), 1);
        open(Code::Barrack);
        finishNowAsPriced();
        EXPECT_EQ(held(Code::Pikka), 1);
        expectSameQueuesAfterLogin();
    }
}

// A VIP level bought under a soldier speeds him up from the purchase, on both ends: far more than the slack lets a
// client name too little at the finish.
TEST_F(Training, AVipLevelBoughtUnderASoldierSpeedsHimUpFromThenOn) {
    constexpr int kBowl = 10101;
    enter(R"({"createdAt": 0})", kFood, 3);
    open(Code::Barrack);
    holdUntil(tile(Code::ShockMachine), [] { return barrack().getCurrentTrainingSpace() == 30; });
    closeWindow();
    skipSeconds(10);
    buyFromShop(kBowl);
    confirm();
    tapText(findText("确认购买") ? "确认购买" : "Buy for free");
    await("the VIP level", [] { return barrack().getSpeedUpTimes() == 10; });
    Navigator::closeAll();
    const int before = barrack().m_trainLeftTime;
    skipSeconds(8);
    ASSERT_GT(barrack().m_trainLeftTime, 0);
    EXPECT_NEAR(barrack().m_trainLeftTime, before - 80, 2);

    open(Code::Barrack);
    finishNowAsPriced();
    EXPECT_EQ(held(Code::ShockMachine), 6);
    expectSameQueuesAfterLogin();
}

}  // namespace
