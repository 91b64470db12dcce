/*
 * Plays the guide on a new account from the opening story to the named town, then checks how it
 * ends and how it picks up again after logins, lost sessions and stray taps. The tests drive the
 * screen through the playUntil family of Newcomer and then compare two sides: the client's state
 * in troops(), vars(), player() and the scene, and the record that the server stores. Progress
 * runs one way, so the goals within a test have to follow the order in which the guide reaches
 * them. Reads of the stored record come after settle().
 */
#include "guide/Newcomer.h"
#include "hero/HeroUtil.h"
#include "net/DataInteraction.h"
#include "net/Network.h"
#include "net/NotificationLayer.h"
#include "pub/Tags.h"
#include "scene/BarrackResultLayer.h"
#include "scene/EffectLayer.h"
#include "scene/Navigator.h"
#include "scene/TopLayer.h"
#include "social/AchievementPanel.h"
#include "social/AchievementsReached.h"
#include "social/BeginnerGuider.h"
#include "social/tasks/AchievementItem.h"
#include "units/Building.h"
#include "units/BuildingOptUI.h"

using testing::HasSubstr;

// Adds to the simulated newcomer the check of the guide's end state and the loss of a session,
// which several tests share.
class Guide : public Newcomer {
public:
    // Checks the server's record as well as the client. The record is matched as plain text, so
    // the flag has to appear exactly as written here, without a space after the colon.
    void expectFinished() {
        EXPECT_THAT(server.player(kNewcomer), HasSubstr(R"("finished":true)"));
        for (const int tag : {HudTag::kWar, HudTag::kShop, HudTag::kTasks, HudTag::kSettings, HudTag::kYuanbao}) {
            EXPECT_TRUE(scene().mainUI()->getChildByTag(tag)->isShown()) << tag;
        }
        EXPECT_TRUE(scene().m_effectLayerTop->isVisible());
        EXPECT_FALSE(troops().m_inWar || troops().m_battleBegun);
        EXPECT_TRUE(player().m_hasSetPlayerName);
        EXPECT_TRUE(HeroUtil::isHeroOnCamp(0));
        // The guide takes the town hall to level 2 exactly, so a test that raises it further
        // cannot use this method and checks the finished flag by itself.
        EXPECT_EQ(building(Code::TownHall)->getLv(), 2);
    }

    // A battle cannot be left in any other way.
    void loseTheSession() {
        // The order matters: settle first, then close the connection, then drop the client's data,
        // and log in last, so that the town examined afterwards comes from the login and not from
        // what the client still held.
        settle();
        Network::getInstance()->close();
        NotificationLayer::getInstance()->clearDataExceptAccount();
        logInAgain();
    }

    // True while the first building of this code has a finish time above zero. It is also false
    // when there is no such building, so it can be polled before the site is placed, but a false
    // does not by itself prove that a building stands.
    static bool isGoingUp(int code) {
        const Building* site = troops().getFirstBuilding(code);
        return site && site->getUpgradeFinishedTime() > 0;
    }
};

TEST_F(Guide, LeadsANewAccountFromTheStoryToANamedTown) {
    // Must be set before the play starts, as playUntil reads it after its moves to decide whether
    // to keep a screenshot.
    m_pictures = true;
    logIn(kNewcomer);
    // playToTask stops at the wanted task or at a later one, so the equality check is what catches
    // a jump: if the guide went from 3 to 5, the call for 4 would return in task 5 and the
    // assertion would fail.
    for (int next = 1; next <= GuideTask::kRepelAttack; ++next) {
        playToTask(next);
        ASSERT_EQ(task(), next) << "a task was skipped";
    }
    playToTheEnd();
    saveShot("guide-end");
    expectFinished();
    // The last battle's graves lie in the town on both ends, so that collecting them pays alike.
    settle();
    const std::string stored = server.player(kNewcomer);
    // Counts the stored graves without parsing: one opening brace for each, up to the first
    // closing bracket after the key. A list such as [{..},{..}] gives 2. This holds as long as a
    // grave contains no list or object of its own.
    const size_t graves = stored.find(R"("tombstones":[)");
    ASSERT_NE(graves, std::string::npos);
    const auto laid = std::count(stored.begin() + graves, stored.begin() + stored.find(']', graves), '{');
    // Without this, the comparison below would also pass with no graves on either end.
    EXPECT_GT(database().tombstones.size(), 0u);
    EXPECT_EQ(laid, std::ssize(database().tombstones));

    // A pointer is still on the screen once the guide's flag is cleared; playToTheEnd waits for
    // both. Tapping it has to open a panel and remove the pointer for good.
    tap(aimOf(find<NewGuideTouchHandle>()));
    await("the tasks or their first reward", [] { return !Navigator::panels().empty(); });
    EXPECT_FALSE(find<NewGuideTouchHandle>());
    expectSameAfterLogin();
    EXPECT_FALSE(vars().m_flagBeginner);
}

// The guide's own battles are over before the one battle on the map is fought, so any of them that
// leaked into the counts would show in the two progress labels at the end.
TEST_F(Guide, TheTasksCountOnlyTheStarsAndWinsOfTheMap) {
    constexpr int kFirstPosition = 1001, kWinStars = 30003, kDailyWins = 30572;
    // Claims rewards until none turns up within the wait of 3. The panels that a claim leaves open
    // are closed before the next look, so that nothing covers the taps that follow.
    const auto claimEveryReward = [this] {
        while (waitUntil([] { return AchievementsReached::isGettingReward(); }, 3)) {
            advance(1);
            tapKey("btn.getReward");
            advance(1.5f);
            while (!Navigator::panels().empty()) closePanel();
        }
    };
    // Scrolls the card of the open tab into view and reads its progress.
    const auto progressShown = [this](int code, const std::string& shot) {
        // Searches the nodes on the screen, so the tab that holds the card has to be opened before
        // the call. A missing card or label gives an empty string, which fails the caller's
        // comparison instead of crashing.
        const auto cards = findAll([code](Node* node) {
            const auto* card = dynamic_cast<AchievementItem*>(node);
            return card && card->getCode() == code;
        });
        if (cards.empty()) return std::string();
        // The offset cancels the card's own height: a card at 900 gets -700, which brings it to
        // 200 in the view.
        find<ScrollView>(find<AchievementPanel>())->setContentOffset({0, 200 - cards.front()->getPositionY()});
        advance(0.6f);
        saveShot(shot);
        const auto label =
            findAll([](Node* node) { return node->visibleText().find('/') != std::string::npos; }, cards.front());
        return label.empty() ? std::string() : label.front()->visibleText();
    };
    logIn(kNewcomer);
    playToTheEnd();
    logInAgain();
    claimEveryReward();

    openStage(kFirstPosition);
    tapKey("pve.theWar");
    waitForBattlefield();
    // The mask of the opening speeches has to be gone before troops are deployed.
    await("the end of the heroes' speeches", [] { return !TopLayer::get()->isMaskingMovie(); });
    advance(1);
    const CPosition cell = freeCellTowards({0, 20});
    // With the swordsmen that the guide had trained.
    deploy(Code::Knifer, cell.column, cell.row, vars().m_troopCounts[Code::Knifer]);
    // The stars are copied here because going home leaves the result screen.
    const int stars = waitForResult()->outcome().stars;
    goHome();
    // With no stars the last check would expect 0/20, which a counter that does nothing would show
    // as well.
    ASSERT_GT(stars, 0);
    claimEveryReward();

    tapHud(HudTag::kTasks);
    tapKey("achievementTabSetName.1");
    // One victory on the map gives 1/5; counting a victory of the guide too would give 2/5 or
    // more.
    EXPECT_EQ(progressShown(kDailyWins, "tasks-daily-after-guide"), "1/5");
    tapKey("achievementTabSetName.3");
    EXPECT_EQ(progressShown(kWinStars, "tasks-stars-after-guide"), fmt::format("{}/20", stars));
}

TEST_F(Guide, ResumesAfterARestartAtEveryTask) {
    logIn(kNewcomer);
    // Starts at 0, for which playToTask makes no move, so the first restart comes straight after
    // the first login.
    for (int next = 0; next <= GuideTask::kRepelAttack; ++next) {
        playToTask(next);
        settle();
        logInAgain();
        ASSERT_EQ(task(), next);
    }
    playToTheEnd();
    expectFinished();
}

TEST_F(Guide, ResumesAfterARestartDuringEachConstruction) {
    logIn(kNewcomer);
    // The codes follow the order in which the guide builds. One listed too late would already be
    // finished, and playUntil would give up as stuck.
    for (const int code : {Code::SilverMine, Code::FoodStorage, Code::Barrack, Code::TownHall, Code::TigerCannon}) {
        playUntil("a construction", [code] { return isGoingUp(code); });
        settle();
        logInAgain();
        // The login itself completes these constructions, so the site is no longer going up,
        // although no time was skipped for it.
        EXPECT_FALSE(isGoingUp(code)) << code;
    }
    playToTheEnd();
    expectFinished();
}

// A login finishes the guide's own constructions; any other runs its time, and the guide waits for its end.
TEST_F(Guide, WaitsThroughARestartForAnUpgradeThatItDoesNotLead) {
    logIn(kNewcomer);
    playUntil("the decree", [this] { return findText(tr("afterTallHallUpgrade.xiaoju")) != nullptr; });
    ASSERT_EQ(building(Code::TownHall)->getLv(), 2);
    // As a client that holds the guide open may.
    server.patch(kNewcomer, R"({"silver": 5000})");
    // Sent straight to the data layer, because no step of the guide leads from level 2 to level 3.
    DataInteraction::getInstance()->upgrageOneBuilding(building(Code::TownHall)->getUid());
    settle();
    logInAgain();
    ASSERT_TRUE(isGoingUp(Code::TownHall));
    advance(2);
    // While the upgrade runs, the guide must show neither a pointer nor a speech.
    EXPECT_FALSE(find<NewGuideTouchHandle>());
    EXPECT_FALSE(find<NewBuildingShowLayer>());
    saveShot("guide-waits-for-the-town-hall");

    // The finish time is passed on as a number of seconds to skip, so it is used as time left and
    // not as a time of day.
    skipSeconds(building(Code::TownHall)->getUpgradeFinishedTime());
    await("the decree", [this] { return findText(tr("afterTallHallUpgrade.xiaoju")) != nullptr; });
    EXPECT_EQ(building(Code::TownHall)->getLv(), 3);
    saveShot("guide-decree-after-the-upgrade");
    // A town hall past the guide's level has had the guide's upgrade.
    playUntil("the name", [] { return player().m_hasSetPlayerName != 0; });
    settle();
    logInAgain();
    // The hall stands at 3 and not at the guide's 2, yet the login must resume at the cannon and
    // not fall back to the hall's task.
    EXPECT_EQ(task(), GuideTask::kBuildCannon);
    playToTheEnd();
    EXPECT_THAT(server.player(kNewcomer), HasSubstr(R"("finished":true)"));
    expectSameAfterLogin();
}

TEST_F(Guide, ResumesAfterALostSessionInEachBattleAndDuringTraining) {
    logIn(kNewcomer);
    // Being in a war is not enough: troops must have been sent, so that the session is lost in the
    // middle of the fight.
    const auto fighting = [] { return troops().m_inWar && !troops().m_sentCounts.empty(); };
    playUntil("the first battle", fighting);
    loseTheSession();
    // Waits for soldiers in the queue, so that this login falls within the training and not before
    // it.
    playUntil("a short queue", [] { return task() == GuideTask::kTrainSoldiers && troops().getNowSoldierSpace() > 0; });
    logInAgain();
    playUntil("the second battle", fighting);
    loseTheSession();
    playUntil("the attack", [] { return BeginnerGuider::getInstance()->isWarBegin(); });
    advance(1);
    loseTheSession();
    playToTheEnd();
    expectFinished();
}

TEST_F(Guide, ComesBackToATaskThatThePlayerStraysFrom) {
    logIn(kNewcomer);
    // Plays to an exact task and step, strays, and demands that a pointer is back while the task
    // is unchanged. The step is not checked afterwards, so the guide may return to an earlier step
    // of the same task.
    const auto strayAt = [this](int wantedTask, int step, const std::function<void()>& stray) {
        playUntil("the step", [=] { return task() == wantedTask && vars().m_currentStep == step; });
        advance(1);
        stray();
        advance(1.5f);
        EXPECT_EQ(task(), wantedTask);
        EXPECT_TRUE(find<NewGuideTouchHandle>()) << "task " << wantedTask << ", step " << step;
    };
    const auto tapTheGround = [this] { tap({60, 330}); };
    // These calls follow the guide's own order; a step that has already passed would not come
    // again, and playUntil would throw.
    strayAt(GuideTask::kRecruitHero, 1, tapTheGround);
    strayAt(GuideTask::kRecruitHero, 2, tapTheGround);
    strayAt(GuideTask::kBuildHeroCamp, 2, [this] { closePanel(); });
    strayAt(GuideTask::kStationHero, 2, tapTheGround);
    strayAt(GuideTask::kBuildMine, 3, [this] { tap(building(Code::SilverMine)->getOptUI()->getCancelButton()); });
    strayAt(GuideTask::kTrainSoldiers, 2, tapTheGround);
    strayAt(GuideTask::kUpgradeTownHall, 2, [this] { closePanel(); });
    playToTheEnd();
    expectFinished();
}

TEST_F(Guide, TheStoryTakesNoTapUntilItsFirstPictureHasComeUp) {
    logIn(kNewcomer);
    // A tap ends the story, as the last one in this test does. This one comes too early and must
    // be ignored, so the first page is still there 4 seconds later.
    tap(winSize().centre());
    advance(4);
    ASSERT_TRUE(findText(tr("cartoon.firstPage.content")));
    saveShot("story-1");
    advance(8);
    saveShot("story-2");
    advance(8);
    saveShot("story-3");
    // The second page has come by time alone: 20 seconds have passed without a further tap.
    ASSERT_TRUE(findText(tr("cartoon.secondPage.content")));
    tap(winSize().centre());
    await("the first battle", [] { return troops().m_warType == WarType::Campaign; });
}
