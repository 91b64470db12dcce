/*
 * Loads the gift packs by id and turns their numbered item columns into a list. readItems is
 * static and takes the number of slots, so it works for any table with such columns.
 */
#include "data/tables/GiftInfo.h"

#include <fmt/core.h>

#include "data/tables/TableLine.h"

namespace {

using Row = giftModelData;
const Columns<Row> kColumns = {COLUMN(id), COLUMN(townhallLv)};

constexpr int kItemSlots = 10;

}  // namespace

void GiftInfo::init() {
    forEachLine("vrl_gife.csv", Header::NamesOnly, [this](const TableLine& line) {
        Row row = readRow(line, kColumns);
        row.items = readItems(line, kItemSlots);
        m_rows[row.id] = row;
    });
}

const giftModelData& GiftInfo::getGiftModelData(int id) const {
    return rowOrEmpty(m_rows, id);
}

std::vector<gift> GiftInfo::readItems(const TableLine& line, int slots) {
    std::vector<gift> items;
    for (int slot = 1; slot <= slots; ++slot) {
        const auto part = [&](const char* name) { return line.number(fmt::format("{}{}", name, slot)); };
        // Slots without a positive count are left out: counts of 5, 0 and 2 give two items, so an
        // index in the list is not a slot number.
        if (part("count") > 0) items.push_back({part("type"), part("code"), part("count")});
    }
    return items;
}
