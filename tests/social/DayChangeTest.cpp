#include "data/rules/TimePrice.h"
#include "data/tables/Infos.h"
#include "net/NetPromptBox.h"
#include "pub/Tags.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "social/AchievementsReached.h"
#include "social/MessageMainPanel.h"
#include "support/game/Journey.h"
#include "support/game/WireClient.h"

namespace {

constexpr int kSeekingTalent = 30574;  // a daily task: recruit twice, for 10 yuanbao
// The tests' clocks start at 10:00.
constexpr int64_t kToMidnight = 14 * 3600;
constexpr int64_t kDay = 24 * 3600;

int dayRechargeGift(int tier) {
    return infos().seventRechargeInfo->getDayRechargeGiftModelData(tier).id;
}

constexpr int kBookTask = 30575;  // a daily task: upgrade a skill, for 1,000 silver
constexpr int kClaimTask = static_cast<int>(Request::ClaimAchievement);
constexpr int kClaimTopUp = static_cast<int>(Request::ClaimDayRecharge);

// A claim made on a page or card that was shown the day before. The clock starts at 10:00.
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
    // A client whose clock is a moment behind the server's, as the slack allows.
    static void lagBehind(int seconds) { database().m_serverTimeOffset -= seconds; }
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
    void awaitCard() {
        await("the card", [] { return AchievementsReached::isGettingReward(); });
        advance(1);
    }
    void expectNoRefusal() { EXPECT_FALSE(find<NetPromptBox>()) << shownTexts(); }
};

TEST_F(DayChange, DailyTopUpsClaimAfterMidnightShowsTheNewDay) {
    logInBeforeMidnight(R"({"goldBoughtToday": 150})");
    openDailyTopUp();
    if (HasFatalFailure()) return;
    const int pills = database().itemCount(24100);
    pressAcrossMidnight("dayRecharge.claim", 2);
    expectNoRefusal();
    EXPECT_EQ(server.requestCount(kClaimTopUp), 0);
    EXPECT_EQ(database().itemCount(24100), pills);
    EXPECT_TRUE(findText(tr("dayRecharge.today", 0))) << shownTexts();
    saveShot("day-change-top-up");
    expectSameAfterLogin();
}

// The client's clock a moment behind: it claims before its midnight, and the claim reaches the server after its own.
TEST_F(DayChange, DailyTopUpsClaimCrossingTheServersMidnightIsHonoured) {
    logInBeforeMidnight(R"({"goldBoughtToday": 150})");
    lagBehind(3);
    openDailyTopUp();
    if (HasFatalFailure()) return;
    const int pills = database().itemCount(24100);
    pressAcrossMidnight("dayRecharge.claim", 2);
    expectNoRefusal();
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
        logInBeforeMidnight(fmt::format(R"({{"tasks": {{"byCode": {{"{}": {{"progress": 2, "reached": true}}}}}}}})",
                                        row.task));
        if (row.asked) {
            server.patch(kPlayer, fmt::format(R"({{"silver": {}}})", Util::getTotalStroageAmount(
                                                                          Code::SilverStorage, ResourceType::Silver)));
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
        expectSameAfterLogin({"building 14"});
        jumpClock(12 * 3600);  // to the next day's morning
    }
}

TEST_F(DayChange, ADailyTasksClaimCrossingTheServersMidnightIsHonoured) {
    logInBeforeMidnight(R"({"tasks": {"byCode": {"30574": {"progress": 2, "reached": true}}}})");
    lagBehind(3);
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
// honours, once, a claim that the day before allowed.
TEST_F(DayChangeServer, AClaimOfTheDayBeforeIsHonouredOnlyForTheSlackAfterMidnight) {
    const request::ClaimDayRecharge firstTier{dayRechargeGift(100)};
    const request::ClaimAchievement task{kSeekingTalent, 1};
    const std::string bought = R"({"goldBoughtToday": 150})";
    const std::string reached = R"({"tasks": {"byCode": {"30574": {"progress": 2, "reached": true}}}})";
    const struct {
        const char* name;
        std::string dayBefore;
        std::function<int(WireClient&)> claim;
        int secondsAfterMidnight;
        int error;
    } cases[] = {
        {"a tier within the slack", bought, [&](WireClient& c) { return c.send(firstTier); }, kClockSlack,
         ErrorId::None},
        {"a tier after the slack", bought, [&](WireClient& c) { return c.send(firstTier); }, kClockSlack + 1,
         ErrorId::BadData},
        {"a tier not reached the day before", bought,
         [](WireClient& c) { return c.send(request::ClaimDayRecharge{dayRechargeGift(1000)}); }, 1, ErrorId::BadData},
        {"a task within the slack", reached, [&](WireClient& c) { return c.send(task); }, kClockSlack, ErrorId::None},
        {"a task after the slack", reached, [&](WireClient& c) { return c.send(task); }, kClockSlack + 1,
         ErrorId::BadData},
        {"a task not reached the day before", R"({"tasks": {"byCode": {"30574": {"progress": 1}}}})",
         [&](WireClient& c) { return c.send(task); }, 1, ErrorId::BadData},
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
        EXPECT_EQ(row.claim(client), row.error);
        if (row.error == ErrorId::None) EXPECT_EQ(row.claim(client), ErrorId::BadData) << "honoured twice";

        // The new day's own state is left as it began.
        WireClient again(server, name);
        const auto today = again.latest<reply::DayRecharge>();
        EXPECT_EQ(std::tuple(today.goldBought, today.lastGiftId), std::tuple(0, 0));
        const auto tasks = again.latest<reply::Achievements>().items;
        const auto found = std::ranges::find(tasks, kSeekingTalent, &_Achivement::code);
        ASSERT_NE(found, tasks.end());
        EXPECT_EQ(std::tuple(found->progress, found->state, found->claimed), std::tuple(0, 0, 0));
        const bool paid = row.error == ErrorId::None && row.dayBefore == reached;
        EXPECT_EQ(again.player().m_gold, gold + (paid ? 10 : 0));
        midnight += kDay;
    }
}

}  // namespace
