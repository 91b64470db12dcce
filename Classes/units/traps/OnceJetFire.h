/*
 * Declares a trap that differs from its base in setup and effect.
 */
#pragma once

#include "units/traps/OnceBuilding.h"

// The firecrackers.
class OnceJetFire : public OnceBuilding {
public:
    bool init();

protected:
    void attackEffect() override;
};
