#pragma once

#include "modes/CityPage.h"
#include "net/wire/WarRecords.h"

// The page of the town that a search has found, which may be viewed or attacked for a while.
class CitySearched : public CityPage {
public:
    static CitySearched* create(const _PenetrateData& town, PenetratePanel* panel, bool justSearched) {
        return make<CitySearched>(town, panel, justSearched);
    }
    bool init(const _PenetrateData& town, PenetratePanel* panel, bool justSearched);

private:
    void addFigures(const _PenetrateData& town);
    void addScoutsReport(bool held);
    void addActions();
    void refreshCountdown();
    void fightCallback();

    int m_readyDeadline = 0;
    StrokeLabel* m_countdown = nullptr;
    Button* m_view = nullptr;
    Button* m_attack = nullptr;
};
