/*
 * Shows a notice and the search block, which must be added before the pointer because it creates
 * m_freeSearch.
 */
#include "modes/CityEmpty.h"

#include "modes/PenetrateUtil.h"

bool CityEmpty::init(PenetratePanel* panel) {
    if (!CityPage::init(panel)) return false;
    place(ui::holding(ui::picture("city-name-bg.png"), ui::plain(tr("city.no.have"), 24, {75, 43, 19})),
          {.at = centre()});
    addSearchBlock();
    if (PenetrateUtil::isSearchFree()) ui::pointAt(m_freeSearch);
    return true;
}
