/*
 * Keeps two lists of activities from one table: all of them, and those still to be shown on the
 * panel. init fills both, the panel calls then take finished activities out of the second, and the
 * other queries read the first. One recursive lock guards both lists, and callers get copies that
 * a later reload cannot change.
 */
#include "data/tables/ActivityInfo.h"

#include <algorithm>

#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"

namespace {

using Row = ActivityData;
const Columns<Row> kColumns = {COLUMN(code),           COLUMN(messageType),    COLUMN(name),     COLUMN(messageTitle),
                               COLUMN(messageContent), COLUMN(questTargetNum), COLUMN(describe), COLUMN(questType)};

constexpr int kActivityMessage = 2;

bool isOfKind(const Row& row, ActivityKind kind) {
    switch (kind) {
        case ActivityKind::SpeedUp: return !row.speedUps.empty();
        case ActivityKind::Quest: return row.questType >= 1;
        case ActivityKind::ShopSale: return !row.shopSales.empty();
        case ActivityKind::Bonus: return row.extraValue3 >= 1;
    }
    // Reached only by a value that is not one of the enumerators.
    return false;
}

}  // namespace

void ActivityInfo::init() {
    init({});
}

void ActivityInfo::init(const std::set<int>& finished) {
    const std::scoped_lock guard(m_lock);
    // The lists are emptied under the lock, so a reload replaces the old rows and no reader sees a
    // half-filled list.
    m_panelList.clear();
    m_columns.clear();
    m_allList.clear();
    forEachLine("vrl_activity.csv", Header::NamesOnly, [&](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        if (row.messageType != kActivityMessage) return;
        // A row without a name or with a finished code is kept out of the panel list but still
        // enters m_allList.
        if (!row.name.empty() && !finished.contains(row.code)) m_panelList.push_back(row);
        m_allList.push_back(row);
    });
}

void ActivityInfo::updatePanelActivityDataList(const std::set<int>& finished) {
    const std::scoped_lock guard(m_lock);
    // This only removes rows: a code that is later missing from finished comes back with the next
    // init, not here.
    std::erase_if(m_panelList, [&](const Row& row) { return finished.contains(row.code); });
}

std::vector<ActivityData> ActivityInfo::getPanelActivityDataList(const std::set<int>& finished) {
    const std::scoped_lock guard(m_lock);
    // This call takes m_lock a second time on the same thread, which is why the mutex is
    // recursive. Holding it throughout keeps a reload from slipping in between the update and the
    // copy.
    updatePanelActivityDataList(finished);
    return m_panelList;
}

std::vector<ActivityData> ActivityInfo::getActivityDataList() const {
    const std::scoped_lock guard(m_lock);
    return m_allList;
}

std::vector<ActivityData> ActivityInfo::getActivityDataListByType(ActivityKind kind) const {
    const std::scoped_lock guard(m_lock);
    return RowQueries::rowsWhere(m_allList, [=](const Row& row) { return isOfKind(row, kind); });
}

int ActivityInfo::getSpeedX(int code, int64_t serverTime) const {
    for (const Row& row : getActivityDataListByType(ActivityKind::SpeedUp)) {
        // Both ends of the period count: with startTime 100 and endTime 200, the times 100 and 200
        // are inside and 201 is not.
        if (row.startTime > serverTime || row.endTime < serverTime) continue;
        const auto speedUp = std::ranges::find(row.speedUps, code, &_SpeedUpItem::code);
        // The first running activity that lists the code decides; factors of several activities
        // are not combined.
        if (speedUp != row.speedUps.end()) return speedUp->factor;
    }
    return 1;
}

std::vector<_SpeedUpItem> ActivityInfo::convertToSpeedUp(std::string_view text) {
    std::vector<_SpeedUpItem> speedUps;
    // Uses the shop sale format and drops the third number, so "7_2" becomes code 7 with factor 2.
    for (const auto& item : convertToShopSale(text)) speedUps.push_back({item.code, item.value1});
    return speedUps;
}

std::vector<_ShopSaleItem> ActivityInfo::convertToShopSale(std::string_view text) {
    std::vector<_ShopSaleItem> sales;
    for (const auto entry : Parse::split(text, ";")) {
        auto numbers = Parse::toInts(entry, "_");
        // Makes the three reads below valid for an entry of any length. "7_150;9_200_3_4" gives
        // {7, 150, 0} and {9, 200, 3}.
        numbers.resize(3);
        sales.push_back({numbers[0], numbers[1], numbers[2]});
    }
    return sales;
}
