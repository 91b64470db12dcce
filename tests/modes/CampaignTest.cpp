/*
 * Plays the campaign from the war screen to the result: stages, sweeps, stamina, resets and the
 * invasions of the player's town. A test patches the saved player on the server, logs in so that
 * the client reads it, plays through taps, and then compares the client's figures before and after
 * another login. Two numbers name a stage and must not be mixed: its position, such as 1002 for
 * the second stage of chapter 1, and its ID, which the server's records and the battle launcher
 * use. The helpers take positions and look the ID up.
 */
#include "army/Arm.h"
#include "army/BarrackPanel.h"
#include "army/PveQuickJumpBox.h"
#include "data/TownFormulas.h"
#include "data/rules/Campaign.h"
#include "data/rules/Stamina.h"
#include "data/tables/Infos.h"
#include "modes/BuyPhysicalPower.h"
#include "modes/DescribeBox.h"
#include "modes/EvilInvade.h"
#include "modes/GameStages.h"
#include "modes/WarEntry.h"
#include "net/NetPromptBox.h"
#include "pub/Tags.h"
#include "scene/BarrackResultLayer.h"
#include "scene/TopLayer.h"
#include "social/ShopHeroPanel.h"
#include "support/game/RaidJourney.h"
#include "ui/MainUILayer.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/buildings/Barrack.h"

namespace {

constexpr CPosition kWest{0, 20};
constexpr int kFirstElite = 1002;
constexpr int kFullCampsAtHall3 = 60;

class CampaignJourney : public RaidJourney {
protected:
    // The tables are loaded by the first login.
    static const _PveCheckpointsData& stageAt(int position) {
        // The reference points into tables that each login loads again, so copy whatever must
        // outlive a login.
        return infos().pveCheckpointsInfo->getPveCheckpointsDataByChapterId(position);
    }
    static _PVEDtoServerDataExceptBuilding& progressAt(int position) {
        // Progress is filed under the stage's ID, so the position is translated first.
        return database().pveServerDatas[stageAt(position).ID];
    }

    void expectTheDayToTurn(const std::function<void()>& crossMidnight);

    // Silver starts at exactly 500, which lets the tests work out a fee or a spoil to the coin.
    // The town must be generated before it is patched.
    void settleAsHall3() {
        server.generateTown(kPlayer, 3);
        server.patch(kPlayer, R"({"silver": 500, "food": 500})");
        recruit(kFullCampsAtHall3);
    }

    // Sets the number of swordsmen rather than adding to it: 60 followed by 59 leaves 59. A client
    // already logged in sees it after its next login.
    void recruit(int swordsmen) { server.patch(kPlayer, fmt::format(R"({{"troops": {{"21000": {}}}}})", swordsmen)); }

    // Compares positions but writes IDs. For 2005 it gives three stars to the stages up to 2004
    // and leaves 2005 itself unfought, so that it becomes the current one.
    void winAllBefore(int position) {
        for (const auto& [key, stage] : infos().pveCheckpointsInfo->rows()) {
            if (stage.chapterID < position)
                server.patch(kPlayer, fmt::format(R"({{"stageStars": {{"{}": 3}}}})", stage.ID));
        }
    }

    void openWarScreen() {
        tap(scene().mainUI()->getButton(HudTag::kWar));
        await("the war screen", [] { return Navigator::find<GameStages>() != nullptr; });
        advance(0.8f);
    }

    // As a task's jump does: on the stage's map, with its flag in view.
    void openStage(int position) {
        ShowUtil::showCheckpointMaps(stageAt(position).ID);
        advance(0.8f);
        // A hint may pop up over the map, depending on the army and the heroes, and would take the
        // tap meant for the flag.
        if (Navigator::hasValidateBoxing()) press("btn.cancel");
        tap(Navigator::find<GameStages>()->flagOf(position));
        awaitStageBox();
    }

    void awaitStageBox() {
        await("the stage box", [] { return Navigator::find<DescribeBox>() != nullptr; });
        advance(1);
    }

    void press(std::string_view key) {
        tapKey(key);
        advance(1);
    }

    // Waits for the question itself, so it can follow directly on the tap that raises it. Without
    // a name no picture is saved.
    void confirm(const std::string& shot = "") {
        await("the question", [this] { return find<ValidateBox>() != nullptr; });
        advance(0.8f);
        if (!shot.empty()) saveShot(shot);
        tap(find<ValidateBox>()->getMainButton());
        advance(1);
    }

    // Needs an open stage box, and returns when soldiers can be landed.
    void attack() {
        tapKey("pve.theWar");
        awaitFreeHands();
    }

    void awaitFreeHands() {
        waitForBattlefield();
        await("the end of the heroes' speeches", [] { return !TopLayer::get()->isMaskingMovie(); });
        advance(1);
    }

    // The whole group lands on one free cell at the western side.
    void sendSwordsmen(int count) {
        const CPosition cell = freeCellTowards(kWest);
        deploy(Code::Knifer, cell.column, cell.row, count);
    }

    // Reads the outcome before the tap that closes the result, since the layer holding it goes
    // away. It ends back at the stage box, ready for another sweep.
    BarrackResultLayer::Outcome closeSweepResult(const std::string& shot) {
        await("the sweep's end", [this] { return findText(tr("barrackres.wipeback"), TopLayer::get()) != nullptr; });
        advance(1);
        saveShot(shot);
        const auto outcome = find<BarrackResultLayer>()->outcome();
        tapKey("barrackres.wipeback");
        awaitStageBox();
        return outcome;
    }

    // What the common snapshot leaves out.
    std::vector<int> counters() {
        std::vector<int> all{player().m_physicalPower, player().m_physicalPowerBought, player().m_sweepCount,
                             player().m_evilInvadeStage};
        // Two numbers are added per recorded stage, so a stage known on one side and not on the
        // other changes the length and fails the comparison too.
        for (const auto& [id, stage] : database().pveServerDatas)
            all.insert(all.end(), {stage.challengeCount, stage.resetCount});
        return all;
    }

    void expectServerAgrees() {
        // Must be taken before the next line, which logs in again and replaces the client's
        // figures with the server's.
        const auto before = counters();
        expectSameAfterLogin();
        EXPECT_EQ(counters(), before);
    }
};

TEST_F(CampaignJourney, ASearchIsPaidOnlyWhenThereAreTroopsToRaidWith) {
    server.generateTown(kPlayer, 3);
    server.patch(kPlayer, R"({"silver": 500})");
    logIn();
    ShowUtil::showCheckpointMaps(GameStages::kPointAtSearch);
    advance(1);
    ASSERT_NE(findText(tr("pve.NotEnoughSoldiers")), nullptr);
    saveShot("campaign-few-soldiers");
    press("btn.cancel");
    saveShot("campaign-no-army");
    press("pve.challengeLabel");
    // Without soldiers the search is refused, and the silver below must still be the full 500.
    EXPECT_NE(findText(tr("fight.no.so")), nullptr);
    EXPECT_EQ(player().m_silver, 500);

    recruit(kFullCampsAtHall3);
    // A shield with an hour left: raiding under it raises a question first, which is answered
    // below.
    server.patch(kPlayer, fmt::format(R"({{"shieldEndTime": {}}})", server.now() + 3600));
    logInAgain();
    openWarScreen();
    press("pve.challengeLabel");
    confirm("campaign-shield");
    waitForBattlefield();
    EXPECT_EQ(troops().m_warType, WarType::Raid);
    EXPECT_EQ(player().m_silver, 500 - FormulaUtil::getPvpCost());
}

TEST_F(CampaignJourney, TheWarScreenPointsToAnEmptyHeroCampAndLeadsToTheBarracks) {
    settleAsHall3();
    recruit(kFullCampsAtHall3 - 1);
    // The hero is given no camp, so it waits unplaced while a hero camp stands empty, which is
    // what the hint is about.
    server.patch(kPlayer, R"({"heroes": [{"id": 20000001, "code": 25001, "level": 1, "star": 1}]})");
    logIn();
    openWarScreen();
    ASSERT_NE(findText(tr("pve.heroPutOn")), nullptr);
    press("btn.cancel");
    press("pve.goToBarrck");
    EXPECT_NE(Navigator::find<BarrackPanel>(), nullptr);
    EXPECT_EQ(Navigator::find<GameStages>(), nullptr);
}

// A barracks bought and still being placed is unknown to the server: the way to the barracks passes it by, to the
// barracks that is set down or, where there is none, to nothing, and the window's arrows lead to no such barracks.
TEST_F(CampaignJourney, TheWayToTheBarracksPassesByABarracksStillBeingPlaced) {
    for (const bool placedBarracks : {true, false}) {
        SCOPED_TRACE(placedBarracks ? "beside a barracks set down" : "alone");
        server.generateTown(kPlayer, 4);
        // Carries its own trailing comma, so the building list stays valid JSON both with it and
        // without it.
        const std::string barracks =
            placedBarracks ? R"({"id":1003,"code":13000,"level":1,"column":20,"row":26},)" : "";
        server.patch(kPlayer, R"({"silver":100000,"food":100000,"troops":{"21000":5},"buildings":[)" + barracks +
                                  R"({"id":1001,"code":16000,"level":4,"column":10,"row":10},)"
                                  R"({"id":1002,"code":13001,"level":3,"column":26,"row":20}]})");
        logIn();
        buyFromShop(Code::Barrack);
        openWarScreen();
        press("btn.cancel");  // the hint of a small army
        press("pve.goToBarrck");
        advance(1);
        auto* panel = Navigator::find<BarrackPanel>();
        EXPECT_EQ(panel != nullptr, placedBarracks);
        if (panel) {
            // The window is open on the one barracks set down; an arrow would lead to the one
            // still being placed.
            EXPECT_EQ(findTag(TrainingTag::kRightArrow, panel), nullptr);
            tap(findAll([](Node* node) {
                    const auto* arm = dynamic_cast<Arm*>(node);
                    return arm && arm->getCode() == Code::Knifer;
                }).at(0));
            advance(0.6f);
            settle();
            // The swordsman must be queued in the barracks the server knows, and exactly once for
            // one tap.
            EXPECT_EQ(building<Barrack>(Code::Barrack)->m_trainQueue, (std::vector<ValuePair>{{Code::Knifer, 1}}));
        }
        EXPECT_FALSE(find<NetPromptBox>()) << shownTexts();
    }
}

TEST_F(CampaignJourney, WinningAStageBringsItsSpoilsAndOpensTheNext) {
    settleAsHall3();
    logIn();
    openWarScreen();
    saveShot("campaign-chapters");
    press("pve.stage.2.title");
    // Chapter 2 is still closed, so its tab must not bring up its flags.
    EXPECT_EQ(Navigator::find<GameStages>()->flagOf(2001), nullptr);
    press("pve.stage.1.title");
    saveShot("campaign-chapter-1");
    tap(Navigator::find<GameStages>()->flagOf(kFirstElite));
    awaitStageBox();
    EXPECT_NE(findText(tr("describeBox.warnLabel")), nullptr);
    // The elite stage can be looked at before its turn, but its box shows a warning in place of
    // the attack button.
    EXPECT_EQ(findText(tr("pve.theWar")), nullptr);
    // A tap beside the box closes it, which uncovers the next flag.
    tap({20, 320});
    advance(1);
    tap(Navigator::find<GameStages>()->flagOf(1001));
    awaitStageBox();
    press("pve.sweep");
    // A stage not yet won cannot be swept; the button explains this instead.
    EXPECT_NE(findText(tr("describeBox.sweepDescribe")), nullptr);
    saveShot("campaign-stage");

    attack();
    saveShot("campaign-stage-line");
    sendSwordsmen(30);
    const auto outcome = waitForResult()->outcome();
    saveShot("campaign-won");
    goHome();
    EXPECT_EQ(progressAt(1001).stars, 3);
    EXPECT_EQ(WarEntry::currentPosition(), kFirstElite);
    EXPECT_EQ(player().m_silver, 500 + stageAt(1001).silver);
    EXPECT_EQ(player().m_physicalPower, Stamina::kMax - stageAt(1001).strength);
    for (const DropItems& drop : outcome.drops) {
        // The new town owned none of these items, so the amount held equals the amount dropped.
        // Drops without a positive code are no items and are passed over.
        if (drop.code > 0) EXPECT_EQ(database().itemCount(drop.code), drop.count);
    }
    openStage(kFirstElite);
    tap(findPicture("gameStages_Lock.png"));
    saveShot("campaign-elite");
    EXPECT_NE(findText(tr("pve.theWar")), nullptr);
    expectServerAgrees();
}

TEST_F(CampaignJourney, WinningAnEliteStageFreesItsSoldierInTheBarracks) {
    settleAsHall3();
    logIn();
    // The rest of the test is about the archer, so it stops at once if the table links this stage
    // to another soldier.
    ASSERT_EQ(stageAt(kFirstElite).unlockID, Code::Shooter);
    const std::string eliteName = stageName(stageAt(kFirstElite));  // the tables are loaded again by each login
    winAllBefore(kFirstElite);
    logInAgain();
    // Used before and after the victory: the same tap first meets the lock and later queues an
    // archer. The assertion inside ends the lambda alone, not the test.
    const auto tapArcherInBarracks = [this] {
        tapBuilding(building(Code::Barrack));
        tapKey("btn.trainning");
        await("the barracks", [] { return Navigator::find<BarrackPanel>() != nullptr; });
        advance(0.8f);
        const auto tiles = findAll([](Node* node) {
            const auto* arm = dynamic_cast<Arm*>(node);
            return arm && arm->getCode() == Code::Shooter;
        });
        ASSERT_FALSE(tiles.empty());
        tap(tiles.front());
        advance(0.8f);
    };
    tapArcherInBarracks();
    ASSERT_NE(find<PveQuickJumpBox>(), nullptr) << "the archer is not locked before the stage";
    EXPECT_NE(findTextContaining(eliteName), nullptr);
    closePanel();

    openStage(kFirstElite);
    attack();
    sendSwordsmen(kFullCampsAtHall3);
    EXPECT_GT(waitForResult()->outcome().stars, 0);
    EXPECT_NE(findText(tr("barrackres.lock")), nullptr);
    saveShot("campaign-unlocked");
    goHome();

    tapArcherInBarracks();
    EXPECT_EQ(find<PveQuickJumpBox>(), nullptr);
    EXPECT_THAT(building<Barrack>(Code::Barrack)->m_trainQueue, testing::Contains(ValuePair{Code::Shooter, 1}));
    saveShot("campaign-unlocked-barracks");
    closePanel();
    // Training takes game time, so up to 120 seconds are allowed for the queued archer to reach
    // the camps.
    await(
        "the archer", [] { return vars().m_troopCounts[Code::Shooter] == 1; }, 120);
    expectServerAgrees();
    // Looked at after the new login, so the archer's release comes from the server and not from
    // what the client remembered of the battle.
    EXPECT_THAT(building<Barrack>(Code::Barrack)->m_canTrainSoldiers, testing::Contains(ValuePair{Code::Shooter, 1}));
}

TEST_F(CampaignJourney, AStageIsLostWithTheHeroItAsksToProtect) {
    constexpr int kTigerGate = 2005;
    settleAsHall3();
    logIn();
    winAllBefore(kTigerGate);
    logInAgain();
    openStage(kTigerGate);
    attack();
    saveShot("campaign-protect");
    // One swordsman is enough to start the battle and too few to win it before the ally falls.
    sendSwordsmen(1);
    const auto notice = [this] { return findText(tr("npc.die.misson.fail")); };
    await(
        "the ally's fall", [&] { return notice() != nullptr; }, 170);
    advance(1);
    saveShot("campaign-lost-notice");
    // While the notice stands the battle is over: a tap inside the line is refused no more, and Surrender and the back
    // key's question change nothing.
    const CPosition hall = building(Code::TownHall)->getCell();
    // The town hall's own cell lies well inside the line, where a landing during the battle would
    // bring the refusal looked for below.
    deploy(Code::Knifer, hall.column, hall.row);
    EXPECT_EQ(findText(tr("cant.send.soldier")), nullptr);
    tapText(tr("retreat.cancel.titleSurrender"));
    pressBack();
    // This caption is written out for both languages, as it is not looked up by a key like the
    // others.
    tapText(server.language() == "en" ? "Keep playing" : "继续游戏");
    await("the result", [&] {
        const bool shown = find<BarrackResultLayer>() != nullptr;
        // Checked at the very moment the result appears, since a later look could miss an overlap
        // of the two.
        if (shown) EXPECT_FALSE(notice()) << "the result covers the notice";
        return shown;
    });
    // Leaves time for a second result to turn up, should Surrender or the back key have ended the
    // battle once more.
    advance(3);
    EXPECT_EQ(findAll([](Node* node) { return dynamic_cast<BarrackResultLayer*>(node) != nullptr; }).size(), 1u);
    EXPECT_FALSE(Navigator::hasValidateBoxing());
    EXPECT_FALSE(waitForResult()->outcome().win);
    saveShot("campaign-lost");
    goHome();
    // A lost stage stays the current one and pays nothing.
    EXPECT_EQ(WarEntry::currentPosition(), kTigerGate);
    EXPECT_EQ(player().m_silver, 500);
    expectServerAgrees();
}

TEST_F(CampaignJourney, SweepsTakeTicketsWhileTheyLastAndThenYuanbao) {
    constexpr int kStage = 3001;
    // With no silver at the start, what is held later is the number of sweeps times the stage's
    // silver.
    server.patch(kVeteran, R"({"silver": 0, "campaign": {"sweepTickets": 1}})");
    logIn(kVeteran);
    const int gold = player().m_gold;
    openStage(kStage);
    tapKey("pve.sweep");
    const auto single = closeSweepResult("campaign-sweep");
    EXPECT_FALSE(single.heroes.empty());
    EXPECT_EQ(player().m_gold, gold);
    // The single ticket is used up, so what remains is whatever tickets the sweep itself dropped.
    EXPECT_EQ(player().m_sweepCount, std::ranges::count(single.drops, DropItems::SweepTicket, &DropItems::type));

    tapKey("pve.tenSweep.10");
    closeSweepResult("campaign-ten-sweeps");
    EXPECT_EQ(player().m_gold, gold - 10);
    // One sweep and then ten make eleven, for the silver here and for the stamina below.
    EXPECT_EQ(player().m_silver, 11 * stageAt(kStage).silver);
    EXPECT_EQ(player().m_physicalPower, Stamina::kMax - 11 * stageAt(kStage).strength);
    saveShot("campaign-swept");
    tap({20, 320});
    advance(1);
    tapPicture("com_close.png");
    advance(1);
    EXPECT_TRUE(Navigator::panels().empty());
    expectServerAgrees();
}

// The stage box stands over the middle of the map, and the ticket count beside it stays whole.
TEST_F(CampaignJourney, TheTicketCountStaysClearOfTheStageBox) {
    constexpr int kStage = 3001;
    logIn(kVeteran);
    // One digit, two digits and the largest count allowed, as a wider number reaches further
    // towards the box.
    for (const int tickets : {3, 30, Campaign::kMaxSweepTickets}) {
        SCOPED_TRACE(tickets);
        server.patch(kVeteran, fmt::format(R"({{"campaign": {{"sweepTickets": {}}}}})", tickets));
        logInAgain();
        openStage(kStage);
        auto* screen = Navigator::find<GameStages>();
        // Searched within the war screen alone, since the same digits may stand elsewhere.
        const Node* count = findText(std::to_string(tickets), screen);
        const Node* caption = findText(tr("pve.sweepCount"), screen);
        ASSERT_TRUE(count && caption);
        // From left to right the caption, the count and the box may touch but not overlap.
        EXPECT_LE(count->worldBox().right(), Navigator::find<DescribeBox>()->worldBox().x);
        EXPECT_LE(caption->worldBox().right(), count->worldBox().x);
        saveShot(fmt::format("campaign-tickets-{}", tickets));
    }
}

TEST_F(CampaignJourney, ABlackMarketThatOpensDuringASweepIsAnnouncedAfterIt) {
    logIn(kVeteran);
    openStage(3001);
    press("pve.sweep");
    server.command("blackMarket veteran");
    advance(3);
    // The market has opened by now, but the news must wait while the sweep's result is shown.
    EXPECT_FALSE(findText(tr("pve.blackMarketAppeared")));
    tapKey("barrackres.wipeback");
    await("the news", [this] { return findText(tr("pve.blackMarketAppeared")) != nullptr; });
    advance(1);
    saveShot("campaign-black-market");
    confirm();
    EXPECT_TRUE(Navigator::find<ShopHeroPanel>());
}

TEST_F(CampaignJourney, AnEliteStageOwesTwoSoulsADayAndIsResetForYuanbao) {
    logIn(kVeteran);
    // Turned into a number before the next login reloads the tables.
    const int soul = std::stoi(stageAt(kFirstElite).herofragments.front().code);
    const int gold = player().m_gold;
    openStage(kFirstElite);
    tapKey("pve.tenSweep.5");
    closeSweepResult("campaign-elite-sweeps");
    // A lower bound, because luck may add souls to the two that are owed.
    EXPECT_GE(database().itemCount(soul), 2);
    EXPECT_NE(findText("0/5"), nullptr);
    // All five fights of the day are gone, so a sixth is refused and the reset is offered.
    press("pve.sweep");
    EXPECT_NE(findText(tr("describeBox.noChallengeTimes")), nullptr);
    saveShot("campaign-fought-out");

    press("describeBox.reSetButton");
    confirm("campaign-reset");
    EXPECT_NE(findText("5/5"), nullptr);
    // The first reset of the day has the price for zero resets bought.
    EXPECT_EQ(player().m_gold, gold - Campaign::resetPrice(0));
    tapKey("pve.sweep");
    closeSweepResult("campaign-elite-sweep");
    EXPECT_NE(findText("4/5"), nullptr);
    expectServerAgrees();

    logInAgain(24);
    // A day later both the fights and the resets start from nothing, so the price of a reset falls
    // back as well.
    EXPECT_EQ(progressAt(kFirstElite).challengeCount, 0);
    EXPECT_EQ(progressAt(kFirstElite).resetCount, 0);
}

TEST_F(CampaignJourney, StaminaIsBoughtAtRisingPricesUpToItsCeiling) {
    server.patch(kVeteran, R"({"stamina": 700})");
    logIn(kVeteran);
    int gold = player().m_gold;
    openWarScreen();
    for (int bought = 0; bought < 3; ++bought) {
        tapPicture("plus.png");
        advance(1);
        saveShot("campaign-stamina");
        press("buyPhysicalPower.buySpp");
        // The price depends on how many were bought before: the three purchases cost the prices
        // for 0, 1 and 2.
        gold -= Campaign::staminaPrice(bought);
    }
    // Stamina may pass the 120 shown beside it when bought, but stops at 999.
    EXPECT_NE(findText("999/120"), nullptr);
    EXPECT_EQ(player().m_gold, gold);
    expectServerAgrees();
}

// Stays online across midnight, crossing it by `crossMidnight`, and checks that the daily counts start again.
void CampaignJourney::expectTheDayToTurn(const std::function<void()>& crossMidnight) {
    constexpr int kToMidnight = 14 * 3600;  // from the start at 10:00
    // Ten o'clock plus fourteen hours less 120 seconds is 23:58, which leaves two minutes for the
    // purchases before the day turns.
    jumpClock(kToMidnight - 120);
    server.patch(kVeteran, R"({"stamina": 100, "shieldsBoughtToday": 2, "arena": {"challengesToday": 3}})");
    logIn(kVeteran);
    int gold = player().m_gold;
    // Unlike the other counts this one tells how many are left, so the new day raises it by the
    // two already bought.
    const int shieldsLeft = player().m_guardBuyCount;
    EXPECT_EQ(player().m_competitionCount, 3);
    const auto buyStamina = [&] {
        tapPicture("plus.png");
        advance(1);
        // Must come before the purchase, which raises the count that the price is taken from.
        gold -= Campaign::staminaPrice(player().m_physicalPowerBought);
        press("buyPhysicalPower.buySpp");
    };
    openWarScreen();
    buyStamina();
    buyStamina();
    EXPECT_EQ(player().m_physicalPowerBought, 2);
    Navigator::closeAll();
    crossMidnight();
    EXPECT_EQ(player().m_physicalPowerBought, 0);
    EXPECT_EQ(player().m_competitionCount, 0);
    EXPECT_EQ(player().m_guardBuyCount, shieldsLeft + 2);
    openWarScreen();
    // The count is back at 0, so this purchase costs the first price again; the total paid is the
    // prices for 0, 1 and 0.
    buyStamina();
    EXPECT_EQ(player().m_gold, gold);
    expectServerAgrees();
}

TEST_F(CampaignJourney, TheDayTurnsAtMidnightForAPlayerWhoStaysOnline) {
    // From about 23:58, 180 seconds lead to about 00:01.
    expectTheDayToTurn([this] { skipSeconds(180); });
}

// The once-a-second check cannot count on seeing midnight's own second.
TEST_F(CampaignJourney, TheDayTurnsForAPlayerWhoseDeviceSleptThroughMidnight) {
    expectTheDayToTurn([this] {
        // The clock leaps over midnight in one step. The three seconds afterwards let the regular
        // check run and notice the new date.
        jumpClock(180);
        advance(3);
    });
}

TEST_F(CampaignJourney, AnInvasionIsStartedEarlyAndHeld) {
    server.generateTown(kPlayer, 4);
    // The invasion is two hours away, so fighting it now has to be paid for.
    server.patch(kPlayer, fmt::format(R"({{"silver": 0, "campaign": {{"invasionTime": {}}}}})", server.now() + 7200));
    logIn();
    const int gold = player().m_gold;
    tap(scene().mainUI()->getButton(HudTag::kInvasion));
    advance(1.5f);
    saveShot("invasion");
    // A few of the 7200 seconds have gone by when the panel shows its price, so it is worked out
    // for 7190. The tap below finds the button by that figure.
    const int price = FormulaUtil::time2Yuanbao(7190);
    tapText(std::to_string(price));
    confirm("invasion-hurry");
    waitForBattlefield();
    saveShot("invasion-line");
    advance(12);
    saveShot("invasion-battle");
    EXPECT_TRUE(waitForResult()->outcome().win);
    saveShot("invasion-held");
    goHome();
    const auto reward = infos().evilInfo->getEvilRewardsByStageId(1);
    EXPECT_EQ(player().m_gold, gold - price);
    EXPECT_EQ(player().m_silver, reward.silver);
    EXPECT_EQ(database().itemCount(reward.frag), reward.fragNum);
    // The first invasion was held, so the next to come is the second.
    EXPECT_EQ(player().m_evilInvadeStage, 2);
    expectServerAgrees();

    // The next one comes due while its notice is open.
    server.patch(kPlayer,
                 fmt::format(R"({{"campaign": {{"invasionsHeld": 15, "invasionTime": {}}}}})", server.now() + 60));
    logInAgain();
    tap(scene().mainUI()->getButton(HudTag::kInvasion));
    advance(1);
    EXPECT_EQ(findText(tr("evilInvade.fight")), nullptr);
    // The panel stays open while the last minute runs out, and the fight button must appear
    // without reopening it.
    skipSeconds(60);
    saveShot("invasion-due");
    EXPECT_NE(findText(tr("evilInvade.fight")), nullptr);
}

// The server hears only whether an invasion was held, so the warnings of its damage may promise no shield.
TEST_F(CampaignJourney, AnInvasionThatRavagesTheTownWarnsOfItAndPromisesNoShield) {
    logIn();
    server.setLevel(kPlayer, Code::TownHall, 4);
    // Due at once, so the fight button is there as soon as the panel opens.
    server.patch(kPlayer, fmt::format(R"({{"campaign": {{"invasionsHeld": 15, "invasionTime": {}}}}})", server.now()));
    logInAgain();
    tap(scene().mainUI()->getButton(HudTag::kInvasion));
    advance(1.5f);
    tapKey("evilInvade.fight");
    waitForBattlefield();
    await(
        "the warning of the damage", [this] { return findText(tr("ec.12hours.protect"), TopLayer::get()); }, 120);
    saveShot("invasion-damaged");
    EXPECT_GE(troops().m_destruction, 40);
    EXPECT_FALSE(waitForResult()->outcome().win);
    goHome();

    // The word to look for follows the server's language, as the texts do.
    const std::string shield = server.language() == "en" ? "shield" : "免战";
    for (const char* told : {"ec.12hours.protect", "ec.16hours.protect"}) {
        EXPECT_EQ(tr(told).find(shield), std::string::npos) << tr(told);
    }
    // Zero or less means no shield. It is checked again after a login, as the server might have
    // granted one.
    EXPECT_LE(player().guradTime, 0);
    logInAgain();
    EXPECT_LE(player().guradTime, 0);
    EXPECT_NE(findText(tr("mainLayer.null"), scene().mainUI()), nullptr);
}

TEST_F(CampaignJourney, TheSwordsmenOfATownHall3WinTheFirstChapter) {
    settleAsHall3();
    logIn();
    // Despite its name the call yields the chapter's last position and not a number of stages, so
    // it can bound a loop that starts at 1001.
    for (int position = 1001; position <= infos().pveCheckpointsInfo->getMaxStages(1); ++position) {
        SCOPED_TRACE(position);
        // Each battle uses up soldiers, so the camps are filled again and the client logs in to
        // see them.
        recruit(kFullCampsAtHall3);
        logInAgain();
        openStage(position);
        attack();
        saveShot(fmt::format("stage-{}", position));
        sendSwordsmen(kFullCampsAtHall3);
        const int stars = waitForResult()->outcome().stars;
        goHome();
        // Stops at the first defeat, since the next stage would stay closed and fail for that
        // reason alone.
        ASSERT_GT(stars, 0);
    }
    EXPECT_EQ(WarEntry::currentPosition(), Campaign::firstPosition(2));
}

TEST_F(CampaignJourney, TheArmiesThatTheGuideLendsWinItsStages) {
    // These keys are stage IDs, passed to the launcher as they are, and not positions.
    const std::map<int, std::map<int, int>> armies = {
        {71001, {{Code::Knifer, 20}, {Code::FlyBoom, 2}}},
        {71002, {{Code::Knifer, 20}, {Code::Imortal, 1}, {Code::Pikka, 1}}}};
    logIn();
    for (const auto& [stage, army] : armies) {
        // Lent to the client alone: the server's record of the camps is left as it was.
        vars().m_troopCounts = army;
        AIFactory::getInstance()->swift2war(WarType::Campaign, std::to_string(stage));
        awaitFreeHands();
        const CPosition cell = freeCellTowards(kWest);
        // The camera glides to the ally once the first soldier has landed.
        sendSwordsmen(1);
        advance(1.5f);
        // Reads what is left in the camps, not the planned count: one of the 20 swordsmen has
        // already landed, so 19 follow.
        for (const auto& [code, count] : army) deploy(code, cell.column, cell.row, vars().m_troopCounts[code]);
        saveShot(fmt::format("stage-{}", stage));
        EXPECT_EQ(waitForResult(60)->outcome().stars, 3) << stage;
        goHome();
    }
}

// A map cannot scroll past its ends, so a flag's name there must stand within the map, which shows it at either end.
TEST_F(CampaignJourney, EveryFlagsNameReadsWholeAtFullSizeAtBothEndsOfItsChaptersMap) {
    logIn(kVeteran);
    for (int chapter = 1; chapter <= Campaign::kChapters; ++chapter) {
        const int first = Campaign::firstPosition(chapter);
        const int last = infos().pveCheckpointsInfo->getMaxStages(chapter);
        for (const int end : {first, last}) {
            SCOPED_TRACE(end);
            ShowUtil::showCheckpointMaps(stageAt(end).ID);
            advance(0.3f);
            const auto* stages = Navigator::find<GameStages>();
            const auto nameOf = [&](int position) { return find<Label>(stages->flagOf(position)); };
            for (int position = first; position <= last; ++position) {
                // A scale of 1 means the name was not shrunk to fit.
                EXPECT_EQ(nameOf(position)->fitScale(), 1) << nameOf(position)->getString();
            }
            saveShot(fmt::format("chapter-{}-{}", chapter, end == first ? "start" : "end"));
            // The flag's grandparent is the part of the map that is visible, against which the
            // name is measured.
            const Node* map = stages->flagOf(end)->getParent()->getParent();
            const Rect frame = map->worldBox();
            // Takes the area of the text itself into window coordinates, as the label's own box
            // need not match it.
            const Rect name = nameOf(end)->toWorld().apply(nameOf(end)->textBox());
            EXPECT_TRUE(frame.contains(name.origin()) && frame.contains({name.right(), name.top()}))
                << nameOf(end)->getString() << " runs past the map, at " << name.x << " to " << name.right()
                << " where the map shows " << frame.x << " to " << frame.right();
        }
    }
}

TEST_F(CampaignJourney, EveryStageHasItsFlagItsBoxAndAMapThatBuilds) {
    logIn(kVeteran);
    for (const auto& [key, stage] : infos().pveCheckpointsInfo->rows()) {
        // Rows outside the chapters have no flag on a chapter's map.
        if (Campaign::chapterOf(stage.chapterID) == 0) continue;
        SCOPED_TRACE(stage.chapterID);
        // One picture per chapter, at its ninth stage: 1009, 2009 and so on.
        const bool pictured = stage.chapterID % 1000 == 9;
        // The picture shows the map as a player opens it: from the town, whose camps the army button counts.
        if (pictured) {
            AIFactory::getInstance()->swift(WarType::Home);
            waitUntilHome();
        }
        ShowUtil::showCheckpointMaps(stage.ID);
        const Node* flag = Navigator::find<GameStages>()->flagOf(stage.chapterID);
        ASSERT_NE(flag, nullptr);
        advance(0.3f);
        // The centre must belong to the flag's own touch area, or a tap there would miss it.
        EXPECT_TRUE(flag->containsWorldPoint(centreOf(flag)));
        if (pictured) saveShot(fmt::format("chapter-{}", Campaign::chapterOf(stage.chapterID)));
        // Opened directly for speed of passage through the stages; what matters here is that the
        // box can be built from the stage's row.
        Navigator::show(DescribeBox::create(stage.chapterID), false);

        AIFactory::getInstance()->swift2war(WarType::Campaign, std::to_string(stage.ID));
        waitForBattlefield();
        EXPECT_GT(troops().getChildrenBuildingCntExcept(), 0);
        // The ally must be there exactly when the table names one; the same holds for the attacker
        // below.
        EXPECT_EQ(AIUtil::getPvedefendHero() != nullptr, stage.defendNpcSpeaker != 0);
        EXPECT_EQ(AIUtil::getPveAttackHero() != nullptr, stage.attackNpcSpeaker != 0);
        // Ends the speeches and then the battle, so that the next round can start another stage
        // from here.
        TopLayer::get()->skipPVEMC();
        troops().warStop();
    }
}

}  // namespace
