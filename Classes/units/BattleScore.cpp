/*
 * Rescores a battle each time a building falls. buildingFell works out the destruction percentage,
 * awards the stars it has earned, warns about shields and refreshes the score display. The flags
 * on the troops layer remember what was already won or shown, so repeated calls do not announce it
 * twice. Complete destruction goes through everythingFell, which can end the battle.
 */
#include "units/BattleScore.h"

#include "data/rules/Conf.h"
#include "data/rules/Destruction.h"
#include "scene/FightingInterface.h"
#include "scene/TopLayer.h"
#include "units/AIUtil.h"
#include "units/BaseAI.h"
#include "units/Surroundings.h"

namespace {

void winStar(bool& star) {
    if (star) return;
    star = true;
    mainScene().fightingInterface()->refreshAndStatisticsStar(troopsLayer().getStar());
}

// A territory town needs no town hall to fall.
int destruction(const TroopsLayer& war, int remaining, bool townHallFell) {
    // A town hall whose star is already won counts as fallen, as does one falling in this very
    // call.
    const bool townHallStands = !isTerritory(war.m_warType) && !war.m_starTownHall && !townHallFell;
    const bool untouched = remaining == war.m_buildingTotal && !townHallFell;
    return untouched ? 0 : destructionPercent(war.m_buildingTotal, remaining, townHallStands);
}

void everythingFell(TroopsLayer& war, bool townHallFell) {
    // Setting the flags directly keeps the half star and both shield warnings from being announced
    // after total destruction.
    war.m_starHalf = war.m_protectHalfShown = war.m_protectFullShown = true;
    // Where an enemy hero must be killed, the town hall's star is that hero's.
    const bool killStage = AIUtil::isKillNPCStage();
    if (!war.m_starAll) {
        winStar(war.m_starAll);
        if (war.getStar() == 2 && !killStage) winStar(war.m_starTownHall);
    }
    if (townHallFell) winStar(war.m_starTownHall);
    // Help stages stop here, so levelling every building does not end them.
    if (AIUtil::isHelpNPCStage()) return;
    if (!killStage) war.m_starTownHall = true;
    if (war.m_starTownHall) war.battleRestult(true);
}

void warnOfShield(const TroopsLayer& war, bool& shown, int hours) {
    if (shown) return;
    shown = true;
    if (war.m_warType != WarType::Invasion && war.m_warType != WarType::Raid) return;
    const char* whose = war.m_warType == WarType::Invasion ? "ec" : "war";
    TopLayer::warnYou(tr(fmt::format("{}.{}hours.protect", whose, hours)), kWhite);
}

}  // namespace

void BattleScore::buildingFell(int code, int side) {
    TroopsLayer& war = troopsLayer();
    const bool townHallFell = code == Code::TownHall;
    const int remaining = war.getChildrenBuildingCntExcept();
    if (war.m_warType != WarType::Home && war.m_buildingTotal > 0) {
        war.m_destruction = destruction(war, remaining, townHallFell);
    }

    // A full percentage is not enough while a town hall is still found on the map.
    if (war.m_destruction >= 100 && (townHallFell || !war.getAnAiByCode(Code::TownHall, Side::Any))) {
        everythingFell(war, townHallFell);
    } else if (townHallFell) {
        winStar(war.m_starTownHall);
    } else if (war.m_destruction >= 50 && !war.m_starHalf) {
        winStar(war.m_starHalf);
    } else if (war.m_starHalf && remaining == 0) {
        winStar(war.m_starAll);
    }

    // The shown flag is set in every war type, though only invasions and raids display text. At 45
    // percent the 12 hour warning is due, at 95 the 16 hour one.
    if (war.m_destruction > 90) {
        warnOfShield(war, war.m_protectFullShown, 16);
    } else if (war.m_destruction >= 40) {
        warnOfShield(war, war.m_protectHalfShown, 12);
    }
    mainScene().fightingInterface()->refreshAndStatisticsScore(war.m_destruction);
    if (war.m_warType == WarType::Campaign && !war.m_starTownHall) AIUtil::npcDieCheck(side, code);
}
