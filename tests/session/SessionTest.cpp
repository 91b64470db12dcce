/*
 * Drives a running client against a local server through the ways a session can break, pause or
 * end, from a dropped socket to the back key. The tests log in or stop at the first page through
 * the Journey fixture, disturb something, and let frames or time pass before they look. What they
 * check comes from both sides: the client's own state and prompts, and the requests and log files
 * that the server has gathered. A prompt's confirm button leads back to the first page, so a test
 * that goes on from there has to press start again.
 */
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "engine/services/Settings.h"
#include "net/AppDelegate.h"
#include "net/BuildingMoveSender.h"
#include "net/FirstPageLayer.h"
#include "net/NetPromptBox.h"
#include "net/Network.h"
#include "net/NotificationLayer.h"
#include "net/UDIDUtil.h"
#include "pub/OCBridge.h"
#include "support/game/Journey.h"
#include "support/game/WireClient.h"
#include "units/Building.h"

using testing::HasSubstr;

class Session : public Journey {
protected:
    int requests(Request id) { return server.requestCount(static_cast<int>(id)); }
    std::string serverFile(const char* name) { return FileUtil::readFull(server.dataDir() / name); }
    // Confirming does not resume the old session: the player lands on the first page and enters
    // the town by a second start.
    void confirmAndReturn() {
        tapKey("btn.confirm");
        waitForFirstPage();
        pressStart();
        waitForTown();
    }
    // The platform's dialogs have texts of their own.
    void tapSdkButton(const char* chinese, const char* english) {
        // An unset language counts as 1, the Chinese one, so a run without the setting looks for
        // the Chinese button.
        tapText(Settings::getInt("local", 1) == 1 ? chinese : english);
    }
    static NotificationLayer& session() { return *NotificationLayer::getInstance(); }
};

TEST_F(Session, ADroppedSocketLogsInAgainSilently) {
    logIn();
    // Held weakly, so the comparison at the end tells whether the town kept this very building or
    // made a new one.
    const Weak<Building> hall = building(Code::TownHall);
    server.dropConnections();
    settle();
    // One login is the test's own, the other is the silent one after the drop.
    EXPECT_EQ(requests(Request::Login), 2);
    EXPECT_TRUE(Network::getInstance()->getLoginState());
    EXPECT_EQ(find<NetPromptBox>(), nullptr);
    EXPECT_EQ(building(Code::TownHall), hall.get());
}

TEST_F(Session, AServerThatStaysDownPromptsAndTheWayBackDoublesNothing) {
    logIn(kVeteran);
    // These sizes would grow if a second login added to the old lists and views instead of
    // replacing them.
    const auto counts = [] {
        return std::tuple(database().systemMessages.size(), database().achivements.size(),
                          database().m_unreadMessageCount, troops().allBuildings().size(),
                          scene().m_uiHolder->getChildrenCount());
    };
    const auto before = std::pair(snapshot(), counts());

    server.kill();
    advance(30);
    // No prompt may show yet at this point; the wait that follows is the one that must see it.
    EXPECT_EQ(find<NetPromptBox>(), nullptr);
    await(
        "the prompt", [this] { return findText(tr("network.promptMessage")) != nullptr; }, 5);
    saveShot("connection_lost");
    server.start();
    confirmAndReturn();
    EXPECT_EQ(std::pair(snapshot(), counts()), before);
}

TEST_F(Session, ALoginElsewhereEndsItWithAPrompt) {
    logIn();
    const WireClient elsewhere(server, kPlayer);
    await("the prompt", [this] { return findText(tr("network.error.3")) != nullptr; });
    saveShot("playing_elsewhere");
    confirmAndReturn();
}

TEST_F(Session, TwelveMinutesWithoutATouchEndIt) {
    allowIdleTimeOut();
    logIn();
    // The limit is 12 * 60 = 720 seconds since the last touch. The tap after 700 starts the count
    // again, so 718 more pass quietly, and the next 3 make 721.
    skipSeconds(700);
    tap(pointOfCell(20, 20));
    skipSeconds(718);
    EXPECT_EQ(find<NetPromptBox>(), nullptr);
    skipSeconds(3);
    EXPECT_NE(findText(tr("network.isHavePepole")), nullptr);
    EXPECT_EQ(Network::getInstance()->getState(), Network::Closed);
    confirmAndReturn();
}

TEST_F(Session, APromptShowsAKnownErrorOnceAndBlocksWhatLiesBelow) {
    launch();
    waitForFirstPage();
    // A known error has its own text. An unknown negative one and a positive one both fall back to
    // the general message.
    const std::pair<int16_t, const char*> cases[] = {
        {ErrorId::NoResources, "network.error.7"}, {-99, "network.promptMessage"}, {5, "network.promptMessage"}};
    for (const auto& [errorId, key] : cases) {
        vars().m_head.m_errorId = errorId;
        session().netExceptionPrompt();
        EXPECT_EQ(find<NetPromptBox>()->getMessage(), tr(key));
        // Showing the prompt uses up the error, so the same one is not reported twice.
        EXPECT_EQ(vars().m_head.m_errorId, 0);
    }
    // Three prompts in a row leave one box, not a stack of three.
    EXPECT_EQ(session().getChildrenCount(), 1);
    // Start is pressed under a prompt, then during a purchase, and neither press may leave the
    // first page. The third press, with both gone, must.
    pressStart();
    session().removeNetPromptBox();
    session().setPurchasing(true);
    pressStart();
    EXPECT_NE(find<FirstPageLayer>(), nullptr);
    session().setPurchasing(false);
    pressStart();
    EXPECT_EQ(find<FirstPageLayer>(), nullptr);
}

TEST_F(Session, TheBackgroundSendsHeldBackMovesAndCountsOnlyPlayTime) {
    logIn();
    const int atLogin = AppDelegate::playTime();
    const int heartbeats = requests(Request::Heartbeat);
    skipSeconds(20);
    BuildingMoveSender::getInstance()->sentDataFromLocal(building(Code::WomanHouse)->getUid(), 30, 30);
    Director::get().enterBackground();
    settle();
    // By the time the app is in the background, the move must have reached the server exactly
    // once.
    EXPECT_EQ(requests(Request::MoveBuilding), 1);

    jumpClock(3600);
    Director::get().enterForeground();
    skipSeconds(10);
    EXPECT_GT(requests(Request::Heartbeat), heartbeats);
    Director::get().enterBackground();
    // The 20 seconds before the background and the 10 after it make 30. The hour spent away must
    // not count, and 1 is left for rounding.
    EXPECT_NEAR(Settings::getInt(AppDelegate::kPlayTimeSetting), atLogin + 30, 1);
    EXPECT_EQ(serverFile("clicks.log"), "");
}

TEST_F(Session, ANewcomersTouchesAreReportedOnLeaving) {
    logIn(kNewcomer);
    // Touches made while logging in are dropped, so that the report holds just the one below.
    vars().m_clickLog.clear();
    tap({123, 456});
    Director::get().enterBackground();
    EXPECT_THAT(serverFile("clicks.log"), testing::ContainsRegex("clickInfo=;[0-9]+,123,456;\tuserName=102newcomer"));
    // The log is emptied once reported, or the next leaving would send the same touch again.
    EXPECT_EQ(vars().m_clickLog, "");
}

TEST_F(Session, FeedbackArrivesSignedAndBlanksAreNotSent) {
    logIn();
    UDIDUtil::submitFeedBack("\n  \n");
    settle();
    EXPECT_EQ(serverFile("feedback.log"), "");
    UDIDUtil::submitFeedBack(" 好玩 & more ");
    settle();
    // The outer blanks are trimmed, while the ampersand inside must survive the sending. The tab
    // marks where the content ends.
    EXPECT_THAT(serverFile("feedback.log"), HasSubstr("content=好玩 & more\t"));
}

TEST_F(Session, TheBackKeyAsksBeforeLeaving) {
    logIn();
    pressBack();
    saveShot("quit");
    // The second press closes the question instead of agreeing to it, so the app runs on; the
    // third asks afresh.
    pressBack();
    frames(3);
    EXPECT_FALSE(Director::get().hasEnded());
    pressBack();
    tapSdkButton("退出", "Leave");
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(Session, ACancelledPaymentCostsNothingAndLeavesTheHooksWorking) {
    logIn();
    const int before = player().m_gold;
    OCBridge::buy(10100);
    saveShot("payment");
    tapSdkButton("取消", "Cancel");
    settle();
    EXPECT_EQ(player().m_gold, before);
    // Cancelling must undo what opening the payment screen set, or the game would stay paused
    // behind it.
    EXPECT_FALSE(vars().m_sdkScreenShown);
    EXPECT_FALSE(Director::get().isPaused());
}
