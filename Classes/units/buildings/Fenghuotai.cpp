#include "units/buildings/Fenghuotai.h"

bool Fenghuotai::init(int level) {
    // PENDING: hero
    return Building::init(Code::Fenghuotai, level, 4);
}

void Fenghuotai::refreshStatus() {
    // PENDING: hero
}

void Fenghuotai::refreshStatusTip() {
    // PENDING: hero
}
