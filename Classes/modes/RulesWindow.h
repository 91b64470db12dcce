#pragma once

#include "ui/MenuBase.h"

// The frame that the rules of the arena and of the glory ranks share: the advisor above, and a recess below.
class RulesWindow : public MenuBase {
protected:
    static constexpr float kTextX = 590;  // the middle of the room beside the advisor

    // Answers the recess, 912 by 330.
    NineSlice* addFrame(Callback back);
};
