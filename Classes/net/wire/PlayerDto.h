#pragma once

#include <string>

#include "net/wire/Fields.h"

class AnalyticsAccount;

// The player's own record. Times are server seconds; reply::Player has the wire form.
struct PlayerDto {
    int m_playerId = 0;
    std::string m_playerName;
    int m_level = 0;
    int m_exp = 0;
    int m_fightingPower = 0;
    int m_glory = 0;
    int m_unseenGloryChange = 0;  // over the unseen defence reports
    int guradTime = 0;            // shield: its end on the wire, the seconds left in Database
    int m_worker = 0;
    int m_gold = 0;  // premium currency
    int m_silver = 0;
    int m_food = 0;
    int m_passingCheckpoint = 0;  // the campaign stage the player is at
    int m_firstOpenCheckpoint = 0;
    std::string m_revengeName;
    int m_revengePlayerId = 0;
    int m_revengeCooldown = 0;
    int m_hasSetPlayerName = 0;
    uint64_t m_serverTime = 0;  // at the last login or reload
    bool m_beingAttacked = false;
    int m_attackEndTime = 0;  // when the raid on this town began
    int m_vipState = 0;       // see VipState, but on the wire a positive value is the end time
    int m_vipLevel = 0;
    int m_vipExp = 0;
    int m_reSignCount = 0;
    int m_signCount = 0;
    int m_guardBuyCount = 0;      // shield purchases left
    int m_physicalPower = 0;      // stamina
    int m_physicalPowerTime = 0;  // when stamina is full again, 0 while it is
    int m_physicalPowerBought = 0;
    int m_sweepCount = 0;  // sweep tickets
    int m_dailyResetTime = 0;
    int m_lunchTaken = 0;
    int m_dinnerTaken = 0;
    int m_evilInvadeStage = 0;
    int m_evilInvadeTime = 0;
    int m_competitionStatus = 0;  // 0: an arena challenge may start
    int m_competitionRank = 0;
    int m_competitionCount = 0;
    int m_competitionCD = 0;  // when the arena cool-down ends
    int m_serverNumber = 0;
    int m_honor = 0;               // row of the glory-rank table
    int m_newbieTime = 0;          // start of the training bonus
    int m_citySearchDeadline = 0;  // a town search before this time is paid for
    int m_citySearchPeriod = 0;
    int m_competitionRewardCD = 0;
    int m_competitionResetCount = 0;
    int m_dayRechargeValue = 0;  // premium currency bought today
    int m_dayRechargeState = 0;  // the daily-recharge gift claimed last today
    int m_heroCoin = 0;          // arena coins, spent in the hero shop
    int m_gloryCoin = 0;
    int m_heroShopRefreshCount = 0;
    int m_gloryShopRefreshCount = 0;
    int m_blackMarketRefreshCount = 0;
    AnalyticsAccount* m_account = nullptr;
};

namespace VipState {
enum : int { Unlimited = -1, Limited = 2 };
}
