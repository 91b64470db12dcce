#pragma once

#include "modes/CityPage.h"
#include "net/wire/WarRecords.h"

// The page of a town that the player holds: garrison it while it produces, then collect.
class CityOccupated : public CityPage {
public:
    static CityOccupated* create(const _CityData& town, PenetratePanel* panel) {
        return make<CityOccupated>(town, panel);
    }
    bool init(const _CityData& town, PenetratePanel* panel);

private:
    void addProduction();
    void refreshProduction();
    void receiveResCallback();
    void recieveRes();

    _CityData m_town;
    StrokeLabel* m_produce = nullptr;
    StrokeLabel* m_timeLeft = nullptr;
    Node* m_whileProducing = nullptr;
    Button* m_collect = nullptr;
};
