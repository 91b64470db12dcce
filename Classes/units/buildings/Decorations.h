#pragma once

#include "units/Building.h"

// An ornament; all that can be done with it is to move it or sell it.
class Decorations : public Building {
public:
    bool init(int code, int size) { return Building::init(code, 1, size); }

    MenuButtons genMenuBtns() override;
};
