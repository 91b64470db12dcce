#pragma once

#include "units/Building.h"

// Where one hero is stationed.
class HeroCamp : public Building {
public:
    bool init(int level);

    _HeroDtoData* getHeroDtoData();
    void putHero(uint64_t heroId, bool put);
};
