#include "units/buildings/TrainingBuilding.h"

bool TrainingBuilding::init(int code, int level, int size) {
    // PENDING: army
    return Building::init(code, level, size);
}

void TrainingBuilding::initData() {
    // PENDING: army
}

void TrainingBuilding::refreshSpeed() {
    // PENDING: army
}
