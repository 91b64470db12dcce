#include "units/traps/OnceJetFire.h"

bool OnceJetFire::init() {
    // PENDING: raid
    return OnceBuilding::init(Code::JetFire, 1, 1);
}
