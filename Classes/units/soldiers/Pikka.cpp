/*
 * Deals damage as soon as the blow lands; only heroic soldiers take traits of their own here.
 */
#include "units/soldiers/Pikka.h"

#include "pub/AudioInfo.h"

bool Pikka::init(int code, int level, int side) {
    if (!SoldierBase::init(code, level, side)) return false;
    if (isHeroic()) takeTraits({.attackSound = Sound::kPikkaAttack, .attackFrame = 6});
    return true;
}

void Pikka::attackEffect() {
    if (landsBlow()) hurtYou();
}
