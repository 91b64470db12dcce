/*
 * Sets up a trap of size 2 without its floor, and leaves its explosion to swellAndBurst.
 */
#include "units/traps/OnceFireyGrogn.h"

#include "units/EffectUtil.h"

bool OnceFireyGrogn::init() {
    if (!OnceBuilding::init(Code::FireyGrogn, 1, 2)) return false;
    getFloor()->setVisible(false);
    return true;
}

void OnceFireyGrogn::attackEffect() {
    swellAndBurst(EffectUtil::animate4FireyGrognFightEffect("huoyaotong-%d.png"));
}
