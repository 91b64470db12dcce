#include "units/buildings/HeroCamp.h"

bool HeroCamp::init(int level) {
    // PENDING: hero
    return Building::init(Code::HeroCamp, level, 3);
}

_HeroDtoData* HeroCamp::getHeroDtoData() {
    // PENDING: hero
    return nullptr;
}

void HeroCamp::putHero(uint64_t, bool) {
    // PENDING: hero
}
