#include "scene/BarrackResultLayer.h"

#include "modes/PenetrateUtil.h"
#include "net/Database.h"
#include "platform/sdk/Analytics.h"
#include "scene/BattleLoading.h"
#include "scene/MainScene.h"
#include "scene/TopLayer.h"
#include "social/BeStronger.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"

namespace {

constexpr int kAboveLoading = 20;

// The pages of the advice window.
enum AdvicePage { kOnArmy, kOnHeroes, kOnDefence };

void goHome() {
    if (BattleLoading* overlay = BattleLoading::current()) overlay->removeBattleLoading();
    AIFactory::getInstance()->swift(WarType::Home);
}

void reportMission() {
    const Database* database = Database::getInstance();
    if (database->m_battleResultFlag) {
        AnalyticsMission::onCompleted(database->m_missionName);
    } else {
        AnalyticsMission::onFailed(database->m_missionName, "不明确");
    }
}

}  // namespace

bool BarrackResultLayer::init() {
    if (!MenuBase::init()) return false;
    setCustomerDefinePriority(TouchPriority::kResultScreen);
    place(ColorLayer::create(kBlack, 180));
    m_content =
        place(Node::create(ui::kFullWindow), {.at = centre(), .anchor = Anchor::Centre, .z = 1, .scale = ui::scale()});
    return true;
}

void BarrackResultLayer::initWithParrams(Outcome outcome) {
    m_outcome = std::move(outcome);
    m_outcome.stars = std::clamp(m_outcome.stars, 0, 3);
    packFoodCoinHonorInDrops();
    initUI();
}

void BarrackResultLayer::initWithParramsPVE(bool win, int stars, Stored loot, HeroResults heroes, Drops drops) {
    initWithParrams({.warType = WarType::Campaign,
                     .win = win,
                     .stars = stars,
                     .silver = loot.kept.silver,
                     .food = loot.kept.food,
                     .heroes = std::move(heroes),
                     .drops = win ? std::move(drops) : Drops{},
                     .lost = loot.lost});
}

void BarrackResultLayer::initWithParrams4PVESpecial(bool win, int stars, int soldierCode, int soldierLevel,
                                                    HeroResults heroes, Drops drops) {
    m_isSpecialCampaign = true;
    m_unlockSoldierCode = soldierCode;
    m_unlockSoldierLevel = soldierLevel;
    initWithParramsPVE(win, stars, {}, std::move(heroes), std::move(drops));
}

void BarrackResultLayer::initWithWipeParrams(Stored loot, HeroResults heroes, Drops drops) {
    m_isSweep = true;
    initWithParrams({.warType = WarType::Home,
                     .win = true,
                     .stars = 1,
                     .silver = loot.kept.silver,
                     .food = loot.kept.food,
                     .heroes = std::move(heroes),
                     .drops = std::move(drops),
                     .lost = loot.lost});
}

void BarrackResultLayer::packFoodCoinHonorInDrops() {
    for (const auto& [type, amount] :
         {std::pair{DropItems::Glory, m_outcome.glory}, std::pair{DropItems::Food, m_outcome.food},
          std::pair{DropItems::Silver, m_outcome.silver}}) {
        if (amount > 0) m_outcome.drops.push_back({type, -1, amount});
    }
}

void BarrackResultLayer::show(int tag) {
    setScale(2);
    runAction(act::scaleBy(0.3f, 0.5f));
    TopLayer::get()->addChild(this, kAboveLoading, tag);
}

void BarrackResultLayer::closeMenuCallback() {
    schedule(&BarrackResultLayer::callBackforSchdule, {.interval = 1, .delay = 0.1f});
    if (!m_isSweep) AIFactory::getInstance()->showLoadingMotion();
    setVisible(false);
}

void BarrackResultLayer::callBackforSchdule() {
    if (!Database::getInstance()->m_playerDataReady) return;
    reportMission();
    removeFromParent();
    if (m_isSweep) {
        Notifications::post(kSweepClosed);
        return close();
    }
    Navigator::closeAll();
    goHome();
    if (isTerritory(m_outcome.warType)) {
        PenetrateUtil::garraisonCity();
        MainScene::Instance()->m_pendingForm = MainScene::PendingForm::TerritoryOpened;
    } else if (m_outcome.warType == WarType::Arena) {
        ShowUtil::showCompetition();
        MainScene::Instance()->m_pendingForm = MainScene::PendingForm::ArenaOpened;
    }
}

void BarrackResultLayer::makeStrongCallBack() {
    removeFromParent();
    goHome();
    const WarType war = m_outcome.warType;
    const bool heroesOnly = war == WarType::Arena || isTerritory(war);
    Navigator::show(BeStronger::create(war == WarType::Invasion ? kOnDefence : heroesOnly ? kOnHeroes : kOnArmy));
}
