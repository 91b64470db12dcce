/*
 * Deals damage as soon as the blow lands and casts a shadow of double scale.
 */
#include "units/soldiers/ShockMachine.h"

#include "pub/AudioInfo.h"

bool ShockMachine::init(int code, int level, int side) {
    if (!SoldierBase::init(code, level, side)) return false;
    takeTraits({.attackSound = Sound::kShockMachineAttack, .shadowScale = 2});
    return true;
}

void ShockMachine::attackEffect() {
    if (landsBlow()) hurtYou();
}
