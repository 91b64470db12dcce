#include "units/traps/OnceFireyGrogn.h"

bool OnceFireyGrogn::init() {
    // PENDING: raid
    return OnceBuilding::init(Code::FireyGrogn, 1, 2);
}
