#include "units/towers/Tesla.h"

bool Tesla::init(int level) {
    // PENDING: raid
    return Building::init(Code::Tesla, level, 2);
}

void Tesla::reveal() {
    // PENDING: raid
}
