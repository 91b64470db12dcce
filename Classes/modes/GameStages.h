#pragma once

#include "ui/MenuBase.h"

// The campaign screen. Its onShown gives the hero-camp hint.
// PENDING: modes
class GameStages : public MenuBase {
public:
    static GameStages* create(int /*stage*/) { return make<GameStages>(); }
};
