/*
 * Sets the attack sound and cheer time, and deals damage directly in attackEffect, without a
 * projectile.
 */
#include "units/soldiers/Thiefer.h"

#include "pub/AudioInfo.h"

bool Thiefer::init(int code, int level, int side) {
    if (!SoldierBase::init(code, level, side)) return false;
    takeTraits({.attackSound = Sound::kThieferAttack, .cheerSeconds = 1});
    return true;
}

void Thiefer::attackEffect() {
    if (landsBlow()) hurtYou();
}
