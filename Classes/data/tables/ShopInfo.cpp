/*
 * Loads the shop goods into a map keyed by the decimal text of each code, a key that
 * getShopModelData rebuilds from the number it is given.
 */
#include "data/tables/ShopInfo.h"

#include "data/tables/TableLine.h"

namespace {

using Row = ShopInfoStructure;
const Columns<Row> kColumns = {COLUMN(index),   COLUMN(code),       COLUMN(name),     COLUMN(resourceType),
                               COLUMN(price),   COLUMN(isDiscount), COLUMN(percent),  COLUMN(startTime),
                               COLUMN(endTime), COLUMN(quantity),   COLUMN(costType), COLUMN(freeGive)};

}  // namespace

void ShopInfo::init() {
    forEachLine("kxl_shop.csv", Header::NamesOnly, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        // A later line with the same code replaces the earlier one.
        m_rows[std::to_string(row.code)] = row;
    });
}

const ShopInfoStructure& ShopInfo::getShopModelData(int code) const {
    // An unknown code gives an empty row, whose code is 0.
    return rowOrEmpty(m_rows, std::to_string(code));
}
