/*
 * Looks up hero records and applies the goals of hero stages. findRecord searches either the
 * player's own records in the Database or those that opposingHeroes draws from the current war.
 * Questions about a stage go through stageRow, whose empty row makes them answer no outside the
 * campaign. During a battle npcDieCheck turns the death of a marked hero into a star or a defeat.
 */
#include <algorithm>

#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/SimpleProcessBar.h"
#include "scene/FightingInterface.h"
#include "scene/TopLayer.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"

using namespace Battlefield;

namespace {

constexpr int kLongestSingleBlow = 8;  // frames
constexpr int kStageMarkTag = 100;

template <class Wanted>
_HeroDtoData* findRecord(bool own, Wanted wanted) {
    // The result points into the live list, so it must not be kept while records are added or
    // removed.
    HeroRecords* heroes = own ? &Database::getInstance()->heroDtoDatas : AIUtil::opposingHeroes();
    if (!heroes) return nullptr;
    const auto found = std::ranges::find_if(*heroes, wanted);
    return found == heroes->end() ? nullptr : &*found;
}

HeroRecords* arenaOpponents(int playerId) {
    auto& players = Database::getInstance()->competitionPlayers;
    if (players.empty()) return nullptr;
    const auto found = std::ranges::find(players, playerId, &_CompetitionPlayersData::playerId);
    // An id that is not in the list falls back to the first player; the test for an empty list
    // above is what makes front() valid.
    return &(found == players.end() ? players.front() : *found).heroes;
}

// The row of the stage being fought; an empty one outside the campaign.
const _PveCheckpointsData& stageRow() {
    // Static, because the function returns a reference to it.
    static const _PveCheckpointsData kNoStage;
    const auto* stage = warType() == WarType::Campaign ? troopsLayer().warRecord<_PVEDtoData>() : nullptr;
    return stage ? infos().pveCheckpointsInfo->getPveCheckpointsData(stage->stageId) : kNoStage;
}

SoldierBase* speaker(int code) {
    return asSoldier(troopsLayer().getAnAiByCode(code, Side::Any));
}

}  // namespace

HeroRecords* AIUtil::opposingHeroes() {
    TroopsLayer& troops = troopsLayer();
    if (warType() == WarType::Home) return nullptr;
    // The record's type tells the kind of war, so each type is tried in turn. The arena's record
    // is merely the opponent's id as text, and needs a lookup.
    if (auto* raided = troops.warRecord<FightPlayerInfo>()) return &raided->heroes;
    if (auto* replay = troops.warRecord<_FightingPlaybackData>()) return &replay->heroes;
    if (auto* visited = troops.warRecord<VisitPlayerInfo>()) return &visited->heroes;
    if (auto* town = troops.warRecord<_PenetrateData>()) return &town->heroes;
    const auto* opponentId = warType() == WarType::Arena ? troops.warRecord<std::string>() : nullptr;
    return opponentId ? arenaOpponents(StringUtil::toInt(*opponentId)) : nullptr;
}

_HeroDtoData* AIUtil::findHeroDto(int code, bool own, bool placedOnly) {
    // placedOnly matters for the player's own heroes alone: an opponent's hero with campId 0 is
    // still found.
    return findRecord(
        own, [&](const _HeroDtoData& hero) { return hero.code == code && (hero.campId != 0 || !own || !placedOnly); });
}

_HeroDtoData* AIUtil::findHeroDtoByUID(uint64_t uid, bool own) {
    return findRecord(own, [uid](const _HeroDtoData& hero) { return hero.uid == uid; });
}

bool AIUtil::isHeroReady(const _HeroDtoData& hero) {
    // A hero whose healing ends in this very second already counts as healed.
    return hero.campId != 0 && hero.cityId == 0 && StringUtil::getSecondsServerCurrentTime() >= hero.healEndTime;
}

void AIUtil::heroReady4warRefresh() {
    for (const _HeroDtoData& hero : Database::getInstance()->heroDtoDatas) {
        if (isHeroReady(hero)) {
            vars().m_troopCounts[hero.code] = 1;
        } else {
            // A hero who is not ready has no entry at all, rather than a count of 0.
            vars().m_troopCounts.erase(hero.code);
        }
    }
}

int AIUtil::getJuYiTangCapacity() {
    const Building* hall = troopsLayer().getFirstBuilding(Code::Juyitang);
    return hall ? hall->getModel().housingSpace : 0;
}

int AIUtil::getAttackTime(int code) {
    if (!Const::isHero(code) && !Const::isHeroNpc(code)) return 1;
    const int first = vars().m_sysConf->getPropInt(fmt::format("{}.{}.start", code, +Pose::Attack));
    const int last = vars().m_sysConf->getPropInt(fmt::format("{}.{}.end", code, +Pose::Attack));
    // An attack from frame 20 to 28 spans 8 and is one blow; up to 30 it is two. An end of 0 also
    // gives 2.
    return last != 0 && last - first <= kLongestSingleBlow ? 1 : 2;
}

bool AIUtil::isHelpNPCStage() {
    return stageRow().defendID != 0;
}

bool AIUtil::isKillNPCStage() {
    return stageRow().attackID != 0;
}

SoldierBase* AIUtil::getPvedefendHero() {
    return speaker(stageRow().defendNpcSpeaker);
}

SoldierBase* AIUtil::getPveAttackHero() {
    return speaker(stageRow().attackNpcSpeaker);
}

void AIUtil::npcDieCheck(int side, int code) {
    TroopsLayer& troops = troopsLayer();
    if (!troops.m_inWar || (!Const::isHero(code) && !Const::isHeroNpc(code))) return;

    // The flag lets the target's death earn this star once. The battle ends here only if
    // destruction has already reached 100, and otherwise goes on.
    if (code == stageRow().attackID && side == Side::Defender && !troops.m_starTownHall) {
        troops.m_starTownHall = true;
        mainScene().fightingInterface()->refreshAndStatisticsStar(troops.getStar());
        if (troops.m_destruction >= 100) troops.battleRestult(true);
    } else if (code == stageRow().defendID && side == Side::Attacker) {
        // The stars are cleared before battleRestult, so that the lost stage is closed without
        // them.
        troops.m_starTownHall = troops.m_starHalf = troops.m_starAll = false;
        troops.battleRestult(true);
        cameraFocusOn(troops.getAnAiByCode(code, Side::Any));
        TopLayer::warnYou(tr("npc.die.misson.fail"));
    }
}

void AIUtil::npcLogo(SoldierBase* hero) {
    const bool attacks = hero->getSide() == Side::Attacker;
    // An attacking hero is compared with the one to protect, a defending hero with the one to
    // kill.
    if (!troopsLayer().m_inWar || hero->getCode() != (attacks ? stageRow().defendID : stageRow().attackID)) return;
    SimpleProcessBar* bar = hero->getHpBar();
    const Node* background = bar->getChildByTag(SimpleProcessBar::kBackgroundTag);
    if (!background) return Log::line("AIUtil::npcLogo error");
    bar->place(Sprite::create(attacks ? "defend_hero.png" : "kill_hero.png"),
               {.at = {-background->width() / 2 - 8, -4}, .z = kStageMarkTag, .tag = kStageMarkTag});
}
