/*
 * Sets up the town after loading and, for a beginner, takes the guide up again. What a former
 * session left is cleared first, then the main scene is swapped in and its buildings are
 * requested; the rest waits for the callback of that request, because it looks buildings up. The
 * steps are static and share their state through singletons such as Vars and MainScene, so only
 * the order of the calls ties them together.
 */
#include "data/TownFormulas.h"
#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "net/BuildingMoveSender.h"
#include "net/Database.h"
#include "net/HttpUtil.h"
#include "net/LoadingScene.h"
#include "net/NotificationLayer.h"
#include "platform/sdk/Analytics.h"
#include "pub/OCBridge.h"
#include "pub/Util.h"
#include "scene/LogicThread.h"
#include "scene/MainScene.h"
#include "scene/MenuLayer.h"
#include "scene/TextLabelLayer.h"
#include "scene/TopLayer.h"
#include "scene/TroopsLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "ui/commands/MenuSet.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/GuideTask.h"
#include "units/buildings/EconomicBuilding.h"

namespace {

constexpr float kFadeSeconds = 0.1f;

// A restart reuses the main scene, which still shows whatever the last session ended in.
void clearLastSession(MainScene& scene) {
    if (scene.m_troopsLayer->m_warType != WarType::Home) scene.m_troopsLayer->warStop();
    AIFactory::getInstance()->setWarType(WarType::Home);
    // Panels do not close by themselves outside a session.
    scene.m_menuLayer->removeAllChildren();
    MenuSet::getInstance()->closeAtOnce();
    AIFactory::getInstance()->clearAll();
    scene.m_textLabelLayer->clearTipText();
    scene.m_topLayer->removeAllChildren();
    scene.m_topLayer->stopAllActions();
    // Hidden rather than removed like the panels above, so the overlays remain children of the
    // holder and can be shown again.
    for (Node* overlay : scene.m_uiHolder->getChildren()) overlay->setVisible(false);
    scene.m_placingTag = MainScene::kNotPlacing;

    // Vars outlives the session, so a selection or lock left in it would carry over into the new
    // town.
    Vars* vars = Vars::getInstance();
    vars->m_selectedBuildingId = -1;
    vars->m_unions.clear();
    vars->setBuildingLock(false);
    vars->unlockClick();
}

// Finds the building that the task is about and turns the camera to it; for other tasks the camera
// stays put. The task is passed by reference because the silver task can be skipped here.
void lookAtTheTask(int& task) {
    const TroopsLayer* troops = MainScene::Instance()->m_troopsLayer;
    Building* subject = nullptr;
    if (task == GuideTask::kStationHero) subject = troops->getFirstBuilding(Code::HeroCamp);
    if (task == GuideTask::kTrainSoldiers) subject = troops->getFirstBuilding(Code::Barrack);
    if (task == GuideTask::kUpgradeTownHall) subject = troops->getFirstBuilding(Code::TownHall);
    if (task == GuideTask::kCollectSilver) {
        auto* mine = static_cast<EconomicBuilding*>(troops->getFirstBuilding(Code::SilverMine));
        if (mine) mine->resGenLoop();
        if (mine && mine->isBubbleShown()) {
            subject = mine;
        } else {
            // Reached when there is no silver mine or it shows no bubble. The increment goes
            // through to the caller's variable, and as this is the last check, the camera does not
            // move for the new task.
            ++task;
        }
    }
    if (subject) AIUtil::cameraFocusOn(subject);
}

}  // namespace

void LoadingScene::doAfterDataLoaded() {
    // On the first start there is no main scene yet, and so nothing to clear.
    if (MainScene* old = MainScene::existing()) clearLastSession(*old);
    Director::get().replaceScene(MainScene::scene(), kFadeSeconds);
    Vars* vars = Vars::getInstance();
    vars->m_sessionStartTime = StringUtil::getSecondsServerCurrentTime();
    // With neither target nor handler, nothing waits for this reply or depends on its success.
    HttpUtil::httpGet(OCBridge::getDevStaStr(), nullptr, {}, "dataStatics.txt");
    submitExtendData();
    vars->m_inGame = true;
    // Reset before the buildings are refreshed, so that no total from an earlier session is
    // carried into this one.
    vars->m_totalSilverStorage = vars->m_totalFoodStorage = 0;

    MainScene* scene = MainScene::Instance();
    ui::lockScreen(false);
    scene->addDelegate();
    NotificationLayer::getInstance()->startRunningTimer();
    scene->m_troopsLayer->refreshBuildings({}, WarType::Home, Callback::unbound(afterRefreshBuildings));
}

void LoadingScene::afterRefreshBuildings() {
    const MainScene* scene = MainScene::Instance();
    scene->m_troopsLayer->initTrainningBuildingData();
    LogicThread::getInstance()->init();
    BuildingMoveSender::getInstance()->init();

    scene->mainUI()->updateShopBtState();
    const Building* townHall = scene->m_troopsLayer->getFirstBuilding(Code::TownHall);
    // The account can be null: verifyPasswordAndLogin sets one only for a login with a non-empty
    // account.
    if (townHall && playerDto().m_account) playerDto().m_account->setLevel(townHall->getLv());
    FormulaUtil::putResIntoStorageRefresh(ResourceType::Food);
    FormulaUtil::putResIntoStorageRefresh(ResourceType::Silver);
    scene->mainUI()->refreshMainUI();
    Log::line("the town is ready");
    if (Vars::getInstance()->m_flagBeginner) resumeGuide();
}

void LoadingScene::resumeGuide() {
    BeginnerGuider* guide = BeginnerGuider::getInstance();
    guide->getStepData();
    OCBridge::hiddenToolBar();
    // A reference into Vars, so a task skipped by lookAtTheTask is stored at once, and the check
    // at the end of this method sees the new value.
    int& task = Vars::getInstance()->m_currentTask;
    Log::write("Vars::getInstance()->m_currentTask is {}", task);
    Log::write("Vars::getInstance()->m_currentStep is {}", Vars::getInstance()->m_currentStep);

    // The two battle tasks show a layer of their own and return before the camera or the guide
    // view is touched.
    if (task == GuideTask::kFirstBattle) return TopLayer::get()->showCartoonStartLayer(0);
    if (task == GuideTask::kRepelAttack) return TopLayer::get()->showXiaojuSpeechLayer(GuideSpeech::kUnderAttack);
    // The building that is going up carries the guide on when it is finished.
    if (Util::freeWorkers() < Util::getMaxWorkers()) return;

    lookAtTheTask(task);
    guide->showGuiderView();
    guide->showNewBuildingLayer();
    // The view is shown above and hidden again here for as long as the player has no name.
    if (task == GuideTask::kBuildCannon && !playerDto().m_hasSetPlayerName) guide->setGuiderViewVisible(false);
}
