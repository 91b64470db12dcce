/*
 * Follows tasks, achievements and advice from the event that counts for them to the window or
 * building they lead to. In the journeys the server is changed first and a login brings the change
 * to the client, where a reached task opens a reward window; claimOffered takes it, and the
 * client's list must then show the next step. The TaskServer tests leave the screen out and send
 * requests directly, reading progress and errors from the replies. Both fixtures switch prompts
 * on.
 */
#include "data/rules/HeroGrowth.h"
#include "data/rules/Tasks.h"
#include "hero/HeroPanel.h"
#include "hero/recruit/RecruitButton.h"
#include "hero/recruit/RecruitHeros.h"
#include "pub/Util.h"
#include "scene/MenuLayer.h"
#include "social/AchievementChangeSence.h"
#include "social/AchievementPanel.h"
#include "social/AchievementsReached.h"
#include "social/BeStronger.h"
#include "social/NewBuildingShowLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "social/ShopMainDisplay.h"
#include "social/tasks/AchievementItem.h"
#include "social/tasks/BeStrongerItem.h"
#include "support/game/Journey.h"
#include "support/game/WireClient.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "units/Building.h"

namespace {

constexpr int kTreasuryAchievement = 30001;
// Reached with two silver mines. Once it is claimed, the code one higher takes its place in the
// list.
constexpr int kSecondMineTask = 30520;
constexpr int kDailyTickets = 30750;
constexpr int kCallToArms = 30501;

class TaskJourney : public Journey {
protected:
    // With prompts on, the reward window opens without a tap, which claimOffered relies on.
    TaskJourney() : Journey({.prompts = true}) {}

    // The number picks the tab by its text key. In these tests 1 goes with TaskType::Daily, 2 with
    // Main and 3 with Achievement.
    void openTab(int number, const std::string& shot) {
        tapHud(HudTag::kTasks);
        tapKey(fmt::format("achievementTabSetName.{}", number));
        advance(0.6f);
        saveShot(shot);
    }

    // Scrolls a card into view and taps its button.
    void tapButtonOf(int code) {
        Node* card = findAll([code](Node* node) {
                         const auto* item = dynamic_cast<AchievementItem*>(node);
                         return item && item->getCode() == code;
                     }).at(0);
        // The offset is worked out from the card's own position: a card at 700 gets -500, which
        // brings it to 200 wherever it stood in the list. Without this the tap could fall outside
        // the visible part.
        find<ScrollView>(find<AchievementPanel>())->setContentOffset({0, 200 - card->getPositionY()});
        // The same button leads to the task's place while the task is unfinished and claims once
        // it is reached, so callers decide by the state they prepare.
        tap(find<Button>(card));
        advance(0.6f);
    }

    // Waits for the reward window instead of opening it. The pause after the tap gives the claim
    // time to be answered, since callers read the player's gold straight afterwards.
    void claimOffered(const std::string& shot) {
        await("the reward", [] { return AchievementsReached::isGettingReward(); });
        advance(1);
        saveShot(shot);
        tapKey("btn.getReward");
        advance(1.5f);
    }
};

TEST_F(TaskJourney, AReachedAchievementHoldsTheScreenUntilItIsClaimed) {
    // Added before the login, so the achievement is already reached when the town opens.
    server.addBuilding(kPlayer, Code::SilverStorage, 3);
    logIn();
    const int gold = player().m_gold;
    await("the reward", [] { return AchievementsReached::isGettingReward(); });
    // While the reward is up, Navigator refuses to show another window.
    Navigator::show(BeStronger::create(0));
    EXPECT_FALSE(Navigator::find<BeStronger>());

    // The claim must find its record although the list has moved.
    std::ranges::reverse(database().achivements);
    claimOffered("task-reached");
    EXPECT_EQ(player().m_gold, gold + 20);
    // Looked up by code, because the list was reversed above and an index would point at another
    // record.
    const auto record = std::ranges::find(database().achivements, kTreasuryAchievement, &_Achivement::code);
    EXPECT_EQ(record->level, 2);
    // The claimed level does not stay behind as a claimed record: the same record moves on to
    // level 2.
    EXPECT_TRUE(std::ranges::none_of(database().achivements, &_Achivement::claimed));
    EXPECT_TRUE(Navigator::find<AchievementPanel>());
    expectSameAfterLogin();
}

TEST_F(TaskJourney, ATaskLeadsToTheShopAndItsClaimOpensTheNext) {
    server.patch(kPlayer, R"({"food": 500})");  // room for the task's food
    // One mine of the two needed, so the task is unfinished and its button leads to the shop.
    server.addBuilding(kPlayer, Code::SilverMine, 1);
    logIn();
    openTab(2, "tasks-2");
    tapButtonOf(kSecondMineTask);
    EXPECT_TRUE(Navigator::find<ShopMainDisplay>());
    closePanel();

    // The second mine reaches the task on the server, and the new login brings the reward to the
    // client.
    server.addBuilding(kPlayer, Code::SilverMine, 1);
    logInAgain();
    claimOffered("task-reached-next");
    const std::vector<_Achivement> tasks = AchievementPanel::listed(TaskType::Main);
    EXPECT_EQ(std::ranges::count(tasks, kSecondMineTask, &_Achivement::code), 0);
    EXPECT_EQ(std::ranges::count(tasks, kSecondMineTask + 1, &_Achivement::code), 1);
    expectSameAfterLogin();
}

TEST_F(TaskJourney, ATaskReachedBehindAWindowIsOfferedOnceTheWindowCloses) {
    // 30500 is marked as claimed because 30501 is listed only after it. The gold pays for the
    // recruiting.
    server.patch(kPlayer, R"({"gold": 5000, "heroes": [{"code": 25001, "level": 1, "star": 1}],
                              "tasks": {"byCode": {"30500": {"levelsClaimed": 1}}}})");
    logIn();
    openTab(2, "tasks-2-call-to-arms");
    tapButtonOf(kCallToArms);
    ASSERT_TRUE(Navigator::find<HeroPanel>());
    // The first recruit may bring souls; a grand one always brings a hero.
    for (const int kind : {RecruitKind::Silver, RecruitKind::Grand}) {
        tap(find<RecruitHeros>()->getButton(kind));
        advance(0.6f);
        // Both waits must pass before the next round, or its tap would meet the locked menu or the
        // advisor instead of the recruit button.
        await("the prizes", [] { return !scene().m_menuLayer->isLocked(); });
        await("the advisor to leave", [this] { return !find<NewBuildingShowLayer>(); });
        advance(0.6f);
    }
    saveShot("task-recruited");
    // Empty when the task is not listed, so the same call shows that it is open before the claim
    // and gone after it. The record is copied out because the list ends with the call.
    const auto callToArms = [] {
        const auto tasks = AchievementPanel::listed(TaskType::Main);
        const auto found = std::ranges::find(tasks, kCallToArms, &_Achivement::code);
        return found == tasks.end() ? std::optional<_Achivement>() : *found;
    };
    ASSERT_TRUE(callToArms());
    // State 1 is reached but not claimed. Progress is 2 whether the first recruit brought a hero
    // or souls.
    EXPECT_EQ(std::tuple(callToArms()->progress, callToArms()->state), std::tuple(2, 1));
    EXPECT_TRUE(Navigator::find<HeroPanel>());
    // The open HeroPanel holds the offer back although the task is reached; closing it below lets
    // the offer through.
    EXPECT_FALSE(AchievementsReached::isGettingReward());

    closePanel();
    const int gold = player().m_gold;
    EXPECT_TRUE(findText(tr("achievement.30501.name")));
    claimOffered("task-reached-behind-window");
    // The expected gold comes from the table's row for level 1, so the check follows a change of
    // the reward there.
    EXPECT_EQ(player().m_gold, gold + infos().achievementInfo->getSingleAchievement(kCallToArms, 1).goldReward);
    EXPECT_FALSE(callToArms());
    expectSameAfterLogin();
}

TEST_F(TaskJourney, TheDailyTicketsStopAtTheLimitAndReturnNextDay) {
    // Two below the limit of 999, so the claim fills the count up to it. The new login then shows
    // that the server stored the same number.
    server.patch(kPlayer, R"({"campaign": {"sweepTickets": 997}})");
    logIn();
    openTab(1, "tasks-1");
    tapButtonOf(kDailyTickets);
    EXPECT_EQ(player().m_sweepCount, 999);
    logInAgain();
    EXPECT_EQ(player().m_sweepCount, 999);
    // Once claimed, the task is missing from the daily list; 24 hours later it is back.
    EXPECT_EQ(std::ranges::count(AchievementPanel::listed(TaskType::Daily), kDailyTickets, &_Achivement::code), 0);
    logInAgain(24);
    EXPECT_EQ(std::ranges::count(AchievementPanel::listed(TaskType::Daily), kDailyTickets, &_Achivement::code), 1);
}

TEST_F(TaskJourney, EveryListedJumpLeadsSomewhere) {
    logIn(kVeteran);
    openTab(3, "tasks-3");
    const std::vector<_Achivement> shown = AchievementPanel::listed(TaskType::Achievement);
    EXPECT_LE(shown.size(), 6u);
    closePanel();
    // Goes through a copy, so a jump that changes the client's list cannot disturb the loop.
    for (const _Achivement record : std::vector(database().achivements)) {
        const AchieveInfo& row = infos().achievementInfo->getSingleAchievement(record.code, record.level);
        // Rows without a jump have nowhere to lead, and main tasks are left out here.
        if (row.jumpType == 0 || row.type == TaskType::Main) continue;
        AchievementChangeSence::jump(row.code, row.level);
        advance(0.6f);
        EXPECT_TRUE(!Navigator::panels().empty() || Util::getBuildingSelected(true)) << row.code;
    }
}

TEST_F(TaskJourney, AdviceLeadsToAWindowOrToABuilding) {
    logIn(kVeteran);
    const auto followFirst = [this] {
        advance(0.6f);
        tap(findAll([](Node* node) { return node->visibleText() == tr("beStronger.go"); }).at(0));
        advance(0.6f);
    };
    tapHud(HudTag::kStronger);
    saveShot("advice");
    tapKey("beStronger.fight");
    followFirst();
    ASSERT_TRUE(Navigator::find<HeroPanel>());
    closePanel();

    tapHud(HudTag::kStronger);
    tapKey("beStronger.defend");
    saveShot("advice-defence");
    followFirst();
    EXPECT_TRUE(Navigator::panels().empty());
    // Must hold before the next line, which reads the code through the returned pointer.
    ASSERT_TRUE(Util::getBuildingSelected(true));
    EXPECT_EQ(Util::getBuildingSelected(true)->getCode(), 11000);
}

TEST_F(TaskJourney, TheWallsAdviceInATownWithoutWallsSaysSoAndShowsThemInTheShop) {
    logIn();
    ASSERT_TRUE(troops().getBuildingsByCode(Code::Wall).empty());
    Navigator::show(BeStronger::create(2));
    advance(0.6f);
    const std::string title = tr("advice.3.2.title");
    // The row is found by its title, not by its position, and the button is then searched inside
    // that row, since other rows show the same words.
    Node* row = findAll([&](Node* node) { return dynamic_cast<BeStrongerItem*>(node) && findText(title, node); }).at(0);
    tap(findText(tr("beStronger.go"), row));
    advance(0.6f);
    saveShot("advice-no-walls");
    EXPECT_TRUE(findText(tr("task.nowall.tobuild"))) << shownTexts();
    // The walls have a message of their own, and the general one must not appear in its place.
    EXPECT_FALSE(findText(tr("task.nosuch.obstack")));
    ASSERT_TRUE(Navigator::find<ShopMainDisplay>());
    const Node* pointer = find<NewGuideTouchHandle>();
    ASSERT_TRUE(pointer);
    // The pointer hangs on a node of the shop that also carries the wall's name, which shows that
    // it points at the right goods.
    EXPECT_TRUE(findText(Util::aiCode2Name(Code::Wall), pointer->getParent()));
}

TEST_F(TaskJourney, AGoButtonHalfUnderTheHeaderDoesNothing) {
    logIn(kVeteran);
    tapHud(HudTag::kStronger);
    tapKey("beStronger.fight");
    advance(0.6f);
    auto* list = find<ScrollView>(find<BeStronger>());
    Node* button = findAll([](Node* node) { return node->visibleText() == tr("beStronger.go"); }, list).at(0);
    // Scrolls the first row's button up to a height of the window, and taps the lowest part of the button. In a tall
    // window that lies beyond the list's end, where the list springs back once the finger lifts.
    const auto tapWithMiddleAt = [&](float height) {
        // Heights are in window pixels and offsets in points, so the distance is divided by the
        // scale: at scale 2, a centre at 500 that should be at 600 moves the list by 50.
        list->setContentOffset(list->getContentOffset() + Vec2(0, (height - centreOf(button).y) / ui::scale()));
        advance(0.1f);
        // Measured again after the scroll, because the tap must follow the button to its new
        // place.
        const Rect shown = button->worldBox();
        ASSERT_NEAR(shown.centre().y, height, 1);
        tap(Vec2(shown.centre().x, shown.y + 4));
        advance(0.6f);
    };
    // The height of the header's lower edge, which reaches 114 points down from the top of the
    // window.
    const float header = winSize().height - 114 * ui::scale();

    // The button's middle decides, not the spot that is tapped. Here it lies 10 points under the
    // header and the tap does nothing; below, 10 points clear of it, the same low spot works.
    tapWithMiddleAt(header + 10 * ui::scale());
    saveShot("advice-under-header");
    EXPECT_TRUE(Navigator::find<BeStronger>());
    tapWithMiddleAt(header - 10 * ui::scale());
    EXPECT_FALSE(Navigator::find<BeStronger>());
    EXPECT_TRUE(Navigator::find<HeroPanel>());
}

class TaskServer : public ServerTest {
protected:
    TaskServer() : ServerTest({.prompts = true}) {}
};

TEST_F(TaskServer, CountsFromRequestsAndPaysOnce) {
    constexpr int kRecruitTwice = 30574;
    const request::Recruit recruit{.kind = 2, .price = 199};
    server.patch("ann", R"({"gold": 9000})");
    server.addBuilding("ann", Code::Juyitang, 5);
    WireClient ann(server, "ann");
    const request::ClaimAchievement claim{kRecruitTwice, 1};
    ann.send(recruit);
    // One recruit of the two needed: the claim must be refused with an error, while 0 means
    // success.
    EXPECT_NE(ann.send(claim), 0);
    ann.send(recruit);
    // Read after both recruits are paid for, so that the difference at the end is the reward
    // alone. 10 and not 20 shows that the repeated claim paid nothing.
    const int gold = ann.player().m_gold;
    EXPECT_EQ(ann.latest<reply::AchievementChanged>().value.state, 1);
    EXPECT_EQ(ann.send(claim), 0);
    EXPECT_NE(ann.send(claim), 0);
    EXPECT_EQ(ann.player().m_gold, gold + 10);
}

TEST_F(TaskServer, OnlyTheMapsStagesCountAsCampaignStarsAndWins) {
    constexpr int kWinStars = 30003, kDailyWins = 30572, kFirstStage = 71004;
    // The list comes whole with a login.
    const auto listedProgress = [this] {
        // Each call logs in anew and maps task codes to their progress. A code that is not listed
        // reads as 0, which fails the expectations below.
        std::map<int, int> progress;
        for (const _Achivement& task : WireClient(server, "ann").latest<reply::Achievements>().items)
            progress[task.code] = task.progress;
        return progress;
    };
    {
        // The block ends this client before listedProgress logs in as the same player.
        WireClient ann(server, "ann");
        // As the guide plays them: won with all their stars, and the last one never.
        const auto fight = [&](int stage, int stars) {
            // A fight takes two requests in this order, the start of the stage and then its
            // result.
            ann.send(request::Stage{stage});
            ann.send(request::EndStage{{.stageId = stage, .stars = stars}});
        };
        for (const int guideStage : {71001, 71002}) fight(guideStage, 3);
        fight(kFirstStage, 2);
        // The guide still finds its stages won.
        const auto stages = ann.current<reply::CampaignProgress>().items;
        EXPECT_EQ(std::tuple(stages.at(0).stars, stages.at(1).stars), std::tuple(3, 3));
    }
    // The three fights won 3 + 3 + 2 = 8 stars, but only the 2 from kFirstStage count. In the same
    // way the daily wins stand at 1, not 3.
    EXPECT_EQ(listedProgress()[kWinStars], 2);
    EXPECT_EQ(listedProgress()[kDailyWins], 1);

    // A total stored above the map's stars falls back to them.
    server.patch("ann", R"({"tasks": {"byCode": {"30003": {"progress": 8}}}})");
    // The stored 8 is the sum with the guide's stages in it; the next login lists 2 again.
    EXPECT_EQ(listedProgress()[kWinStars], 2);
}

}  // namespace
