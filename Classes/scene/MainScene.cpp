/*
 * Builds the main scene once and sets it going each time it is entered. recoveryData creates the
 * world, the interface layers and the hidden battle, replay and visit overlays. onEnter then
 * starts the entry zoom and greets the player with a raid, missed attacks or rewards. The layer
 * outlives a restart: scene() puts it into a new Scene and renews only the town's interface.
 * placeUnit is the entry for putting a new building on the map.
 */
#include "scene/MainScene.h"

#include <algorithm>

#include "data/Vars.h"
#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "modes/RankListVisitLayer.h"
#include "net/Database.h"
#include "net/UDIDUtil.h"
#include "pub/OCBridge.h"
#include "pub/Tags.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/BaseMapLayer.h"
#include "scene/EffectLayer.h"
#include "scene/EnemyAttack.h"
#include "scene/FightingInterface.h"
#include "scene/In_attackPanel.h"
#include "scene/MenuLayer.h"
#include "scene/Navigator.h"
#include "scene/RecordLayer.h"
#include "scene/TextLabelLayer.h"
#include "scene/TopLayer.h"
#include "scene/TroopsLayer.h"
#include "ui/MainUILayer.h"
#include "ui/ShowUtil.h"
#include "ui/commands/MenuSet.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/BuildingOptUI.h"
#include "units/buildings/HeroCamp.h"

namespace {

constexpr int kMapPictureTag = 4;
constexpr int kEntryZoomTag = 1;
constexpr float kEntryZoomSeconds = 2;
constexpr int kRaidSeconds = 180;

MainScene* g_instance = nullptr;

}  // namespace

MainScene* MainScene::Instance() {
    return singleton<MainScene>();
}

MainScene* MainScene::existing() {
    // Null until init has run. Unlike Instance, this never creates the scene.
    return g_instance;
}

Scene* MainScene::scene() {
    // After a restart the player may be another, with other buttons and other news.
    if (g_instance) g_instance->renewHud();
    Scene* scene = Scene::create();
    scene->addChild(Instance());
    return scene;
}

bool MainScene::init() {
    // Set before anything is built, so that code reached from recoveryData can already find the
    // scene through existing().
    g_instance = this;
    recoveryData();
    return true;
}

void MainScene::recoveryData() {
    // Children of equal z are drawn in the order they are added, so the world lies at the bottom
    // and the top layer above the rest. m_uiHolder must exist before the overlays and renewHud use
    // it.
    addWorld();
    m_textLabelLayer = place(make<TextLabelLayer>());
    m_uiHolder = place(Node::create());
    addChild(MenuSet::getInstance());
    m_menuLayer = place(make<MenuLayer>());
    m_topLayer = place(make<TopLayer>());

    m_fightingInterface = m_uiHolder->place(make<FightingInterface>(), {.tag = UiTag::kBattleOverlay});
    m_fightingInterface->initUI();
    m_fightingInterface->setVisible(false);
    m_recordLayer = m_uiHolder->place(make<RecordLayer>(), {.tag = UiTag::kSpectatorBar});
    m_recordLayer->initUi();
    m_recordLayer->setVisible(false);
    renewHud();
    m_visitLayer = m_uiHolder->place(make<RankListVisitLayer>(), {.tag = UiTag::kVisitOverlay});
    m_visitLayer->setVisible(false);
}

void MainScene::renewHud() {
    // On the first call there is nothing to remove. Later the old interface goes away here, so
    // m_mainUI has to be set again at once and must not be kept by others.
    m_uiHolder->removeChildByTag(UiTag::kTownHud);
    m_mainUI = m_uiHolder->place(MainUILayer::create(), {.tag = UiTag::kTownHud});
}

void MainScene::addWorld() {
    m_allWarLayer = place(make<AllWarLayer>());
    Sprite* ground = m_allWarLayer->place(Sprite::create("pvpBg.png"), {.tag = kMapPictureTag});
    // The picture is stretched to the width of the map. The test avoids a division by zero if the
    // picture has no size.
    if (ground->width() > 0) ground->setScale(Grid::kMapWidth / ground->width());
    // After the map picture, which must keep its full colours.
    OCBridge::texture2DPiexlSetting();

    // The order is the drawing order: two effect layers lie under the troops and one above them.
    m_baseMapLayer = m_allWarLayer->place(make<BaseMapLayer>());
    m_effectLayerLow = m_allWarLayer->place(make<EffectLayer>());
    m_effectLayerMid = m_allWarLayer->place(make<EffectLayer>());
    m_troopsLayer = m_allWarLayer->place(make<TroopsLayer>());
    m_effectLayerTop = m_allWarLayer->place(make<EffectLayer>());
    m_allWarLayer->moveWorld(centre());
}

void MainScene::onEnter() {
    addDelegate();
    listenToBackKey();
    enterAction();
    greetPlayer();
}

void MainScene::onExit() {
    removeDelegate();
}

void MainScene::onBackKey() {
    UDIDUtil::goToExit();
}

// Tells of a raid under way or of those that were missed, and otherwise of waiting rewards.
void MainScene::greetPlayer() {
    const Database* database = Database::getInstance();
    const PlayerDto& player = database->m_dto;
    if (player.m_beingAttacked) {
        // Stays hidden until the raid panel reloads the town, which shows it again.
        m_mainUI->setAllMainUIVisible(false);
        // With an attack time of 1000 and a server time of 1100 this gives 1000 + 180 - 1100 = 80
        // seconds, to which the panel adds its own grace.
        const int wait = player.m_attackEndTime + kRaidSeconds - StringUtil::getSecondsServerCurrentTime();
        Navigator::show(In_attackPanel::create(wait));
    } else if (!database->unseenDefendRecords.empty()) {
        Navigator::show(EnemyAttack::create(database->unseenDefendRecords, player.m_unseenGloryChange));
    } else if (!Vars::getInstance()->m_flagBeginner) {
        m_mainUI->rankingListGetReward();
    }
}

void MainScene::enterAction() {
    const Vars* vars = Vars::getInstance();
    const WarType warType = AIFactory::getInstance()->getWarType();
    enterActioning();
    // The larger ratio makes the map fill the window both ways. For a window of 1000 by 600 and a
    // map of 2000 by 1500 the ratios are 0.5 and 0.4; 0.5 leaves the map 1000 by 750, while 0.4
    // would leave it too narrow. The extra one per cent below keeps the edges out of sight.
    const float cover = std::max(vars->m_winSize.width / Grid::kMapWidth, vars->m_winSize.height / Grid::kMapHeight);
    Util::setScale(m_allWarLayer, cover * 1.01f * vars->m_screenFactor);
    m_allWarLayer->posVerify();

    const Action zoom =
        AllWarLayer::clampedScaleTo(kEntryZoomSeconds, vars->m_screenFactor * Const::getInitZoomRate(warType));
    // enterActionOK waits for the end of the zoom, and a pending form is dealt with after that.
    std::vector<Action> steps{act::eased(zoom, ease::exponentialOut), act::call({this, &MainScene::enterActionOK})};
    if (m_pendingForm != PendingForm::None) steps.push_back(act::call({this, &MainScene::openForms}));
    // Entering again within two seconds would otherwise leave two zooms working on the same scale.
    m_allWarLayer->stopActionByTag(kEntryZoomTag);
    m_allWarLayer->runAction(act::sequence(std::move(steps)), kEntryZoomTag);

    // This does not wait for the zoom. m_pendingForm can still be read here, because openForms
    // clears it only at the end of the sequence.
    if (warType == WarType::Garrison) {
        pointAtEmptyHeroCamp();
    } else if (m_pendingForm == PendingForm::OpenArena) {
        ShowUtil::showCompetition();
    }
}

void MainScene::pointAtEmptyHeroCamp() {
    const auto isEmpty = [](Building* camp) { return !static_cast<HeroCamp*>(camp)->getHeroDtoData(); };
    // Also true when there is no camp at all, so a player without one gets no warning.
    if (std::ranges::none_of(m_troopsLayer->getBuildingsByCode(Code::HeroCamp), isEmpty)) return;
    TopLayer::warnYou(tr("city.set.heroes"), kWhite);
    ShowUtil::unitSelectedGuide(Code::HeroCamp, GuideKind::EmptyHeroCamp);
}

// The switch home gave touches back to the map, under a panel that is still open.
void MainScene::openForms() {
    // More than one child in the menu layer is taken as an open panel. The map must then neither
    // take touches nor let buildings be chosen behind it.
    if (m_menuLayer->getChildrenCount() > 1) {
        removeDelegate();
        Vars::getInstance()->setBuildingLock(true);
    }
    // Cleared in either case, so that the next entry does not handle the same form again.
    m_pendingForm = PendingForm::None;
}

Building* MainScene::placeUnit(int code, bool focus) {
    // The earlier selection is dropped first. If it was a new building not yet put down, its
    // placing is cancelled, so two are not being placed at once.
    if (Building* selected = Util::getBuildingSelected(true)) {
        selected->setSelectedEffect(false);
        if (selected->isPlacingNew()) selected->getOptUI()->cancel();
    }
    Building* building = AIFactory::getInstance()->createBuilding(code);
    // The earlier selection is already gone at this point and does not come back. Callers have to
    // expect null.
    if (!building) return nullptr;

    m_troopsLayer->addBuilding(building);
    building->initPlace();
    building->setSelectedEffect(true);
    // Taken after initPlace has chosen the spot, so that the last position is a real one and not
    // the default.
    building->setLastPosition(building->getPosition());
    MenuSet::getInstance()->m_tempClosed = false;
    // Without focus the building is added and selected, but it is not marked as unbuilt,
    // m_placingTag is left alone and the camera stays where it is.
    if (focus) {
        m_placingTag = building->getTag();
        building->markUnbuilt();
        AIUtil::cameraFocusOn(building);
        building->setPosition(building->getPosition());
    }
    return building;
}
