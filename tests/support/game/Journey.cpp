#include "support/game/Journey.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "data/rules/Grid.h"
#include "engine/services/Http.h"
#include "engine/services/Settings.h"
#include "net/FirstPageLayer.h"
#include "net/NetPromptBox.h"
#include "net/Network.h"
#include "net/NotificationLayer.h"
#include "platform/desktop/Launch.h"
#include "platform/sdk/CQXGameSdk.h"
#include "pub/OCBridge.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/LogicThread.h"
#include "scene/Navigator.h"
#include "scene/TextLabelLayer.h"
#include "scene/TroopsLayer.h"
#include "social/AchievementPanel.h"
#include "social/MessageMainPanel.h"
#include "ui/MainUILayer.h"
#include "units/Building.h"

using namespace std::chrono_literals;

namespace {

// Real time, and only a guard against a hang.
constexpr auto kThreadTimeout = 120s;

// On the driver's clock, and in English throughout when WT_LANG=en.
LocalServer::Options forTheDriver(LocalServer::Options options) {
    options.clockSeconds = Driver::kStartTime;
    options.utcOffsetSeconds = Driver::kUtcOffset;
    if (const char* language = std::getenv("WT_LANG"); language && std::string_view(language) == "en") {
        options.language = "en";
    }
    return options;
}

bool areThreadsWaiting() {
    return Http::pendingCount() == 0 && Network::getInstance()->areThreadsWaiting();
}

void waitForThreads() {
    const auto deadline = std::chrono::steady_clock::now() + kThreadTimeout;
    while (!areThreadsWaiting()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the network threads hang");
        std::this_thread::sleep_for(50us);
    }
}

}  // namespace

Journey::Journey() : Journey(LocalServer::Options{}) {}

Journey::Journey(const LocalServer::Options& options) : server(forTheDriver(options)) {
    // The game plays in the server's language.
    if (server.language() == "en") Settings::setInt("local", 2);
    server.start();
    server.patch(kPlayer, R"({"name": "刘玄德", "guide": {"finished": true}})");
    noteEntered("刘玄德");
}

Journey::~Journey() {
    Network::getInstance()->close();
    // A server that crashed, or that a sanitizer objects to, does not end cleanly.
    if (server.running()) EXPECT_NO_THROW(server.stop());
}

void Journey::beforeStep() {
    // What the test itself has sent since the last frame belongs to the moment before.
    finishExchanges();
    if (Clock::seconds() != server.now()) {
        server.setClock(Clock::seconds());
        waitForThreads();
    }
    if (m_staysAwake && !m_account.empty()) vars().m_idleCountdown = NotificationLayer::kIdleSeconds;
}

void Journey::jumpClock(int64_t seconds) {
    // What was sent before the jump is heard before it. Before the first launch there is no game to hear from.
    const bool launched = !m_account.empty();
    if (launched) finishExchanges();
    Driver::jumpClock(seconds);
    server.setClock(Clock::seconds());
    if (launched) waitForThreads();
}

void Journey::afterStep() {
    finishExchanges();
}

std::optional<Rect> Journey::contentMoves(const Node* node) const {
    const MainScene* main = MainScene::existing();
    if (!main) return {};
    // The world may be dragged as long as the map still covers the window; the selected building's caption goes along.
    if (node == main->m_allWarLayer || node == main->m_textLabelLayer) {
        const Size map(Grid::kMapWidth, Grid::kMapHeight);
        const Rect shown = main->m_allWarLayer->toWorld().apply(Rect(Vec2(-map.width / 2, -map.height / 2), map));
        const Size window = winSize();
        return Rect(window.width - shown.right(), window.height - shown.top(), shown.width - window.width,
                    shown.height - window.height);
    }
    // A notice rolls in at one end of its bar and out at the other.
    if (main->mainUI() && node == main->mainUI()->noticeFrame()) {
        const float far = node->worldBox().width + winSize().width;
        return Rect(-far, 0, 2 * far, 0);
    }
    return {};
}

void Journey::finishExchanges() {
    waitForThreads();
    const uint64_t sent = Network::getInstance()->traffic().framesSent;
    if (std::exchange(m_framesSeenByServer, sent) == sent || !server.running()) return;
    server.sync();
    waitForThreads();
}

void Journey::await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (waitUntil(condition, seconds)) return;
    saveShot("stuck");
    throw std::runtime_error(
        fmt::format("waited {} s in vain for {}; the screen shows: {}", seconds, what, shownTexts()));
}

void Journey::settle() {
    frames(2);
    await("the network to settle", [] { return Network::getInstance()->isIdle(); });
    // Replies post their callbacks.
    frames(2);
}

void Journey::launch(const std::string& account) {
    m_account = account;
    noteEntered(account);
    // The game finds the server on these ports until it ends.
    server.keepPorts();
    if (!launchOnDesktop(account, server.webAddress())) throw std::runtime_error("the game did not launch");
    Director::get().setDisplayStats(false);
    guardLanguage();
}

void Journey::guardLanguage() {
    const bool english = Settings::getInt("local", 1) != 1;
    // A test that sets the game's language apart from its world's sees the world's own words, its realm's name and
    // its computer lords, in the other language.
    if (english != (server.language() == "en")) return guardScript(Script::Any);
    if (english) return guardScript(Script::English);
    // The Latin words that the Chinese texts use themselves, such as "VIP".
    std::set<std::string, std::less<>> words;
    for (const auto& [key, text] : Conf::language().properties()) words.merge(latinWords(text));
    guardScript(Script::Chinese, std::move(words));
}

void Journey::waitForFirstPage() {
    frames(3);
    await("the start button", [this] { return findText(tr("selectServer.startGame")) != nullptr; });
}

void Journey::pressStart() {
    tap(findText(tr("selectServer.startGame")));
}

void Journey::waitForTown() {
    await("the login", [this] { return vars().m_inGame || find<NetPromptBox>(); });
    if (!vars().m_inGame) throw std::runtime_error("the login ended in a prompt: " + shownTexts());
    await("the town", [] {
        return !Director::get().isChangingScene() && LogicThread::getInstance()->isEnabled() &&
               scene().isEnterActionDone();
    });
    settle();
}

void Journey::logIn(const std::string& account) {
    if (m_account.empty()) {
        launch(account);
    } else {
        leave();
        m_account = account;
        noteEntered(account);
        qxgamesdk::CQXGameSdk::setLocalAccount(account);
        HostCalls::logOut();
    }
    waitForFirstPage();
    pressStart();
    waitForTown();
    // At once, so that no countdown runs on between the two sides of a comparison.
    if (MenuBase* tasks = Navigator::find<AchievementPanel>()) Navigator::doClose(tasks);
    if (MenuBase* activities = Navigator::find<MessageMainPanel>()) Navigator::doClose(activities);
}

void Journey::leave() {
    if (!vars().m_inGame) return;
    if (troops().m_inWar) throw std::logic_error("leaving during a battle ends the process");
    settle();
    Director::get().enterBackground();
    Director::get().enterForeground();
    settle();
    Network::getInstance()->close();
    NotificationLayer::getInstance()->clearDataExceptAccount();
}

void Journey::logInAgain(double hoursAway) {
    leave();
    jumpClock(static_cast<int64_t>(hoursAway * 3600));
    logIn(m_account);
}

std::vector<std::string> Journey::snapshot() {
    const PlayerDto& me = player();
    std::vector<std::string> lines = {fmt::format("name {}", me.m_playerName),
                                      fmt::format("silver {}", me.m_silver),
                                      fmt::format("food {}", me.m_food),
                                      fmt::format("yuanbao {}", me.m_gold),
                                      fmt::format("glory {}", me.m_glory),
                                      fmt::format("vip level {}", me.m_vipLevel),
                                      fmt::format("arena coins {}", me.m_heroCoin),
                                      fmt::format("glory coins {}", me.m_gloryCoin),
                                      fmt::format("campaign at {}", me.m_passingCheckpoint)};
    for (const Building* each : troops().getChildrenBuilding()) {
        lines.push_back(fmt::format("building {} ({}) level {} at {},{}{}", each->getCode(), each->getUid(),
                                    each->getLv(), each->getCell().column, each->getCell().row,
                                    each->getUpgradeFinishedTime() > 0 ? ", at work" : ""));
    }
    for (const auto& [code, count] : vars().m_troopCounts) {
        // Heroes come and go in this list as they heal; their records follow.
        if (count > 0 && !Const::isHero(code)) lines.push_back(fmt::format("troops {} x {}", code, count));
    }
    for (const auto& research : database().soldierSpellLevels) {
        lines.push_back(fmt::format("research {} level {}", research.code, research.level));
    }
    for (const _HeroDtoData& hero : database().heroDtoDatas) {
        lines.push_back(fmt::format("hero {} level {} exp {} star {} skill {}+{} talent {}/{} camp {} city {}",
                                    hero.code, hero.level, hero.exp, hero.star, hero.skillLevel, hero.skillExp,
                                    hero.talentType, hero.talentLevel, hero.campId, hero.cityId));
    }
    for (const auto& [code, item] : database().fragmentsLists) {
        if (item.count > 0) lines.push_back(fmt::format("item {} x {}", code, item.count));
    }
    for (const auto& [id, stage] : database().pveServerDatas) {
        if (stage.stars > 0) lines.push_back(fmt::format("stage {} stars {}", id, stage.stars));
    }
    std::ranges::sort(lines);
    return lines;
}

void Journey::expectSameAfterLogin(const std::vector<std::string>& except) {
    const auto compared = [&] {
        auto lines = snapshot();
        for (const std::string& start : except) {
            std::erase_if(lines, [&](const std::string& line) { return line.starts_with(start); });
        }
        return lines;
    };
    settle();
    const auto before = compared();
    logInAgain();
    const auto after = compared();
    std::vector<std::string> onlyOnTheClient, onlyOnTheServer;
    std::ranges::set_difference(before, after, std::back_inserter(onlyOnTheClient));
    std::ranges::set_difference(after, before, std::back_inserter(onlyOnTheServer));
    EXPECT_EQ(onlyOnTheClient, onlyOnTheServer);
}

Building* Journey::building(int code, size_t index) {
    const auto buildings = troops().getBuildingsByCode(code);
    if (index >= buildings.size())
        throw std::runtime_error(fmt::format("the town has {} of {}", buildings.size(), code));
    return buildings[index];
}

Vec2 Journey::pointOfCell(int column, int row) {
    return troops().convertToWorldSpace(Util::colRow2Point(column, row, 1));
}

void Journey::lookAt(int column, int row) {
    AllWarLayer* world = scene().m_allWarLayer;
    world->moveWorld(world->getPosition() + winSize().centre() - pointOfCell(column, row));
    // As in a pan, the caption comes along with the building that it names.
    TextLabelLayer* captions = scene().m_textLabelLayer;
    captions->moveLabel(scene().m_troopsLayer->getBuilding(captions->getTipBuildingTag()));
    // The logic tick shows what has come into view.
    advance(0.6f);
}

void Journey::tapBuilding(Building* building) {
    const auto [column, row] = building->getCell();
    lookAt(column, row);
    tap(pointOfCell(column, row));
    advance(0.6f);
}
