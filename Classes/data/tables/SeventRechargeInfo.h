#pragma once

#include "data/tables/GiftInfo.h"
#include "data/tables/InfoBase.h"

// The gifts for spending yuanbao and for the daily recharge.
class SeventRechargeInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    static constexpr int kDayRechargeType = 3;

    const giftModelData& getGiftModelData(int id) const;
    giftModelData getDayRechargeGiftModelData(int amount) const;
    const std::map<int, giftModelData>& rows() const { return m_rows; }

private:
    std::map<int, giftModelData> m_rows;
};
