#include "units/towers/XBOW.h"

bool XBOW::init(int level) {
    // PENDING: raid
    return TigerCannon::init(level, Code::XBow);
}

void XBOW::setBothAirGround(bool) {
    // PENDING: raid
}

void XBOW::setTips() {
    // PENDING: raid
}
