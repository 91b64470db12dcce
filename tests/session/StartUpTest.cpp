/*
 * Follows the client from launch to the town, with the choice of server, the language, updated
 * tables, bans and services that are down. Most tests prepare the server or the stored settings
 * first, since these are read on the way in, then launch and wait for the first page, a prompt or
 * the town. Others skip the journey and hand a reply straight to the parser or handler that reads
 * it. A second login in the same test shows what was kept from the first.
 */
#include "data/rules/Activities.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "engine/base/Files.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "net/FirstPageLayer.h"
#include "net/LoadingScene.h"
#include "net/NetPromptBox.h"
#include "net/Network.h"
#include "net/NotificationLayer.h"
#include "net/QXSdkCallback.h"
#include "net/ServerSelectPanel.h"
#include "pub/AudioInfo.h"
#include "pub/Bar.h"
#include "scene/Navigator.h"
#include "social/tasks/AchievementItem.h"
#include "support/game/Journey.h"

using testing::ElementsAre;
using testing::Pair;

class StartUp : public Journey {
protected:
    // Declared because the constructor below would otherwise suppress the default one, which the
    // tests on this fixture need.
    StartUp() = default;
    explicit StartUp(const LocalServer::Options& options) : Journey(options) {}
    // Empty while no prompt is shown.
    std::string prompt() {
        const auto* box = find<NetPromptBox>();
        return box ? box->getMessage() : "";
    }
    // Relies on a prompt never having an empty text, since an empty one reads here as no prompt.
    void awaitPrompt() {
        await("a prompt", [this] { return !prompt().empty(); });
    }
    static NotificationLayer& session() { return *NotificationLayer::getInstance(); }
};

// A player's first town, as its picture shows it: with the tasks that the server sets, whose window greets the player.
class FirstStart : public StartUp {
protected:
    FirstStart() : StartUp({.prompts = true}) {}
};

TEST_F(FirstStart, ChoosesAServerAndLoadsTheTown) {
    launch();
    waitForFirstPage();
    // A copy, so the names compared at the end do not depend on what later logins do to the list.
    const auto servers = database().m_serverList;
    ASSERT_GE(servers.size(), 2u);
    saveShot("first_page");

    // The first server is the one shown as chosen, and tapping its name opens the list, which
    // takes the start button away.
    tapText(servers[0].name);
    saveShot("server_list");
    EXPECT_EQ(findTag(FirstPageLayer::kStartButton), nullptr);
    tapText(servers[1].name);
    EXPECT_EQ(find<ServerSelectPanel>(), nullptr);
    EXPECT_EQ(findTag(FirstPageLayer::kServerName)->visibleText(), servers[1].name);

    pressStart();
    // The reference keeps the bar alive after the loading scene has gone, so its final value can
    // still be read in the town.
    const Ref<Bar> bar = find<Bar>();
    ASSERT_TRUE(bar);
    saveShot("loading");
    waitForTown();
    EXPECT_TRUE(find<AchievementItem>()) << "the tasks window greets the player with an empty list";
    saveShot("first_town");
    EXPECT_EQ(bar->getValue(), LoadState::Done);
    EXPECT_EQ(player().m_silver, 500);
    EXPECT_EQ(troops().getBuildingsByCode(Code::TownHall).size(), 1u);
    EXPECT_EQ(Audio::currentMusic(), Sound::kTownMusic);
    EXPECT_TRUE(std::filesystem::exists(server.dataDir() / "devices.log"));

    // The choice must outlast the session: the next login goes to the second server without
    // another visit to the list.
    logInAgain();
    EXPECT_EQ(database().m_serverName, servers[1].name);
}

class EnglishStartUp : public Journey {
protected:
    EnglishStartUp() : Journey({.language = "en"}) {}
};

TEST_F(EnglishStartUp, TheFirstPageAndTheServerListNameTheRealmsInEnglish) {
    launch();
    waitForFirstPage();
    std::vector<std::string> realms;
    for (const auto& listed : database().m_serverList) realms.push_back(listed.name);
    EXPECT_THAT(realms, ElementsAre("Peach Garden Oath", "Three Visits", "Red Cliffs Ablaze"));
    saveShot("first_page_en");
    tapText(findTag(FirstPageLayer::kServerName)->visibleText());
    for (const std::string& realm : realms) EXPECT_TRUE(findText(realm)) << realm;
    saveShot("server_list_en");
}

TEST_F(EnglishStartUp, AHeroThatALordWinsIsAnnouncedInEnglish) {
    // The announcement names the lord, so the player gets a known name to look for.
    server.patch(kPlayer, R"({"name": "Liu Bei"})");
    logIn();
    buyFromShop(Activities::kElitePack);
    confirm();
    tapText("Buy for free");
    await("the new hero", [this] { return findText("Da Qiao") != nullptr; });
    tapText("OK");
    Navigator::closeAll();
    // The town's notice bar.
    Node* bar = nullptr;
    // The bar is looked up afresh on each try, and the text must lie inside it. The last one found
    // stays in the variable for the checks below.
    await("the announcement", [&] {
        bar = findPicture("scrollBar.png");
        return bar && findTextContaining("has won the service of", bar);
    });
    saveShot("hero_announcement_en");
    EXPECT_TRUE(findText("Liu Bei", bar) && findText("Da Qiao", bar));
}

// The list has no close button: its way out is the entry of the server used last, at its top.
TEST_F(StartUp, TheServerListIsLeftThroughTheRecentServerWhichStaysChosen) {
    launch();
    waitForFirstPage();
    const std::string chosen = findTag(FirstPageLayer::kServerName)->visibleText();
    tapText(chosen);
    // A tap near the corner, outside the entries, must not close the list.
    tap({winSize().width - 20, 20});
    ASSERT_TRUE(find<ServerSelectPanel>());
    EXPECT_EQ(findTag(FirstPageLayer::kStartButton), nullptr);

    // The chosen name stands twice, once as the recent server and once in the list proper.
    const auto entries = findAll([&](Node* node) { return node->visibleText() == chosen; }, find<ServerSelectPanel>());
    ASSERT_EQ(entries.size(), 2u);
    // Heights grow upwards, so the entry with the largest y is the topmost one, the recent server.
    tap(*std::ranges::max_element(entries, {}, [](const Node* entry) { return centreOf(entry).y; }));
    EXPECT_EQ(find<ServerSelectPanel>(), nullptr);
    EXPECT_EQ(findTag(FirstPageLayer::kServerName)->visibleText(), chosen);
    EXPECT_TRUE(findTag(FirstPageLayer::kStartButton)->isShown());
    pressStart();
    waitForTown();
    EXPECT_EQ(database().m_serverName, chosen);
}

TEST_F(StartUp, StoredSwitchesApplyAndAVanishedServerGivesWayToTheFirst) {
    Settings::setBool("firstStart", true);
    Settings::setBool("soundOnOff", true);
    // No server in the list has this number, so the choice must fall back to the first entry.
    Settings::setInt(ServerSelectPanel::kLastServerSetting, 99);
    logIn();
    EXPECT_EQ(database().m_serverId, database().m_serverList.front().id);
    // Of these switches just the sound was stored as on. Music and m_autoGetSoldier were not
    // stored, and must come out off.
    EXPECT_EQ(Audio::currentMusic(), "");
    EXPECT_TRUE(AudioInfo::getInstance()->m_soundOn);
    EXPECT_FALSE(vars().m_autoGetSoldier);
}

TEST_F(StartUp, AChangedTableDownloadsOnceAndTakesEffect) {
    const std::string table = "vrl_const.csv";
    // Renaming a constant makes the new table recognisable: the name "renamed" has a value only if
    // the changed file is in use.
    const std::string changed = StringUtil::replace(*Files::readResource(table), "perPhysicalAdd", "renamed");
    ASSERT_TRUE(Files::writeAtomically(server.dataDir() / "updates" / table, changed));
    logIn();
    EXPECT_GT(infos().vrlConst->getConstValue("renamed"), 0);

    // A second download would undo this.
    ASSERT_TRUE(Files::writeAtomically(tempDir() / table, StringUtil::replace(changed, "renamed", "edited")));
    logInAgain();
    // The local copy was edited after the download, so finding "edited" proves that the client
    // read its own file and did not fetch the server's again.
    EXPECT_GT(infos().vrlConst->getConstValue("edited"), 0);

    // Without the local copy the table has to be fetched once more, though the server's version
    // has not changed.
    std::filesystem::remove(tempDir() / table);
    logInAgain();
    EXPECT_GT(infos().vrlConst->getConstValue("renamed"), 0);
}

TEST_F(StartUp, AChangeListNamesOnlyPlainTables) {
    // Two entries survive. Those with a path, without the ending, without a name before it or
    // without a version are dropped, and of the two for a.csv the first wins. Line breaks around
    // the list do no harm.
    EXPECT_THAT(LoadingScene::parseChangeList("\na.csv=1,../b.csv=2,/c.csv=3,local=4,.csv=5,d.csv,a.csv=6,e_1.csv=7\n"),
                ElementsAre(Pair("a.csv", "1"), Pair("e_1.csv", "7")));
}

TEST_F(StartUp, ABannedAccountSeesTheEndAndTheReason) {
    // 86400 seconds are one day, so the prompt must show the next day at the hour the clock
    // started, 10:00:00.
    server.ban(kPlayer, kStartTime + 86400, "私铸元宝");
    noteEntered("私铸元宝");
    launch();
    waitForFirstPage();
    pressStart();
    awaitPrompt();
    saveShot("banned");
    EXPECT_EQ(prompt(), tr("network.banned", "2026-06-11 10:00:00", "私铸元宝"));
    EXPECT_FALSE(vars().m_inGame);
}

TEST_F(StartUp, ServicesThatAreDownPromptAndConfirmingTriesAgain) {
    // The services fail twice, first while the first page loads and then when start is pressed.
    // Confirming leads to the first page both times, so the second time start has to be pressed
    // again.
    server.stop();
    launch();
    awaitPrompt();
    advance(2);
    server.start();
    tapKey("btn.confirm");
    waitForFirstPage();

    server.stop();
    pressStart();
    awaitPrompt();
    advance(2);
    // The loading state must be back at its beginning, or the next try would go on from a
    // half-finished load.
    EXPECT_EQ(Network::getInstance()->getDataLoadState(), LoadState::Start);
    server.start();
    tapKey("btn.confirm");
    waitForFirstPage();
    pressStart();
    waitForTown();
}

// Every text of the node and of its children, shown or not.
std::vector<std::string> textsHeld(const Node* node) {
    std::vector<std::string> texts;
    if (!node->visibleText().empty()) texts.push_back(node->visibleText());
    // The texts of each child are gathered by the same function, so the depth of the tree does not
    // matter.
    for (const Node* child : node->getChildren()) std::ranges::move(textsHeld(child), std::back_inserter(texts));
    return texts;
}

// Texts that wait unseen, such as the server's name before the list comes, are shown when it comes late or never.
TEST_F(StartUp, TheFirstPageAndTheLoadingSceneHoldOnlyTextsOfTheLanguageFile) {
    const auto expectFromLanguage = [](const Node* page) {
        // A fatal check leaves just this lambda. A missing page is reported and not walked, and
        // the test goes on.
        ASSERT_TRUE(page);
        std::set<std::string, std::less<>> language;
        // Each text goes through tr, so the set holds what the game would show for the key, not
        // the raw property.
        for (const auto& [key, text] : Conf::language().properties()) language.insert(tr(key));
        for (const std::string& text : textsHeld(page)) EXPECT_TRUE(language.contains(text)) << text;
    };

    server.stop();
    launch();
    awaitPrompt();
    expectFromLanguage(find<FirstPageLayer>());
    server.start();
    tapKey("btn.confirm");
    waitForFirstPage();
    pressStart();
    // Taken right after the press, while the loading scene is still there to be searched.
    expectFromLanguage(find<LoadingScene>());
    waitForTown();
}

TEST_F(StartUp, TheLoginServiceGivesAPayModeOrAnError) {
    // The third field decides the mode: 1 gives 0, while 2 or no field gives 1. A leading e or E
    // makes the rest the error's text, and a body of neither form gets the general message.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"host:1", "", 1},         {"host:1:1", "", 0},
        {"host:1:2", "", 1},       {"eClosed", "Closed", -1},
        {"EClosed", "Closed", -1}, {"nonsense", vars().m_langConf->getProp("network.promptMessage"), -1},
    };
    for (const auto& [body, message, payMode] : cases) {
        session().removeNetPromptBox();
        // A starting value that no good reply gives, so a reply with an error shows that it left
        // the mode alone.
        vars().m_payMode = -1;
        session().getLoginSeverInfo({.status = 200, .body = body});
        EXPECT_EQ(prompt(), message) << body;
        EXPECT_EQ(vars().m_payMode, payMode) << body;
    }
}

TEST_F(StartUp, AServerListIsReadWithDefaultsAndWithoutTrust) {
    // The first entry has its number as text, no name, no status and two addresses: the number is
    // converted, defaults fill the gaps and the first address counts. The other two have no usable
    // address and are left out.
    const auto servers = NotificationLayer::parseServerList(
        R"({"serverList": [{"id": "7", "ipInfo": "a:1;b:2"}, {"ipInfo": "no port"}, {"ipInfo": ""}]})");
    ASSERT_EQ(servers.size(), 1u);
    EXPECT_EQ(std::tie(servers[0].id, servers[0].name, servers[0].status, servers[0].host, servers[0].port),
              std::tuple(7, "Vandrel", 0, "a", 1));
    // An empty reply, a web page, the wrong outer type and a list that is a number all give an
    // empty list instead of an exception.
    for (const char* reply : {"", "<html>", "[]", R"({"serverList": 3})"}) {
        EXPECT_TRUE(NotificationLayer::parseServerList(reply).empty()) << reply;
    }
}

TEST_F(StartUp, OnlyAVerifiedSessionGivesAnAccount) {
    // The replies fail in turn by their first field, their third field, too few fields, no content
    // and a missing line end. The good one comes last, so no account is set while the others are
    // checked.
    for (const std::string reply : {"false,0,1,0,0,liu", "true,0,0,0,0,liu", "true,0,1", "", "true,0,1,0,0,liu\n"}) {
        session().removeNetPromptBox();
        ASSERT_TRUE(Files::writeAtomically(tempDir() / QXSdkCallback::kVerificationFile, reply));
        QXSdkCallbackInstance()->android_qxLoginReturnHandler();
        // Of these replies only the complete one ends its line, which lets the test tell them
        // apart.
        const bool valid = reply.ends_with('\n');
        EXPECT_EQ(vars().m_currentAccount, valid ? "liu" : "") << reply;
        EXPECT_EQ(prompt().empty(), valid) << reply;
    }
}

TEST_F(StartUp, TheSdkIsStartedTenTimesAtMost) {
    // With 9 failures behind it this one is the tenth, and no new start follows. With 8 it is the
    // ninth, so one more try is made. The refusing case runs first, before a retry can set
    // s_inited.
    for (const auto& [failuresBefore, retried] : {std::pair(9, false), std::pair(8, true)}) {
        QXSdk::s_initRetryTimes = failuresBefore;
        QXSdkCallback::init_callback(-1, "down");
        frames();
        EXPECT_EQ(QXSdk::s_inited, retried);
    }
}

TEST_F(StartUp, TheLogGivesTheShieldsTimeLeftOrNone) {
    Log::toFile(tempDir() / "game.log");
    logIn();
    // The first login has logged no shield. This end lies 3600 seconds ahead, and the second login
    // takes a little time, so the pattern accepts 3500 to 3599.
    server.patch(kPlayer, fmt::format(R"({{"shieldEndTime": {}}})", server.now() + 3600));
    logInAgain();
    const std::string log = *Files::read(tempDir() / "game.log");
    EXPECT_THAT(log, testing::ContainsRegex("food [0-9]+, shield none, town hall"));
    EXPECT_THAT(log, testing::ContainsRegex("shield 35[0-9][0-9] s, town hall"));
}

TEST_F(StartUp, TheSessionIdStaysOutOfTheLog) {
    Log::toFile(tempDir() / "game.log");
    logIn();
    const std::string log = *Files::read(tempDir() / "game.log");
    EXPECT_THAT(log, testing::HasSubstr("login succeeded"));
    // The id could slip out plainly or inside an encoded address, where the colon becomes %3A, so
    // both forms are searched for.
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("local(:|%3A)player")));
}
