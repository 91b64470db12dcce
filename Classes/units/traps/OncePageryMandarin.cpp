#include "units/traps/OncePageryMandarin.h"

bool OncePageryMandarin::init() {
    // PENDING: raid
    return OnceBuilding::init(Code::PageryMandarin, 1, 1);
}
