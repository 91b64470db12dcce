#pragma once

#include "modes/CityPage.h"

// The territory page of a player who holds no town and has found none.
class CityEmpty : public CityPage {
public:
    static CityEmpty* create(PenetratePanel* panel) { return make<CityEmpty>(panel); }
    bool init(PenetratePanel* panel);
};
