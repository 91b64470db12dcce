/*
 * Sets up a trap of size 1 and hands its explosion to swellAndBurst.
 */
#include "units/traps/OnceJetFire.h"

#include "units/EffectUtil.h"

bool OnceJetFire::init() {
    return OnceBuilding::init(Code::JetFire, 1, 1);
}

void OnceJetFire::attackEffect() {
    swellAndBurst(EffectUtil::animate4JetFireFightEffect("paozhu-%d.png"));
}
