/*
 * Shows the controls around a replay and the way home from a watched battle. A replay goes round
 * in a loop: begin clears the view, end freezes the battle and offers the replay button, and
 * replay rebuilds the buildings before the record plays again. The battle's state lives in the
 * troops layer, while TopLayer starts and stops the record.
 */
#include "scene/RecordLayer.h"

#include "data/rules/StringUtil.h"
#include "net/DataInteraction.h"
#include "scene/LogicThread.h"
#include "scene/TopLayer.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "units/AIFactory.h"
#include "units/Building.h"
#include "units/Surroundings.h"
#include "units/soldiers/SoldierBase.h"

void RecordLayer::initUi() {
    const float scale = ui::scale();
    m_dim = place(ColorLayer::create(kBlack, 120));
    m_tip = place(ui::label(tr("replay.tip"), {.size = 32, .color = {254, 114, 65}, .outline = {26, 26, 26}}),
                  {.at = {width() - 20, height() - 20}, .anchor = Anchor::TopRight, .scale = scale});
    m_replayButton = place(SimpleButton::create("replayRecord.png"), {.at = centre(), .z = 1, .scale = scale});
    m_replayButton->on(Button::Event::TouchDown, {this, &RecordLayer::replay});
    addGoHomeButton();
}

void RecordLayer::addGoHomeButton() {
    const float scale = ui::scale();
    m_goHomeButton =
        place(SimpleButton::create("main_r17_c1.png"), {.at = {80 * scale, 80 * scale}, .z = 1, .scale = scale});
    ui::holding(m_goHomeButton, ui::picture("RankList_goHome_logo.png"), {0, 10});
    ui::holding(m_goHomeButton,
                ui::label(tr("brrackResult.backhome"), {.size = 30, .outline = {153, 61, 0}, .maxWidth = 100}),
                {0, -30});
    m_goHomeButton->on(Button::Event::TouchDown, {this, &RecordLayer::goHome});
}

void RecordLayer::setVisible(bool visible) {
    Layer::setVisible(visible);
    // Visibility can be set before initUi has built the buttons. The replay button is created
    // ahead of this one, so a single test covers both.
    if (!m_goHomeButton) return;
    m_goHomeButton->setVisible(visible);
    m_replayButton->setVisible(visible);
}

void RecordLayer::setTip(const std::string& words) {
    m_tip->setText(words);
}

void RecordLayer::begin() {
    m_replayButton->setVisible(false);
    m_dim->setVisible(false);
}

void RecordLayer::end() {
    m_replayButton->setVisible(true);
    m_dim->setVisible(true);
    // Freezes the final picture: the logic stops, and so do the updates scheduled on each building
    // and soldier.
    LogicThread::getInstance()->setEnabled(false);
    for (Building* building : troopsLayer().allBuildings()) building->unscheduleUpdate();
    for (SoldierBase* soldier : troopsLayer().allSoldiers()) soldier->unscheduleUpdate();
}

void RecordLayer::replay() {
    // The running record is stopped before the war type and the buildings change beneath it.
    TopLayer::get()->stopRecord();
    AIFactory::getInstance()->swift(WarType::Replay);
    // No loading screen covers this rebuild, and one build must not overtake another.
    m_goHomeButton->setVisible(false);
    troopsLayer().refreshBuildings(troopsLayer().m_warRecord, WarType::Replay,
                                   {this, &RecordLayer::replayAfterRefreshBuildings});
}

void RecordLayer::replayAfterRefreshBuildings() {
    m_goHomeButton->setVisible(true);
    // Playback and logic start only from this callback, when the buildings that the record acts on
    // are there again.
    TopLayer::get()->replayRecord();
    LogicThread::getInstance()->setEnabled(true);
}

// A replay has nothing to lose and leaves at once, while a watched battle asks first. In any other
// war type the button does nothing.
void RecordLayer::goHome() {
    const WarType warType = troopsLayer().m_warType;
    if (warType == WarType::Replay) {
        TopLayer::get()->stopRecord();
        troopsLayer().safeSwift(WarType::Home);
    } else if (isWatched(warType)) {
        const Callback answer = Callback::taking<int>(this, &RecordLayer::goHomeOk);
        // Passing false leaves panels that are already open beneath the question.
        Navigator::show(ValidateBox::create(tr("com.tips.title"), tr("enemy.goHomeCheck"), answer), false);
    }
}

void RecordLayer::goHomeOk(int confirmed) {
    // An answer of 0 means the player stays.
    if (!confirmed) return;
    Navigator::closeAll();
    TroopsLayer& war = troopsLayer();
    // A battle that ended while the question was open goes home through its result.
    if (war.m_battleOver) return;
    // A deadline other than 0 means a battle is under way, so it is closed with a result instead
    // of simply being left.
    if (war.m_battleDeadline != 0) return war.battleRestult(false);
    war.safeSwift(WarType::Home);
    // In the arena a text record holds the opponent's id. The competition with that opponent is
    // cancelled, and the arena panel is left pending for the next entry zoom.
    if (const auto* opponent = war.warRecord<std::string>(); opponent && war.m_warType == WarType::Arena) {
        mainScene().m_pendingForm = MainScene::PendingForm::OpenArena;
        DataInteraction::getInstance()->requestCanelCompetition(StringUtil::toInt(*opponent));
    }
}
