#pragma once

#include "units/Building.h"

// The hero hall, which tells when a hero can be composed or given a star.
class Juyitang : public Building {
public:
    static constexpr int kTipTag = 113;
    static constexpr int kGuideArrowTag = 114;

    bool init(int level);

    void updateStarUpStatus();
    // Takes a SoulStatus.
    void showTips(int kind);
    void clearTips();
    MenuButtons genMenuBtns() override;

private:
    bool heroGuide(int code);
};
