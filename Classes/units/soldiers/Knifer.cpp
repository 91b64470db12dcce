/*
 * Deals damage directly when the blow lands, with one code, kChampion, getting a different attack
 * sound.
 */
#include "units/soldiers/Knifer.h"

#include "pub/AudioInfo.h"

bool Knifer::init(int code, int level, int side) {
    if (!SoldierBase::init(code, level, side)) return false;
    takeTraits({.attackSound = code == kChampion ? Sound::kChampionAttack : Sound::kKniferAttack});
    return true;
}

void Knifer::attackEffect() {
    if (landsBlow(0)) hurtYou();
}
