/*
 * Declares a trap that adds only its setup and explosion picture.
 */
#pragma once

#include "units/traps/OnceBuilding.h"

// The powder keg.
class OnceFireyGrogn : public OnceBuilding {
public:
    bool init();

protected:
    void attackEffect() override;
};
