/*
 * Launch prepares the shared variables, the picture budget and the network threads, then shows the
 * first scene. Leaving the foreground pauses drawing and sound and, while a game is on, sends what
 * is still held back and stores the play time; a battle under way ends the process there. Coming
 * back resumes them, sends a heartbeat and starts a new stretch of play. m_sdkScreenShown links
 * the two: a departure it marks does not break the session.
 */
#include "net/AppDelegate.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "net/BuildingMoveSender.h"
#include "net/DataInteraction.h"
#include "net/FirstPageLayer.h"
#include "net/HttpUtil.h"
#include "net/Network.h"
#include "net/NotificationLayer.h"
#include "net/WebServices.h"
#include "pub/AudioUtils.h"
#include "pub/OCBridge.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "units/buildings/Barrack.h"

namespace {

// Past this the pictures that no screen shows go, least recently drawn first; a long game then holds about what its
// present screen needs.
constexpr size_t kPictureBudgetBytes = size_t{288} << 20;

// Clearing the log after the request means that the next departure sends just the clicks made
// since. The values are encoded because a plain ampersand in them would end the query field.
void sendClickLog() {
    Vars* vars = Vars::getInstance();
    const std::string address = WebServices::address(fmt::format(
        "/test/testBg.php?userName={}&clickInfo={}", HttpUtil::urlEncode(OCBridge::kChannel + vars->m_currentAccount),
        HttpUtil::urlEncode(OCBridge::getPlatformString() + ";" + vars->m_clickLog)));
    HttpUtil::httpSysGet(address);
    Log::write("the str is {}", address);
    vars->m_clickLog.clear();
}

}  // namespace

// With 3600 stored, a stretch begun at 10000 and a clock at 10500, the result is 4100.
int AppDelegate::playTime() {
    return Settings::getInt(kPlayTimeSetting) + StringUtil::getSecondsServerCurrentTime() -
           Vars::getInstance()->m_sessionStartTime;
}

// Needs a MainScene with its troops layer. The cast relies on the lookup by Code::Barrack to yield
// Barrack objects.
void AppDelegate::sendHeldBackRequests() {
    for (Building* barrack : MainScene::Instance()->m_troopsLayer->getBuildingsByCode(Code::Barrack)) {
        static_cast<Barrack*>(barrack)->sendSoldier();
    }
    BuildingMoveSender::getInstance()->sentMoveBuildingAndClear();
}

// Blocks the calling thread and looks again about every millisecond; running out of time is not
// reported to the caller.
void AppDelegate::waitForPendingRequests() {
    for (int waitedMs = 0; waitedMs < 1000 && !Network::getInstance()->areThreadsWaiting(); ++waitedMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void AppDelegate::endProcess(int status) {
    // _Exit() runs no destructors or exit handlers and need not flush streams, so buffered output
    // is written out first.
    std::fflush(nullptr);
    std::_Exit(status);
}

bool AppDelegate::onLaunch() {
    Log::line("launching");
    Director::get().setDisplayStats(true);
    Pictures::setBudget(kPictureBudgetBytes);
    Vars::getInstance();
    if (Network::getInstance()->createRecSendThread() != 0) return false;
    Settings::setWriteFailureHandler(
        [] { Callback(NotificationLayer::getInstance(), &NotificationLayer::settingNotSavedPrompt).post(); });
    NotificationLayer::getInstance();
    Director::get().replaceScene(FirstPageLayer::scene());
    return true;
}

void AppDelegate::onForeground() {
    Log::line("coming to the foreground");
    Director::get().resume();
    Audio::resumeMusic();
    Audio::resumeAllEffects();
    AudioUtils::playBgMusic(Sound::kTownMusic);

    Vars* vars = Vars::getInstance();
    // exchange() reads and clears the flag in one step, so it excuses one return. The session
    // start stays as it was, since onBackground() stored no play time either.
    if (vars->m_sdkScreenShown.exchange(false)) return;
    DataInteraction::getInstance()->sendHeatbeat();
    vars->m_sessionStartTime = StringUtil::getSecondsServerCurrentTime();
}

void AppDelegate::onBackground() {
    Log::line("going to the background");
    Director::get().pause();
    Audio::stopMusic();
    Audio::pauseAllEffects();

    const Vars* vars = Vars::getInstance();
    if (vars->m_sdkScreenShown || !vars->m_inGame) return;
    sendHeldBackRequests();
    // Stored before the battle check, because that branch never returns. onForeground() resets the
    // start afterwards, or the same stretch would count twice.
    Settings::setInt(kPlayTimeSetting, playTime());
    if (vars->m_flagBeginner) sendClickLog();

    // A battle cannot be paused, so leaving gives it up.
    if (TroopsLayer* war = MainScene::Instance()->m_troopsLayer; war->m_inWar) {
        // What was sent into a raid is lost with it, also what the server has not heard of yet. A raid still scouting
        // sends no tally: it ends as the search's alone.
        war->realTimeUploadBattleData();
        // Queued after the tally, so that the tally goes out ahead of it. Without the wait that
        // follows, the process could end with both still in the queue.
        DataInteraction::getInstance()->forceExitWhenInWar();
        waitForPendingRequests();
        endProcess(0);
    }
}
