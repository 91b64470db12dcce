#pragma once

#include <optional>

#include "net/wire/WarRecords.h"
#include "ui/MenuBase.h"

// The territory window: a page for each occupied town, then one for the searched town. The pages hand their actions
// to it.
class PenetratePanel : public MenuBase, public SimpleTouchMutex {
public:
    // The town whose garrison was opened last. A copy, since any reload refills the list of towns.
    static inline std::optional<_CityData> m_pCurCityPtr;

    static PenetratePanel* create() { return make<PenetratePanel>(); }
    bool init();

    // Turns to the last page.
    void initCity();

    void searchCity();
    void visitCity();
    void fightCity();
    void garrisonCity(const _CityData& town);
    static void protectCity();
    void recieveCity(uint64_t townId);

    void onShown() override;
    void onExit() override;

private:
    // Forgets a searched town whose time to attack is over.
    static void removeCity();

    void turnTo(int index, bool justSearched = false);
    void updateScrollButton();
    void updateCity(bool justSearched);
    void searchCityCallback();
    void searchResultCallback();

    int m_pageIndex = 0;
    Button* m_leftArrow = nullptr;
    Button* m_rightArrow = nullptr;
    Node* m_page = nullptr;
    bool m_searching = false;
};
