/*
 * Plays whole raids through the interface against a local server: searching, scouting, fighting,
 * surrendering, leaving the game, losing the connection and replaying the record. `Raid` sets up
 * two accounts, and its helpers carry a test from the town to the battlefield and back. Most tests
 * note the player's stocks, act, and then compare the client, the server's request counts and a
 * fresh login, often with a last look from the victim's side. `WatchedRaid` adds a `Chronicle`,
 * filled after each step, to compare a battle with its replay. Leaving the game is tested in a
 * child process, which hands its figures back through a file.
 */
#include <csignal>
#include <set>

#include "data/TownFormulas.h"
#include "data/rules/BattleRecord.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "engine/base/Files.h"
#include "net/DataInteraction.h"
#include "net/wire/MessageIds.h"
#include "pub/Util.h"
#include "scene/BarrackResultLayer.h"
#include "scene/BattleLoading.h"
#include "scene/EffectLayer.h"
#include "scene/EnemyAttack.h"
#include "scene/FightingInterface.h"
#include "scene/FightingItem.h"
#include "scene/FightingSelectedBox.h"
#include "scene/In_attackPanel.h"
#include "scene/Navigator.h"
#include "support/game/RaidJourney.h"
#include "support/game/WireClient.h"
#include "ui/MainUILayer.h"
#include "ui/ValidateBox.h"
#include "units/AIFactory.h"
#include "units/Building.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr const char* kVictim = "victim";
constexpr CPosition kWest{0, 20}, kEast{40, 20};

// The player, with an army that outclasses it, against the town of another account.
class Raid : public RaidJourney {
protected:
    // Both towns are generated before they are patched, as the patch changes an account that has
    // to exist. The tests count on this army: 30 swordsmen, 8 shock machines, 3 giants and 2 rock
    // spells.
    Raid() {
        server.generateTown(kPlayer, 5);
        server.patch(
            kPlayer,
            R"({"silver": 3000, "food": 1000, "glory": 100, "troops": {"21000": 30, "22000": 8, "23002": 3, "31000": 2}})");
        server.generateTown(kVictim, 2);
        server.patch(kVictim,
                     R"({"name": "曹孟德", "guide": {"finished": true}, "silver": 4000, "food": 3000, "glory": 100})");
        noteEntered("曹孟德");
    }

    void search(const char* victim = kVictim) {
        // The opponent is fixed before the challenge is tapped, because the tap sends the search
        // that the server answers with it.
        server.arrangeOpponent(account(), victim);
        tap(scene().mainUI()->getButton(HudTag::kWar));
        tapKey("pve.challengeLabel");
        waitForBattlefield();
    }

    void send(int code, int count, CPosition edge = kWest) {
        const CPosition cell = freeCellTowards(edge);
        deploy(code, cell.column, cell.row, count);
    }

    void sendEverySoldier() {
        send(Code::ShockMachine, 8);
        send(Code::Pikka, 3);
        send(Code::Knifer, 30, kEast);
    }

    // With too little silver for the next search, its price is offered in yuanbao; the search after it finds `next`,
    // or anyone.
    void askTheNextSearchsPrice(const char* next = nullptr) {
        // Set before the login, so that the first search can still be paid for while the second
        // cannot.
        server.patch(kPlayer, R"({"silver": 100})");
        logIn();
        search();
        // Must follow the first search, which would otherwise be the one to find this opponent.
        if (next) server.arrangeOpponent(kPlayer, next);
        tapKey("war.find.next");
        await("the offer", [this] { return find<ValidateBox>() != nullptr; });
    }

    // Back home from a raid whose battle never began: nothing was fought, on either side.
    void expectNoBattle(int stamina, int glory) {
        EXPECT_EQ(requests(Request::StartRaid), 0);
        EXPECT_EQ(requests(Request::RaidProgress), 0);
        EXPECT_EQ(player().m_physicalPower, stamina);
        EXPECT_EQ(player().m_glory, glory);
        expectSameAfterLogin();

        logIn(kVictim);
        // No report on the victim's side proves that the server did not settle a battle either.
        EXPECT_TRUE(database().defendRecords.empty());
    }

    void giveUp(const char* buttonKey, const std::string& shot = {}) {
        tapKey(buttonKey);
        await("the question", [this] { return find<ValidateBox>() != nullptr; });
        advance(0.6f);
        if (!shot.empty()) saveShot(shot);
        tap(find<ValidateBox>()->getMainButton());
    }

    // The alert proves that the server filed the raid. A failed assertion here leaves this helper
    // alone, so the callers check the records themselves.
    void logInAsVictim() {
        logIn(kVictim);
        ASSERT_NE(find<EnemyAttack>(), nullptr) << shownTexts();
    }

    // Counts what the server received since it was last started; a test that kills it starts again
    // from 0.
    int requests(Request id) { return server.requestCount(static_cast<int>(id)); }
    static int held(int code) { return vars().m_troopCounts[code]; }
};

// What happens in a battle, as one who watches every frame sees it.
struct Chronicle {
    void watch(TroopsLayer& war) {
        for (const SoldierBase* unit : war.allSoldiers()) {
            // The id and the code together name a unit, so a replay that gives the same id to
            // another kind of soldier is noticed.
            const std::pair who{unit->getAiId(), unit->getCode()};
            if (unit->getSide() == Side::Attacker) deployed.insert(who);
            // Units of both sides are noted, so a defending hero that falls is found here too.
            if (unit->getHp() <= 0) dead.insert(who);
        }
        // Rebuilt in every frame, unlike the two sets above: a building that has fallen has to
        // drop out.
        standing.clear();
        for (const Building* building : war.getChildrenBuilding()) {
            // Traps are left out, so whether one was sprung does not enter into the comparison of
            // what still stands.
            if (!Const::isTrapsBuilding(building->getCode())) standing.insert(building->getUid());
        }
        destruction = war.m_destruction;
    }

    std::set<std::pair<int, int>> deployed, dead;
    std::set<uint64_t> standing;
    int destruction = 0;
};

class WatchedRaid : public Raid {
protected:
    // Runs after every step of the game, so no unit that lands and falls between two checks of a
    // test is missed. Nothing is noted while there is no chronicle or no war.
    void afterStep() override {
        Raid::afterStep();
        if (m_chronicle && troops().m_inWar) m_chronicle->watch(troops());
    }

    void expectReplayOf(const Chronicle& raid) {
        // Starts from an empty chronicle, or the units of the raid or of an earlier replay would
        // hide those that this replay lacks.
        m_chronicle = Chronicle{};
        await(
            "the end of the replay", [this] { return findPicture("replayRecord.png", scene().m_uiHolder) != nullptr; },
            200);
        advance(1);
        EXPECT_EQ(m_chronicle->deployed, raid.deployed);
        EXPECT_EQ(m_chronicle->dead, raid.dead);
        EXPECT_EQ(m_chronicle->standing, raid.standing);
        EXPECT_EQ(m_chronicle->destruction, raid.destruction);
    }

    // Empty means that nobody is watching.
    std::optional<Chronicle> m_chronicle;
};

TEST_F(Raid, SearchAgainThenWinThreeStarsAndBringTheLootHome) {
    logIn();
    search("computer10");
    saveShot("raid-scouting");
    // The next search is still to be paid, so its price is taken off beforehand: 2900 silver and a
    // price of 100 must leave 2800.
    const int silver = player().m_silver - FormulaUtil::getPvpCost(), food = player().m_food, glory = player().m_glory;
    server.arrangeOpponent(kPlayer, kVictim);
    tapKey("war.find.next");
    // The field of the first search is still open at the tap. Waiting for the loading screen first
    // keeps the wait for the battlefield from being satisfied by the old one.
    await("the search", [] { return BattleLoading::current() != nullptr; });
    waitForBattlefield();
    ASSERT_NE(findText("曹孟德"), nullptr);
    EXPECT_EQ(player().m_silver, silver);
    // Noted while the town is untouched, to be compared with the loot of a full victory.
    const int silverAtStake = scene().fightingInterface()->m_lootableSilver;
    const int foodAtStake = scene().fightingInterface()->m_lootableFood;
    ASSERT_GT(silverAtStake, 0);

    const CPosition hall = building(Code::TownHall)->getCell();
    // The town hall's own cell is no place to land, so the soldier must stay on the bar and the
    // battle must not begin.
    deploy(Code::Knifer, hall.column, hall.row);
    EXPECT_NE(findText(tr("cant.send.soldier")), nullptr);
    EXPECT_EQ(held(Code::Knifer), 30);
    EXPECT_FALSE(troops().m_battleBegun);
    saveShot("raid-refused");

    sendEverySoldier();
    // Once soldiers have landed there is no searching on.
    EXPECT_EQ(findText(tr("war.find.next")), nullptr);
    await(
        "the first star", [] { return troops().getStar() > 0; }, 120);
    advance(0.4f);
    saveShot("raid-star");
    const BarrackResultLayer::Outcome outcome = waitForResult()->outcome();
    saveShot("raid-victory");
    EXPECT_EQ(outcome.stars, 3);
    EXPECT_EQ(outcome.silver, silverAtStake);
    EXPECT_EQ(outcome.food, foodAtStake);
    // Each of these requests must go out exactly once: a second one could settle or file the raid
    // twice.
    for (Request once : {Request::StartRaid, Request::EndRaid, Request::UploadBattleRecord})
        EXPECT_EQ(requests(once), 1);

    goHome();
    EXPECT_GE(player().m_silver, silver + silverAtStake);  // the rank adds a bonus
    EXPECT_GE(player().m_food, food + foodAtStake);
    EXPECT_EQ(player().m_glory, glory + outcome.glory);
    expectSameAfterLogin();
}

// The record keeps all that was taken, for the server and the victim; the player is told what the storages kept.
TEST_F(Raid, SpoilsThatFullStoragesCannotHoldAreShownAsLost) {
    logIn();
    const int silverCapacity = Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver);
    const int foodCapacity = Util::getTotalStroageAmount(Code::FoodStorage, ResourceType::Food);
    // Leaves room for 30 silver and 220 food, at a rank that pays a bonus.
    server.patch(kPlayer, fmt::format(R"({{"silver": {}, "food": {}, "honor": {}}})", silverCapacity - 30,
                                      foodCapacity - 220, RandWSRYReward::kFirstRank));
    logInAgain();
    const rankWSRYReward rank = infos().randWSRYReward->getRankData(player().m_honor);
    ASSERT_GT(rank.extraSilver, 0);
    search();
    // Measured after the search, because its price makes more room: 30 left, less a price of 50,
    // gives room for 80.
    const int silverRoom = silverCapacity - player().m_silver, foodRoom = foodCapacity - player().m_food;
    sendEverySoldier();
    const BarrackResultLayer::Outcome outcome = waitForResult()->outcome();
    const int robbedSilver = troops().m_robbedSilver, robbedFood = troops().m_robbedFood;
    // Both must overflow, or the equations below would not hold.
    ASSERT_GT(robbedSilver, silverRoom);
    ASSERT_GT(robbedFood, foodRoom);
    saveShot("raid-storage-full");
    EXPECT_EQ(outcome.silver, silverRoom);
    EXPECT_EQ(outcome.food, foodRoom);
    EXPECT_EQ(outcome.rankBonus.silver, 0);
    // The loot fills the storages first, so the whole bonus is lost as well: with 500 robbed, room
    // for 80 and a bonus of 100, the screen shows 80 kept, no bonus and 420 + 100 = 520 lost.
    EXPECT_EQ(outcome.lost.silver, robbedSilver - silverRoom + rank.extraSilver);
    EXPECT_EQ(outcome.lost.food, robbedFood - foodRoom + rank.extraFood);
    EXPECT_NE(findText(tr("barrackres.storesFull")), nullptr);
    EXPECT_NE(findText(std::to_string(outcome.lost.silver)), nullptr);
    EXPECT_NE(findText(std::to_string(outcome.lost.food)), nullptr);

    goHome();
    EXPECT_EQ(player().m_silver, silverCapacity);
    EXPECT_EQ(player().m_food, foodCapacity);
    expectSameAfterLogin();

    logInAsVictim();
    ASSERT_EQ(database().defendRecords.size(), 1u);
    // The victim loses all that was robbed, whatever the raider could store.
    EXPECT_EQ(database().defendRecords[0].silverTaken, robbedSilver);
    EXPECT_EQ(database().defendRecords[0].foodTaken, robbedFood);
}

TEST_F(Raid, LeavingWhileScoutingCostsOnlyTheSearch) {
    logIn();
    search();
    // Taken after the search was paid, so equality below means that leaving costs nothing more.
    const auto before = std::tuple(player().m_silver, player().m_glory, player().m_physicalPower);
    tapKey("retreat.cancel.titleRetreat");
    waitUntilHome();
    EXPECT_EQ(requests(Request::EndRaid), 0);
    EXPECT_EQ(std::tuple(player().m_silver, player().m_glory, player().m_physicalPower), before);
    expectSameAfterLogin();
}

// Nothing was sent into the battle, so leaving the game gives up only the search: no battle begins on the way out.
class RaidLeftWhileScouting : public Raid {
protected:
    // The game ends inside a child process, whose memory is lost to the test; this file carries
    // the stamina over.
    std::filesystem::path staminaNote() const { return tempDir() / "stamina.txt"; }

    [[noreturn]] void scoutAndLeave() {
        logIn();
        search();
        advance(1.2f);
        // The exit codes tell the ends apart: 2 for a note that could not be written, 1 for a game
        // that outlived the background, 0 for the game ending itself, which is what the test
        // expects.
        if (!Files::writeAtomically(staminaNote(), std::to_string(player().m_physicalPower))) std::_Exit(2);
        Director::get().enterBackground();
        std::_Exit(1);
    }
};

TEST_F(RaidLeftWhileScouting, TakesNoStaminaAndFilesNoDefeat) {
    // The statement runs in a child process, so the test itself is not logged in until the login
    // below. The request counts are the server's, and include what the child sent.
    ASSERT_EXIT(scoutAndLeave(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(requests(Request::AbandonBattle), 1);
    EXPECT_EQ(requests(Request::RaidProgress), 0);
    EXPECT_EQ(requests(Request::StartRaid), 0);
    logIn();
    EXPECT_FALSE(troops().m_inWar);
    // A missing note reads as -1, which no stamina equals, so the check then fails.
    EXPECT_EQ(player().m_physicalPower, std::stoi(Files::read(staminaNote()).value_or("-1")));
    EXPECT_EQ(player().m_glory, 100);
    expectSameAfterLogin();

    logIn(kVictim);
    EXPECT_TRUE(database().defendRecords.empty());
    EXPECT_EQ(player().m_glory, 100);
}

TEST_F(Raid, SurrenderLosesGloryAndNoRankIsGained) {
    logIn();
    const int glory = player().m_glory;
    search();
    // One machine is enough to begin the battle; without it the button would offer a retreat from
    // scouting, which costs no glory.
    send(Code::ShockMachine, 1);
    giveUp("retreat.cancel.titleSurrender", "raid-surrender");
    const BarrackResultLayer::Outcome outcome = waitForResult(5)->outcome();
    saveShot("raid-defeat");
    EXPECT_FALSE(outcome.win);
    ASSERT_GT(outcome.glory, 0);
    // The outcome holds the size of the loss, and the sign is added on screen: 12 is shown as -12.
    EXPECT_NE(findText(std::to_string(-outcome.glory)), nullptr);
    EXPECT_FALSE(troops().m_rankUp);
    goHome();
    EXPECT_EQ(player().m_glory, glory - outcome.glory);
    expectSameAfterLogin();
}

// Leaving the game in mid-battle, by the background or by a kill, gives the battle up: the soldiers who fell are lost,
// the glory at stake goes to the victim, and the next login finds no battle left open.
class RaidLeftInMidBattle : public Raid, public testing::WithParamInterface<bool> {
protected:
    std::filesystem::path lossesNote() const { return tempDir() / "losses.txt"; }

    // In a process of its own, which the game ends.
    [[noreturn]] void fightAndLeave(bool killed) {
        logIn();
        search();
        send(Code::Knifer, 30);
        // Waits for a real loss, so that there is something for the next login to find missing.
        await(
            "the first fallen swordsman", [] { return troops().m_usedCounts[Code::Knifer] > 0; }, 120);
        advance(1.2f);  // the next tick of the battle clock
        // Written before the process ends, since nothing runs after `SIGKILL`.
        if (!Files::writeAtomically(lossesNote(), std::to_string(troops().m_usedCounts[Code::Knifer]))) std::_Exit(2);
        if (killed) std::raise(SIGKILL);
        Director::get().enterBackground();
        std::_Exit(1);  // the background should have ended the game
    }
};

TEST_P(RaidLeftInMidBattle, GivesTheBattleUpAndTheNextLoginIsSound) {
    const bool killed = GetParam();
    if (killed) {
        ASSERT_EXIT(fightAndLeave(true), testing::KilledBySignal(SIGKILL), "");
    } else {
        ASSERT_EXIT(fightAndLeave(false), testing::ExitedWithCode(0), "");
        // Checked for the background alone: a killed process has no chance to send anything, and
        // the server has to settle the raid by itself.
        EXPECT_EQ(requests(Request::AbandonBattle), 1);
    }
    // A missing note reads as 0 and stops the test at the next assertion.
    const int fallen = std::stoi(Files::read(lossesNote()).value_or("0"));
    ASSERT_GT(fallen, 0);
    logIn();
    EXPECT_FALSE(troops().m_inWar);
    // The server knows the losses as of the last report it got, which may be fewer than the note
    // says: with 5 noted, 25 to 29 swordsmen may be left, but not 30.
    EXPECT_GE(held(Code::Knifer), 30 - fallen);
    EXPECT_LT(held(Code::Knifer), 30);
    // The machines were never sent, so giving up must not cost any of them.
    EXPECT_EQ(held(Code::ShockMachine), 8);
    EXPECT_LT(player().m_glory, 100);
    expectSameAfterLogin();

    logInAsVictim();
    ASSERT_EQ(database().defendRecords.size(), 1u);
    // The record is written from the defender's side: a raid given up is a win for the victim.
    EXPECT_TRUE(database().defendRecords[0].win);
}

INSTANTIATE_TEST_SUITE_P(Raid, RaidLeftInMidBattle, testing::Bool(),
                         [](const auto& info) { return info.param ? "Killed" : "SentToTheBackground"; });

TEST_F(Raid, ScoutingAndThenTheBattleRunOutEvenAcrossAStall) {
    logIn();
    search();
    await("the countdown", [this] { return findPicture("Interface_count backwards_3.png") != nullptr; });
    advance(0.4f);
    saveShot("raid-countdown");
    // Jumps over the end of the countdown in one leap; the battle has to begin at the next tick,
    // although the last seconds were never counted.
    jumpClock(10);
    advance(1.1f);
    EXPECT_TRUE(troops().m_battleBegun);
    EXPECT_EQ(requests(Request::StartRaid), 1);

    // The battle must still be on after these 170 s and over after the jump of 20 more, which
    // again passes the end without stopping at it.
    skipSeconds(170);
    EXPECT_FALSE(troops().m_battleOver);
    jumpClock(20);
    EXPECT_FALSE(waitForResult(5)->outcome().win);
    goHome();
    // No soldier was sent, so a battle lost by the clock costs none.
    EXPECT_EQ(held(Code::Knifer), 30);
    expectSameAfterLogin();
}

TEST_F(Raid, APressDeploysOneKindAndNeverSpendsSpells) {
    logIn();
    search();
    const CPosition cell = freeCellTowards(kWest);
    lookAt(cell.column, cell.row);
    // Lets the bar move on to the next kind by itself when one runs out.
    vars().m_autoGetSoldier = true;
    pick(Code::ShockMachine);
    // Held long enough to spend all 8 machines. The bar then selects the swordsmen, but the same
    // press must not send any: all 30 stay until the finger is lifted.
    hold(pointOfCell(cell.column, cell.row), 3);
    EXPECT_EQ(held(Code::ShockMachine), 0);
    EXPECT_EQ(bubble(Code::ShockMachine), nullptr);
    EXPECT_TRUE(bubble(Code::Knifer)->getSelected());
    EXPECT_EQ(held(Code::Knifer), 30);

    pick(Code::RockSpell);
    // A soldier's press repeats, a spell's does not: a whole second costs one of the two rocks.
    hold(pointOfCell(cell.column, cell.row), 1);
    EXPECT_EQ(held(Code::RockSpell), 1);
    // The spell counts as spent at once, while the machines that landed are still alive and so are
    // not in the list.
    EXPECT_EQ(troops().deadSoldiers(), "31000,1;");
}

TEST_F(Raid, DecliningToBuyTheSearchPriceGivesTheTroopBarBack) {
    askTheNextSearchsPrice();
    advance(0.6f);
    tap(find<ValidateBox>()->getCloseButton());
    advance(0.6f);
    send(Code::Pikka, 1);
    // One giant of three has landed, which shows that the bar works again once the question is
    // closed.
    EXPECT_EQ(held(Code::Pikka), 2);
}

// Scouting runs out behind the question that buys the next search's price: the paid search must not leave a battle
// begun behind it, lost without a word.
TEST_F(Raid, ScoutingDoesNotRunOutWhileTheNextSearchIsBeingPaidFor) {
    askTheNextSearchsPrice("computer10");
    // Noted before the wait, since a battle that began unseen would change them.
    const int stamina = player().m_physicalPower, glory = player().m_glory;
    // Longer than the scouting time, as the next test shows: after the same 35 s, closing the
    // question begins the battle.
    skipSeconds(35);
    EXPECT_FALSE(troops().m_battleBegun);
    tap(find<ValidateBox>()->getMainButton());
    await("the search", [] { return BattleLoading::current() != nullptr; });
    waitForBattlefield();
    // The retreat is offered while scouting, so tapping it also shows that the new town's battle
    // has not begun.
    tapKey("retreat.cancel.titleRetreat");
    waitUntilHome();
    expectNoBattle(stamina, glory);
}

TEST_F(Raid, ScoutingThatRanOutBehindADeclinedSearchEndsAtTheNextTick) {
    askTheNextSearchsPrice();
    skipSeconds(35);
    tap(find<ValidateBox>()->getCloseButton());
    // Covers one tick of the battle clock, which goes on once the question is gone.
    advance(1.2f);
    EXPECT_TRUE(troops().m_battleBegun);
    EXPECT_EQ(requests(Request::StartRaid), 1);
}

// No shop opens in a battle, so a price that the yuanbao cannot make up gives the search up.
TEST_F(Raid, ANextSearchThatTheYuanbaoCannotPayForGivesTheRaidBack) {
    // Sets the yuanbao, which the account stores as gold, to nothing, before the first login reads
    // it.
    server.patch(kPlayer, R"({"gold": 0})");
    askTheNextSearchsPrice();
    tap(find<ValidateBox>()->getMainButton());
    advance(0.6f);
    EXPECT_NE(findText(tr("com.torecharge")), nullptr);
    send(Code::Pikka, 1);
    EXPECT_EQ(held(Code::Pikka), 2);
    // The giant that landed has begun the battle, so the raid is really given back and not just
    // the bar.
    EXPECT_TRUE(troops().m_battleBegun);
}

TEST_F(Raid, AConnectionLostInMidRaidPaysTheLootOnce) {
    logIn();
    search();
    // Noted after the search, so its price is not mistaken for missing loot.
    const int silver = player().m_silver, glory = player().m_glory;
    sendEverySoldier();
    await(
        "the first star", [] { return troops().getStar() > 0; }, 120);
    // Lets open requests finish before the connection is cut, so that the cut hits the battle and
    // not a request on its way.
    settle();
    server.dropConnections();
    const BarrackResultLayer::Outcome outcome = waitForResult()->outcome();
    EXPECT_EQ(findText(tr("war.raid.brokenOff")), nullptr);
    goHome();
    // The first login and the one after the cut; more would mean that the game kept reconnecting.
    EXPECT_EQ(requests(Request::Login), 2);
    EXPECT_EQ(outcome.stars, 3);
    EXPECT_EQ(player().m_glory, glory + outcome.glory);
    EXPECT_GE(player().m_silver, silver + outcome.silver);
    // Leaves room for the rank's bonus but not for a second payment: a loot of 400 must raise the
    // silver by at least 400 and by less than 600, and paying twice would make 800.
    EXPECT_LT(player().m_silver, silver + outcome.silver * 3 / 2);
    expectSameAfterLogin();

    logInAsVictim();
    ASSERT_EQ(database().defendRecords.size(), 1u);
    EXPECT_EQ(database().defendRecords[0].silverTaken, outcome.silver);
}

// The server settles a raid at a lost connection; one that was only scouted is over, and no soldier may begin it again
// against the town as it stands by the time the connection is back.
TEST_F(Raid, AConnectionLostWhileScoutingBreaksTheRaidOff) {
    logIn();
    search();
    const int stamina = player().m_physicalPower, glory = player().m_glory;
    server.kill();
    advance(0.5f);
    send(Code::Knifer, 1);
    // The soldier is refused while the connection is gone, so the count does not change.
    EXPECT_EQ(held(Code::Knifer), 30);
    // Time passes without a server, and the battle must not begin by itself meanwhile.
    skipSeconds(8);
    EXPECT_FALSE(troops().m_battleBegun);
    server.start();
    waitUntilHome();
    EXPECT_NE(findText(tr("war.raid.brokenOff")), nullptr);
    saveShot("raid-broken-off");
    // Counted since the server started again.
    EXPECT_EQ(requests(Request::Login), 1);
    expectNoBattle(stamina, glory);
}

// What a search sends while the connection is lost is lost with it, and the game would wait for its town for good.
TEST_F(Raid, AConnectionLostWhileTheNextSearchIsBeingPaidForGivesTheSearchUp) {
    askTheNextSearchsPrice();
    // Noted with the question open, before anything is paid; both must be unchanged in the end.
    const int gold = player().m_gold, silver = player().m_silver;
    server.kill();
    advance(0.5f);
    // The question has to close by itself: an answer given now would send a search that gets lost.
    EXPECT_EQ(find<ValidateBox>(), nullptr);
    EXPECT_EQ(findText(tr("war.find.next")), nullptr);
    server.start();
    waitUntilHome();
    EXPECT_NE(findText(tr("war.raid.brokenOff")), nullptr);
    // The server counts from its new start, so the first search is not in this figure; 0 means
    // that the game did not repeat the search after reconnecting.
    EXPECT_EQ(requests(Request::SearchOpponent), 0);
    EXPECT_EQ(player().m_gold, gold);
    EXPECT_EQ(player().m_silver, silver);
    expectSameAfterLogin();
}

// The town is still being laid out when the connection goes: it comes back before the town is done, or after it.
class RaidBrokenOffWhileLaidOut : public Raid, public testing::WithParamInterface<bool> {};

TEST_P(RaidBrokenOffWhileLaidOut, GoesHomeOnceTheConnectionIsBack) {
    const bool backAfterTheTown = GetParam();
    // A bigger town than the fixture's takes longer to lay out, which gives the cut time to fall
    // in between.
    server.generateTown(kVictim, 9);
    logIn();
    const int stamina = player().m_physicalPower, glory = player().m_glory;
    server.arrangeOpponent(account(), kVictim);
    tap(scene().mainUI()->getButton(HudTag::kWar));
    tapKey("pve.challengeLabel");
    // The war is on but the loading screen is still up, so the layout is under way at this moment.
    await("the town's first buildings", [] { return troops().m_inWar && BattleLoading::current() != nullptr; });
    if (backAfterTheTown) {
        server.kill();
        // The layout needs no server, so it is finished here while the server is down.
        waitForBattlefield();
        // A search would be lost with the connection.
        EXPECT_EQ(findText(tr("war.find.next")), nullptr);
        server.start();
    } else {
        // The server keeps running, so the game can reconnect while the buildings are still being
        // placed.
        server.dropConnections();
    }
    waitUntilHome();
    EXPECT_NE(findText(tr("war.raid.brokenOff")), nullptr);
    expectNoBattle(stamina, glory);
}

INSTANTIATE_TEST_SUITE_P(Raid, RaidBrokenOffWhileLaidOut, testing::Bool(),
                         [](const auto& info) { return info.param ? "BackAfterTheTown" : "BackBeforeTheTownIsDone"; });

TEST_F(WatchedRaid, TheVictimIsAlertedOnceAndReplaysTheSameBattle) {
    server.generateTown(kVictim, 9);
    // The hero's entry below has to name the camp it lives in, so the camp is built first and its
    // id put into the patch.
    const uint64_t camp = server.addBuilding(kVictim, Code::HeroCamp, 1, 3, 24);
    server.patch(
        kVictim,
        fmt::format(
            R"({{"heroes": [{{"id": 99000001, "code": 25030, "level": 5, "star": 3, "skillLevel": 1, "campId": {}}}]}})",
            camp));
    logIn(kVeteran);
    search();
    // Set before the first soldier lands, or the raid would lack units that the replay shows.
    m_chronicle = Chronicle{};
    std::vector<std::pair<int, int>> army;
    // Copied first, as a kind that is used up leaves the bar during the sending.
    for (const FightingItem* item : scene().fightingInterface()->troopBar()->items()) {
        army.emplace_back(item->getCode(), std::min(item->getCount(), 6));
    }
    saveShot("raid-army");
    for (const auto& [code, count] : army) send(code, Const::isSpellBullet(code) ? 1 : count);
    lookAt(13, 20);
    advance(4);
    saveShot("raid-battle");
    // The caption of the button depends on whether a star has been won, and the battle may have
    // gone either way by now.
    giveUp(troops().getStar() > 0 ? "retreat.cancel.titleRetreat" : "retreat.cancel.titleSurrender");
    const BarrackResultLayer::Outcome outcome = waitForResult(5)->outcome();
    saveShot("raid-heroes");
    // Takes the chronicle out and stops the watching, so that nothing on the way home or at the
    // next login adds to it.
    const Chronicle raid = *std::exchange(m_chronicle, std::nullopt);
    // The defending hero must have fallen, or the comparison would not cover heroes of the
    // victim's side.
    ASSERT_TRUE(std::ranges::any_of(raid.dead, [](const auto& who) { return who.second == 25030; }));
    ASSERT_GT(raid.destruction, 0);
    EXPECT_FALSE(outcome.heroes.empty());
    goHome();
    expectSameAfterLogin();

    logInAsVictim();
    saveShot("raid-alert");
    // A tap beside the alert must not dismiss it: the next line still finds its button.
    tap({5, 5});
    tapKey("enemyAttack.sure");
    advance(1);
    settle();
    EXPECT_EQ(find<EnemyAttack>(), nullptr);
    ASSERT_EQ(database().defendRecords.size(), 1u);
    EXPECT_EQ(database().defendRecords[0].destruction, raid.destruction);

    Navigator::closeAll();  // the greeting that waited behind the alert
    AIFactory::getInstance()->swift2record(database().defendRecords[0].id);
    waitForBattlefield();
    saveShot("replay");
    expectReplayOf(raid);
    saveShot("replay-end");
    // Plays the same record once more, which shows that the first replay left nothing behind that
    // alters the second.
    tapPicture("replayRecord.png");
    expectReplayOf(raid);
    goHome();
    expectSameAfterLogin();
    // The alert was confirmed before, so coming home from the replay must not raise it again.
    EXPECT_EQ(find<EnemyAttack>(), nullptr);
}

TEST_F(Raid, AComputersRaidReplaysToItsReportedDestruction) {
    server.computerRaid(kPlayer);
    logIn();
    tapKey("enemyAttack.sure");
    advance(1);
    // A copy, compared with the battlefield after the replay has run.
    const _FightingRecordData report = database().defendRecords.at(0);
    AIFactory::getInstance()->swift2record(report.id);
    waitForBattlefield();
    await(
        "the end of the replay", [this] { return findPicture("replayRecord.png", scene().m_uiHolder) != nullptr; },
        200);
    // The report's figures were made without a battle on this client, so the replay has to arrive
    // at them by itself.
    EXPECT_EQ(troops().m_destruction, report.destruction);
    EXPECT_EQ(troops().getStar(), report.stars);
}

// A record comes from the raider's own client, which may send anything that parses.
TEST_F(Raid, AHostileRecordReplaysToItsEndWithoutHarm) {
    // Holds numbers beyond 32 bits, negative counts, letters in the place of numbers, unknown
    // codes and empty entries. The replay has to get past all of them and still reach its end.
    const std::string record =
        "99999999999:a1;25030:7;abc:def;#"
        "0,1,5,21000,99999,-50,5000;10,1,6,99999,1,10,10;20,1,7,25001,-5,10,10,999,999,999;30,1,5,21000,1,10,10;"
        "40,5,31000,99999,10,10;50,5,77777,1,10,10;60,6,0,25001,99999;70,6,1,12345,1;80,3,5,21000,0;"
        "90,3,99999999999,11000,1;100,9;110,1,2147483647,-2147483648,2147483647,2147483647,2147483647;3000,4;#"
        "7,1000000,-1000000,a1;99999999999,5;7,10,10,zz;@7,11,11,7;a1,-1;@@";
    const PlayerDto victim = WireClient(server, kPlayer).player();
    {
        // The roles are swapped here: the other account raids the player, who then watches the
        // replay.
        WireClient raider(server, kVictim);
        server.arrangeOpponent(kVictim, kPlayer);
        ASSERT_EQ(raider.send(request::SearchOpponent{}), ErrorId::None);
        raider.send(request::EndRaid{{.opponentId = victim.m_playerId, .gloryChange = 1, .win = true, .stars = 1}});
        // The battle's id comes with the server's answer to the end of the raid, so the record can
        // be sent only after it.
        const uint64_t battle = raider.latest<reply::RaidEnded>().uid;
        raider.send(request::UploadBattleRecord{battle, BattleRecord::pack(record)});
    }
    logIn();
    if (findText(tr("enemyAttack.sure"))) tapKey("enemyAttack.sure");
    advance(1);
    AIFactory::getInstance()->swift2record(database().defendRecords.at(0).id);
    waitForBattlefield();
    await("the end of the replay", [this] { return findPicture("replayRecord.png", scene().m_uiHolder) != nullptr; });
}

TEST_F(Raid, AWaitThatIsAlreadyOverEndsAtTheFirstTick) {
    logIn();
    // The login may already have reloaded the player, so the check below counts from here.
    const int reloads = requests(Request::ReloadPlayer);
    Navigator::show(In_attackPanel::create(80));
    advance(0.9f);
    saveShot("raid-wait");
    EXPECT_NE(findText(StringUtil::second2Clock(107)), nullptr);
    // A wait that ended in the past has to close at its first tick and reload the player once, not
    // at each tick that follows.
    Navigator::show(In_attackPanel::create(-100));
    advance(2);
    EXPECT_EQ(find<In_attackPanel>(), nullptr);
    EXPECT_EQ(requests(Request::ReloadPlayer), reloads + 1);
}

}  // namespace
