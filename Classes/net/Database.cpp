/*
 * Finds and changes records in the player's copy by uid or item code. Both uid lookups share one
 * linear search and hand out a pointer into the list itself, so a caller edits the stored record,
 * and adding or erasing records can leave that pointer dangling.
 */
#include "net/Database.h"

#include <algorithm>
#include <limits>

#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"

namespace {

template <class Record>
Record* findByUid(std::vector<Record>& records, uint64_t uid) {
    const auto found = std::ranges::find(records, uid, &Record::uid);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

Database::Database() : m_serverTimeOffset(StringUtil::serverTimeOffset()) {}

Database* Database::getInstance() {
    static Database instance;
    return &instance;
}

_BuildingDtoData* Database::findBuilding(uint64_t uid) {
    return findByUid(buildingDtoDatas, uid);
}

void Database::forgetBuilding(uint64_t uid) {
    std::erase_if(buildingDtoDatas, [uid](const _BuildingDtoData& record) { return record.uid == uid; });
}

_HeroDtoData* Database::findHero(uint64_t uid) {
    return findByUid(heroDtoDatas, uid);
}

int Database::itemCount(int code) const {
    const auto found = fragmentsLists.find(code);
    return found == fragmentsLists.end() ? 0 : found->second.count;
}

void Database::addItem(int code, int count) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, so the largest int plus 1 is clamped back to the largest int
    // instead of overflowing.
    const int total =
        static_cast<int>(std::clamp<int64_t>(int64_t{itemCount(code)} + count, Limits::min(), Limits::max()));
    fragmentsLists[code] = {code, Const::isExpPill(code) ? std::min(total, Const::kMaxExpPills) : total};
}
