/*
 * Ends sessions and restarts the game from a layer that stays above the scenes. The prompts for a
 * lost network, a full disk and an idle player first run endSession, which closes the connection
 * and clears the session's data, and then put up a box through show, which keeps one prompt on
 * screen at a time. Touches in the game refill the idle countdown in Vars, and a timer drains it
 * until abortConnect ends the session. The account survives endSession; reLogin alone clears it
 * too.
 */
#include "net/NotificationLayer.h"

#include <algorithm>

#include "data/Vars.h"
#include "net/AppDelegate.h"
#include "net/Database.h"
#include "net/FirstPageLayer.h"
#include "net/NetPromptBox.h"
#include "net/Network.h"
#include "pub/TouchPriority.h"
#include "social/BeginnerGuider.h"

NotificationLayer* NotificationLayer::getInstance() {
    return singleton<NotificationLayer>();
}

bool NotificationLayer::init() {
    listenToTouch(TouchPriority::kSessionLayer);
    Director::get().setNotificationNode(this);
    return true;
}

// Returning true claims the touch, so scenes below get nothing while m_purchasing is set.
// Otherwise the touch is only noted here and travels on.
bool NotificationLayer::onTouchBegan(const Touch& touch) {
    Log::line("NotificationLayer: touch began");
    Vars* vars = Vars::getInstance();
    if (vars->m_inGame) {
        vars->m_idleCountdown = kIdleSeconds;
        const Vec2 at = convertToNodeSpace(touch.location);
        // One entry per touch, with the position cut to whole units: a touch at (340.7, 88.2) at
        // play time 12 adds "12,340,88;".
        vars->m_clickLog +=
            fmt::format("{},{},{};", AppDelegate::playTime(), static_cast<int>(at.x), static_cast<int>(at.y));
    }
    return m_purchasing;
}

void NotificationLayer::showPrompWithTitleAndMessage(const std::string& title, const std::string& message) {
    // recordOutcome leaves an error standing when later replies succeed, so it is cleared here
    // once a prompt takes over.
    Vars::getInstance()->m_head.m_errorId = ErrorId::None;
    show(NetPromptBox::create(title, message));
}

void NotificationLayer::showPrompTwoButtonWithTitleAndMessage(const std::string& title, const std::string& message) {
    Vars::getInstance()->m_head.m_errorId = ErrorId::None;
    show(NetPromptBox::createWithTwoButtons(title, message));
}

void NotificationLayer::netExceptionPrompt() {
    endSession();
    show(NetPromptBox::create(tr("network.prompt"), tr("network.promptMessage"),
                              {this, &NotificationLayer::reStartProgram}));
}

void NotificationLayer::deviceFullPrompt() {
    endSession();
    show(NetPromptBox::create(tr("network.prompt"), tr("device.full"), {this, &NotificationLayer::reStartProgram}));
}

void NotificationLayer::settingNotSavedPrompt() {
    // The early return for another prompt comes before the flag is set, so the next failed save
    // can still tell the player.
    if (m_toldSettingNotSaved || showsPrompt()) return;
    m_toldSettingNotSaved = true;
    // The empty callback means that confirming just dismisses the box, without the restart that
    // the session prompts ask for.
    show(NetPromptBox::create(tr("network.prompt"), tr("device.full.settings"), {this, [] {}}));
}

void NotificationLayer::playerIsExistPrompt() {
    endSession();
    showPrompWithTitleAndMessage(tr("network.prompt"), tr("network.isHavePepole"));
}

void NotificationLayer::show(NetPromptBox* box) {
    // Old boxes must go before the new one is placed, since removeNetPromptBox closes each
    // NetPromptBox child and would take the new one with it.
    removeNetPromptBox();
    place(box, {.at = centre(), .scale = Vars::getInstance()->m_screenFactor});
}

bool NotificationLayer::showsPrompt() {
    return std::ranges::any_of(getChildren(), [](Node* child) { return dynamic_cast<NetPromptBox*>(child); });
}

void NotificationLayer::removeNetPromptBox() {
    for (Node* child : getChildren()) {
        if (auto* box = dynamic_cast<NetPromptBox*>(child)) box->close();
    }
}

void NotificationLayer::reStartProgram() {
    Director::get().replaceScene(FirstPageLayer::scene());
    // This layer is not part of the replaced scene, so its prompts would otherwise stay up over
    // the first page.
    removeNetPromptBox();
}

void NotificationLayer::reLogin() {
    Network::getInstance()->close();
    clearDataBeforeReLogin();
    reStartProgram();
}

void NotificationLayer::reLoginForSigpipe() {
    endSession();
    reStartProgram();
}

void NotificationLayer::endSession() {
    Network::getInstance()->close();
    clearDataExceptAccount();
}

void NotificationLayer::clearDataBeforeReLogin() {
    Vars::getInstance()->m_currentAccount.clear();
    clearDataExceptAccount();
}

void NotificationLayer::clearDataExceptAccount() {
    Database* database = Database::getInstance();
    database->achivements.clear();
    database->systemMessages.clear();
    database->m_unreadMessageCount = 0;
    database->m_blackMarketCount = 0;
    database->m_blackMarketState = 0;
    database->backMarketItems.clear();

    Vars* vars = Vars::getInstance();
    vars->m_troopCounts.clear();
    // With this off, touches no longer feed the countdown or the click log, and postToHudInGame
    // posts nothing.
    vars->m_inGame = false;
    vars->m_chatInfoPending = true;
    // The replies that these wait for will never come.
    vars->m_pendingBuildingTags.clear();
    // A purchase cut off by the session's end would otherwise leave onTouchBegan claiming the
    // touches on the first page.
    m_purchasing = false;

    Network::getInstance()->setDataLoadState(LoadState::Start);
    // Without this the countdown would run on after the session and raise the idle prompt on the
    // first page.
    stopRunningTimer();
    BeginnerGuider::getInstance()->reset();
}

void NotificationLayer::startRunningTimer() {
    Vars::getInstance()->m_idleCountdown = kIdleSeconds;
    schedule(&NotificationLayer::runningTimeloop, 1);
}

void NotificationLayer::stopRunningTimer() {
    unschedule(&NotificationLayer::runningTimeloop);
}

void NotificationLayer::runningTimeloop() {
    // The countdown drops by one per tick, from 720 to 0 in twelve minutes without a touch.
    // abortConnect stops the timer through endSession, so the prompt comes once.
    if (--Vars::getInstance()->m_idleCountdown <= 0) abortConnect();
}
