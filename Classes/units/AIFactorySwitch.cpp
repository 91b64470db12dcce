
/*
 * Moves the game from one map to the next behind a loading overlay. swift2war locks the clicks and
 * asks for the map, and the replies meet in pv, which empties and lays out the map through swift,
 * has the troops layer build the units and lets ifOk lift the overlay and unlock the clicks. The
 * way home goes by polling: swiftHome asks for the player's data and doSwiftHome calls swift once
 * it is there. m_warType and m_warArgument carry the target between these steps, so what a reply
 * needs from the argument must be read before pv clears it.
 */
#include "data/TownFormulas.h"
#include "data/rules/Conf.h"
#include "data/rules/Parse.h"
#include "data/rules/ResourceType.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/RankListVisitLayer.h"
#include "net/BuildingMoveSender.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "platform/sdk/Analytics.h"
#include "pub/AudioUtils.h"
#include "pub/Tags.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/BaseMapLayer.h"
#include "scene/BattleLoading.h"
#include "scene/EffectLayer.h"
#include "scene/FightingInterface.h"
#include "scene/Navigator.h"
#include "scene/RecordLayer.h"
#include "scene/TextLabelLayer.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/MainUILayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ValidateBox.h"
#include "ui/commands/MenuSet.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/GuideTask.h"
#include "units/Surroundings.h"

namespace {

// The timer is started and stopped by this name, so both calls must use the same one.
constexpr std::string_view kHomePoll = "doSwiftHome";
// Projectiles, explosions, loot, the battle overlay's marks, the four spells and the heroes' skills: every skill's
// atlas is cut from the sheet of the first.
constexpr const char* kBattleAtlases[] = {"bullets.plist",        "building-explore.plist",
                                          "motarExplose.plist",   "sb-effect.plist",
                                          "resourceEffect.plist", "fighters.plist",
                                          "motes.plist",          "31000-leidian.plist",
                                          "soldierCuring.plist",  "sbtj.plist",
                                          "tyjw.plist",           "26001.plist"};

constexpr int kLevelDesignArmy[] = {Code::Knifer,  Code::Shooter,      Code::Boomer,   Code::FlyBoom,
                                    Code::Thiefer, Code::ShockMachine, Code::Taoist,   Code::DanceLady,
                                    Code::Pikka,   Code::Imortal,      Code::RockSpell};

bool isAttack(WarType type) {
    return type == WarType::Raid || type == WarType::Campaign || isTerritory(type);
}

// A territory war's argument is an index into one of the player's lists of towns.
bool namesKnownTown(WarType type, const std::string& argument) {
    const Database* database = Database::getInstance();
    const int index = StringUtil::toInt(argument);
    // requestMap indexes the same lists without a check of its own, so a bad index has to be
    // refused here, before the clicks are locked.
    if (isTerritory(type)) return index >= 0 && index < std::ssize(database->penetrateDatas);
    if (type == WarType::Garrison) return index >= 0 && index < std::ssize(database->cityDatas);
    return true;
}

void spreadLoot() {
    FormulaUtil::putResIntoStorageRefresh(ResourceType::Food);
    FormulaUtil::putResIntoStorageRefresh(ResourceType::Silver);
}

void hideTownInterface() {
    MainScene& scene = mainScene();
    scene.mainUI()->setVisible(false);
    scene.m_textLabelLayer->clearTipText();
    // close would run its animation and then finishClosing, which can start a guide step in the
    // middle of the switch.
    MenuSet::getInstance()->closeAtOnce();
    scene.m_baseMapLayer->hideScrop(true);
}

void putFightBoxAway() {
    mainScene().fightingInterface()->setFightingBoxActive(false);
    mainScene().fightingInterface()->setVisible(false);
}

// Sets the counts and does not add to them: the first battle is fought with 20 Knifer and 2
// FlyBoom, whatever the player had of these. Counts of other soldiers stay, and other tasks change
// nothing.
void lendGuideArmy() {
    auto& troops = vars().m_troopCounts;
    if (vars().m_currentTask == GuideTask::kFirstBattle) {
        troops[Code::Knifer] = 20;
        troops[Code::FlyBoom] = 2;
    } else if (vars().m_currentTask == GuideTask::kSecondBattle) {
        troops[Code::Knifer] = 20;
        troops[Code::Pikka] = 1;
        troops[Code::Imortal] = 1;
    }
}

void resumeGuideAtHome() {
    // Read once, so that the camera and the speech below follow the task the player came home
    // with, even if the guide moves on in between.
    const int task = vars().m_currentTask;
    if (task != GuideTask::kFirstBattle && task != GuideTask::kSecondBattle) return;
    BeginnerGuider::getInstance()->showNextGuiderView();
    if (task == GuideTask::kSecondBattle) AIUtil::cameraFocusOn(troopsLayer().getFirstBuilding(Code::TownHall));
    mainScene().m_topLayer->showXiaojuSpeechLayer(task == GuideTask::kFirstBattle ? GuideSpeech::kRecruit
                                                                                  : GuideSpeech::kWarlordBeaten);
}

}  // namespace

void AIFactory::swift2war(WarType type, const std::string& argument) {
    if (beginSwitch(type, argument)) requestMap();
}

void AIFactory::swift2war(WarType type, const std::string& name, int playerId, int serverId) {
    // A refused switch ends silently, with no overlay and no request.
    if (!beginSwitch(type, name)) return;
    requestMap();
    // requestMap has no case for a visit, because only this overload knows the player's and the
    // server's id.
    if (type == WarType::Visit) {
        DataInteraction::getInstance()->visitThatPlayer(name, playerId, serverId, {this, &AIFactory::vve});
    }
}

void AIFactory::swift2war(WarType type, uint64_t id) {
    // The id travels as decimal text, 42 as "42", and requestMap turns it back into a number.
    swift2war(type, std::to_string(id));
}

void AIFactory::swift2record(uint64_t recordId) {
    swift2war(WarType::Replay, recordId);
}

bool AIFactory::beginSwitch(WarType type, const std::string& argument) {
    // Both tests come before anything is changed, so a refusal leaves the running switch or the
    // present map as it was.
    if (vars().isLockClick() || !namesKnownTown(type, argument)) return false;
    m_warType = type;
    m_warArgument = argument;
    // A raid with a player's name is a revenge. Without a name requestMap searches for an
    // opponent.
    m_isRevenge = type == WarType::Raid && !argument.empty();
    // Every way out must undo this: ifOk does so at the end of a switch and recordViewFail when a
    // replay cannot be had.
    vars().lockClick();
    mainScene().m_effectLayerLow->removeBanforAll();
    addBarrackLoadingLayer();
    return true;
}

void AIFactory::requestMap() {
    DataInteraction* server = DataInteraction::getInstance();
    const Database* database = Database::getInstance();
    const int number = StringUtil::toInt(m_warArgument);
    // For the wars that ask the server for nothing. The short wait lets the new overlay reach the
    // screen before the map is torn down and rebuilt in one go.
    const auto soon = [this](void (AIFactory::*start)()) {
        mainScene().m_topLayer->runAction(act::sequence(act::delay(0.25f), act::call(Callback{this, start})));
    };
    switch (m_warType) {
        case WarType::Raid:
            if (m_warArgument.empty()) {
                server->searchPlayerInfo(m_searchAgain ? 1 : 0, {this, &AIFactory::pvp});
            } else {
                server->searchThatPlayerInfo(m_warArgument, {this, &AIFactory::pvp});
            }
            break;
        case WarType::Campaign: server->queryCheckpoints(number, {this, &AIFactory::pve}); break;
        case WarType::Replay:
            server->requestWarPlaybackData(Parse::toId(m_warArgument), {this, &AIFactory::recordView});
            break;
        case WarType::TerritoryNpc:
        // The record is already in the player's list, so pv starts at once, with no request and no
        // reply callback. The index was checked in beginSwitch.
        case WarType::TerritoryPlayer: pv(database->penetrateDatas[number], m_warType); break;
        case WarType::Garrison:
            server->requestOneCityInfo(database->cityDatas[number].cityId, {this, &AIFactory::garrison});
            break;
        case WarType::Invasion: soon(&AIFactory::enemy); break;
        case WarType::Arena: soon(&AIFactory::heroPk); break;
        default: break;
    }
}

void AIFactory::showLoadingMotion() {
    mainScene().m_topLayer->addChild(BattleLoading::create(), TopTag::kBattleLoading, TopTag::kBattleLoading);
}

void AIFactory::addBarrackLoadingLayer() {
    showLoadingMotion();
    AudioUtils::playBgMusic(Sound::kBattleLoadingMusic);
}

void AIFactory::pvp(const Payload& record) {
    // A revenge comes straight from a war report, which is still open.
    if (!m_warArgument.empty()) {
        Navigator::closeAll();
        // If the overlay is no longer up after the panels were closed, a new one is needed,
        // because ifOk skips the whole opening of the battle when it finds none.
        if (!BattleLoading::current()) showLoadingMotion();
    }
    pv(record, WarType::Raid);
    if (vars().m_flagBeginner) BeginnerGuider::getInstance()->showNextGuiderView();
}

void AIFactory::pve(const Payload& record) {
    // The pointer form of any_cast gives null for a payload of another type. The mission's name
    // and its analytics are then skipped, but the map is still built from the record.
    if (const auto* stage = std::any_cast<_PVEDtoData>(&record)) {
        Database::getInstance()->m_missionName = stage->name;
        AnalyticsMission::onBegin(stage->name);
    }
    Navigator::closeAll();
    // Comes before pv, which sets up the fight box, so that the lent soldiers are already counted
    // by then.
    if (vars().m_flagBeginner) lendGuideArmy();
    pv(record, WarType::Campaign);
    if (!vars().m_flagBeginner) return;
    // The first battle shows the guide's present step, any later one moves on to the next.
    if (vars().m_currentTask == GuideTask::kFirstBattle) {
        BeginnerGuider::getInstance()->showGuiderView();
    } else {
        BeginnerGuider::getInstance()->showNextGuiderView();
    }
}

void AIFactory::recordView(const Payload& record) {
    pv(record, WarType::Replay);
}

void AIFactory::vve(const Payload& record) {
    pv(record, WarType::Visit);
}

void AIFactory::garrison(const Payload& record) {
    pv(record, WarType::Garrison);
}

void AIFactory::enemy() {
    // An invasion has no record of its own, so the payload is empty.
    pv({}, WarType::Invasion);
}

void AIFactory::heroPk() {
    // The opponent in the argument is itself the payload, and pv leaves the argument in place for
    // the arena alone.
    pv(m_warArgument, WarType::Arena);
}

// Takes back what beginSwitch did when a replay does not arrive. Only swift changes the troops
// layer's war type, so that one still names the map on screen: at home m_warType goes from Replay
// back to Home, and the town music returns.
void AIFactory::recordViewFail() {
    if (BattleLoading* overlay = BattleLoading::current()) overlay->removeBattleLoading();
    // The map was never left.
    m_warType = troopsLayer().m_warType;
    m_warArgument.clear();
    vars().unlockClick();
    AudioUtils::playBgMusic(m_warType == WarType::Home ? Sound::kTownMusic : Sound::kBattleMusic);
    mainScene().m_topLayer->replayError();
}

void AIFactory::errorCallBack() {
    troopsLayer().safeSwift(WarType::Home);
}

// The common path of all replies. swift comes first because it empties the map that
// refreshBuildings then fills, and the rest waits for that callback. For home swift has already
// started the rebuilding, so only the closing timer is left to set.
void AIFactory::pv(const Payload& record, WarType type) {
    if (type != WarType::Arena) m_warArgument.clear();
    swift(type);
    if (type == WarType::Home) {
        mainScene().m_effectLayerLow->drawBanforAll();
        awaitIfOk();
    } else {
        troopsLayer().refreshBuildings(record, type, {this, &AIFactory::pvAfterRefreshBuildings});
    }
}

void AIFactory::pvAfterRefreshBuildings() {
    // Made anew now that the buildings stand. layOutForAttacking made it while the map was still
    // empty.
    vars().genObstacleMapdata();
    holdBattlePictures();
    if (troopsLayer().m_warType != WarType::Replay) mainScene().m_effectLayerLow->drawBanforAll();
    awaitIfOk();
}

// Prepared while the loading screen still stands, so that no frame of the battle waits for the first showing of a
// spell, an explosion or a projectile.
void AIFactory::holdBattlePictures() {
    for (const char* atlas : kBattleAtlases) m_battlePictures.push_back(Pictures::holdAtlas(atlas));
}

void AIFactory::awaitIfOk() {
    // An earlier timer goes first, so that ifOk is not left waiting twice.
    AIUtil::unregisterTimer(this);
    AIUtil::registerTimer(1, {this, &AIFactory::ifOk}, 0);
}

// Takes away what belongs to the old map: its cache, effects, units, floor, patrol paths and
// selection. The interface is left to the layout methods that swift calls next.
void AIFactory::clearAll() {
    MainScene& scene = mainScene();
    vars().clearMapCache(true);
    scene.m_effectLayerLow->removeBanforAll();
    scene.m_effectLayerMid->removeAllChildren();
    scene.m_effectLayerTop->removeAllChildren();
    scene.m_troopsLayer->removeAllAi();
    scene.m_baseMapLayer->removeAllFloor();
    vars().m_heroPatrolPaths.clear();
    // A selected line of walls has just gone, and would keep every building of the next map from being touched.
    vars().m_unions.clear();
}

void AIFactory::swift(WarType type) {
    // Both copies of the war type change together here. Until this line the troops layer keeps the
    // old one, which recordViewFail relies on.
    m_warType = troopsLayer().m_warType = type;
    // The battle pictures and the units go before the atlases are unloaded, since a picture still
    // held would keep its atlas in memory.
    m_battlePictures.clear();
    clearAll();
    clearPlistFile();
    AllWarLayer* world = mainScene().m_allWarLayer;
    world->setScale(Const::getInitZoomRate(type));
    world->moveWorld(vars().m_winSize.centre());

    // The order of the tests decides the layout, and a type that none of them matches is laid out
    // as a visit.
    if (isWatched(type)) {
        layOutForWatching();
    } else if (isAttack(type)) {
        layOutForAttacking();
    } else if (type == WarType::Home) {
        rebuildHome();
    } else {
        layOutForVisiting();
    }
    BuildingMoveSender::getInstance()->sentMoveBuildingAndClear();
}

// The fight box is shown but kept inactive, and set up for no war type, because the player only
// looks on while the record bar takes the lead.
void AIFactory::layOutForWatching() {
    vars().setBuildingLock(true);
    FightingInterface* fightBox = mainScene().fightingInterface();
    fightBox->initFightingBox(WarType::None);
    fightBox->setFightingBoxActive(false);
    fightBox->setVisible(true);
    fightBox->setVisibleForWarType(m_warType);
    hideTownInterface();
    RecordLayer* bar = mainScene().recordLayer();
    bar->setVisible(true);
    bar->begin();
    troopsLayer().warStart();
    // The war runs as any other does, but a spectator must not place troops, so the touches are
    // stopped right after the start.
    troopsLayer().stopDeployTouches();
    // Any watched war that is neither a replay nor an arena fight gets the tip about a coming
    // enemy.
    bar->setTip(tr(m_warType == WarType::Replay  ? "replay.tip"
                   : m_warType == WarType::Arena ? "hero.pk.tip"
                                                 : "enemy.come.tip"));
}

void AIFactory::layOutForAttacking() {
    vars().setBuildingLock(true);
    hideTownInterface();
    mainScene().recordLayer()->setVisible(false);
    troopsLayer().warStart();
    // Runs before the fight box is filled, so that the box finds the test army's counts. Outside
    // level design mode it changes nothing.
    for (int code : kLevelDesignArmy) levelDesign(code);
    FightingInterface* fightBox = mainScene().fightingInterface();
    fightBox->setVisible(true);
    fightBox->setVisibleForWarType(m_warType);
    fightBox->initFightingBox(m_warType);
    fightBox->setFightingBoxActive(true);
    fightBox->refreshFightingBox(0);
    vars().genObstacleMapdata();
}

void AIFactory::layOutForVisiting() {
    putFightBoxAway();
    hideTownInterface();
    mainScene().recordLayer()->setVisible(false);
    mainScene().visitLayer()->setVisible(true);
}

// Only starts the town. The interface follows in afterSwiftHomeRefreshBuildings, once the
// buildings are there.
void AIFactory::rebuildHome() {
    vars().setBuildingLock(false);
    troopsLayer().warStop();
    troopsLayer().refreshBuildings({}, WarType::Home, {this, &AIFactory::afterSwiftHomeRefreshBuildings});
    MenuSet::getInstance()->closeAtOnce();
}

// Without an overlay only the clicks are unlocked. That line stands outside the test so that a
// switch cannot leave the game locked.
void AIFactory::ifOk() {
    if (BattleLoading* overlay = BattleLoading::current()) {
        overlay->removeBattleLoading();
        if (m_warType == WarType::Campaign) {
            // A campaign opens with its own zoom and a camera tour where other wars play
            // enterAction. With a screen factor of 1.2 the scale is 0.9.
            mainScene().m_allWarLayer->setScale(0.75f * vars().m_screenFactor);
            addPromptOnHeroInPVE();
        } else {
            mainScene().enterAction();
        }
        startFightBox();
        AudioUtils::playBgMusic(Sound::kBattleMusic);
        // Checked last, because the dialog stops the war and hides the fight box that the lines
        // above have just set going.
        if (troopsLayer().getChildrenCount() == 0) reportEmptyMap();
    }
    vars().unlockClick();
}

void AIFactory::startFightBox() {
    FightingInterface* fightBox = mainScene().fightingInterface();
    if (isWatched(m_warType)) {
        if (m_warType == WarType::Replay) {
            mainScene().m_topLayer->startRecord(Database::getInstance()->fightingPlaybackData);
        }
        fightBox->refreshFightPlayerData({}, m_warType);
        // Watched wars leave here, so no loot is spread for them.
        return;
    }
    // Every other war but a campaign shares the loot out among the storages. A visit gets this
    // too, but no fight data, as it is no attack.
    if (m_warType != WarType::Campaign) spreadLoot();
    if (isAttack(m_warType)) fightBox->refreshFightPlayerData(troopsLayer().m_warRecord, m_warType);
}

void AIFactory::reportEmptyMap() {
    auto* dialog = ValidateBox::create(tr("com.error.title"), tr("pvp.nouser.error"), ValidateBox::Mode::OneButton,
                                       {this, &AIFactory::errorCallBack});
    Navigator::show(dialog, false, Opening::Pop);
    troopsLayer().warStop();
    mainScene().fightingInterface()->setVisible(false);
}

// Shows the defending hero, stays 2 seconds and moves on to the attacking one. Without a defending
// hero the wait is 0. The tag lets the tour be found while it runs.
void AIFactory::addPromptOnHeroInPVE() {
    TopLayer* top = mainScene().m_topLayer;
    top->runAction(act::sequence(act::call([top] { top->cameraFocusOnDefendHeroInPVE(); }),
                                 act::delay(AIUtil::getPvedefendHero() ? 2 : 0),
                                 act::call([top] { top->cameraFocusOnAttackHeroInPVE(); })),
                   TopTag::kOpeningCameraAction);
}

void AIFactory::swiftHome() {
    // The overlay serves as the lock here: a second call, or one during another switch, does
    // nothing.
    if (BattleLoading::current()) return;
    m_warType = WarType::Home;
    showLoadingMotion();
    Log::line("swiftHome....");
    DataInteraction::getInstance()->reGetPlayerData();
    Log::line("BattleLoading swiftHome....");
    // The overlay must be up before the polling starts, since doSwiftHome does nothing without
    // one.
    mainScene().m_topLayer->schedule(kHomePoll, {.interval = 1}, [this] { doSwiftHome(); });
}

void AIFactory::doSwiftHome() {
    BattleLoading* overlay = BattleLoading::current();
    if (!Database::getInstance()->m_playerDataReady || !overlay) return;
    // Stopped before the switch, so that the town is not rebuilt again a second later.
    mainScene().m_topLayer->unschedule(kHomePoll);
    swift(WarType::Home);
    overlay->removeBattleLoading();
    mainScene().enterAction();
}

void AIFactory::afterSwiftHomeRefreshBuildings() {
    MainScene& scene = mainScene();
    troopsLayer().initTrainningBuildingData();
    putFightBoxAway();
    scene.mainUI()->setVisible(true);
    scene.recordLayer()->setVisible(false);
    scene.visitLayer()->setVisible(false);
    // The storages exist only from now on, so the loot is shared out here, and the main interface
    // is refreshed after it to show the result.
    spreadLoot();
    ResourceUsingForm::getInstance()->refreshMainUI();
    scene.enterAction();
    AudioUtils::playBgMusic(Sound::kTownMusic);
    BuildingMoveSender::getInstance()->sentMoveBuildingAndClear();
    if (vars().m_flagBeginner) resumeGuideAtHome();
}

void AIFactory::levelDesign(int code) {
    // Both the mode and its table are needed, as the row is read without a further check.
    if (!Const::m_isLevelDesign || !infos().soldierTestInfo) return;
    const soldierTestModelData& row = infos().soldierTestInfo->getSoldierTestModelData(code);
    vars().m_troopCounts[code] = row.cnt;
    // A level of 0 in the table counts as 1, while a count of 0 is taken as it stands.
    Util::setSoldierSpellLevel(code, std::max(row.lv, 1));
}
