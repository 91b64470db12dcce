#pragma once

#include "ui/MenuBase.h"

// Shows a hero just composed or raised by a star.
// PENDING: hero
class ShowHeroCompositionStars : public MenuBase {
public:
    static ShowHeroCompositionStars* create(int /*type*/, uint64_t /*heroId*/) {
        return make<ShowHeroCompositionStars>();
    }
};
