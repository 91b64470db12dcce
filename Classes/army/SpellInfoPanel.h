#pragma once

#include "army/UnitCard.h"

// The card that describes a spell.
class SpellInfoPanel : public UnitCard {
public:
    static SpellInfoPanel* create(int code, int level) { return make<SpellInfoPanel>(code, level); }
    bool init(int code, int level) { return describe(code, level); }
};
