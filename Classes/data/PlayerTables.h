#pragma once

#include "data/tables/Infos.h"

// The table lookups that depend on the player, answered for the one who is logged in.
namespace PlayerTables {

std::vector<ValuePair> getSoldierQueueByPassCheckpoint(int stage);
std::vector<ValuePair> getSpellQueueByPassCheckpoint(int stage);
std::vector<DestinyData> getAvailableDestiny(int heroCode, bool anyPlace);
int getLastSpecialStage();

VipStanding vipStanding();
int getVipSpeedXbyType(VipSpeed kind, int code);

std::set<int> finishedActivities();
std::vector<ActivityData> getPanelActivityDataList();
int getSpeedX(int code);

}  // namespace PlayerTables
