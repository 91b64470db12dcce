#include <fmt/ranges.h>

#include "data/rules/TimePrice.h"
#include "data/tables/Infos.h"
#include "net/NetPromptBox.h"
#include "pub/Tags.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "social/AchievementPanel.h"
#include "social/AchievementsReached.h"
#include "support/game/Journey.h"
#include "support/game/WireClient.h"

namespace {

constexpr int kSeekingTalent = 30574;  // a daily task: recruit twice, for 10 yuanbao
constexpr int kBookTask = 30575;       // a daily task: upgrade a skill, for 1,000 silver
constexpr int kClaimTask = static_cast<int>(Request::ClaimAchievement);
constexpr int kClaimTopUp = static_cast<int>(Request::ClaimDayRecharge);
// The tests' clocks start at 10:00.
constexpr int64_t kToMidnight = 14 * 3600;
constexpr int64_t kDay = 24 * 3600;

int dayRechargeGift(int tier) {
    return infos().seventRechargeInfo->getDayRechargeGiftModelData(tier).id;
}

// A claim made on a page or card that was shown the day before.
class DayChange : public Journey {
protected:
    DayChange() : Journey({.prompts = true}) {}

    static int64_t untilMidnight() {
        const std::tm time = Clock::localTime(Clock::seconds());
        return kDay - (time.tm_hour * 3600 + time.tm_min * 60 + time.tm_sec);
    }
    // A few minutes before midnight, on both clocks, the player comes.
    void logInBeforeMidnight(std::string_view patch) {
        server.patch(kPlayer, patch);
        jumpClock(untilMidnight() - 300);
        logIn();
    }
    // The client reads the server's clock a few seconds ahead, or behind, as the slack allows.
    static void setClientAhead(int seconds) { database().m_serverTimeOffset += seconds; }
    // Presses the button a second before midnight and lets go once both clocks are that far on.
    void pressAcrossMidnight(std::string_view key, int64_t secondsAfter) {
        jumpClock(untilMidnight() - 1);
        touchDown(centreOf(findText(tr(key))));
        frames(2);
        jumpClock(1 + secondsAfter);
        touchUp();
        advance(0.6f);
        settle();
    }
    void openDailyTopUp() {
        tapHud(HudTag::kFirstCharge);
        advance(0.6f);
        ASSERT_TRUE(findText(tr("dayRecharge.today", 150))) << shownTexts();
    }
    // Presses the claim of a tier that the day before reached across midnight, the client's clock that far ahead of the
    // server's; gives the pills held before it.
    int claimTopUpAcrossMidnight(int clientAhead) {
        logInBeforeMidnight(R"({"goldBoughtToday": 150})");
        setClientAhead(clientAhead);
        openDailyTopUp();
        if (HasFatalFailure()) return 0;
        const int pills = database().itemCount(24100);
        pressAcrossMidnight("dayRecharge.claim", 2);
        expectNoRefusal();
        return pills;
    }
    void awaitCard() {
        await("the card", [] { return AchievementsReached::isGettingReward(); });
        advance(1);
    }
    void expectNoRefusal() { EXPECT_FALSE(find<NetPromptBox>()) << shownTexts(); }
    // Nothing waits for the card that has closed.
    void expectTasksOpen() {
        tapHud(HudTag::kTasks);
        EXPECT_TRUE(Navigator::find<AchievementPanel>()) << shownTexts();
        closePanel();
    }
};

TEST_F(DayChange, DailyTopUpsClaimAfterMidnightShowsTheNewDay) {
    const int pills = claimTopUpAcrossMidnight(0);
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.requestCount(kClaimTopUp), 0);
    EXPECT_EQ(database().itemCount(24100), pills);
    EXPECT_TRUE(findText(tr("dayRecharge.today", 0))) << shownTexts();
    saveShot("day-change-top-up");
    expectSameAfterLogin();
}

// The client's clock a moment behind: it claims before its midnight, and the claim reaches the server after its own.
TEST_F(DayChange, DailyTopUpsClaimCrossingTheServersMidnightIsHonoured) {
    const int pills = claimTopUpAcrossMidnight(-3);
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.requestCount(kClaimTopUp), 1);
    EXPECT_GT(database().itemCount(24100), pills);
    EXPECT_EQ(std::tuple(player().m_dayRechargeValue, player().m_dayRechargeState), std::tuple(0, 0));
    expectSameAfterLogin();
}

TEST_F(DayChange, ADailyTasksCardClosesAfterMidnightUnclaimed) {
    const struct {
        const char* name;
        int task;
        bool asked;  // its silver does not fit, and the storages' question is answered after midnight
    } cases[] = {{"tapped", kSeekingTalent, false}, {"asked", kBookTask, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        logInBeforeMidnight(
            fmt::format(R"({{"tasks": {{"byCode": {{"{}": {{"progress": 2, "reached": true}}}}}}}})", row.task));
        if (row.asked) {
            server.patch(kPlayer, fmt::format(R"({{"silver": {}}})",
                                              Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver)));
            logInAgain();
        }
        awaitCard();
        const PlayerDto before = player();
        if (row.asked) {
            tapKey("btn.getReward");
            advance(0.6f);
            jumpClock(untilMidnight() + 2);
            confirm();
            settle();
        } else {
            pressAcrossMidnight("btn.getReward", 2);
        }
        expectNoRefusal();
        EXPECT_EQ(server.requestCount(kClaimTask), 0);
        EXPECT_FALSE(Navigator::find<AchievementsReached>());
        EXPECT_EQ(std::tuple(player().m_gold, player().m_silver), std::tuple(before.m_gold, before.m_silver));
        const auto task = std::ranges::find(database().achivements, row.task, &_Achivement::code);
        ASSERT_NE(task, database().achivements.end());
        EXPECT_EQ(std::tuple(task->state, task->claimed), std::tuple(0, 0));
        expectTasksOpen();
        expectSameAfterLogin({"building 14"});
        jumpClock(12 * 3600);  // to the next day's morning
    }
}

// A client a moment ahead offers a card after its own midnight, for a task that the server then renews.
TEST_F(DayChange, ACardOfTheNewDayClosesOnceTheServerRenewsItsTask) {
    logInBeforeMidnight("{}");
    setClientAhead(3);
    jumpClock(untilMidnight() - 2);
    server.patch(kPlayer, R"({"tasks": {"byCode": {"30574": {"progress": 2, "reached": true}}, "changed": [30574]}})");
    awaitCard();
    jumpClock(2 * kClockSlack);
    const int gold = player().m_gold;
    tapKey("btn.getReward");
    advance(0.6f);
    settle();
    expectNoRefusal();
    EXPECT_EQ(server.requestCount(kClaimTask), 0);
    EXPECT_FALSE(Navigator::find<AchievementsReached>());
    EXPECT_EQ(player().m_gold, gold);
    expectTasksOpen();
    expectSameAfterLogin({"building 14"});  // an obstacle grows at midnight
}

TEST_F(DayChange, ADailyTasksClaimCrossingTheServersMidnightIsHonoured) {
    logInBeforeMidnight(R"({"tasks": {"byCode": {"30574": {"progress": 2, "reached": true}}}})");
    setClientAhead(-3);
    awaitCard();
    const int gold = player().m_gold;
    pressAcrossMidnight("btn.getReward", 2);
    expectNoRefusal();
    EXPECT_EQ(server.requestCount(kClaimTask), 1);
    EXPECT_EQ(player().m_gold, gold + 10);
    const auto task = std::ranges::find(database().achivements, kSeekingTalent, &_Achivement::code);
    ASSERT_NE(task, database().achivements.end());
    EXPECT_EQ(std::tuple(task->progress, task->state, task->claimed), std::tuple(0, 0, 0));
    expectSameAfterLogin();
}

class DayChangeServer : public ServerTest {
protected:
    DayChangeServer() : ServerTest({.prompts = true}) {}
};

// The server's new day and a claim sent a moment before it can cross: for the slack after its midnight the server
// honours, once, a claim that the day before allowed, and tells the client the new day's state again.
TEST_F(DayChangeServer, AClaimOfTheDayBeforeIsHonouredOnlyForTheSlackAfterMidnight) {
    using Claim = std::variant<request::ClaimDayRecharge, request::ClaimAchievement>;
    const Claim tier{request::ClaimDayRecharge{dayRechargeGift(100)}};
    const Claim task{request::ClaimAchievement{kSeekingTalent, 1}};
    const std::string bought = R"({"goldBoughtToday": 150})";
    const std::string reached = R"({"tasks": {"byCode": {"30574": {"progress": 2, "reached": true}}}})";
    const struct {
        const char* name;
        std::string dayBefore;
        Claim claim;
        int secondsAfterMidnight;
        int error;
        int gold = 0;  // that it pays
    } cases[] = {
        {"a tier within the slack", bought, tier, kClockSlack, ErrorId::None},
        {"a tier after the slack", bought, tier, kClockSlack + 1, ErrorId::BadData},
        {"a tier not reached the day before", bought, request::ClaimDayRecharge{dayRechargeGift(1000)}, 1,
         ErrorId::BadData},
        {"a task within the slack", reached, task, kClockSlack, ErrorId::None, 10},
        {"a task after the slack", reached, task, kClockSlack + 1, ErrorId::BadData},
        {"a task not reached the day before", R"({"tasks": {"byCode": {"30574": {"progress": 1}}}})", task, 1,
         ErrorId::BadData},
    };
    int64_t midnight = server.now() + kToMidnight;
    for (int account = 0; const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string name = fmt::format("player{}", ++account);
        server.setClock(midnight - 60);
        server.patch(name, row.dayBefore);
        WireClient client(server, name);
        const int gold = client.player().m_gold;
        server.setClock(midnight + row.secondsAfterMidnight);
        client.receive();
        const auto send = [&client](const auto& claim) { return client.send(claim); };
        EXPECT_EQ(std::visit(send, row.claim), row.error);
        if (row.error == ErrorId::None) {
            const Reply told = row.claim.index() == 0 ? Reply::DayRecharge : Reply::AchievementChanged;
            EXPECT_THAT(client.ids(), testing::Contains(static_cast<int>(told)));
            EXPECT_EQ(std::visit(send, row.claim), ErrorId::BadData) << "honoured twice";
        }

        // The new day's own state is left as it began.
        WireClient again(server, name);
        const auto today = again.latest<reply::DayRecharge>();
        EXPECT_EQ(std::tuple(today.goldBought, today.lastGiftId), std::tuple(0, 0));
        const auto tasks = again.latest<reply::Achievements>().items;
        const auto found = std::ranges::find(tasks, kSeekingTalent, &_Achivement::code);
        ASSERT_NE(found, tasks.end());
        EXPECT_EQ(std::tuple(found->progress, found->state, found->claimed), std::tuple(0, 0, 0));
        EXPECT_EQ(again.player().m_gold, gold + row.gold);
        midnight += kDay;
    }
}

// The same for the week's sign-in, across a day and across the week's end.
TEST_F(DayChangeServer, ASignInOfTheDayBeforeIsHonouredOnlyForTheSlackAfterMidnight) {
    using Claim = std::variant<request::ClaimReward, request::ReSign>;
    const Claim wednesday{request::ClaimReward{RewardKind::FirstSignDay + 2, 3}};
    const Claim sunday{request::ClaimReward{RewardKind::FirstSignDay + 6, 7}};
    const Claim bonus{request::ClaimReward{RewardKind::WeekBonus, 3}};
    const Claim saturday{request::ReSign{RewardKind::FirstSignDay + 5}};
    constexpr int kSunday = 4;  // days after Wednesday
    const struct {
        const char* name;
        int dayBefore;  // days after Wednesday
        std::vector<int> signed_;
        Claim claim;
        int secondsAfterMidnight;
        int error;
        int gold = 0;  // that it pays
    } cases[] = {
        {"the day's sign-in within the slack", 0, {}, wednesday, kClockSlack, ErrorId::None},
        {"the day's sign-in after the slack", 0, {}, wednesday, kClockSlack + 1, ErrorId::BadData},
        {"Sunday's sign-in in the next week", kSunday, {}, sunday, 1, ErrorId::None, 80},
        {"the week's bonus in the next week", kSunday, {1, 2, 3}, bonus, 1, ErrorId::None},
        {"a bonus that the week did not earn", kSunday, {1, 2}, bonus, 1, ErrorId::BadData},
        {"a missed day signed in the next week", kSunday, {}, saturday, 1, ErrorId::None, -20},
    };
    const int64_t firstMidnight = server.now() + kToMidnight;
    for (int account = 0; const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string name = fmt::format("player{}", ++account);
        const int64_t midnight = firstMidnight + (7 * account + row.dayBefore) * kDay;
        const int64_t monday = midnight - (3 + row.dayBefore) * kDay;
        server.setClock(midnight - 60);
        server.patch(name, fmt::format(R"({{"gold": 100, "activities": {{"week": {{"monday": {}, "days": [{}]}}}}}})",
                                       monday, fmt::join(row.signed_, ", ")));
        WireClient client(server, name);
        const int gold = client.player().m_gold;
        server.setClock(midnight + row.secondsAfterMidnight);
        client.receive();
        const auto send = [&client](const auto& claim) { return client.send(claim); };
        EXPECT_EQ(std::visit(send, row.claim), row.error);
        if (row.error == ErrorId::None) EXPECT_EQ(std::visit(send, row.claim), ErrorId::BadData) << "honoured twice";

        // The new day's own sign-in, and the new week's bonuses, wait.
        WireClient again(server, name);
        const int today = row.dayBefore == kSunday ? 1 : 4;
        for (const _RankingReward& reward : again.latest<reply::Rewards>().items) {
            if (reward.kind == RewardKind::FirstSignDay + today - 1 || reward.kind == RewardKind::WeekBonus)
                EXPECT_EQ(reward.claimed, 0) << reward.kind << " " << reward.value;
        }
        EXPECT_EQ(again.player().m_gold, gold + row.gold);
    }
}

// A month card's claim that crosses the server's midnight counts for the day it was sent in, if that day still allowed
// one, and the client hears the card as it stands after the claim.
TEST_F(DayChangeServer, AMonthCardsClaimAcrossMidnightCountsForTheDayItWasSentIn) {
    constexpr int kCard = 10123;  // 50 yuanbao a day
    const struct {
        const char* name;
        bool claimedTheDayBefore;
        int secondsAfterMidnight;
        std::vector<int> gold;  // that each claim in turn pays; -1 when refused
    } cases[] = {
        {"unclaimed the day before, within the slack", false, 2, {50, 50, -1}},
        {"claimed the day before, within the slack", true, 2, {50, -1}},
        {"unclaimed the day before, after the slack", false, kClockSlack + 1, {50, -1}},
    };
    int64_t midnight = server.now() + kToMidnight;
    for (int account = 0; const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string name = fmt::format("player{}", ++account);
        server.setClock(midnight - 60);
        server.patch(name, fmt::format(R"({{"activities": {{"cardEnds": {{"{}": {}}}, "cardsClaimedToday": [{}]}}}})",
                                       kCard, midnight + 10 * kDay, row.claimedTheDayBefore ? "10123" : ""));
        WireClient client(server, name);
        int gold = client.player().m_gold;
        server.setClock(midnight + row.secondsAfterMidnight);
        int believed = row.claimedTheDayBefore;
        for (const int paid : row.gold) {
            const int error = client.send(request::ClaimMonthCard{kCard});
            EXPECT_EQ(error, paid < 0 ? ErrorId::BadData : ErrorId::None);
            if (error != ErrorId::None) continue;
            // The client marks the card claimed at the tap, and then takes what the server tells.
            const auto told = client.each<reply::RechargeInfo>();
            believed = told.empty() ? 1 : told.back().value.monthCard30Claimed;
            EXPECT_EQ(client.player().m_gold, gold + paid);
            gold += paid;
        }
        WireClient again(server, name);
        EXPECT_EQ(believed, again.latest<reply::RechargeInfo>().value.monthCard30Claimed);
        midnight += kDay;
    }
}

}  // namespace
