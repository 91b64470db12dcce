#include "data/TownFormulas.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/Infos.h"
#include "modes/RankUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/Ledger.h"
#include "scene/BarrackResultLayer.h"
#include "scene/BattleLoading.h"
#include "scene/EffectLayer.h"
#include "scene/FightingInterface.h"
#include "scene/LogicThread.h"
#include "scene/RecordLayer.h"
#include "scene/RecordMaker.h"
#include "scene/TopLayer.h"
#include "ui/ResourceUsingForm.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/Surroundings.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr float kResultDelay = 2;
constexpr size_t kRaidActivity = 1;  // its place in the activity list

std::string ammunitionLeft(const TroopsLayer& war) {
    std::string list;
    for (Building* tower : war.getBuildingsByCode(Code::XBow)) {
        list += fmt::format("{},{};", tower->getUid(), tower->getDto().ammunition);
    }
    return list;
}

void reportEarnings(const _EndFightingStatisticsData& raid) {
    if (raid.robbedFood > 0) Ledger::earned(ResourceType::Food, raid.robbedFood, "foodSilver.pvp");
    if (raid.robbedSilver > 0) Ledger::earned(ResourceType::Silver, raid.robbedSilver, "foodSilver.pvp");
    if (raid.glory != 0) Ledger::earned(ResourceType::Glory, raid.glory, "glory.pvp");
}

}  // namespace

void TroopsLayer::battleRestult(bool byAttackerRule) {
    if (m_battleOver || (byAttackerRule && AIFactory::getInstance()->getWarType() == WarType::Invasion)) return;
    m_battleOver = true;
    if (m_warType == WarType::Raid) unscheduleUpdate();
    unschedule(&TroopsLayer::showBattleRestult);
    unschedule(&TroopsLayer::countDown);
    LogicThread::getInstance()->setEnabled(false);
    schedule(&TroopsLayer::waitLogicThinkStopThink, 0.1f);
}

void TroopsLayer::waitLogicThinkStopThink() {
    LogicThread::getInstance()->setEnabled(false);
    if (LogicThread::getInstance()->isBusy()) return Log::line("waiting.....waitLogicThinkStopThink");
    unschedule(&TroopsLayer::waitLogicThinkStopThink);
    if (m_warType == WarType::Replay) {
        mainScene().recordLayer()->end();
    } else {
        // A notice shown as the battle ended, such as the fall of the hero in the player's care, is read over the
        // battle: the result, which would cover it, waits until it has gone.
        scheduleOnce(&TroopsLayer::showBattleRestult, std::max(kResultDelay, TopLayer::get()->warnsSecondsLeft()));
        RecordMaker::getInstance()->endWar();
        unscheduleUpdate();
    }
    for (SoldierBase* soldier : getChildrenSoldier()) {
        if (soldier->getSide() == Side::Attacker) soldier->stopGo();
    }
    Log::line("battleRestult()");
}

void TroopsLayer::safeSwift(WarType) {
    // Nothing may start a battle, or end one, on the way out.
    stopDeployTouches();
    unschedule(&TroopsLayer::countDown);
    LogicThread::getInstance()->setEnabled(false);
    schedule(&TroopsLayer::goHomeWhenIdle, {.interval = 0.25f, .delay = 0.05f});
}

// A map still being laid out, or the switch home that is already under way, is waited for: the switch home would not
// begin over it. A map that is done enables the tick again.
void TroopsLayer::goHomeWhenIdle() {
    LogicThread::getInstance()->setEnabled(false);
    if (LogicThread::getInstance()->isBusy()) return Log::line("waiting.....waitLogicThinkStopThink2");
    if (BattleLoading::current()) return;
    unschedule(&TroopsLayer::goHomeWhenIdle);
    if (m_warType != WarType::Home) AIFactory::getInstance()->swiftHome();
}

void TroopsLayer::showBattleRestult() {
    endPress();
    FightingInterface* overlay = mainScene().fightingInterface();
    overlay->setVisible(false);
    AIFactory::getInstance()->m_wallJumpZones.clear();

    const bool win = getStar() > 0;
    if (m_warType == WarType::Raid) {
        raidResult();
    } else if (m_warType == WarType::Invasion) {
        emenyComingResult(!ecHasMoreEnemy());
    } else if (m_warType == WarType::Arena) {
        arenaResult();
    } else if (const auto* stage = warRecord<_PVEDtoData>(); stage && m_warType == WarType::Campaign) {
        passStage(*stage, win);
    } else if (const auto* town = warRecord<_PenetrateData>(); town && isTerritory(m_warType)) {
        territoryResult(*town, win);
    }

    Database::getInstance()->m_playerDataReady = false;
    DataInteraction::getInstance()->reGetPlayerData();
    ResourceUsingForm::getInstance()->addResource(ResourceType::Silver, m_robbedSilver);
    ResourceUsingForm::getInstance()->addResource(ResourceType::Food, m_robbedFood);
    warStop();
    overlay->setFightingBoxActive(false);
    mainScene().m_effectLayerMid->removeAllChildren();
}

std::string TroopsLayer::troopsUsed(bool withHeroRanks) const {
    std::string heroes, others;
    for (const auto& [code, count] : m_sentCounts) {
        const _HeroDtoData* hero =
            withHeroRanks && Const::isHero(code) ? AIUtil::findHeroDto(code, true, true) : nullptr;
        const std::string rank = hero ? fmt::format(",{},{}", hero->level, hero->star) : "";
        (Const::isHero(code) ? heroes : others) += fmt::format("{},{}{};", code, count, rank);
    }
    return heroes + others;
}

// What the live and the final report share. Every call also adds the standing producers' new losses to m_robbedList, so
// a building may appear there several times, with growing amounts; the live report goes out every second that counts.
_EndFightingStatisticsData TroopsLayer::raidStatistics() {
    _EndFightingStatisticsData raid;
    if (const auto* opponent = warRecord<FightPlayerInfo>()) {
        raid.opponentId = opponent->playerId;
        raid.opponentName = opponent->playerName;
    }
    raid.stars = getStar();
    raid.win = raid.stars > 0;
    raid.glory = raid.gloryChange = std::abs(FormulaUtil::raidGlory(raid.stars));
    raid.destruction = m_destruction;
    raid.robbedSilver = m_robbedSilver;
    raid.robbedFood = m_robbedFood;
    raid.robbedStoreSilver = m_robbedStoreSilver;
    raid.robbedStoreFood = m_robbedStoreFood;
    raid.deadSoldiers = deadSoldiers();
    raid.attackingHeroes = getHeroData(true);
    raid.defendingHeroes = getHeroData(false);

    for (Building* producer : getChildrenBuilding()) {
        const bool mine = producer->getCode() == Code::SilverMine;
        if (!mine && producer->getCode() != Code::Farm) continue;
        if (producer->getHp() < producer->getMaxHp()) {
            const int damage = 100 - producer->getHp() * 100 / producer->getMaxHp();
            raid.damageList += fmt::format("{},{},{};", producer->getUid(), producer->getCode(), damage);
        }
        const int resource = mine ? ResourceType::Silver : ResourceType::Food;
        const int robbed = mine ? producer->getDto().silverRobbed : producer->getDto().foodRobbed;
        if (robbed > 0 && std::exchange(m_robbedListed[producer->getUid()], robbed) != robbed)
            m_robbedList += fmt::format("{},{},{};", producer->getUid(), resource, robbed);
    }
    raid.damageList += RecordMaker::getInstance()->destroyedList();
    return raid;
}

void TroopsLayer::realTimeUploadBattleData() {
    // The first tally begins the battle on the server, which takes the stamina.
    if (m_warType != WarType::Raid || !m_battleBegun) return;
    _EndFightingStatisticsData raid = raidStatistics();
    raid.troopsUsed = troopsUsed(false);
    m_reportedLosses = lossesToReport();
    raid.crossbowList = ammunitionLeft(*this);
    DataInteraction::getInstance()->realTimeUploadFightingStatistics(raid);
}

void TroopsLayer::raidResult() {
    Database* database = Database::getInstance();
    DataInteraction* server = DataInteraction::getInstance();
    _EndFightingStatisticsData raid = raidStatistics();
    raid.troopsUsed = troopsUsed(true);
    raid.crossbowList = m_ammoList += ammunitionLeft(*this);
    raid.robbedList = m_robbedList;

    BattleResults::playVerdict(raid.win);
    AudioUtils::stopBgMusic();
    if (raid.win && database->activityMessages.size() > kRaidActivity)
        ++database->activityMessages[kRaidActivity].progress;
    reportEarnings(raid);
    if (!database->newTombstones.empty()) server->uploadTombstoneData(raid.opponentId, false);

    // The record tells the server, and the victim, all that was taken; the player is shown what the storages keep of
    // it and of the rank's bonus, which the server adds after it.
    const rankWSRYReward& rank = infos().randWSRYReward->getRankData(playerDto().m_honor);
    const Stored spoils = BattleResults::store({m_robbedSilver, m_robbedFood});
    const Stored bonus = raid.win ? BattleResults::store({rank.extraSilver, rank.extraFood}, spoils.kept) : Stored{};
    auto* screen = BarrackResultLayer::create();
    screen->initWithParrams({.win = raid.win != 0,
                             .stars = raid.stars,
                             .glory = raid.glory,
                             .silver = spoils.kept.silver,
                             .food = spoils.kept.food,
                             .heroes = makeHeroWarResult(),
                             .lost = spoils.lost + bonus.lost,
                             .gloryRank = rank.ID,
                             .rankBonus = bonus.kept});
    screen->show();

    // Only now do the heroes' records hold what they have just learnt.
    raid.attackingHeroes = getHeroData(true);
    if (raid.win && raid.glory > 0 && RankUtil::isRankUp(playerDto().m_honor, playerDto().m_glory + raid.glory))
        m_rankUp = true;
    server->endFightingStatistics(raid, Callback::taking<uint64_t>(this, &TroopsLayer::uploadWarDetail));
}

void TroopsLayer::uploadWarDetail(uint64_t fightId) {
    DataInteraction::getInstance()->uploadDispatchData(fightId, RecordMaker::getInstance()->getFullRecords());
    RecordMaker::getInstance()->freeStrings();
}

// The heroes who fought share the experience of the buildings destroyed.
HeroResults TroopsLayer::makeHeroWarResult() {
    if (m_attackHeroes.empty()) return {};
    const int share = HeroGrowth::fightShare(getAddExp(), getStar(), static_cast<int>(m_attackHeroes.size()));
    const auto* stage = m_warType == WarType::Campaign ? warRecord<_PVEDtoData>() : nullptr;
    const std::optional<int> chapter =
        stage ? std::optional{infos().pveCheckpointsInfo->getChapterIdById(stage->stageId)} : std::nullopt;
    HeroResults results;
    for (const auto& [uid, alive] : m_attackHeroes) {
        _HeroDtoData* hero = AIUtil::findHeroDtoByUID(uid, true);
        if (!hero) continue;
        const int gain = HeroGrowth::fightGain(share, hero->level, hero->talentType, hero->talentLevel, chapter);
        results.push_back(BattleResults::grantHeroExp(*hero, gain));
    }
    return results;
}
