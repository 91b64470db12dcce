#pragma once

#include "modes/ReportRow.h"
#include "net/wire/WarRecords.h"

// The report of a challenge to the player's arena line-up.
class CompetitionDefendItem : public ReportRow {
public:
    static CompetitionDefendItem* create(const _JJCDefendData& report) { return make<CompetitionDefendItem>(report); }
    bool init(const _JJCDefendData& report);
};
