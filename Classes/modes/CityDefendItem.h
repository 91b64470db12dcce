#pragma once

#include "modes/ReportRow.h"
#include "net/wire/WarRecords.h"

// The report of an attack on one of the player's territory towns, with the stamina to claim for it.
class CityDefendItem : public ReportRow {
public:
    static CityDefendItem* create(const _CityDefendData& report) { return make<CityDefendItem>(report); }
    bool init(const _CityDefendData& report);

private:
    void addAmount(float x, std::string_view captionKey, int amount);
    void clickButtonCallBack();

    _CityDefendData m_report;
    Button* m_claimButton = nullptr;
};
