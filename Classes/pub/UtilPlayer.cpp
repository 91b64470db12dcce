#include "data/PlayerTables.h"
#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/rules/Stamina.h"
#include "data/rules/StringUtil.h"
#include "engine/services/Settings.h"
#include "modes/BuyPhysicalPower.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "scene/TopLayer.h"
#include "social/RechargePanel.h"
#include "ui/ShowUtil.h"
#include "ui/commands/MenuSet.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"

namespace {

// The activities that speed up production.
constexpr int kSilverActivity = 5, kFoodActivity = 6;
constexpr int kFirstEliteStage = 75000;
constexpr unsigned kEliteDropsPerDay = 2, kEliteFightsPerDay = 5;
constexpr int kPlainHeroCode = 26000;

// The talents that change a hero's figures rather than its behaviour.
enum StatTalent { Damage = 7, Hitpoints = 9, AttackSpeed = 11, Speed = 16, DamageAndHitpoints = 17 };

_SoldierSpellLevel* researchOf(int code) {
    auto& levels = Database::getInstance()->soldierSpellLevels;
    const auto found = std::ranges::find(levels, code, &_SoldierSpellLevel::code);
    return found == levels.end() ? nullptr : &*found;
}

// A factor of 1 is no bonus; two bonuses add up.
float combineFactors(float activity, float vip) {
    return activity > 1 && vip > 1 ? activity + vip : std::max({activity, vip, 1.0f});
}

void multiply(int& value, double factor) {
    value = static_cast<int>(value * factor);
}

void applyTalent(heroModelData& row, int type, int level) {
    const double factor = 1 + infos().talentInfo->getFactorByTalentCodeLevel(type, level) / 100.0;
    if (type == Damage || type == DamageAndHitpoints) multiply(row.damage, factor);
    if (type == Hitpoints || type == DamageAndHitpoints) multiply(row.hitpoints, factor);
    if (type == Speed) multiply(row.speed, factor);
    if (type == AttackSpeed && factor > 0) row.attackSpeed = static_cast<int>(row.attackSpeed / factor);
}

}  // namespace

namespace Util {

int getLevelBySoldierSpellCode(int code) {
    const _SoldierSpellLevel* research = researchOf(code);
    return research ? research->level : 1;
}

void setSoldierSpellLevel(int code, int level) {
    if (_SoldierSpellLevel* research = researchOf(code)) research->level = level;
}

int getMaxLevelBySoldierSpellCode(int code) {
    return Const::isSpellBullet(code) ? infos().spellInfo->getMaxLevelBySpellCode(code)
                                      : infos().soldierInfo->getMaxLevelBySoldierCode(code);
}

int getMaxExpByLevel(int level) {
    return Vars::getInstance()->m_sysConf->getPropInt(std::to_string(level + 1));
}

int getVIPLevel() {
    return playerDto().m_vipLevel;
}

void setPlayerSPP() {
    PlayerDto& player = playerDto();
    const int minutesPerPoint = infos().vrlConst->getConstValue("perPhysicalAdd");
    if (player.m_physicalPowerTime == 0 || player.m_physicalPower >= Stamina::kMax || minutesPerPoint <= 0) return;
    player.m_physicalPower =
        Stamina::at(StringUtil::getSecondsServerCurrentTime(), player.m_physicalPowerTime, minutesPerPoint);
    if (player.m_physicalPower >= Stamina::kMax) player.m_physicalPowerTime = 0;
}

void buyPlayerSPP() {
    AIFactory::getInstance()->checkPlistInit("gameStages.plist");
    const int allowance = infos().vipInfo->getVipEffectValue(getVIPLevel(), VipEffect::StaminaPurchases);
    const int bought = playerDto().m_physicalPowerBought;
    if (getVIPLevel() >= Conf::language().getPropNumber("vip.maxLv") && bought > allowance) {
        TopLayer::warnYou(tr("pve.maxBuy"));
    } else if (bought < allowance) {
        Navigator::show(BuyPhysicalPower::create(), false);
    } else {
        Navigator::show(RechargePanel::create(), false);
    }
}

float getVipResOutputSpeedXbyType(int type) {
    if (type != VipOutput::Food && type != VipOutput::Silver) return 1;
    return combineFactors(PlayerTables::getSpeedX(type == VipOutput::Food ? kFoodActivity : kSilverActivity),
                          VIPInfo::getVipResOutputSpeedXbyType(type, PlayerTables::vipStanding()));
}

float getVipGrabResLimitAddXbyType(int type) {
    if (type != ResourceType::Food) return 1;
    return combineFactors(PlayerTables::getSpeedX(kSilverActivity),
                          VIPInfo::getVipGrabResLimitAddXbyType(type, PlayerTables::vipStanding()));
}

void setStagesDrop(int stageId) {
    auto& stages = Database::getInstance()->pveServerDatas;
    const int count = stages.contains(stageId) ? ++stages.at(stageId).dailyCount : 0;
    const int day = Clock::localTime(StringUtil::getSecondsServerCurrentTime()).tm_yday;
    Settings::setString(fmt::format("stages{}", stageId), fmt::format("{},{}", day, count));
}

bool isGetFrag(const _PVEDtoServerDataExceptBuilding& progress) {
    return progress.stageId >= kFirstEliteStage &&
           kEliteDropsPerDay - progress.dailyCount >= kEliteFightsPerDay - progress.challengeCount;
}

bool isNoSolider() {
    AIUtil::heroReady4warRefresh();
    const WarType war = AIFactory::getInstance()->getWarType();
    const bool heroesOnly = war == WarType::TerritoryNpc || war == WarType::TerritoryPlayer;
    auto& counts = Vars::getInstance()->m_troopCounts;
    const bool hasTroops = std::ranges::any_of(counts, [heroesOnly](const auto& entry) {
        const auto [code, count] = entry;
        return count > 0 && (heroesOnly ? Const::isHero(code) : Const::whatCode(code) == CodeKind::Soldier);
    });
    return !hasTroops && counts[Code::RockSpell] < 1;
}

void needSoliderBuild(bool toast) {
    MenuSet::getInstance()->m_guideMs = millisecondNow();
    if (toast) TopLayer::warnYou(tr("fight.no.so"));
    Navigator::closeAll();
    ShowUtil::unitSelectedGuide(Code::Barrack, GuideKind::Train);
}

bool isSoliderStyle(int code) {
    return code != kPlainHeroCode;
}

void setHeroModelData(heroModelData& row, int talentType, int talentLevel) {
    const auto destinies = PlayerTables::getAvailableDestiny(row.code, false);
    const std::tuple<int heroModelData::*, DestinyBonus, int> stats[] = {
        {&heroModelData::hitpoints, DestinyBonus::Hitpoints, row.hitpoints},
        {&heroModelData::damage, DestinyBonus::Damage, row.damage},
        {&heroModelData::speed, DestinyBonus::Speed, row.speed}};
    const bool talented = Const::isTalent(talentType, talentLevel);
    if (talented) applyTalent(row, talentType, talentLevel);

    // A destiny adds a share of the bare figure, so that it does not multiply with the talent.
    for (const auto& [stat, kind, bare] : stats) {
        const float percent = DestinyInfo::getDestinyXByType(destinies, kind);
        if (talented) {
            row.*stat = static_cast<int>(row.*stat + bare * (percent / 100));
        } else {
            multiply(row.*stat, 1 + percent / 100.0);
        }
    }
}

}  // namespace Util
