/*
 * Gathers the checks and offers that come before a battle, and keeps the client's count of
 * stamina. Costs and refill speed come from the constants table, the rest from the player's
 * record. What needs the player's consent is passed on as a callback, so giveUpShield may return
 * before anything has gone on.
 */
#include "modes/WarEntry.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/Stamina.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/BuyPhysicalPower.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "social/RechargePanel.h"
#include "ui/Ui.h"
#include "units/Surroundings.h"
#include "units/buildings/Barrack.h"

namespace WarEntry {

int currentPosition() {
    return infos().pveCheckpointsInfo->getChapterIdById(playerDto().m_passingCheckpoint);
}

int minutesPerStamina() {
    return infos().vrlConst->getConstValue("perPhysicalAdd");
}

int raidStamina() {
    return infos().vrlConst->getConstValue("pvp.strength.cost");
}

void offerStamina() {
    if (playerDto().m_physicalPowerBought < BuyPhysicalPower::dailyAllowance()) {
        Navigator::show(BuyPhysicalPower::create(), false);
    } else {
        Navigator::show(RechargePanel::create(), false);
    }
}

void changeStamina(int amount) {
    PlayerDto& player = playerDto();
    const int secondsPerPoint = minutesPerStamina() * 60;
    // Read before the stamina changes, because the new value would hide whether a refill was
    // running.
    const bool wasRefilling = player.m_physicalPower < Stamina::kMax && player.m_physicalPowerTime != 0;
    player.m_physicalPower = std::min(player.m_physicalPower + amount, Stamina::kCeiling);
    if (player.m_physicalPower >= Stamina::kMax) {
        player.m_physicalPowerTime = 0;
    } else if (wasRefilling) {
        // Shifts the running deadline and so keeps the part of a point already waited for. At 6
        // minutes a point, spending 5 moves it 1800 seconds later.
        player.m_physicalPowerTime -= amount * secondsPerPoint;
    } else {
        // A new refill counts from now: 3 points short at 6 minutes each gives 1080 seconds.
        player.m_physicalPowerTime =
            StringUtil::getSecondsServerCurrentTime() + (Stamina::kMax - player.m_physicalPower) * secondsPerPoint;
    }
}

bool checkTroops() {
    if (!Util::isNoSolider()) return true;
    Util::needSoliderBuild(true);
    return false;
}

void flushTraining() {
    for (auto* barrack : troopsLayer().getBuildingsByCode(Code::Barrack)) {
        // The cast relies on the barrack code belonging to Barrack objects alone.
        static_cast<Barrack*>(barrack)->sendSoldier();
    }
}

void giveUpShield(Callback goOn) {
    const int shield = playerDto().guradTime;
    if (shield <= 0) return goOn();
    // The language file drops trailing spaces, so a caption that ends in a Latin letter or stop gets its space here.
    const std::string caption = tr("mainLayer.lostGuradTime");
    // In UTF-8 a last byte below 0x80 is an ASCII character; a Chinese character or stop ends in a
    // higher byte and needs no space.
    const bool latin = !caption.empty() && static_cast<unsigned char>(caption.back()) < 0x80;
    ui::confirm(tr("mainLayer.isAttackTitle"), caption + (latin ? " " : "") + StringUtil::second2Clock(shield),
                std::move(goOn));
}

}  // namespace WarEntry
