/*
 * Keeps the fragment offers as a list in file order and searches it by fragment and shop type.
 */
#include "data/tables/ShopHeroFrag.h"

#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"

namespace {

using Row = ShopFragData;
const Columns<Row> kColumns = {COLUMN(type), COLUMN(frag), COLUMN(num), COLUMN(cost), COLUMN(costType)};

}  // namespace

void ShopHeroFrag::init() {
    forEachLine("vrl_side_shop.csv", Header::NamesOnly, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        m_frags.push_back(row);
    });
}

// The pointer leads into m_frags, so it lasts only until the table is replaced; null means no such
// offer.
const ShopFragData* ShopHeroFrag::getShopFrag(int frag, int type) const {
    return RowQueries::findRow(m_frags, [=](const Row& row) { return row.frag == frag && row.type == type; });
}

bool ShopHeroFrag::isFragDrop(int frag, int type) const {
    return getShopFrag(frag, type) != nullptr;
}

std::vector<int> ShopHeroFrag::getAllFragAvaliable(int type) const {
    std::vector<int> codes;
    for (const Row& row : m_frags) {
        // A fragment listed twice for the type appears twice in the result.
        if (row.type == type) codes.push_back(row.frag);
    }
    return codes;
}
