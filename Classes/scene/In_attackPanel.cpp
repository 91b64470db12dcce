/*
 * Shows a countdown while the town is being raided and reloads the player's data when it runs out.
 * The static reGetData does the same reload without waiting, after closing the open panels. Both
 * go through reloadTown, which also brings back the town's interface.
 */
#include "scene/In_attackPanel.h"

#include "data/rules/StringUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "scene/EnemyAttack.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/Surroundings.h"

namespace {

// The raider's scouting is not counted in the time that the caller knows.
constexpr int kGraceSeconds = 27;

void reloadTown() {
    mainScene().mainUI()->setAllMainUIVisible(true);
    // Cleared before the request, so that the data already held does not pass for the new answer.
    Database::getInstance()->m_playerDataReady = false;
    DataInteraction::getInstance()->reGetPlayerData();
}

}  // namespace

bool In_attackPanel::init(int secondsToWait) {
    if (!AlertPanel::init()) return false;
    // A wait of 60 seconds is shown as 87.
    m_secondsLeft = secondsToWait + kGraceSeconds;
    Node* notice = addNotice(tr("inattack.title"), 40);
    ui::holding(notice, ui::plain(tr("inattack.title"), 30, kHeadingColor), {0, 130});
    ui::holding(notice, ui::plain(tr("inattack.contents"), 22, kTextColor, {340, 130}), {0, 30});
    ui::holding(notice, ui::plain(tr("inattack.waiting"), 30, kHeadingColor), {0, -60});
    m_timeLabel = ui::digits(StringUtil::second2Clock(m_secondsLeft), {.size = 28, .color = kFactColor, .stroke = 0});
    ui::holding(notice, m_timeLabel, {0, -110});
    schedule(&In_attackPanel::waitingTimeCallback, 1);
    return true;
}

void In_attackPanel::waitingTimeCallback() {
    m_timeLabel->setText(StringUtil::second2Clock(--m_secondsLeft));
    // The test also covers a start at zero or below, as when the raid should long be over: the
    // panel then closes on the first tick.
    if (m_secondsLeft > 0) return;
    // Stopped first, so that the reload is requested once.
    unschedule(&In_attackPanel::waitingTimeCallback);
    reloadTown();
    close();
}

void In_attackPanel::reGetData() {
    Navigator::closeAll();
    reloadTown();
}

void In_attackPanel::showEnemyAttack() {
    // The war type is switched to home before the report is opened.
    AIFactory::getInstance()->swift(WarType::Home);
    Navigator::show(EnemyAttack::create(Database::getInstance()->unseenDefendRecords, playerDto().m_unseenGloryChange));
}
