#pragma once

#include "units/traps/OnceBuilding.h"

// The pit, which swallows soldiers until it is full. Heroes and the very strong step over it.
class OnceTrap : public OnceBuilding {
public:
    bool init();

protected:
    void attackEffect() override;

private:
    void goalsAnimate();
};
