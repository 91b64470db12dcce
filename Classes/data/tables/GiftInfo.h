#pragma once

#include "data/tables/InfoBase.h"

struct gift {
    int type = 0;
    int code = 0;
    int count = 0;
};

struct giftModelData {
    int id = 0;
    std::string description;
    int yuanbao = 0;  // spending gifts only
    int type = 0;     // spending gifts only
    std::vector<gift> items;
    int townhallLv = 0;  // gift packs only
};

// The gift packs.
class GiftInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    const giftModelData& getGiftModelData(int id) const;
    // The items in the columns "type1", "code1", "count1", "type2"...
    static std::vector<gift> readItems(const TableLine& line, int slots);
    const std::map<int, giftModelData>& rows() const { return m_rows; }

private:
    std::map<int, giftModelData> m_rows;
};
