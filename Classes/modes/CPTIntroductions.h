#pragma once

#include "modes/RulesWindow.h"

// The arena's rules, and the daily rewards of its ranks.
class CPTIntroductions : public RulesWindow {
public:
    static CPTIntroductions* create() { return make<CPTIntroductions>(); }
    bool init();

private:
    void addOwnRewards();
    void initScrollview();
    void back();
};
