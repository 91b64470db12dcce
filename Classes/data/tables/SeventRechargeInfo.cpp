/*
 * Loads the gifts of vrl_yuanbao_cost.csv by id, using GiftInfo's item reader, and finds them by
 * id or by daily amount.
 */
#include "data/tables/SeventRechargeInfo.h"

#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"

namespace {

using Row = giftModelData;
const Columns<Row> kColumns = {COLUMN(id), COLUMN(yuanbao), COLUMN(type)};

constexpr int kItemSlots = 5;

}  // namespace

void SeventRechargeInfo::init() {
    forEachLine("vrl_yuanbao_cost.csv", Header::NamesOnly, [this](const TableLine& line) {
        Row row = readRow(line, kColumns);
        row.items = GiftInfo::readItems(line, kItemSlots);
        // Unused slots are removed, so a gift may hold fewer than five items.
        std::erase_if(row.items, [](const gift& item) { return item.code <= 0; });
        m_rows[row.id] = row;
    });
}

const giftModelData& SeventRechargeInfo::getGiftModelData(int id) const {
    return rowOrEmpty(m_rows, id);
}

giftModelData SeventRechargeInfo::getDayRechargeGiftModelData(int amount) const {
    // The amount must match exactly: with rows for 60 and 300, an amount of 100 gets the empty
    // gift.
    return RowQueries::findRowOrEmpty(
        m_rows, [=](const Row& row) { return row.type == kDayRechargeType && row.yuanbao == amount; });
}
