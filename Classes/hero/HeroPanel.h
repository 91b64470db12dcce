#pragma once

#include "ui/MenuBase.h"

class HeroCamp;

// The hero window. On the skill tab, ruleFor lets every touch through the double-tap filter.
// PENDING: hero
class HeroPanel : public MenuBase {
public:
    static HeroPanel* getInstance() { return make<HeroPanel>(); }
    void showHeroSearch() {}
    void showHeroManager() {}
    void showSkillUpgrade() {}
    void showHeroFrag() {}
    void showHeroCamp(HeroCamp* /*camp*/) {}
};
