/*
 * Keeps the main screen's alerts current: the red dots, the shield countdown, the scrolling
 * notice, the war report marker and the offer of achievement rewards. startJobs sets the repeating
 * jobs going once the widgets stand, and they work from the shared player record, Database and the
 * server clock. A reward goes from offersAnyReward, which sets m_rewardPending, through the
 * half-second poll to changeAchievementText, which opens the reward panel and ends the poll. The
 * other methods answer events, such as a recharge or a lost city, by rebuilding or closing what is
 * on screen.
 */
#include <algorithm>

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "hero/recruit/SoulBox.h"
#include "modes/PenetratePanel.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "net/Network.h"
#include "pub/RichText.h"
#include "scene/MainScene.h"
#include "scene/MenuLayer.h"
#include "scene/Navigator.h"
#include "scene/TopLayer.h"
#include "social/AchievementsReached.h"
#include "social/MessageMainPanel.h"
#include "social/activities/ActivityWidgets.h"
#include "ui/HudAlerts.h"
#include "ui/MainUILayer.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "units/AIFactory.h"
#include "units/EffectUtil.h"

namespace {

constexpr float kClockReportSeconds = 5;
constexpr float kRewardPollSeconds = 0.5f;
constexpr float kNoticeStep = 1.5f;  // points a frame
constexpr int kActivitiesOnEntryLevel = 6;

// In the order of the product bits.
constexpr const char* kRechargeNotifications[] = {
    "yuekaRecharge30",  "yuekaRecharge98",  "libaoRechargeJingying", "libaoRechargeChuanqi", "libaoRechargeWushuang",
    "shopYiDieYuanBao", "shopYiWanYuanBao", "shopYiPanYuanBao",      "shopYiGangYuanBao",    "shopYiPenYuanBao"};

int serverNow() {
    return StringUtil::getSecondsServerCurrentTime();
}

template <class Report>
int countUnseen(const std::vector<Report>& reports) {
    return static_cast<int>(std::ranges::count(reports, 0, &Report::seen));
}

// The matches go into a list of their own because the callers close panels and show new ones while
// they walk through it. A panel that is already closing is left out, so it is neither closed twice
// nor replaced.
template <class Panel>
std::vector<Panel*> openPanels() {
    std::vector<Panel*> found;
    for (MenuBase* panel : Navigator::panels()) {
        if (auto* match = dynamic_cast<Panel*>(panel); match && !match->isClosing()) found.push_back(match);
    }
    return found;
}

// Both must hold before the poll may open a reward by itself, so that it interrupts neither an
// open panel nor a battle.
bool atHomeWithoutPanels() {
    return MainScene::Instance()->m_menuLayer->getChildrenCount() == 0 &&
           AIFactory::getInstance()->getWarType() == WarType::Home;
}

}  // namespace

// Needs the dots, the plates and the tasks button in place, since some of the checks also run once
// right here.
void MainUILayer::startJobs() {
    startGuardCountdown();
    schedule(&MainUILayer::sendCheckPlugInMsg, kClockReportSeconds);
    // Without a positive reset time the job is left out; allDataSchedule would otherwise take the
    // reset as due on its first tick.
    if (playerDto().m_dailyResetTime > 0) schedule(&MainUILayer::allDataSchedule, 1.0f);
    schedule(&MainUILayer::rollText);
    schedule(&MainUILayer::refreshMessageLingJiaTishi, 1.0f);
    schedule(&MainUILayer::refreshRecruitTiShi, 1.0f);
    schedule(&MainUILayer::refreshEvilInvadeTiShi, 1.0f);

    refreshMessageLingJiaTishi();
    if (HudAlerts::isSignInDue(static_cast<int>(Clock::seconds())))
        EffectUtil::setNodeHeartBeat(getChildByTag(HudTag::kActivities));
    playerDto().m_competitionRewardCD = getRewardCDTime();
    // The reward itself waits until the player has been greeted.
    m_rewardPending = offersAnyReward();
    // With nothing on offer this call only settles the dot and the pulse of the tasks button. With
    // a reward waiting it would open the panel at once.
    if (!m_rewardPending) changeAchievementText();
}

void MainUILayer::startGuardCountdown() {
    schedule(&MainUILayer::refreshGuardTime, 1.0f);
}

// Counts down in the player's own record, through a reference, so whoever reads guradTime sees the
// same figure. The job ends itself: from 2 the ticks give 1, then 0, and stop. Started at 0, it
// stays at 0 and ends on the first tick. A shield gained later needs startGuardCountdown again.
void MainUILayer::refreshGuardTime() {
    int& seconds = playerDto().guradTime;
    seconds = std::max(0, seconds - 1);
    setGuardTime();
    if (seconds == 0) unschedule(&MainUILayer::refreshGuardTime);
}

void MainUILayer::sendCheckPlugInMsg() {
    DataInteraction::getInstance()->requestCheckServerTimeMsg(serverNow());
}

// Midnight's own second may pass unseen (a late tick, a device asleep), so any time after it turns the day.
void MainUILayer::allDataSchedule() {
    if (serverNow() < playerDto().m_dailyResetTime) return;
    // Ended before the reset is asked for, so that passing the reset time gives one call and not
    // one every second.
    unschedule(&MainUILayer::allDataSchedule);
    DataInteraction::getInstance()->resetAllPVEData();
}

int MainUILayer::getRewardCDTime() {
    return HudAlerts::secondsToArenaReward(serverNow());
}

// Each call does one of three things: starts a notice, moves it, or takes it away. A notice 300
// wide in a clip 400 wide goes from x = 400 to -300.5 in 467 steps, and the next call removes it.
// The bar stays visible between notices if more are waiting.
void MainUILayer::rollText() {
    const bool moreWaiting = Network::getInstance()->getScrollMessageCount() > 0;
    if (!m_noticeLabel) {
        if (moreWaiting) startNextNotice();
    } else if (m_noticeLabel->getPositionX() > -m_noticeLabel->width()) {
        m_noticeLabel->setPositionX(m_noticeLabel->getPositionX() - kNoticeStep);
    } else {
        m_noticeLabel->removeFromParent();
        m_noticeLabel = nullptr;
        m_noticeBar->setVisible(moreWaiting);
    }
}

// Call it only while the message count is above zero. The font size takes the interface's scale
// here because the bar and its clip are placed unscaled, with the scale already worked into their
// size.
void MainUILayer::startNextNotice() {
    Node* notice = RichText::htmlColorLabels(activityUi::serverText(Network::getInstance()->getOneScrollMessage()),
                                             StrokeLabel::getCharacterFont(), static_cast<int>(24 * ui::scale()), 0);
    m_noticeLabel = m_noticeClip->place(notice, {.at = {m_noticeClip->width(), m_noticeClip->height() / 2}});
    m_noticeBar->setVisible(true);
}

// The lowest bit belongs to the first name: 5, binary 101, posts yuekaRecharge30 and
// libaoRechargeJingying. Bits beyond the last name are ignored, and 0 posts nothing.
void MainUILayer::postRechargeMessage(unsigned productBits) {
    for (const char* name : kRechargeNotifications) {
        if (productBits & 1) Notifications::post(name);
        productBits >>= 1;
    }
}

void MainUILayer::rechargeNotify() {
    refreshMainUI();
    Log::line("MainUILayer::rechargeNotify()");
}

// The button depends on there being reports, the dot on some being unseen: once all are read, the
// button stays and the dot goes.
void MainUILayer::countUnreadReports() {
    const Database* database = Database::getInstance();
    m_unreadDefendCount = countUnseen(database->defendRecords);
    m_unreadCityDefendCount = countUnseen(database->cityDefendDatas);
    m_unreadJJCDefendCount = countUnseen(database->jjcDefendDatas);
    refreshWarReportCount();
    const bool none =
        database->defendRecords.empty() && database->cityDefendDatas.empty() && database->jjcDefendDatas.empty();
    showWidget(HudTag::kWarReports, !none);
}

// Chooses what warReportSystemCallback will open: the first kind with unseen reports, or 0 if
// there are none. Counts of 0, 2 and 5 give 1. The order of the array is therefore the numbering
// that showWarReportSystem receives.
void MainUILayer::refreshWarReportCount() {
    const int unreadByTab[] = {m_unreadDefendCount, m_unreadCityDefendCount, m_unreadJJCDefendCount};
    const int* firstUnread = std::ranges::find_if(unreadByTab, [](int count) { return count > 0; });
    m_warReportKind = firstUnread == std::end(unreadByTab) ? 0 : static_cast<int>(firstUnread - unreadByTab);
    m_warReportDot->setVisible(m_unreadDefendCount + m_unreadCityDefendCount + m_unreadJJCDefendCount > 0);
}

void MainUILayer::refreshMessageCount() {
    m_activityDot->setVisible(Database::getInstance()->m_unreadMessageCount > 0);
}

// Shares its dot with refreshMessageCount and refreshMessageLingJiaTishi. The latter runs every
// second, so what is set here lasts until its next tick.
void MainUILayer::refreshMessageCount2() {
    m_activityDot->setVisible(true);
}

void MainUILayer::refreshMessageLingJiaTishi() {
    m_activityDot->setVisible(HudAlerts::isMessageNeedTiShi(serverNow()));
}

void MainUILayer::refreshRecruitTiShi() {
    m_recruitDot->setVisible(HudAlerts::getRecruiteStatus(serverNow()));
}

void MainUILayer::refreshEvilInvadeTiShi() {
    m_invasionDot->setVisible(HudAlerts::getEvilInvadeStatus(serverNow()));
}

void MainUILayer::pushAchievementNotification() {
    startRewardPoll();
}

void MainUILayer::startRewardPoll() {
    schedule(&MainUILayer::rewardUpdater, kRewardPollSeconds);
}

void MainUILayer::rankingListGetReward() {
    if (offersAnyReward()) {
        startRewardPoll();
    } else if (Vars::getInstance()->m_townHallLevel >= kActivitiesOnEntryLevel) {
        Navigator::show(MessageMainPanel::create(MessageMainPanel::kLimitedTab));
    } else {
        achievementMenuCallback();
    }
}

void MainUILayer::achivementExistTest() {
    // An empty list leaves m_rewardPending as it was.
    if (Database::getInstance()->achivements.empty()) return;
    m_rewardPending = offersAnyReward();
    if (!m_rewardPending && atHomeWithoutPanels()) changeAchievementText();
}

// A declined reward comes back only when the stores can hold it. The level is part of the key, so
// declining level 1 of an achievement does not hold back its level 2.
bool MainUILayer::offersReward(const _Achivement& record) const {
    if (!HudAlerts::awaitsClaim(record)) return false;
    const bool declined = std::ranges::count(m_declinedRewards, std::pair(record.code, record.level)) > 0;
    return !declined || AchievementsReached::fitsInStores(record);
}

bool MainUILayer::offersAnyReward() const {
    return std::ranges::any_of(Database::getInstance()->achivements,
                               [this](const _Achivement& record) { return offersReward(record); });
}

// The poll goes on, to offer the reward again once the stores have room for it.
void MainUILayer::declineReward(const _Achivement& record) {
    m_declinedRewards.emplace_back(record.code, record.level);
    m_rewardPending = offersAnyReward();
    startRewardPoll();
}

// A tick that falls in a cartoon, a battle's loading or an open panel does nothing, but the job
// stays scheduled and tries again half a second later.
void MainUILayer::rewardUpdater() {
    const TopLayer* top = TopLayer::get();
    if (top->getChildByTag(TopTag::kCartoon) || top->getChildByTag(TopTag::kBattleLoading)) return;
    if (isVisible() && atHomeWithoutPanels()) changeAchievementText();
}

// Offers the first reward that waits, and marks the tasks button for what is new.
void MainUILayer::changeAchievementText() {
    const std::vector<_Achivement>& achievements = Database::getInstance()->achivements;
    bool anyUnread = false;
    for (const _Achivement& achievement : achievements) {
        // Once true it stays true, so a read record after an unread one does not hide the dot
        // again.
        anyUnread = anyUnread || !achievement.read;
        m_tasksDot->setVisible(anyUnread);
        if (offersReward(achievement)) {
            // The exchange hands back the former value, so a heartbeat that is already running is
            // not started a second time.
            if (!std::exchange(m_tasksPulsing, true)) EffectUtil::setNodeHeartBeat(m_tasksButton);
            Navigator::show(AchievementsReached::create(achievement), false, Opening::AlongBottom);
            // One reward is offered at a time: the walk and the poll both end here, and
            // declineReward starts the poll again. A walk that finds nothing to offer leaves the
            // poll running.
            return unschedule(&MainUILayer::rewardUpdater);
        }
        if (m_tasksPulsing) stopTasksPulse();
    }
    // A reward that waited may have been taken back since, as the daily tasks are at midnight.
    m_rewardPending = false;
}

// An action stopped in mid-beat leaves the widget at whatever size it had reached, hence the
// return to the scale it was built with.
void MainUILayer::stopTasksPulse() {
    m_tasksButton->stopAllActions();
    m_tasksButton->setScale(ui::scale());
    m_tasksPulsing = false;
}

void MainUILayer::backMarketAppeared(bool confirmed) {
    Database::getInstance()->m_blackMarketCount = 0;
    playerDto().m_blackMarketRefreshCount = 0;
    initBackMarket();
    if (confirmed) jumpToBackMarket();
    m_blackMarketShown = true;
}

// Clearing the pointer lets initBackMarket build a new button, as it returns early while one is
// set. Dropping the timer keeps it from taking down a later button when this one is removed ahead
// of time.
void MainUILayer::backMarketDisappeared() {
    if (!m_blackMarketButton) return;
    m_blackMarketShown = false;
    m_blackMarketButton->removeFromParent();
    m_blackMarketButton = nullptr;
    unschedule(&MainUILayer::backMarketDisappeared);
}

// In a garrison battle the player is sent home first and the territory panel opened afresh.
// Anywhere else an open territory panel is reloaded in place, and each open ValidateBox is closed,
// whatever it asks.
void MainUILayer::occupateCity() {
    if (AIFactory::getInstance()->getWarType() == WarType::Garrison) {
        AIFactory::getInstance()->swiftHome();
        ShowUtil::showPenePanel();
        return ui::toast(tr("city.occupated.by.other"));
    }
    if (auto* territory = Navigator::find<PenetratePanel>()) {
        territory->initCity();
        ui::toast(tr("city.occupated.by.other"));
    }
    for (ValidateBox* dialog : openPanels<ValidateBox>()) dialog->close();
}

void MainUILayer::refreshSoulbox() {
    for (SoulBox* box : openPanels<SoulBox>()) {
        box->closeAll();
        Navigator::show(SoulBox::create(), false, Opening::Still);
    }
}

// Only a centre that shows the day recharge is replaced; on another tab the player keeps their
// place.
void MainUILayer::refreshDayRecharge() {
    for (MessageMainPanel* centre : openPanels<MessageMainPanel>()) {
        if (!centre->showsDayRecharge()) continue;
        centre->close();
        Navigator::show(MessageMainPanel::create(MessageMainPanel::kDayRechargeTab), true, Opening::Still);
    }
}
