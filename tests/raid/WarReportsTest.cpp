/*
 * Uses the war reports as a player would: opens the list from the town, unfolds a row and goes on
 * to a visit, a replay or a revenge. Situations are prepared by patching accounts on the test
 * server, with a new login where the player's own account changes, or by writing report lists
 * straight into the client's database. Outcomes are read from visible texts, gold, account
 * snapshots and the server's request count. The last test needs no scene and checks only how a
 * glory change is written.
 */
#include "data/rules/FormulaUtil.h"
#include "modes/DefendreportItem.h"
#include "modes/WarreportSystem.h"
#include "net/wire/MessageIds.h"
#include "scene/BattleLoading.h"
#include "support/game/RaidJourney.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"

namespace {

class WarReports : public RaidJourney {
protected:
    void openReports() {
        tap(scene().mainUI()->getButton(HudTag::kWarReports));
        await("a report", [this] { return find<ReportRow>() != nullptr; });
        advance(0.6f);
    }

    // The rows are built from the top.
    Node* newestRow() {
        return findAll([](Node* node) { return dynamic_cast<ReportRow*>(node) != nullptr; }).front();
    }
    // Searches only inside the newest row, since other rows can carry the same button text.
    void pressInNewestRow(const std::string& text) {
        tap(findText(text, newestRow()));
        advance(0.6f);
    }
    static const _FightingRecordData& newestReport() { return database().defendRecords.front(); }

    // Needs an earlier login, as the attacker's id comes from the loaded reports. The lock is
    // stored as an end time: 30 seconds at server time 1000 gives 1030. Doubled braces are fmt's
    // way to write one.
    void lockRevenge(int seconds) {
        server.patch(kVeteran, fmt::format(R"({{"revengeLocks": {{"{}": {}}}}})", newestReport().attackerId,
                                           server.now() + seconds));
        logInAgain();
    }
};

TEST_F(WarReports, AReportLeadsToItsReplayAndToTheAttackersTown) {
    logIn(kVeteran);
    const auto before = snapshot();
    openReports();
    const std::string attacker = newestReport().attackerName;
    // Pressing the row unfolds, folds and unfolds it again. It must end unfolded, because the
    // visit button is tapped next.
    for (const bool shown : {true, false, true}) {
        pressInNewestRow(attacker);
        EXPECT_EQ(findText(tr("wareport_system.visit")) != nullptr, shown);
    }
    saveShot("reports");
    tapKey("wareport_system.visit");
    // The war type alone is not enough: the loading screen must also be gone before the town can
    // be looked at.
    await("the visit", [] { return troops().m_warType == WarType::Visit && !BattleLoading::current(); });
    advance(3);
    saveShot("reports-visit");
    EXPECT_NE(findText(attacker), nullptr);
    tapKey("visit.goHome");
    waitUntilHome();
    // A visit must leave the player's account as it was.
    EXPECT_EQ(snapshot(), before);

    openReports();
    pressInNewestRow(tr("btn.check"));
    // Destruction above zero shows that the recorded attack is being played, not just that its map
    // has opened.
    await(
        "the replayed attackers", [] { return troops().m_warType == WarType::Replay && troops().m_destruction > 0; },
        90);
}

TEST_F(WarReports, ARevengeInItsCoolDownIsBoughtAndFought) {
    logIn(kVeteran);
    lockRevenge(7200);
    const int gold = player().m_gold;
    // Priced for 7190 seconds instead of 7200, since some time passes between setting the lock and
    // pressing. The button is found by this price, so a different one on screen stops the test
    // there.
    const int price = FormulaUtil::time2Yuanbao(7190);
    const std::string attacker = newestReport().attackerName;
    openReports();
    saveShot("reports-cool-down");
    pressInNewestRow(std::to_string(price));
    waitForBattlefield();
    EXPECT_NE(findText(attacker), nullptr);
    // A revenge has a fixed opponent, so there is no button to search for another.
    EXPECT_EQ(findText(tr("war.find.next")), nullptr);
    EXPECT_EQ(player().m_gold, gold - price);

    const CPosition cell = freeCellTowards({0, 20});
    deploy(Code::Knifer, cell.column, cell.row, 2);
    waitForResult();
    goHome();
    // The result must reach the server exactly once.
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::EndRaid)), 1);
    expectSameAfterLogin();
}

TEST_F(WarReports, RevengeTurnsFreeWhileTheListIsOpenButSparesAShieldedTown) {
    logIn(kVeteran);
    lockRevenge(30);
    // All 54 computer towns get a shield for an hour, so it does not matter which of them the
    // newest report names.
    for (int index = 1; index <= 54; ++index) {
        server.patch(fmt::format("computer{}", index), fmt::format(R"({{"shieldEndTime": {}}})", server.now() + 3600));
    }
    openReports();
    EXPECT_EQ(findText(tr("btn.revenge"), newestRow()), nullptr);
    // The lock runs out with the list open, and the button has to appear without opening it again.
    skipSeconds(30);
    pressInNewestRow(tr("btn.revenge"));
    EXPECT_NE(findText(tr("wareport_system.guardActivate")), nullptr);
    // The refusal must release the click lock, or the player could no longer tap anything.
    EXPECT_FALSE(vars().isLockClick());
}

TEST_F(WarReports, TheOtherTabsShowTheirReportsAndClearTheirCounts) {
    logIn(kVeteran);
    openReports();
    const int then = static_cast<int>(server.now()) - 4000;
    const std::string army = "21000,5,1;25001,1,3,2;22000";
    noteEntered({"甲", "乙", "丙", "丁"});
    // Each list is set just before its tab shows it, since the server's answer replaces it.
    database().cityDefendDatas = {{.id = 1,
                                   .attackerName = "甲",
                                   .resourceType = 3,
                                   .cityCode = 101,
                                   .amountLost = 800,
                                   .amountGained = 500,
                                   .staminaReward = 5,
                                   .troops = army,
                                   .time = then},
                                  {.id = 2,
                                   .attackerName = "乙",
                                   .resourceType = 4,
                                   .cityCode = 999,
                                   .amountLost = 70,
                                   .staminaReward = 5,
                                   .win = 1,
                                   .troops = army,
                                   .claimed = 1,
                                   .time = then}};
    scene().mainUI()->m_unreadJJCDefendCount = 2;
    tapKey("city.fansoujilu");
    saveShot("reports-territory");
    // The first report is a defeat and shows its loss of 800. The second is a win, so its 70 must
    // not appear. Both have a reward, but the second is already claimed, which leaves one claim
    // button.
    EXPECT_NE(findText("800"), nullptr);
    EXPECT_EQ(findText("70"), nullptr);
    EXPECT_NE(findText(tr("cityDefend.rob.4")), nullptr);
    EXPECT_EQ(findAll([](Node* node) { return node->visibleText() == tr("cityDefend.claim"); }).size(), 1u);
    EXPECT_NE(findPicture("com_tishi_round.png", find<WarreportSystem>()), nullptr);

    // The win has no rankChange and reads as rank kept; the defeat with a change of 3 reads as
    // rank down.
    database().jjcDefendDatas = {{.attackerName = "丙", .win = 1, .heroes = "25001,3,2;25002,10,4;", .time = then},
                                 {.attackerName = "丁", .rankChange = 3, .heroes = "25001,3,2;", .time = then}};
    tapKey("pk.record");
    saveShot("reports-arena");
    EXPECT_NE(findText(tr("pk.report.rankKept")), nullptr);
    EXPECT_NE(findText(tr("pk.report.rankDown")), nullptr);
    // Set to 2 by hand above, where it showed the round mark; opening the arena tab clears it.
    EXPECT_EQ(scene().mainUI()->m_unreadJJCDefendCount, 0);
}

TEST(DefenceReport, AGloryChangeIsSignedByTheResultAndNothingHasNoSign) {
    // The sign comes from the result and not from the number: 12 after a defeat becomes -12, while
    // 0 stays bare either way.
    const std::tuple<int, int, const char*> cases[] = {{1, 8, "+8"}, {0, 12, "-12"}, {0, 0, "0"}, {1, 0, "0"}};
    for (const auto& [won, change, shown] : cases) {
        EXPECT_EQ(DefendreportItem::gloryChangeText({.gloryChange = change, .win = won}), shown)
            << won << " " << change;
    }
}

}  // namespace
