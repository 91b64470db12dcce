/*
 * Keeps the shop goods by code for lookup and for walking; until init has filled the map, a lookup
 * finds nothing.
 */
#pragma once

#include "data/tables/InfoBase.h"

struct ShopInfoStructure {
    int index = 0;
    int code = 0;
    std::string name;
    int resourceType = 0;
    int price = 0;
    int isDiscount = 0;
    int percent = 0;
    int startTime = 0;
    int endTime = 0;
    float quantity = 0;
    int costType = 0;
    int freeGive = 0;
};

// The goods that are not buildings.
class ShopInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    const ShopInfoStructure& getShopModelData(int code) const;
    const std::map<std::string, ShopInfoStructure>& rows() const { return m_rows; }

private:
    // The key is the code as text, so a walk goes in text order: "10" comes before "9".
    std::map<std::string, ShopInfoStructure> m_rows;
};
