/*
 * Runs a building's life outside and inside battle: its table data, floor, menu, countdown,
 * construction work and level-ups. Work starts in setUpgradeFinishedTime, which stores an end
 * time, adds the countdown bar and puts up the scaffold. When the bar finishes, updateOK clears
 * the work, raises the level, updates the stored records and shows the result. stopWork drops the
 * work without a level-up. The end time in server seconds is the shared state that the menu, the
 * bar and the camp ordering rely on.
 */
#include "units/Building.h"

#include "army/CountdownProgress.h"
#include "data/rules/Conf.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "platform/sdk/Analytics.h"
#include "pub/AudioUtils.h"
#include "pub/TouchPriority.h"
#include "pub/Util.h"
#include "scene/BaseMapLayer.h"
#include "scene/EffectLayer.h"
#include "scene/TextLabelLayer.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/MainUILayer.h"
#include "ui/commands/BuildingCommands.h"
#include "ui/commands/MenuSet.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/BuildingOptUI.h"
#include "units/EffectUtil.h"
#include "units/FamersManager.h"
#include "units/GuideTask.h"
#include "units/SelectorArrow.h"
#include "units/Surroundings.h"
#include "units/buildings/Barrack.h"
#include "units/buildings/EconomicBuilding.h"

namespace {

constexpr int kScaffoldZ = 1000;
constexpr int kCountdownZ = 1004;
constexpr float kStatusBubbleGap = 4;

WarType warType() {
    return AIFactory::getInstance()->getWarType();
}

const buildingModelData& tableRow(int code, int level) {
    return infos().buildingsInfo->getBuildingModelData(code, level);
}

// The guide has the four economy buildings built in the order of their codes, and then the mine collected.
void advanceGuideAfterEconomy(int code) {
    BeginnerGuider* guide = BeginnerGuider::getInstance();
    TopLayer* top = mainScene().m_topLayer;
    guide->showNextGuiderView();
    // Codes follow the building order, so code + 1 is the next one to offer. FoodStorage is the
    // last and offers nothing.
    if (code != Code::FoodStorage) top->showNewBuildingShowLayer(code + 1);
    if (vars().m_currentTask != GuideTask::kCollectSilver) return;

    auto* mine = static_cast<EconomicBuilding*>(troopsLayer().getFirstBuilding(Code::SilverMine));
    if (!mine) return;
    // With silver ready the camera shows the mine to the player. Otherwise there is nothing to
    // collect, so the guide skips that step and offers the barrack.
    if (mine->isBubbleShown()) {
        AIUtil::cameraFocusOn(mine);
    } else {
        guide->showNextGuiderView();
        top->showNewBuildingShowLayer(Code::Barrack);
    }
}

}  // namespace

bool Building::init(int code, int level, int size) {
    if (!Unit::init(code, level, size)) return false;
    // A building still at level 0 has no finished level yet and borrows the row of level 1,
    // including its hit points.
    m_model = tableRow(code, std::max(level, 1));
    resetHp(m_model.hitpoints);
    if (code == Code::XBow) m_dto.ammunition = kFullAmmunition;

    m_optUI = place(make<BuildingOptUI>(size));
    m_optUI->setVisible(false);
    if (isAway()) m_optUI->hideArrows();
    if (size > 1) addFloor();
    return true;
}

int Building::allowedCount(int code) {
    return infos().townHallLevelInfo->getBuildingNumForTownLevel(vars().m_townHallLevel, code);
}

void Building::addFloor() {
    const char* kind = Const::isObstaclesBuilding(m_code) ? "obstacleFloor" : "floor";
    // The floor is added to the base map layer rather than to the building, so removing the
    // building's children does not remove it.
    m_floor = mainScene().m_baseMapLayer->addChildWithBatchNode(fmt::format("{}{}.png", getSize(), kind), 2, m_aiId);
}

void Building::onEnter() {
    // Touch is taken up a second after entering, and not at all in a war.
    if (!troopsLayer().m_inWar) scheduleOnce(&Building::startListening, 1);
}

void Building::startListening() {
    listenToTouch(TouchPriority::kBuilding, false);
}

bool Building::isVisiting() {
    return warType() == WarType::Visit || warType() == WarType::Garrison;
}

bool Building::isAway() {
    return isVisiting() || warType() == WarType::TerritoryNpc || warType() == WarType::TerritoryPlayer;
}

// Builds the buttons from the current state, so the menu must be rebuilt after work starts, ends
// or changes the level. A garrison view gets none, and other away views get at most the
// information button.
MenuButtons Building::genMenuBtns() {
    MenuButtons buttons;
    if (warType() == WarType::Garrison) return buttons;
    const bool beaconAtWork = m_code == Code::Fenghuotai && warType() == WarType::Home && getCountdown();
    if (!beaconAtWork) buttons.push_back(make<Infomation>(m_aiId));
    if (isAway()) return buttons;

    const bool guided = vars().m_flagBeginner;
    // Running work offers cancel and finish in place of an upgrade. An upgrade is offered only if
    // the table's row for the next level carries this building's code, which shows that the level
    // exists. During the guide only the town hall may be upgraded.
    if (getUpgradeFinishedTime() > 0) {
        if (guided && m_code == Code::Barrack) return buttons;
        buttons.push_back(make<Cancel>(m_aiId));
        buttons.push_back(make<FinishNow>(m_aiId));
    } else if (tableRow(m_code, m_level + 1).code == m_code && (!guided || m_code == Code::TownHall)) {
        buttons.push_back(make<Upgrade>(m_aiId));
    }
    return buttons;
}

void Building::showMenuBtns() {
    MenuSet::getInstance()->closeAtOnce();
    // A hint may pick a building that is still being placed, and that the server does not know.
    if (!isPlacingNew()) MenuSet::getInstance()->reinit(genMenuBtns());
    AIUtil::hideUi(false);
}

int Building::getUpgradeFinishedTime() const {
    // The worker stays busy until the countdown has had its last tick.
    return m_workEndTime == 0 ? 0 : std::max(1, m_workEndTime - StringUtil::getSecondsServerCurrentTime());
}

bool Building::hasWorkEnded() const {
    return m_workEndTime != 0 && m_workEndTime <= StringUtil::getSecondsServerCurrentTime();
}

void Building::setTimeLeft(int seconds) {
    // Storing the end rather than the remainder keeps the time right even when no frames run.
    m_workEndTime = seconds > 0 ? StringUtil::getSecondsServerCurrentTime() + seconds : 0;
    if (seconds > 0 || !m_countdown) return;
    m_countdown->removeFromParent();
    // Clearing the pointer also makes the guard in addCountdown ignore a late report from the
    // removed bar.
    m_countdown = nullptr;
    keepStatusBubbleClear();
}

void Building::setUpgradeFinishedTime(int seconds) {
    Log::write("upgradeFinishedTime={}", seconds);
    setTimeLeft(seconds);
    // If a bar already exists, only the end time moves. A second bar, scaffold and worker are not
    // added.
    if (seconds <= 0 || getCountdown()) return;
    addCountdown(seconds, tableRow(m_code, m_level + 1).buildTime, kCountdownZ, {this, &Building::updateOK});
    underConstruction();
}

void Building::addCountdown(int secondsLeft, int totalSeconds, int z, Callback onFinished) {
    // The bar reports a frame late; by then the work may have been cancelled or finished for yuanbao.
    Callback unlessOvertaken{this, [this, onFinished](Node* bar) {
                                 if (bar && bar == m_countdown) onFinished(bar);
                             }};
    // The table may give less time than is left, and the elapsed part must not go negative. With
    // 600 total and 150 left the bar starts at 450; with 60 and 90 it starts at 0 of 90.
    totalSeconds = std::max(totalSeconds, secondsLeft);
    m_countdown = CountdownProgress::create(
        totalSeconds - secondsLeft, totalSeconds, "Interface_update_progress bar001.png",
        "Interface_update_progress bar002.png", true, CountdownProgress::TextMode::Duration, unlessOvertaken);
    m_countdown->setFontSize(static_cast<int>(30 * vars().m_screenFactor));
    m_countdown->setFontColor({255, 248, 206});
    m_countdown->setStrokeSize(2);
    place(m_countdown.get(), {.at = {0, getSize() * Grid::kTileHeight * 0.5f - 34}, .z = z, .tag = kCountdownTag});
    keepStatusBubbleClear();
}

void Building::showStatusBubble(Node* bubble, float height, int tag) {
    m_statusBubble = place(bubble, {.at = {0, height}, .z = tag, .tag = tag});
    // The wanted height is kept apart from the actual one, so the bubble can drop back when the
    // countdown goes.
    m_statusHeight = height;
    keepStatusBubbleClear();
}

void Building::keepStatusBubbleClear() {
    if (!m_statusBubble) return;
    float height = m_statusHeight;
    if (m_countdown) {
        // Half of both heights separates the centres of bar and bubble. A bar at 40 that is 20
        // high and a bubble 30 high give 65, plus the gap 69. A wanted height of 50 is raised to
        // 69, while 80 stays.
        const float clear = m_countdown->getPositionY() + (m_countdown->height() + m_statusBubble->height()) / 2;
        height = std::max(height, clear + kStatusBubbleGap);
    }
    m_statusBubble->setPositionY(height);
}

CountdownProgress* Building::getCountdown() const {
    return m_countdown;
}

float Building::bubbleTop() const {
    // The result is in the building's own coordinates, and stays 0 when no bubble is visible.
    float top = 0;
    const Node* bubbles[] = {getStatusBubble(), getChildByTag(AIUtil::kTipBubbleTag)};
    for (const Node* bubble : bubbles) {
        // A bubble just taken away lives on until the frame ends.
        if (bubble && bubble->getParent() == this && bubble->isVisible())
            top = std::max(top, bubble->boundingBox().top());
    }
    return top;
}

Vec2 Building::configuredOffset(const std::string& picture) {
    const std::string cut = vars().m_sysConf->getProp(picture, "");
    return cut.empty() ? Vec2{} : Util::cutImagePointParamGen(1024, cut).offset;
}

void Building::underConstruction() {
    // Scaffold pictures cover sizes 2 to 4, so size 1 uses the picture for 2 and anything above 4
    // uses that for 4.
    const std::string scaffold = fmt::format("up{}.png", std::clamp(getSize(), 2, 4));
    place(Sprite::create(scaffold), {.at = configuredOffset(scaffold), .z = kScaffoldZ, .tag = kScaffoldTag});
    // In a war the scaffold is only scenery: no sound, no work state and no worker.
    if (troopsLayer().m_inWar) return;
    AudioUtils::playSound(Sound::kWorkStarted);
    m_workState = WorkState::Building;
    FamersManager::getInstance()->getFamerToDo(this);
}

void Building::stopWork() {
    setUpgradeFinishedTime(0);
    dismissWorker();
}

void Building::dismissWorker() {
    m_workState = WorkState::Idle;
    removeChildByTag(kScaffoldTag);
}

void Building::updateOK(Node* sender) {
    const bool guided = vars().m_flagBeginner;
    // Must be read before setTimeLeft(0) erases the end time it is derived from.
    const int64_t finishedAt = finishMoment();
    if (!guided && m_code == Code::Camp) finishCampsEndedBefore(finishedAt);
    // The work is cleared before the guide advances, because the guide may open the menu, which
    // would otherwise still treat the building as busy.
    setTimeLeft(0);
    dismissWorker();
    if (guided) advanceGuideAfterWork();

    // Taken before the level changes, so that only the difference is added to the player's power:
    // from 100 to 130 adds 30. A new building had no power and adds its full value.
    const int powerBefore = m_level == 0 ? 0 : tableRow(m_code, m_level).combatPower;
    setLv(m_level + 1);
    m_model = tableRow(m_code, m_level);
    storeFinishedLevel();
    if (m_code == Code::TownHall) AnalyticsAccount::current()->setLevel(m_level);
    // A finish sent by the top layer is not reported here, nor is a level that takes no time to
    // build.
    if (sender != mainScene().m_topLayer && m_model.buildTime > 0) {
        DataInteraction::getInstance()->normalFinishBuilding(m_dto.uid);
    }
    playerDto().m_fightingPower += m_model.combatPower - powerBefore;

    if (!guided && m_code == Code::Camp) {
        // Barracks are told when the camp really finished, not when it was noticed. This follows
        // the level change, so they see the camp at its new level.
        for (Building* barrack : troopsLayer().getBuildingsByCode(Code::Barrack)) {
            static_cast<Barrack*>(barrack)->refreshTimer(finishedAt);
        }
    }
    showCompletion();
}

// Camps that ended while the window was minimised report at the restore in no particular order, but make their room in
// the order they ended.
void Building::finishCampsEndedBefore(int64_t moment) {
    // Each camp finished here first finishes those that ended before it, so the order of the list
    // does not matter. With ends at 100, 200 and 300, the last may report first and meet 200
    // first; that one completes 100 before itself, and the loop then finds 100 without work. The
    // strict comparison keeps camps with equal ends from calling each other forever.
    for (Building* camp : troopsLayer().getBuildingsByCode(Code::Camp)) {
        if (camp != this && camp->hasWorkEnded() && int64_t{camp->m_workEndTime} * 1000 < moment)
            camp->updateOK(nullptr);
    }
}

// Work may end while the window is minimised, and its countdown reports it only at the restore.
int64_t Building::finishMoment() const {
    const int64_t now = TrainingBuilding::serverMilliseconds();
    // Work finished early counts from now, overdue work from its planned end. The widening to 64
    // bits comes before the multiplication because current times in milliseconds do not fit in 32
    // bits.
    return m_workEndTime == 0 ? now : std::min(now, int64_t{m_workEndTime} * 1000);
}

void Building::storeFinishedLevel() {
    // The building holds its own copy of the record, so both that and the database's must change
    // or they would disagree. The database may have no entry.
    for (_BuildingDtoData* record : {&m_dto, Database::getInstance()->findBuilding(m_dto.uid)}) {
        if (!record) continue;
        record->level = m_level;
        record->stateTime = StringUtil::getSecondsServerCurrentTime();
        record->underConstruction = 0;
    }
}

void Building::showCompletion() {
    MainScene& scene = mainScene();
    auto* burst = scene.m_effectLayerTop->place(Sprite::create(), {.at = getPosition() + Vec2{0, 50}, .scale = 2});
    burst->runAction(act::sequence(EffectUtil::buildingUpgradeExplodeEffect(), act::removeSelf()));
    AudioUtils::playSound(Sound::kWorkFinished);
    scene.mainUI()->setFightingPower();
    scene.mainUI()->setWorker();
    // The remaining steps refresh what is displayed for a selected building. Its menu is rebuilt
    // because the buttons depend on level and work, but not during the guide, which controls the
    // menu itself.
    if (!isSelected()) return;
    if (!vars().m_flagBeginner) showMenuBtns();
    scene.m_textLabelLayer->setTipText(m_aiId);
    scene.m_baseMapLayer->hideScrop(true);
}

// Runs after the work is cleared but before the level is raised, so m_level is still the old one
// here.
void Building::advanceGuideAfterWork() {
    BeginnerGuider* guide = BeginnerGuider::getInstance();
    if (m_code == Code::Barrack) {
        showMenuBtns();
        guide->showNextGuiderView();
    } else if (m_code == Code::TownHall) {
        // A guide resumed during the upgrade stands at the task's last step, which the upgrade's confirmation passes
        // when it comes in the same session.
        if (vars().m_currentTask == GuideTask::kUpgradeTownHall) {
            guide->showNextGuiderView();
            guide->setGuiderViewVisible(false);
        }
        mainScene().m_topLayer->showXiaojuDecreeLayer();
    } else if (Const::inRange(m_code, Code::SilverMine, Code::FoodStorage)) {
        advanceGuideAfterEconomy(m_code);
    } else if (m_code == Code::TigerCannon && vars().m_currentTask == GuideTask::kBuildCannon) {
        mainScene().m_topLayer->showXiaojuSpeechLayer(GuideSpeech::kUnderAttack);
        guide->removeGuiderView();
        // This branch moves the guide on by hand: the next task begins at its first step, so the
        // step is reset along with it.
        ++vars().m_currentTask;
        vars().m_currentStep = 0;
    }
}
