/*
 * Joins the static tables with the state of the logged-in player. The lookups take what they need
 * from Database, the player's record and the server's clock at the moment of the call and pass it
 * to the table, so nothing is cached here and an answer holds only until that state changes.
 */
#include "data/PlayerTables.h"

#include "data/rules/Research.h"
#include "data/rules/StringUtil.h"
#include "net/Database.h"
#include "pub/Util.h"

namespace PlayerTables {

// Soldiers and spells share one research list; the last argument picks which of them is offered.
std::vector<ValuePair> getSoldierQueueByPassCheckpoint(int stage) {
    return Research::offers(Database::getInstance()->soldierSpellLevels, stage, false);
}

std::vector<ValuePair> getSpellQueueByPassCheckpoint(int stage) {
    return Research::offers(Database::getInstance()->soldierSpellLevels, stage, true);
}

std::vector<DestinyData> getAvailableDestiny(int heroCode, bool anyPlace) {
    return infos().destinyInfo->getAvailableDestiny(heroCode, Database::getInstance()->heroDtoDatas, anyPlace);
}

int getLastSpecialStage() {
    return infos().pveCheckpointsInfo->getLastSpecialStage(playerDto().m_passingCheckpoint);
}

// Measured against server time, so the device's clock has no say in whether the VIP time has run
// out.
VipStanding vipStanding() {
    return VipStanding::of(Util::getVIPLevel(), playerDto().m_vipState, Database::getInstance()->m_vipEndTime,
                           StringUtil::getSecondsServerCurrentTime());
}

int getVipSpeedXbyType(VipSpeed kind, int code) {
    return infos().vipInfo->getVipSpeedXbyType(kind, code, vipStanding());
}

std::set<int> finishedActivities() {
    const int now = StringUtil::getSecondsServerCurrentTime();
    std::set<int> finished;
    for (const auto& state : Database::getInstance()->activityMessages) {
        // Either the server's mark or a past end time is enough. An activity that ends in this
        // very second still counts as running.
        if (state.finished != 0 || state.endTime < now) finished.insert(state.id);
    }
    return finished;
}

std::vector<ActivityData> getPanelActivityDataList() {
    return infos().activityInfo->getPanelActivityDataList(finishedActivities());
}

int getSpeedX(int code) {
    return infos().activityInfo->getSpeedX(code, StringUtil::getSecondsServerCurrentTime());
}

}  // namespace PlayerTables
