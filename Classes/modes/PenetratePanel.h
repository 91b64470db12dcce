#pragma once

#include "ui/MenuBase.h"

// The territory towns. Its onShown gives the hero-camp hint.
// PENDING: modes
class PenetratePanel : public MenuBase {
public:
    static PenetratePanel* create(int /*page*/) { return make<PenetratePanel>(); }
    void initCity() {}
};
