#include "units/traps/OnceTrap.h"

bool OnceTrap::init() {
    // PENDING: raid
    return OnceBuilding::init(Code::PitTrap, 1, 1);
}
